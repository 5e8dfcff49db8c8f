#pragma once
// Opens a popup by name, when the popup facility has it.
#include <string>

#include "engine/core/Component.h"

class TestSceneController : public engine::Component {
 public:
  void OnShowPopup(std::string name);
};
