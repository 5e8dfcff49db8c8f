#pragma once
// A button object that shows and hides itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Btn_ResidentHousing : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }
};
