#pragma once
// The enter-house button over the town's house, and the house scene's way out.
//
// - EnableButton shows the enterable face, or the locked face for a locked house (never in a
//   visited town, where a locked house shows nothing), over the house, and restarts the auto-hide
//   timer: 3 s of unscaled time, then DisableButton.
// - EnterTheHouse (either face; once until the scene changes): the enterable face plays the button
//   sound, reports "Player_House_Entry" in the own town, focuses the camera on the face (0.3 s,
//   zoom kept) and then enters the house (the visited player's in a visited town) behind the
//   shrinking circle. The locked face in the own town opens "LockPlayerHouse" on whether any house
//   furniture (static category 0) is owned; it hides the faces and can be pressed again.
// - ExitTheHouse (the house scene's exit; once): back to the town behind the shrinking circle.
// - StartTutorial_00 points the tutorial's touch guide and guide text 114 at the enterable face.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class UI_PlayerHouseButton : public UI_Button {
 public:
  static constexpr float kAutoHideSeconds = 3.0f;
  static constexpr float kFocusSeconds = 0.3f;
  static constexpr int kTutorialLayer = 9;
  static constexpr int kTutorialGuideText = 114;

  engine::Handle<engine::GameObject> _btnParent;
  engine::Handle<engine::GameObject> _enterableBtn;
  engine::Handle<engine::GameObject> _lockedBtn;
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_btnParent", _btnParent);
    v("_enterableBtn", _enterableBtn);
    v("_lockedBtn", _lockedBtn);
  }

  void Awake() override;
  void OnDestroy() override;
  void EnableButton(engine::Vector3 targetPos, bool isLock);
  void DisableButton();
  void EnterTheHouse();
  void ExitTheHouse();
  void StartTutorial_00();

  bool IsLock() const { return _isLock; }
  bool IsClick() const { return _isClick; }
  bool IsAutoHideRunning() const { return _disableTween && _disableTween->IsPlaying(); }
  // The notice type of a locked house: 1 with a house furniture owned, else 0.
  static int LockType();

 private:
  engine::tween::TweenPtr _disableTween;
  bool _isClick = false;
  bool _isLock = false;
};
