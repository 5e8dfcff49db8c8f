#pragma once
// Repairs the level-up bonuses of past levels: every level from 2 to the player's whose record has
// no reward taken gets the furniture of its first bonus once; every such record has its first
// reward marked taken. The bonus record is saved.
#include "engine/core/Component.h"

class CheckLevelUpBonus : public engine::Component {
 public:
  void GainLevelUpBonus();
};
