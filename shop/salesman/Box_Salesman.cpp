/*
 * Shows one slot of the salesman's stock, a piece of furniture, a costume or an item, and sells it
 * for diamonds or for an advert. Init chooses the good, fills the labels and lets CheckOwned pick
 * the sold stamp, the advert button or the purchase button. A priced purchase goes from
 * TryPurchase to a buy popup that receives this box. With an advert, the reward marks the slot and
 * makes the good owed, then CompleteAD reveals and settles it. Ownership is held twice: in _owned
 * for the display and in the slot record for saving.
 */
#include "shop/salesman/Box_Salesman.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "shop/SalesmanManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/inventory/Popup_InvenInfo.h"
#include "shop/inventory/Popup_ItemInfo.h"
#include "shop/salesman/Popup_Salesman.h"
#include "shop/salesman/Popup_Salesman_Buy_Customize.h"
#include "shop/salesman/Popup_Salesman_Buy_Furniture.h"
#include "shop/salesman/Popup_Salesman_Buy_Item.h"
#include "shop/salesman/SalesmanController.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_SalesmanSlot.h"
#include "world/characters/CostumeType.h"

// Furniture is preferred over a costume, and a costume over an item, if more than one is given.
// With none, the box is not activated and its buttons stay as they were.
void Box_Salesman::Init(const std::optional<Json_Model_Furniture>& furniture,
                        const std::optional<Json_Model_Customize>& customize,
                        const std::optional<Json_Model_PlayerInventory>& item, int32_t slotNum) {
  _salesmanPopup = Managers::UI().PopupInstance<Popup_Salesman>("Popup_Salesman");
  _slotNum = slotNum;
  // GetOwned reads _slotNum, so the number has to be set first. SetFurniture and SetCustomize may
  // still turn _owned to true for a good the player already has; they do not turn it back.
  _owned = GetOwned();
  if (_decoPointTMP) _decoPointTMP->SetText("");
  _furnitureData = furniture;
  _customizeData = customize;
  // The item is stored only in its own branch, so an earlier one must be cleared here; AdvertGood
  // and OnShowItemInfo decide by which of the three is filled.
  _itemData.reset();
  if (furniture || customize || item) gameObject()->SetActive(true);
  if (furniture) {
    SetFurniture();
  } else if (customize) {
    SetCustomize();
  } else if (item) {
    _itemData = item;
    // When the player has no room for one more of the item, the slot offers "Coin" at kCoinPrice
    // instead. The change is made in the box's own copy, so the label, the price and the purchase
    // all follow it.
    if (Managers::Game().IsItemMaxQuantity(item->CodeName, engine::BigNumber(1))) {
      _itemData->CodeName = "Coin";
      _itemData->Price = kCoinPrice;
    }
    SetItem();
  } else {
    return;
  }
  CheckOwned();
}

// Slots count from 1. A missing record or another number reads as not owned.
bool Box_Salesman::GetOwned() const {
  const Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  if (!record) return false;
  switch (_slotNum) {
    case 1: return record->SaleSlot_01_Owned;
    case 2: return record->SaleSlot_02_Owned;
    case 3: return record->SaleSlot_03_Owned;
    default: return false;
  }
}

void Box_Salesman::SetFurniture() {
  const Json_Model_Furniture& row = *_furnitureData;
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(row.CodeName, false);
  // Only furniture limited to one piece is sold out by being owned. A piece with MaxQty 5 stays on
  // sale until this slot itself is bought.
  if (row.MaxQty == 1 && record && record->Owned) _owned = true;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, row.CodeName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(row.CodeName));
  if (_decoPointTMP) _decoPointTMP->SetText("<sprite=11>" + engine::text::FormatInt(row.DecoPoint));
  _price = row.Price;
  // The purchase popup charges every good in diamonds: the slot checks and shows diamonds too.
  SetPurchase(MoneyType::Diamond);
}

