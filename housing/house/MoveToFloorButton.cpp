/*
 * Sends a press on a floor button either to the floor selector or to the purchase popup, depending
 * on _isLocked. The selector drives the other methods: it locks or unlocks the button, shows or
 * hides it and moves the arrow.
 */
#include "housing/house/MoveToFloorButton.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "housing/house/UI_MoveToFloor.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* o = go.Get()) o->SetActive(on);
}

}  // namespace

void MoveToFloorButton::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_isLocked) {
    if (UI_MoveToFloor* selector = Managers::UI().MoveToFloor.Get()) selector->MoveTo(FloorNum);
    return;
  }
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayerHouse) return;
  Managers::UI().ShowPopup("PlayerHouseExpansion");
}

// The flag decides what OnSelected does and the panels only show it, so all three change together
// here and in SetUnlock.
void MoveToFloorButton::SetLock() {
  _isLocked = true;
  SetActive(_movePanel, false);
  SetActive(_lockedPanel, true);
}

void MoveToFloorButton::SetUnlock() {
  _isLocked = false;
  SetActive(_movePanel, true);
  SetActive(_lockedPanel, false);
}

void MoveToFloorButton::Seleted() { SetActive(_arrow, true); }

void MoveToFloorButton::Deseleted() { SetActive(_arrow, false); }

void MoveToFloorButton::Enable() { gameObject()->SetActive(true); }

void MoveToFloorButton::Disable() { gameObject()->SetActive(false); }
