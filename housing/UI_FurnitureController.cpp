#include "housing/UI_FurnitureController.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "missions/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"

void UI_FurnitureController::Awake() { Managers::Housing().ControlUI = this; }

void UI_FurnitureController::Start() {
  if (!_shownOnce) gameObject()->SetActive(false);
}

void UI_FurnitureController::OnDestroy() {
  if (Managers::Housing().ControlUI.Get() == this) Managers::Housing().ControlUI.Reset();
}

void UI_FurnitureController::ActivateAll() { SetButton(FurnitureContollerBtnType::ActivateAll); }

void UI_FurnitureController::DisableFlipBtn() { SetButton(FurnitureContollerBtnType::DisableFlipBtn); }

void UI_FurnitureController::SetButton(FurnitureContollerBtnType type) {
  if (Managers::Scene().IsActiveScene(SceneType::OtherPlayer)) return;
  _flipEnabled = type != FurnitureContollerBtnType::DisableFlipBtn;
  _revertEnabled = type != FurnitureContollerBtnType::DisableRevertBtn;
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

void UI_FurnitureController::SetPosition(engine::Vector3 worldPos) { transform().SetPosition(worldPos); }

void UI_FurnitureController::Enable() {
  const HousingManager& housing = Managers::Housing();
  if (!housing.IsHousing || housing.IsGridViewON || Managers::Tutorial().IsTutorial) return;
  _shownOnce = true;
  gameObject()->SetActive(true);
}

void UI_FurnitureController::Disable() { gameObject()->SetActive(false); }

bool UI_FurnitureController::IsShown() const { return gameObject()->activeSelf(); }
