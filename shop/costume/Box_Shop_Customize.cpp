/*
 * Fills one costume slot and handles its two ways to a costume. Init stores the row and then sets
 * price, buttons and owned marks, in that order. A bought costume goes through Select to the
 * costume panel, which takes over from there. An advert costume goes from ViewAD to the advert,
 * whose reward spends the slot and records the costume as owed, and then to CompleteAD, which has
 * it granted. The advert slot's state lives in the first record of Client_ShopCustomizeSlotList,
 * not in the box.
 */
#include "shop/costume/Box_Shop_Customize.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "shop/costume/ShopCostumePanel.h"
#include "shop/gacha/GachaType.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/popup/Popup_Shop.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "world/characters/CostumeType.h"

void Box_Shop_Customize::OnEnable() {
  if (!Managers::Instance()) return;
  // Spending money elsewhere can make this price unaffordable, so the tint is worked out again
  // after it.
  Managers::Observer().eUseMoney.Add(this, [this] { SetPrice(); });
}

void Box_Shop_Customize::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eUseMoney.Remove(this);
}

void Box_Shop_Customize::Init(const Json_Model_Customize& data, bool isAD) {
  Data = data;
  Attachment = data.Attachment;
  Design = std::string(CostumeTypeName(static_cast<CostumeType>(data.Category))) + data.Attachment;
  if (!isAD) {
    std::string sprite = Design;
    // The attachment "_0000" has no icon built from the type name: category 0 uses "Hair_0000",
    // other categories use "None".
    if (data.Attachment == "_0000") sprite = data.Category == 0 ? "Hair_0000" : "None";
    if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, sprite));
    if (_categoryIcon) {
      // Guards the index into the seven category sprites, 0 to 6; a category outside that range
      // hides the icon.
      const bool known = data.Category >= 0 && data.Category < 7;
      _categoryIcon->gameObject()->SetActive(known);
      if (known) _categoryIcon->sprite = _categorySprites[static_cast<std::size_t>(data.Category)];
    }
  }
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(data.CodeName));
  _currencyType = static_cast<MoneyType>(data.Currency);
  // Set before the two calls below, since both branch on it.
  if (isAD) IsAD = true;
  else SetPrice();
  ButtonSetting();
  // Must come after ButtonSetting, which turns a button on without looking at ownership; in the
  // other order an owned costume would get its buy button back.
  CheckOwned();
}

void Box_Shop_Customize::SetPrice() {
  if (IsAD || !Data || !_priceTMP) return;
  Price = Data->Price;
  // An exact balance is enough: at 200 diamonds a price of 200 takes colour 0 and 201 takes colour
  // 1.
  _priceTMP->color = _priceColor[Price > Managers::Game().Diamond() ? 1 : 0];
  _priceTMP->SetText(TranslateHandler::GetPriceText(_currencyType, engine::BigNumber(Price)));
  _priceTMP->gameObject()->SetActive(true);
}

void Box_Shop_Customize::HideButtons() {
  for (engine::GameObject* b : {_coinBtn, _crystalBtn, AdBtn})
    if (b) b->SetActive(false);
}

void Box_Shop_Customize::ButtonSetting() {
  if (IsAD || !Data) return;
  HideButtons();
  // Currency 1 shows the crystal button, 0 the coin button, and other values the advert button.
  if (Data->Currency == 1) {
    if (_crystalBtn) _crystalBtn->SetActive(true);
  } else if (Data->Currency == 0) {
    if (_coinBtn) _coinBtn->SetActive(true);
  } else if (AdBtn) {
    AdBtn->SetActive(true);
  }
}

void Box_Shop_Customize::CheckOwned() {
  // A box without a costume looks sold and offers no button.
  if (!Data) {
    HideButtons();
    if (_soldObj) _soldObj->SetActive(true);
    return;
  }
  if (_soldObj) _soldObj->SetActive(false);
  const auto record = DataFinder::Customize().FindClientCustomizeBy(Data->CodeName, false);
  // A costume without a record counts as not owned.
  IsOwned = record && record->Owned;
  if (IsOwned) {
    HideButtons();
    if (_ownedObj) _ownedObj->SetActive(true);
    if (_soldObj) _soldObj->SetActive(true);
    if (!IsAD && _priceTMP) _priceTMP->gameObject()->SetActive(false);
    return;
  }
  if (_ownedObj) _ownedObj->SetActive(false);
  if (IsAD) {
    const auto& slots = Managers::Data().Client_ShopCustomizeSlotList;
    // An empty list or a null first record counts as already claimed, so the slot shows as sold.
    const bool claimable = !slots.empty() && slots.front() && slots.front()->SlotAD;
    if (AdBtn) AdBtn->SetActive(claimable);
    if (_soldObj) _soldObj->SetActive(!claimable);
  }
}

void Box_Shop_Customize::Select() {
  PlayButtonSound();
  if (!Data) return;
  const MoneyType currency = Data->Currency == 1 ? MoneyType::Diamond : MoneyType::Coin;
  // Only checks the balance; no money is taken here, and the box is passed on to the panel.
  if (!Managers::Game().CheckMoney(currency, engine::BigNumber(Price), true)) return;
  if (_costumePanel) _costumePanel->SelectItemBox_Customize(this);
}

