/*
 * Runs the cafe button from its showing to the opening of the cafe. EnableButton shows a face and
 * starts either the hide timer or the tutorial guide; Enter latches _isClicked, hides the faces
 * and hands over to ShowDessertCafePopup. From there control passes through callbacks: camera
 * focus, then transition, then popup.
 */
#include "core/widgets/UI_DessertCafe.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/tween/Tweens.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

// The base Awake is not called, which keeps the button off the hub's show and hide events; the
// base scale must therefore be recorded here as well.
void UI_DessertCafe::Awake() {
  if (_isMain && Managers::Instance()) {
    Managers::UI().DessertCafeBtn = this;
    engine::Handle<UI_DessertCafe> self(this);
    _disableTween = engine::tween::DelayedCall(
        kAutoHideSeconds,
        [self] {
          if (UI_DessertCafe* button = self.Get()) button->DisableButton();
        },
        true);
    _disableTween->SetTarget(this);
    // The timer has to outlive its first run, because each later EnableButton restarts the same
    // one.
    _disableTween->SetAutoKill(false);
    _disableTween->Pause();
  }
  _baseScale = transform().localScale();
}

void UI_DessertCafe::OnDestroy() {
  if (_disableTween) _disableTween->Kill();
  _disableTween.reset();
  // Still needed for the press sequence, which the inherited Start builds.
  UI_Button::OnDestroy();
}

void UI_DessertCafe::EnableButton() {
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(true);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(false);
  if (!Managers::Tutorial().ContainsKey(TutorialKey::EnterToDessertCafe)) {
    if (_disableTween) _disableTween->Restart();
    return;
  }
  // The guide appears later, so the face is held by handle and looked up again then.
  engine::Handle<engine::GameObject> face(_enterableBtn);
  DeferredCallHelper::DelayCallBack(
      kGuideDelaySeconds,
      [face] {
        TutorialManager& tutorial = Managers::Tutorial();
        tutorial.HideTouchGuide(true);
        if (engine::GameObject* target = face.Get())
          tutorial.ShowTouchGuide(target, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
      },
      true);
}

void UI_DessertCafe::DisableButton() {
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(false);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(false);
}

void UI_DessertCafe::Enter() {
  // Blocks a second touch while the focus and transition are under way.
  if (_isClicked) return;
  _isClicked = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  DisableButton();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::EnterToDessertCafe)) tutorial.HideTouchGuide(true);
  ShowDessertCafePopup();
}

void UI_DessertCafe::ShowDessertCafePopup() {
  engine::Handle<UI_DessertCafe> self(this);
  auto open = [self] {
    // This may run only after the camera has arrived, when the managers could be gone.
    if (!Managers::Instance()) return;
    Managers::UI().PlayTransition(
        TransitionType::Ink,
        [self] {
          // Released before the popup is requested, so the button can be entered again afterwards.
          if (UI_DessertCafe* button = self.Get()) button->_isClicked = false;
          // The cafe screen takes its panel by name.
          Managers::UI().ShowPopupThen<engine::GameObject>(
              "DessertCafe", [](engine::GameObject& cafe) { cafe.SendMessage("ChangePanel", std::string("Normal")); });
        },
        InkSprite::Pattern_26);
  };
  CameraController* camera = Managers::Game().Camera.Get();
  engine::GameObject* face = _enterableBtn.Get();
  // Without a camera or a face there is nothing to focus on, and the transition starts at once.
  if (camera && face) camera->Focus(face->transform().position(), kFocusSeconds, -1, open);
  else open();
  // Sent from this call itself, not from the popup's callback.
  Managers::Mission().ReceiveReport("Open_Dessert_Store", 1);
}
