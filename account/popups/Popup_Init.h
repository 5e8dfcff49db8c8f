#pragma once
// A popup that closes itself (with the normal animated hide) as soon as it starts. It is never
// opened by name; its object is named "Popup_" + the name it is known by.
#include "engine/core/Component.h"

class Popup_Init : public engine::Component {
 public:
  void Start() override;
};
