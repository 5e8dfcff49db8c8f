/*
 * Shows and places the button groups beside the selected furniture and passes presses on to
 * HousingManager. SetButton picks the visible group, SetPosition moves them, and Enable and
 * Disable switch the whole object. These are independent steps: choosing a group does not show a
 * hidden object.
 */
#include "housing/UI_FurnitureController.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "missions/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "housing/HousingManager.h"

void UI_FurnitureController::Awake() { Managers::Housing().ControlUI = this; }

void UI_FurnitureController::Start() {
  // Enable may run before Start; without the flag, Start would hide buttons that were just shown.
  if (!_shownOnce) gameObject()->SetActive(false);
}

void UI_FurnitureController::OnDestroy() {
  if (Managers::Housing().ControlUI.Get() == this) Managers::Housing().ControlUI.Reset();
}

void UI_FurnitureController::ActivateAll() { SetButton(FurnitureContollerBtnType::ActivateAll); }

void UI_FurnitureController::DisableFlipBtn() { SetButton(FurnitureContollerBtnType::DisableFlipBtn); }

void UI_FurnitureController::SetButton(FurnitureContollerBtnType type) {
  // Returns before the flags are written, so they keep their last values there.
  if (Managers::Scene().IsActiveScene(SceneType::OtherPlayer)) return;
  _flipEnabled = type != FurnitureContollerBtnType::DisableFlipBtn;
  _revertEnabled = type != FurnitureContollerBtnType::DisableRevertBtn;
  // The enum value is the index: DisableFlipBtn (2) shows _btns[2] and hides the rest. An empty
  // handle is skipped.
  for (size_t i = 0; i < _btns.size(); ++i)
    if (engine::GameObject* group = _btns[i].Get()) group->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

void UI_FurnitureController::OnRevert() { Managers::Housing().TryRevert(); }

void UI_FurnitureController::OnFlip() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::Housing().Flip();
}

void UI_FurnitureController::OnConfirm() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Disable();
}

void UI_FurnitureController::SetPosition(engine::Vector3 worldPos) {
  transform().SetPosition(worldPos);
  // The groups sit on the canvas at the world point's place on the screen.
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera the object has moved but the groups keep their old screen place.
  if (!camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
  // Screen points count from a corner, the anchored position from the centre: on a 1920 x 1080
  // screen, (1200, 300) becomes (240, -240).
  const engine::Vector2 fromCentre{screen.x - static_cast<float>(engine::Screen::width()) / 2,
                                   screen.y - static_cast<float>(engine::Screen::height()) / 2};
  for (const auto& handle : _btns)
    if (engine::GameObject* group = handle.Get())
      if (auto* rect = group->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = fromCentre;
}

void UI_FurnitureController::Enable() {
  const HousingManager& housing = Managers::Housing();
  // A refused call leaves the visibility as it is; it does not hide buttons already shown.
  if (!housing.IsHousing || housing.IsGridViewON || Managers::Tutorial().IsTutorial) return;
  _shownOnce = true;
  gameObject()->SetActive(true);
}

void UI_FurnitureController::Disable() {
  gameObject()->SetActive(false);
  // The coin counter is switched off along with the buttons only in housing mode; elsewhere it is
  // left alone.
  if (Managers::Housing().IsHousing)
    if (UI_Coin* coin = Managers::UI().Coin.Get()) coin->Disable();
}

bool UI_FurnitureController::IsShown() const { return gameObject()->activeSelf(); }
