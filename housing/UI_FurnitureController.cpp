#include "housing/UI_FurnitureController.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"

void UI_FurnitureController::Awake() { Managers::Housing().ControlUI = this; }

void UI_FurnitureController::Start() {
  if (!_shownOnce) gameObject()->SetActive(false);
}

void UI_FurnitureController::OnDestroy() {
  if (Managers::Housing().ControlUI.Get() == this) Managers::Housing().ControlUI.Reset();
}

void UI_FurnitureController::ActivateAll() { _flipEnabled = true; }

void UI_FurnitureController::DisableFlipBtn() { _flipEnabled = false; }

void UI_FurnitureController::SetPosition(engine::Vector3 worldPos) { transform().SetPosition(worldPos); }

void UI_FurnitureController::Enable() {
  _shownOnce = true;
  gameObject()->SetActive(true);
}

void UI_FurnitureController::Disable() { gameObject()->SetActive(false); }

bool UI_FurnitureController::IsShown() const { return gameObject()->activeSelf(); }
