/*
 * Shows one gift kind with its count and passes presses on to the popup's PresentController.
 * Create builds the empty box, Init then ties it to a gift row, the selected resident and the
 * inventory record. Selected spends one item and gives the resident experience through the popup,
 * re-reading the count from the inventory so that the display follows what is really held.
 */
#include "housing/residents/presents/Box_Present.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/presents/PresentController.h"
#include "housing/residents/presents/Popup_Present.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_Resident.h"

void Box_Present::Init(const Json_Model_Guest_Gift& row) {
  _data = row;
  PresentName = row.CodeName;
  // With no resident selected the previous model and record stay; on a fresh box the record is
  // null, and Selected then gives nothing.
  if (ResidentController* resident = Managers::Resident().SelectedResident.Get()) {
    _model_resident = resident->Model;
    _client_resident = resident->Client;
  }
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, row.CodeName));
  _client_playerinventory = DataFinder::General().FindClientPlayerInventoryCodeNameBy(row.CodeName);
  _qty = ReadQty();
  if (_likeIcon) _likeIcon->SetActive(false);
  // Every box moves to the end and a favourite then to the front, so initialising the boxes in row
  // order keeps that order behind the favourite.
  gameObject()->SetAsLastSibling();
  if (IsFavourite()) {
    if (_likeIcon) _likeIcon->SetActive(true);
    gameObject()->SetAsFirstSibling();
  }
  CheckQuantity();
}

// The empty check keeps a gift that names no guest from matching a resident model whose CodeName
// is empty too.
bool Box_Present::IsFavourite() const { return !_data.Gift_Guest.empty() && _data.Gift_Guest == _model_resident.CodeName; }

int32_t Box_Present::ReadQty() const {
  if (!_client_playerinventory) return 0;
  // The inventory keeps its value as text; one that does not parse counts as 0.
  return engine::text::ParseInt32(_client_playerinventory->value).value_or(0);
}

// Used when the box is set up: a gift with none held is hidden altogether. UpdateQuantity, used
// after giving, leaves the box in place at 0 and covers it with the overlay.
void Box_Present::CheckQuantity() {
  if (_QtyTMP) _QtyTMP->SetText(fmt::format("{0}", _qty));
  if (_qty <= 0)
    Disable();
  else
    Enable();
}

void Box_Present::UpdateQuantity() {
  if (_QtyTMP) _QtyTMP->SetText(fmt::format("{0}", _qty));
  if (_empty) _empty->SetActive(_qty <= 0);
  if (_qty > 0) Enable();
}

void Box_Present::Enable() {
  IsEnable = true;
  gameObject()->SetActive(true);
}

void Box_Present::Disable() {
  IsEnable = false;
  gameObject()->SetActive(false);
}

void Box_Present::Selected() {
  Popup_Present* popup = _popupPresent.Get();
  if (!popup || popup->IsGiving || !_client_resident) return;
  // For whole levels this means Level >= kMaxLevel. Give is the resident's remaining allowance,
  // and 0 or less refuses the present.
  if (_client_resident->Level > ResidentController::kMaxLevel - 1 || _client_resident->Give <= 0) return;
  if (popup->IsTutorialGiven() || _qty <= 0) return;
  // The item is spent before the count is read again: from 3 held, _qty becomes 2. A favourite
  // then brings 50 experience, another gift 25.
  Managers::Game().UsePlayerItem(PresentName, 1, kCause);
  _qty = ReadQty();
  const int32_t exp = IsFavourite() ? kFavouriteExp : kOtherExp;
  // Without an icon the box's own position and an empty sprite name are passed.
  popup->GivePresent(exp, _icon ? _icon->transform().position() : transform().position(),
                     _icon ? _icon->sprite : std::string());
  UpdateQuantity();
}

void Box_Present::OnPointerDown(engine::ui::PointerEventData&) {
  if (Popup_Present* popup = _popupPresent.Get())
    if (PresentController* controller = popup->Controller()) controller->StartIncrease(this);
}

// The release goes to the controller whichever box it comes from, and ends the giving that
// StartIncrease began.
void Box_Present::OnPointerUp(engine::ui::PointerEventData&) {
  if (Popup_Present* popup = _popupPresent.Get())
    if (PresentController* controller = popup->Controller()) controller->EndIncrease();
}

Box_Present* Box_Present::Create(engine::GameObject* parent, Popup_Present* popup) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_Present", {0, 0}, {160, 180});
  go->AddComponent<engine::ui::Image>();
  auto* box = go->AddComponent<Box_Present>();
  // Selected and both pointer handlers do nothing without this handle.
  box->_popupPresent = popup;
  engine::GameObject* icon = AddPanel(go, "Icon", {0, 10}, {120, 120});
  box->_icon = icon->AddComponent<engine::ui::Image>();
  box->_QtyTMP = AddLabel(go, "Txt_Qty", {40, -70}, {80, 40});
  box->_likeIcon = AddPanel(go, "Icon_Like", {-55, 65}, {40, 40});
  box->_likeIcon->AddComponent<engine::ui::Image>();
  box->_empty = AddPanel(go, "Empty", {0, 0}, {160, 180});
  box->_empty->AddComponent<engine::ui::Image>();
  box->_empty->SetActive(false);
  return box;
}
