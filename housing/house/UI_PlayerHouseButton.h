#pragma once
// The enter-house button over the town's house: the enterable face, or the locked face for a
// locked house (never shown in a visited town). The enterable face enters the house through the
// shrinking-circle transition; the locked face in the own town opens "LockPlayerHouse" with type 1
// when the player owns any house furniture (static category 0), else 0.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

class UI_PlayerHouseButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _btnParent;
  engine::Handle<engine::GameObject> _enterableBtn;
  engine::Handle<engine::GameObject> _lockedBtn;
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    v("_btnParent", _btnParent);
    v("_enterableBtn", _enterableBtn);
    v("_lockedBtn", _lockedBtn);
  }

  void Awake() override;
  void EnableButton(engine::Vector3 targetPos, bool isLock);
  void DisableButton();
  void EnterTheHouse();
  bool IsLock() const { return _isLock; }
  // The notice type of a locked house: 1 with a house furniture owned, else 0.
  static int LockType();

 private:
  bool _isLock = false;
  bool _isClick = false;
};