void Box_Salesman::SetCustomize() {
  if (!_customizeData) {
    Disable();
    return;
  }
  const Json_Model_Customize& row = *_customizeData;
  const auto record = DataFinder::Customize().FindClientCustomizeBy(row.CodeName, false);
  // Unlike furniture, a costume has no quantity to check: owning it at all marks the slot as sold.
  if (record && record->Owned) _owned = true;
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(row.CodeName));
  Category = row.Category;
  Attachment = row.Attachment;
  Design = std::string(CostumeTypeName(static_cast<CostumeType>(row.Category))) + row.Attachment;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, CostumeIconName(Category, Attachment)));
  _price = row.Price;
  SetPurchase(MoneyType::Diamond);
}

void Box_Salesman::SetItem() {
  const Json_Model_PlayerInventory& row = *_itemData;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, row.CodeName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(row.CodeName));
  _price = row.Price;
  SetPurchase(MoneyType::Diamond);
}

// Needs _price set beforehand, since it writes the price label. A currency with no entry in
// _btnSprites keeps the button's present sprite.
void Box_Salesman::SetPurchase(MoneyType type) {
  _moneyType = type;
  const auto index = static_cast<std::size_t>(type);
  if (_btnPurchaseImage && index < _btnSprites.size()) _btnPurchaseImage->sprite = _btnSprites[index];
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(type, engine::BigNumber(_price)));
}

// Hides all three before showing one, so repeated calls never leave two visible. Ownership comes
// first: an advert slot already taken shows the stamp, not its button.
void Box_Salesman::CheckOwned() {
  for (engine::GameObject* g : {_btnAD, _btnPurchase, _sold})
    if (g) g->SetActive(false);
  engine::GameObject* shown = _owned ? _sold : IsAD ? _btnAD : _btnPurchase;
  if (shown) shown->SetActive(true);
}

void Box_Salesman::Disable() { gameObject()->SetActive(false); }

// Serves both the advert and the purchase button. An owned slot or an absent salesman popup ends
// it at once, and the advert branch leaves before any money is checked.
void Box_Salesman::TryPurchase() {
  if (_owned || !_salesmanPopup) return;
  if (IsAD) {
    engine::Handle<Box_Salesman> self(this);
    // The slot is bought at the advert's reward (the friend counted, the slot owned) and its good
    // owed from then, saved together.
    const int32_t slot = _slotNum;
    // The reward step captures only the slot number, so it works after the box is gone. If the box
    // is gone at completion too, the owed good is paid directly, without a reveal.
    Managers::Ads().ShowAds(
        {AdvertGood(),
         [slot] {
           if (SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get()) salesman->AddToEncyc();
           MarkOwned(slot);
         }},
        [self] {
          if (Box_Salesman* box = self.Get()) box->CompleteAD();
          else owed_grants::Pay(kAdvertGrant, nullptr, false);
        },
        "Salesman", engine::BigNumber(1));
    return;
  }
  // Only tests whether the player can afford the good; no money is taken here.
  if (!Managers::Game().CheckMoney(_moneyType, engine::BigNumber(_price), true)) return;
  engine::Handle<Box_Salesman> self(this);
  // The salesman's type picks the buy popup, and the matching good must be present or nothing
  // opens. Types 002 and 004 both sell furniture.
  switch (_salesmanPopup->CurType) {
    case SalesmanType::Salesman_001:
      if (!_customizeData) return;
      // The good is copied into the callback and the box goes in as a handle, because the callback
      // may run after this call returns. If the box has been destroyed by then, Init receives null
      // for it.
      Managers::UI().ShowPopupThen<Popup_Salesman_Buy_Customize>(
          "Salesman_Buy_Customize", [self, data = *_customizeData](Popup_Salesman_Buy_Customize& popup) {
            popup.Init(data, GachaType::Salesman_Customize, self.Get());
          });
      break;
    case SalesmanType::Salesman_002:
    case SalesmanType::Salesman_004:
      if (!_furnitureData) return;
      Managers::UI().ShowPopupThen<Popup_Salesman_Buy_Furniture>(
          "Salesman_Buy_Furniture", [self, data = *_furnitureData](Popup_Salesman_Buy_Furniture& popup) {
            popup.Init(data, GachaType::Salesman_Furniture, self.Get());
          });
      break;
    case SalesmanType::Salesman_003:
      if (!_itemData) return;
      Managers::UI().ShowPopupThen<Popup_Salesman_Buy_Item>("Salesman_Buy_Item",
                                                            [self, data = *_itemData](Popup_Salesman_Buy_Item& popup) {
                                                              popup.Init(data, GachaType::Salesman_Item, self.Get());
                                                            });
      break;
  }
}

