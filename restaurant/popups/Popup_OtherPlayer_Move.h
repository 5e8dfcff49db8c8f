#pragma once
// The visit offer ("OtherPlayer_Move"): the move button reports the visit, asks the server for a
// town to visit and closes; outside tutorials the back key closes it.
#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

class Popup_OtherPlayer_Move : public SystemPopup {
 public:
  Popup_OtherPlayer_Move() : SystemPopup("OtherPlayer_Move") {}

  engine::Handle<engine::GameObject> _moveBtn;

  void Awake() override;
  void Start() override;
  void OnMove();
  void Hide() override;

  static void Register();

 protected:
  // The back key: Hide plays the button sound itself.
  void OnHide() override { Hide(); }
};
