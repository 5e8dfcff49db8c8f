/*
 * Builds a preset cell, works out its open, priced or locked look from the client row and its
 * model, and acts on taps by the same state. Init sets the flags, model and _slotNum that OnSelect
 * reads, so it has to run before taps count and again after a lock changes. An open preset goes to
 * the popup's SelectPreset, a locked one to a purchase popup. A package purchase comes back
 * through PurchaseComplete, which clears the lock, saves and calls the popup's InitCustomizeSlot.
 */
#include "world/customize/Box_CustomizeSlot.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "world/customize/Popup_Customize.h"

namespace {

// Values of the model's Type. A locked preset of another type shows its plain number and does
// nothing when tapped.
constexpr int kDiamondPreset = 1;
constexpr int kPackagePreset = 2;

}  // namespace

Box_CustomizeSlot* Box_CustomizeSlot::Make(engine::GameObject* parent, std::string name, engine::GameObject* popup) {
  using popup_layout::AddLabel;
  using popup_layout::AddPanel;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {120, 120});
  auto* box = go->AddComponent<Box_CustomizeSlot>();
  // The order matters: the sprite constants pick entries 2, 4 and 5 by index.
  box->_boxSprites = {"Slot_0", "Slot_1", "Slot_Selected", "Slot_3", "Slot_Unselected", "Slot_Package"};
  box->_boxImage = go->AddComponent<engine::ui::Image>();
  auto* button = go->AddComponent<engine::ui::Button>();
  engine::Handle<engine::GameObject> self(go);
  button->onClick.Add(button, [self] {
    if (self)
      if (auto* b = self->GetComponent<Box_CustomizeSlot>()) b->OnSelect();
  });
  box->_slotNumTMP = AddLabel(go, "Txt_SlotNum", {0, 0}, {100, 60});
  box->_dia = AddPanel(go, "Dia", {0, 0}, {100, 60});
  box->_diaPriceTMP = AddLabel(box->_dia, "Txt_Price", {0, 0}, {100, 60});
  box->_iapPurchase = AddPanel(go, "IAPPurchase", {0, 0}, {100, 60});
  box->_iapPurchaseLock = AddPanel(go, "IAPPurchaseLock", {0, 0}, {100, 60});
  box->_customizePopup = popup;
  box->_dia->SetActive(false);
  box->_iapPurchase->SetActive(false);
  box->_iapPurchaseLock->SetActive(false);
  return box;
}

void Box_CustomizeSlot::Init(std::shared_ptr<Json_Client_CustomizeSlot> data, int num) {
  _clientData = std::move(data);
  if (!_clientData) return;
  CustomizeDataHandler& finder = DataFinder::Customize();
  _modelData = finder.FindModelCustomizeSlotBy(_clientData->Index);
  // Counts from 1, so OnSelect takes one off again to give the popup the position.
  _slotNum = num + 1;
  _isIAPSlot = _modelData.Type == kPackagePreset;
  // Cleared on each Init, as the preset before this one may have been opened since the last.
  _isIAPLock = false;
  if (_slotNumTMP) {
    // Position 0 shows 1 for an ordinary preset; a package at position 3 also shows 1, so packages
    // have their own count after three earlier presets.
    _slotNumTMP->SetText(fmt::format("{0}", _isIAPSlot ? num - 2 : num + 1));
    _slotNumTMP->gameObject()->SetActive(true);
  }
  const bool diamondLocked = _modelData.Type == kDiamondPreset && _clientData->Lock;
  if (_dia) _dia->SetActive(diamondLocked);
  if (diamondLocked) {
    if (_diaPriceTMP) _diaPriceTMP->SetText(fmt::format("{0}", _modelData.Price));
    if (_slotNumTMP) _slotNumTMP->gameObject()->SetActive(false);
  }
  if (_iapPurchase) _iapPurchase->SetActive(false);
  if (_iapPurchaseLock) _iapPurchaseLock->SetActive(false);
  // Packages open in order. If 4 and 5 are locked packages and 3 is an ordinary preset, 4 shows
  // the badge and 5 the lock; once 4 is open, Init gives 5 the badge. With no preset before it, a
  // package can be bought at once.
  if (_isIAPSlot && _clientData->Lock) {
    const auto before = finder.FindClientCustomizeSlotBy(_clientData->Index - 1);
    const bool beforeLocked =
        before && before->Lock && finder.FindModelCustomizeSlotBy(_clientData->Index - 1).Type == kPackagePreset;
    if (beforeLocked) {
      _isIAPLock = true;
      if (_slotNumTMP) _slotNumTMP->gameObject()->SetActive(false);
      if (_iapPurchaseLock) _iapPurchaseLock->SetActive(true);
    } else if (_iapPurchase) {
      _iapPurchase->SetActive(true);
    }
  }
  // Comes last because Deselected picks its sprite by _isIAPSlot, set above.
  if (_clientData->Using) Selected();
  else Deselected();
}

void Box_CustomizeSlot::Selected() {
  _isSelected = true;
  // A sprite list too short for the index leaves the image unchanged.
  if (_boxImage && _boxSprites.size() > kSelectedSprite) _boxImage->sprite = _boxSprites[kSelectedSprite];
}

void Box_CustomizeSlot::Deselected() {
  _isSelected = false;
  const int sprite = _isIAPSlot ? kUnselectedPackageSprite : kUnselectedSprite;
  if (_boxImage && static_cast<int>(_boxSprites.size()) > sprite) _boxImage->sprite = _boxSprites[sprite];
}

void Box_CustomizeSlot::OnSelect() {
  // A selected preset ignores taps too, so it is not put on twice.
  if (_isSelected || _isIAPLock || !_clientData) return;
  if (!_clientData->Lock) {
    if (engine::GameObject* popup = _customizePopup.Get())
      if (auto* p = popup->GetComponent<Popup_Customize>()) p->SelectPreset(_slotNum - 1, _clientData->Index);
    return;
  }
  UIManager& ui = Managers::UI();
  if (_modelData.Type == kDiamondPreset) {
    if (!Managers::Game().CheckMoney(MoneyType::Diamond, _modelData.Price, true)) return;
    // The purchase popup gets the shared row, not the cell; the lock is not touched here.
    std::shared_ptr<Json_Client_CustomizeSlot> row = _clientData;
    ui.ShowPopupWith("CustomizeSlotPurchase", row);
    return;
  }
  if (_modelData.Type == kPackagePreset) {
    const Json_Model_ShopPackage package = DataFinder::Shop().FindModelShopPackageBy(_modelData.ShopCode);
    // The purchase popup may outlive this cell, so its completion goes through a handle and not
    // through this.
    engine::Handle<engine::GameObject> self(gameObject());
    std::function<void()> complete = [self] {
      if (self)
        if (auto* b = self->GetComponent<Box_CustomizeSlot>()) b->PurchaseComplete();
    };
    ui.ShowPopupWith("IAPPurchase", package, complete);
  }
}

void Box_CustomizeSlot::PurchaseComplete() {
  if (!_clientData) return;
  // Cleared and saved before the popup is called, because cells read Lock from their rows in Init.
  _clientData->Lock = false;
  Managers::Data().Save(StorableDataType::CustomizeSlot, false);
  // If the customisation popup is no longer visible, the saved row is all that is needed.
  if (auto* p = Managers::UI().VisiblePopup<Popup_Customize>("Customize")) p->InitCustomizeSlot();
}