// Records the sale in the encyclopedia entry, in this box and in the saved slot. A priced slot
// stops at the IsAD test; only an advert slot goes on to the reveal.
void Box_Salesman::Purchase() {
  if (_salesmanPopup) _salesmanPopup->SelectedBox = this;
  if (SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get()) salesman->AddToEncyc();
  _owned = true;
  ChangeOwned();
  if (!IsAD || !_salesmanPopup) return;
  switch (_salesmanPopup->CurType) {
    case SalesmanType::Salesman_001: PerformCustomize(); break;
    case SalesmanType::Salesman_002:
    case SalesmanType::Salesman_004: PerformFurniture(); break;
    case SalesmanType::Salesman_003: PerformItem(); break;
  }
}

void Box_Salesman::ChangeOwned() { MarkOwned(_slotNum); }

// Static, so the advert's reward can mark a slot without its box. A number outside 1 to 3 changes
// no flag, though the save still runs.
void Box_Salesman::MarkOwned(int32_t slotNum) {
  if (Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData()) {
    if (slotNum == 1) record->SaleSlot_01_Owned = true;
    else if (slotNum == 2) record->SaleSlot_02_Owned = true;
    else if (slotNum == 3) record->SaleSlot_03_Owned = true;
  }
  Managers::Data().Save(StorableDataType::SalesmanSlot, false);
}

// Tests the goods in the same order as Init and grants one piece. A box without a good yields an
// empty grant.
owed_grants::Grant Box_Salesman::AdvertGood() const {
  if (_furnitureData) return owed_grants::FurnitureGrant(kAdvertGrant, _furnitureData->CodeName, 1, kAdvertCause);
  if (_customizeData) return owed_grants::CostumeGrant(kAdvertGrant, _customizeData->CodeName, kAdvertCause);
  if (_itemData) return owed_grants::ItemGrant(kAdvertGrant, _itemData->CodeName, engine::BigNumber(1), kAdvertCause);
  return {};
}

// By now the reward step has saved the slot as owned and the good as owed, so only the box's
// display and the reveal are left. Without the salesman popup there is no type to choose a reveal
// by, and the debt is paid directly.
void Box_Salesman::CompleteAD() {
  _owned = true;
  CheckOwned();
  if (!_salesmanPopup) {
    owed_grants::Pay(kAdvertGrant, nullptr, false);
    return;
  }
  _salesmanPopup->SelectedBox = this;
  // The reveal grants the good in this frame.
  switch (_salesmanPopup->CurType) {
    case SalesmanType::Salesman_001: PerformCustomize(); break;
    case SalesmanType::Salesman_002:
    case SalesmanType::Salesman_004: PerformFurniture(); break;
    case SalesmanType::Salesman_003: PerformItem(); break;
  }
  // Settle rather than Pay: the reveal has already given the good, and paying would give it a
  // second time. It must follow the reveal, so that the debt stands until the good is granted.
  owed_grants::Settle(kAdvertGrant);
}

void Box_Salesman::OpenReveal(GachaType type) {
  // The advert paid: the good is granted in this frame; the reveal shows it.
  Popup_Gacha::Reveal(type, "");
}

// OpenReveal passes on the type but not the good, so the selection has to be stored in the
// salesman manager first. The furniture and item versions follow the same order.
void Box_Salesman::PerformCustomize() {
  Managers::Salesman().SelectedCustomize = _customizeData;
  OpenReveal(GachaType::Salesman_Customize);
}

