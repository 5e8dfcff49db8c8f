/*
 * Shows a slot's order and carries a delivery from the button to the controller. Init fills an
 * empty row, lays its lines out in pooled boxes and sets the button from them. Delivery gathers
 * the furniture for the confirmation popup, whose callback runs DeliveryConfirm, and that hands
 * over to the controller's DeliveryProcessing. The row holds the order, while the boxes in use
 * decide whether it can be delivered.
 */
#include "shop/delivery/DeliveryPanel.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/model/CompanionRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "shop/delivery/Box_Delivery.h"
#include "shop/delivery/DeliveryController.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/Popup_Delivery.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Delivery.h"

// The order of steps matters: the boxes are filled from the row, and the button is judged from the
// boxes. A null row leaves no box in use, so the button turns gray.
void DeliveryPanel::Init(DeliveryController* controller, std::shared_ptr<Json_Client_Delivery> row) {
  _controller = controller;
  _data = std::move(row);
  if (_data && _data->Furniture.empty()) DrawDeliveryBox();
  UpdateDeliveryBox();
  UpdateButton();
}

void DeliveryPanel::DrawDeliveryBox() {
  if (!_data) return;
  // Taking the controller's kept order, not a fresh draw, keeps the row equal to what a server
  // call may already have carried. If the draw had no candidates, both texts stay empty and the
  // next Init draws again.
  const std::vector<DeliveryOrderLine> lines = _controller ? _controller->TakeNextOrder() : delivery_order::NewOrder();
  _data->Furniture = delivery_order::JoinNames(lines);
  _data->Qty = delivery_order::JoinQtys(lines);
  Managers::Data().Save(StorableDataType::Delivery, false);
}

void DeliveryPanel::UpdateDeliveryBox() {
  // GetDeliveryBox hands out boxes that are not activated, so the old ones are released first;
  // otherwise each refresh would add boxes.
  for (Box_Delivery* box : _boxList) box->Disable();
  if (!_data) return;
  for (const DeliveryOrderLine& line : delivery_order::ReadLines(_data->Furniture, _data->Qty)) {
    Box_Delivery* box = GetDeliveryBox();
    box->Enable();
    box->Init(line.name, line.qty);
  }
  // The lines in use side by side, centred.
  std::vector<Box_Delivery*> used;
  for (Box_Delivery* box : _boxList)
    if (box->IsActivated) used.push_back(box);
  // Spacing is 260 units around the middle: two lines stand at -130 and 130, three at -260, 0 and
  // 260.
  for (std::size_t i = 0; i < used.size(); ++i)
    if (auto* rect = used[i]->gameObject()->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {(static_cast<float>(i) - (static_cast<float>(used.size()) - 1) / 2) * 260, 40};
}

Box_Delivery* DeliveryPanel::GetDeliveryBox() {
  for (Box_Delivery* box : _boxList)
    if (!box->IsActivated) return box;
  Box_Delivery* box = Box_Delivery::Make(_content ? _content : gameObject(), static_cast<int>(_boxList.size()) + 1);
  _boxList.push_back(box);
  return box;
}

bool DeliveryPanel::IsDeliveryable() const {
  bool any = false;
  for (const Box_Delivery* box : _boxList) {
    if (!box->IsActivated) continue;
    if (!box->IsDeliveryable) return false;
    any = true;
  }
  return any;
}

void DeliveryPanel::UpdateButton() {
  if (_btnImage) _btnImage->sprite = IsDeliveryable() ? _greenBtnSprite : _grayBtnSprite;
}

void DeliveryPanel::Delivery() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // During the lesson the popup must also agree, and the guide stays up until it does.
  if (tutorial.ContainsKey(TutorialKey::Delivery)) {
    Popup_Delivery* popup = _controller ? _controller->DeliveryPopup() : nullptr;
    if (!popup || !popup->TutorialDeliveryable()) return;
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
  }
  if (!IsDeliveryable() || !_controller || _controller->IsProcessing) return;
  std::vector<UseFurnitureData> list;
  for (const Box_Delivery* box : _boxList) {
    if (!box->IsActivated) continue;
    bool merged = false;
    for (UseFurnitureData& entry : list)
      if (entry.name == box->FurnitureName()) {
        entry.qty += box->Qty();
        merged = true;
      }
    if (!merged) list.push_back(UseFurnitureData{box->FurnitureName(), box->Qty()});
  }
  // The popup's callback can run after the panel is gone, so it holds a handle and looks the panel
  // up again instead of keeping a raw pointer.
  engine::Handle<DeliveryPanel> self(this);
  std::function<void()> confirmed = [self] {
    if (DeliveryPanel* panel = self.Get()) panel->DeliveryConfirm();
  };
  Managers::UI().ShowPopupWith("UseFurniture", 0, list, confirmed);
}

void DeliveryPanel::DeliveryConfirm() {
  // Checked again because the state may have changed while the confirmation popup was open.
  if (!_controller || _controller->IsProcessing || !IsDeliveryable()) return;
  Disable();
  Managers::Mission().ReceiveReport("Delivery", 1, false);
  _controller->DeliveryProcessing();
}

void DeliveryPanel::Reroll() {
  if (_controller) _controller->ShowRerollPopup();
}

Box_Delivery* DeliveryPanel::GetTutorialBoxTransform() const { return _boxList.empty() ? nullptr : _boxList.front(); }

void DeliveryPanel::Enable() { gameObject()->SetActive(true); }

void DeliveryPanel::Disable() { gameObject()->SetActive(false); }
