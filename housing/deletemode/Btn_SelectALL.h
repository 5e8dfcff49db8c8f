#pragma once
// Delete mode's select-all button: marks every eligible placed furniture, or unmarks them all when
// every one is marked; its check icon shows while every one is marked.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Popup_DeleteMode;

class Btn_SelectALL : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void OnSelected();
  void SelectAll();
  void DeselectAll();
  void CheckSelectAll();
  // The placed furniture of the eligible categories (Basic, Rug, Landmark, Wall).
  static int EligibleCount();

  engine::Handle<Popup_DeleteMode> _deleteModePopup;
  engine::GameObject* _checkIcon = nullptr;
};
