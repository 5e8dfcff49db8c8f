#pragma once
// What every detail box of the encyclopedias has: IsActivated, set by Enable (which shows the box)
// and cleared by Disable (which hides it); the pools hand out the boxes not activated.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}

class EncycDetailBox : public engine::Component {
 public:
  bool IsActivated = false;

  void Enable() {
    IsActivated = true;
    gameObject()->SetActive(true);
  }
  void Disable() {
    IsActivated = false;
    gameObject()->SetActive(false);
  }
};
