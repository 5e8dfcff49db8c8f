/*
 * Ties the button to the per-frame updater while it is active, so its dot follows the player row
 * without an event. Registration follows OnEnable and OnDisable, while Start and Enable decide
 * visibility.
 */
#include "core/hud/buttons/UI_CapsuleGacha.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "state/records/Json_Client_Player.h"

bool UI_CapsuleGacha::IsContentOpen() {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(kTutorialLine);
  // A line that is not found counts as closed.
  return line && line->Clear;
}

void UI_CapsuleGacha::Awake() {
  UI_Button::Awake();
  Managers::UI().CapsuleGacha = this;
}

void UI_CapsuleGacha::Start() {
  UI_Button::Start();
  gameObject()->SetActive(Managers::UI().IsMainUIActivated);
}

void UI_CapsuleGacha::OnEnable() {
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void UI_CapsuleGacha::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void UI_CapsuleGacha::OnDestroy() {
  // Repeats the removal so the updater is not left with a destroyed button.
  OnDisable();
  UI_Button::OnDestroy();
}

void UI_CapsuleGacha::Enable() {
  // Returning here leaves the active state as it was; a locked button is not hidden by this call.
  if (!IsContentOpen()) return;
  _isActivated = true;
  gameObject()->SetActive(true);
}

void UI_CapsuleGacha::CustomUpdate() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (engine::GameObject* dot = _noticeDot.Get()) dot->SetActive(player && player->ShopRoulletEnable);
}
