#pragma once
// Brings the recipe-upgrade achievement up to the recipe levels when its scene object is created:
// its count becomes the sum of the levels above 1 when it is behind (never lowered).
#include "engine/core/Component.h"

class UserDataFixer : public engine::Component {
 public:
  void Awake() override;
};
