#pragma once
// The food-market figure: a tap outside visited towns only writes the debug line.
#include "world/npc/NPC.h"

class NPC_FoodMarket : public NPC {
 public:
  void Awake() override;
  void Selected() override;
};
