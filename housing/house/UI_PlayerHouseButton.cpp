/*
 * Shows the enter or the locked face of the button over a house, hides it after a delay, and loads
 * the house or town scene when pressed. EnableButton stores _isLock, which EnterTheHouse later
 * reads to choose between entering and the lock popup. _isClick drops repeated presses while one
 * is being handled.
 */
#include "housing/house/UI_PlayerHouseButton.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/tween/Tweens.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/camera/CameraController.h"

void UI_PlayerHouseButton::Awake() {
  UI_Button::Awake();
  OtherPlayer = Managers::Scene().CurrentSceneType == SceneType::OtherPlayer;
  Managers::UI().PlayerHouseBtn = this;
  engine::Handle<UI_PlayerHouseButton> self(this);
  // One delayed call serves the button's whole life: paused here so that nothing counts down
  // before the first show, and kept after it fires so that EnableButton can restart it.
  _disableTween = engine::tween::DelayedCall(
      kAutoHideSeconds,
      [self] {
        if (UI_PlayerHouseButton* button = self.Get()) button->DisableButton();
      },
      true);
  _disableTween->SetTarget(this);
  _disableTween->SetAutoKill(false);
  _disableTween->Pause();
}

void UI_PlayerHouseButton::OnDestroy() {
  if (_disableTween) _disableTween->Kill();
  _disableTween.reset();
  UI_Button::OnDestroy();
}

void UI_PlayerHouseButton::EnableButton(engine::Vector3 targetPos, bool isLock) {
  _isLock = isLock;
  // A visitor gets no button on a locked house; any face still showing is hidden.
  if (isLock && OtherPlayer) {
    DisableButton();
    return;
  }
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(!isLock);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(isLock);
  if (engine::GameObject* parent = _btnParent.Get()) parent->transform().SetPosition(targetPos);
  // Each show starts the full delay again, so a second tap on the house keeps the button up
  // longer.
  if (_disableTween) _disableTween->Restart();
}

void UI_PlayerHouseButton::DisableButton() {
  if (engine::GameObject* face = _enterableBtn.Get()) face->SetActive(false);
  if (engine::GameObject* face = _lockedBtn.Get()) face->SetActive(false);
}

// Returns 1 as soon as one furniture of category 0 is owned, otherwise 0. The result is passed to
// the lock popup as its init value.
int UI_PlayerHouseButton::LockType() {
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || row->Category != 0) continue;
    auto owned = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    if (owned && owned->Owned) return 1;
  }
  return 0;
}

// When the house is open, _isClick stays set, so further presses cannot start a second scene load.
// The locked branch stays in the scene and therefore clears it at the end.
void UI_PlayerHouseButton::EnterTheHouse() {
  if (_isClick) return;
  _isClick = true;
  if (!_isLock) {
    PlayButtonSound();
    if (!OtherPlayer) Managers::Mission().ReceiveReport("Player_House_Entry", 1);
    const SceneType house = OtherPlayer ? SceneType::OtherPlayerHouse : SceneType::PlayerHouse;
    auto enter = [house] {
      // The callback runs once the camera has finished focusing, when the managers may already be
      // gone.
      if (!Managers::Instance()) return;
      Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle, house, InkSprite::Pattern_14,
                                                 nullptr, nullptr);
    };
    CameraController* camera = Managers::Game().Camera.Get();
    engine::GameObject* face = _enterableBtn.Get();
    // The scene load waits for the camera focus; without a camera or a face it starts directly.
    if (camera && face) camera->Focus(face->transform().position(), kFocusSeconds, -1, enter);
    else enter();
    return;
  }
  if (!OtherPlayer) {
    const int type = LockType();
    UIManager& ui = Managers::UI();
    SendPopupInit(ui.GetPopup("LockPlayerHouse", true), type);
  }
  DisableButton();
  _isClick = false;
}

void UI_PlayerHouseButton::ExitTheHouse() {
  if (_isClick) return;
  _isClick = true;
  PlayButtonSound();
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle, SceneType::Main, InkSprite::Pattern_14,
                                             nullptr, nullptr);
}

void UI_PlayerHouseButton::StartTutorial_00() {
  // Stops the countdown, so the button does not vanish while the guide points at it.
  if (_disableTween) _disableTween->Pause();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideTouchGuide(true);
  tutorial.HideGuideText();
  engine::GameObject* face = _enterableBtn.Get();
  tutorial.ShowTouchGuide(face, 1, 1.3f, 0, 50, "", false, true, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(face, kTutorialGuideText, 0, -200);
  gameObject()->SetLayer(kTutorialLayer);
}