void Box_Shop_Customize::ViewAD() {
  if (!Data || Data->CodeName.empty()) {
    CheckOwned();
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_No_Customize"));
    return;
  }
  PlayButtonSound();
  // The advert can outlast the box, so the callback holds a handle and does nothing once the box
  // is gone; the costume then stays owed.
  engine::Handle<Box_Shop_Customize> self(this);
  const auto& slots = Managers::Data().Client_ShopCustomizeSlotList;
  // Checked again at the tap, because the button may still show a slot that has been spent since
  // the last refresh.
  if (slots.empty() || !slots.front() || !slots.front()->SlotAD) return;
  // One advert, one costume: the slot stops being claimable at the advert's reward, its costume
  // owed from then, saved together.
  Managers::Ads().ShowAds(
      {owed_grants::CostumeGrant(kAdvertGrant, Data->CodeName, kAdvertCause), &Box_Shop_Customize::SpendAdvertSlot},
      [self] {
        if (Box_Shop_Customize* box = self.Get()) box->CompleteAD();
      },
      "ShopCustomize", engine::BigNumber(1), this);
}

void Box_Shop_Customize::CompleteAD() {
  // The reveal grants the slot's costume in this frame, the advert slot taken with it.
  if (_costumePanel) {
    _costumePanel->Complete_ViewAd_Customize(this);
    // The panel has granted the costume by now, so the debt is only closed. Without a panel, Pay
    // does the granting itself; doing both would risk a second grant.
    owed_grants::Settle(kAdvertGrant);
  } else {
    owed_grants::Pay(kAdvertGrant, nullptr, false);
  }
}

void Box_Shop_Customize::SpendAdvertSlot() {
  // Works on the live list alone, without a box, so the advert's reward can spend the slot even if
  // the shop has been closed.
  auto& slots = Managers::Data().Client_ShopCustomizeSlotList;
  if (slots.empty() || !slots.front()) return;
  slots.front()->SlotAD = false;
  Managers::Data().Save(StorableDataType::ShopCustomizeSlot, false);
}

void Box_Shop_Customize::View_AD_Complete() {
  // The slot was taken at the advert's reward; the costume is granted in this frame, the reveal
  // shows it.
  Popup_Gacha::Reveal(GachaType::Shop_Customize, "");
  // Read after the reveal, so that the costume just granted is found as owned and its button goes
  // away.
  CheckOwned();
  Managers::UI().SendToOpenPopup("Shop", "CheckCategoryNotice");
}

Box_Shop_Customize* Box_Shop_Customize::Make(engine::GameObject* parent, std::string name, ShopCostumePanel* panel,
                                             bool isAD) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {300, 380});
  go->AddComponent<engine::ui::Image>()->sprite = "Box_Customize_On";
  auto* box = go->AddComponent<Box_Shop_Customize>();
  box->_costumePanel = panel;
  box->_icon = AddPanel(go, "Img_Icon", {0, 60}, {200, 200})->AddComponent<engine::ui::Image>();
  box->_icon->raycastTarget = false;
  // A fixed picture, since Init leaves the icon alone for an advert box and does not give away the
  // costume.
  if (isAD) box->_icon->sprite = "Icon_Customize";
  box->_nameTMP = AddLabel(go, "Txt_Name", {0, -70}, {280, 50});
  box->_categoryIcon = AddPanel(go, "Img_Category", {-110, 150}, {60, 60})->AddComponent<engine::ui::Image>();
  box->_categorySprites = {"Icon_Customize", "Icon_Customize", "Icon_Customize", "Icon_Customize",
                           "Icon_Customize", "Icon_Customize", "Icon_Customize"};
  box->_priceTMP = AddLabel(go, "Txt_Price", {0, -120}, {260, 50});
  box->_ownedObj = AddPanel(go, "Obj_Owned", {100, 150}, {80, 50});
  box->_ownedObj->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  box->_soldObj = AddPanel(go, "Obj_Sold", {0, 0}, {300, 380});
  box->_soldObj->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  engine::Handle<engine::GameObject> owner(go);
  // Wraps a method as a tap handler. The box is looked up through the object's handle at each tap,
  // so a tap after the object is gone does nothing.
  const auto on = [owner](void (Box_Shop_Customize::*op)()) {
    return [owner, op] {
      if (owner)
        if (auto* b = owner->GetComponent<Box_Shop_Customize>()) (b->*op)();
    };
  };
  box->_crystalBtn = AddButton(go, "Btn_Crystal", {0, -170}, "Button_Buy", on(&Box_Shop_Customize::Select))->gameObject();
  box->_coinBtn = AddButton(go, "Btn_Coin", {0, -170}, "Button_Buy", on(&Box_Shop_Customize::Select))->gameObject();
  box->AdBtn = AddButton(go, "Btn_AD", {0, -170}, "Button_FreeAD", on(&Box_Shop_Customize::ViewAD))->gameObject();
  // Buttons and marks start hidden, because the three buttons share one position; Init then shows
  // what applies.
  for (engine::GameObject* g : {box->_crystalBtn, box->_coinBtn, box->AdBtn, box->_ownedObj, box->_soldObj}) g->SetActive(false);
  // SetPrice returns early for an advert box, so nothing turns this label on again.
  if (isAD) box->_priceTMP->gameObject()->SetActive(false);
  return box;
}