void Box_Salesman::PerformFurniture() {
  Managers::Salesman().SelectedFurniture = _furnitureData;
  OpenReveal(GachaType::Salesman_Furniture);
}

void Box_Salesman::PerformItem() {
  Managers::Salesman().SelectedItem = _itemData;
  OpenReveal(GachaType::Salesman_Item);
}

// An item is looked up by its index written as text, furniture and costumes by a type name and
// their code. A box with no good opens nothing.
void Box_Salesman::OnShowItemInfo() {
  if (_itemData) {
    const std::string index = engine::text::FormatInt(_itemData->Index);
    Managers::UI().ShowPopupThen<Popup_InvenInfo>("InvenInfo",
                                                  [index](Popup_InvenInfo& popup) { popup.Init("Item", index); });
  } else if (_furnitureData || _customizeData) {
    const std::string type = _furnitureData ? "Button_Furniture" : "Button_Custom";
    const std::string code = _furnitureData ? _furnitureData->CodeName : _customizeData->CodeName;
    Managers::UI().ShowPopupThen<Popup_ItemInfo>("ItemInfo",
                                                 [type, code](Popup_ItemInfo& popup) { popup.Init(type, code); });
  }
}

Box_Salesman* Box_Salesman::Make(engine::GameObject* parent, std::string name, bool isAD) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {300, 420});
  go->AddComponent<engine::ui::Image>()->sprite = "Box_Customize_On";
  auto* box = go->AddComponent<Box_Salesman>();
  box->IsAD = isAD;
  engine::Handle<engine::GameObject> owner(go);
  // The actions hold a handle to the box's object, so a press after its destruction is ignored.
  const auto on = [owner](void (Box_Salesman::*op)()) {
    return [owner, op] {
      if (owner)
        if (auto* b = owner->GetComponent<Box_Salesman>()) (b->*op)();
    };
  };
  engine::ui::Button* icon = AddButton(go, "Btn_Icon", {0, 80}, "", on(&Box_Salesman::OnShowItemInfo));
  box->_icon = icon->gameObject()->GetComponent<engine::ui::Image>();
  // Reuses the button's own image when it has one, so _icon is filled either way.
  if (!box->_icon) box->_icon = icon->gameObject()->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(go, "Txt_Name", {0, -60}, {280, 50});
  box->_decoPointTMP = AddLabel(go, "Txt_DecoPoint", {0, -110}, {280, 50});
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {0, -170}, "", on(&Box_Salesman::TryPurchase));
  box->_btnPurchase = buy->gameObject();
  box->_btnPurchaseImage = box->_btnPurchase->GetComponent<engine::ui::Image>();
  // Relies on AddButton naming its label child "Txt_Label"; the result is used unchecked, so the
  // two names must stay in step.
  box->_priceTMP = box->_btnPurchase->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  // SetPurchase picks from this list by the number of the MoneyType. All seven entries are alike,
  // so the button looks the same for each of them.
  box->_btnSprites = {"Btn_Base", "Btn_Base", "Btn_Base", "Btn_Base", "Btn_Base", "Btn_Base", "Btn_Base"};
  // Sits at the same place as the purchase button and calls the same handler; CheckOwned shows at
  // most one of the two.
  box->_btnAD = AddButton(go, "Btn_AD", {0, -170}, "Button_FreeAD", on(&Box_Salesman::TryPurchase))->gameObject();
  box->_sold = AddPanel(go, "Obj_Sold", {0, 0}, {300, 420});
  // The sold stamp lies over the good, whose tap still shows it.
  auto* stamp = box->_sold->AddComponent<engine::ui::Image>();
  stamp->sprite = "Shop_SoldOut";
  stamp->raycastTarget = false;
  // Nothing is offered until Init has chosen a good and called CheckOwned.
  for (engine::GameObject* g : {box->_btnAD, box->_btnPurchase, box->_sold}) g->SetActive(false);
  return box;
}
