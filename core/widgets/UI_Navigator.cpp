/*
 * Shows a group of shortcuts that move the camera to fixed places. Hub events drive its
 * visibility, and the player's level decides on the resident shortcut. The three public Navigate
 * operations differ only in their target and share Navigate, which holds the tutorial rule, the
 * sound and the camera move.
 */
#include "core/widgets/UI_Navigator.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"

void UI_Navigator::Awake() {
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Add(this, &UI_Navigator::Enable);
  hub.eDisableCameraUI.Add(this, &UI_Navigator::Disable);
  hub.ePlayerLevelUp.Add(this, &UI_Navigator::CheckResidentButtonCondition);
}

void UI_Navigator::Start() {
  // The main UI may have been switched before this object subscribed, so its present state is read
  // once here.
  const bool shown = Managers::UI().IsMainUIActivated;
  gameObject()->SetActive(shown);
  // The shortcut follows the level from the start, not only from the next showing.
  if (shown) CheckResidentButtonCondition();
}

void UI_Navigator::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Remove(this, &UI_Navigator::Enable);
  hub.eDisableCameraUI.Remove(this, &UI_Navigator::Disable);
  hub.ePlayerLevelUp.Remove(this, &UI_Navigator::CheckResidentButtonCondition);
}

void UI_Navigator::Enable() {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(kTutorialLine);
  // Showing requires the tutorial line to exist and be cleared; otherwise the object stays as it
  // is.
  if (!line || !line->Clear) return;
  gameObject()->SetActive(true);
  CheckResidentButtonCondition();
}

void UI_Navigator::Disable() { gameObject()->SetActive(false); }

void UI_Navigator::CheckResidentButtonCondition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  engine::GameObject* button = _residentBtn.Get();
  // A missing player record counts as too low a level. Reaching kResidentLevel exactly is enough.
  if (!player || player->Level < kResidentLevel) {
    if (button) button->SetActive(false);
    return;
  }
  if (button) button->SetActive(true);
  // Once the shortcut is shown, further level-ups have nothing to change, so the subscription ends
  // here.
  Managers::Observer().ePlayerLevelUp.Remove(this, &UI_Navigator::CheckResidentButtonCondition);
}

void UI_Navigator::Navigate(engine::Vector3 target) {
  // During a tutorial the press is dropped silently, before the sound and the camera move.
  if (Managers::Tutorial().IsTutorial) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The -1 keeps the current zoom.
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->Focus(target, kFocusSeconds, -1);
}

void UI_Navigator::Navigate_FoodMarket() { Navigate(kFoodMarket); }

void UI_Navigator::Navigate_Housing() { Navigate(kHousing); }

void UI_Navigator::Navigate_Resident() { Navigate(kResident); }
