#pragma once
// Gives back a lost landmark when its scene object starts: an owned landmark that is neither held
// nor placed gets one copy again (cause "Recovery").
#include "engine/core/Component.h"

class FurnitureChecker : public engine::Component {
 public:
  void Start() override;
};
