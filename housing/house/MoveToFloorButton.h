#pragma once
// One button of the house's floor selector: an unlocked button moves to its floor, a locked one
// opens "PlayerHouseExpansion" (never in a visited player's house).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class MoveToFloorButton : public engine::Component {
 public:
  int FloorNum = 1;
  engine::Handle<engine::GameObject> _movePanel;
  engine::Handle<engine::GameObject> _lockedPanel;
  engine::Handle<engine::GameObject> _arrow;

  template <class V>
  void Visit(V& v) {
    v("FloorNum", FloorNum);
    v("_movePanel", _movePanel);
    v("_lockedPanel", _lockedPanel);
    v("_arrow", _arrow);
  }

  void OnSelected();
  void SetLock();
  void SetUnlock();
  void Seleted();
  void Deseleted();
  void Enable();
  void Disable();
  bool IsLocked() const { return _isLocked; }

 private:
  bool _isLocked = false;
};
