/*
 * Shows one special-sale offer and takes it for diamonds or for an advert. Init keeps the shared
 * offer row, and CheckSold then chooses between the sold mark, the advert button and the price
 * button. A paid purchase runs through the "Purchase_Item" popup, which reports back to
 * PurchaseComplete; an advert runs through an owed grant that CompleteAD pays. On either way
 * BuyLimit is raised on the row and saved before CheckSold redraws the box from it.
 */
#include "shop/specialsale/Box_SpecialSale.h"

#include <fmt/format.h>

#include <cmath>

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "shop/specialsale/Popup_Purchase_Item.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Sets x to 0 as well as the height; a null object, or one without a RectTransform, is skipped.
void PlaceY(engine::GameObject* go, float y) {
  if (auto* rect = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr) rect->anchoredPosition = {0, y};
}

bool IsGerman() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Language == "German";
}

}  // namespace

void Box_SpecialSale::Init(std::shared_ptr<Json_Client_ShopSpecialSale> data) {
  _data = std::move(data);
  if (!_data) {
    ShowEmpty();
    return;
  }
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _data->CodeName));
  if (IsAD && _iconPanel) _iconPanel->transform().SetLocalPosition({0, 28, 0});
  SetText();
  CheckSold();
}

void Box_SpecialSale::SetText() {
  if (!_data) return;
  // A discount of 0.25 reads "25%", or "25 %" in German, where the badge and the text also swap
  // heights: 76 and 124 in place of 124 and 76.
  const bool german = IsGerman();
  if (_saleTMP) _saleTMP->SetText(fmt::format(fmt::runtime(german ? "{0:.0f} %" : "{0:.0f}%"), _data->Discount * 100));
  PlaceY(_sale, german ? 76 : 124);
  PlaceY(_saleTMP ? _saleTMP->gameObject() : nullptr, german ? 124 : 76);
}

void Box_SpecialSale::ShowEmpty() {
  for (engine::GameObject* go : {_buyBtn, _adBtn}) if (go) go->SetActive(false);
  if (_sold) _sold->SetActive(true);
  if (_limitTMP) _limitTMP->SetText("");
}

void Box_SpecialSale::CheckSold() {
  // Everything is hidden first, so whichever branch follows leaves one of the three visible and a
  // redraw keeps nothing from the last state.
  for (engine::GameObject* go : {_buyBtn, _adBtn, _sold}) if (go) go->SetActive(false);
  const auto item = _data ? DataFinder::General().FindModelPlayerInventoryCodeNameBy(_data->CodeName) : nullptr;
  // An offer whose item is not in the inventory table is shown like a box without an offer, since
  // it has neither a price nor anything to grant.
  if (!item) {
    ShowEmpty();
    return;
  }
  // Tested before the advert case, so an advert box that has been used shows its sold mark too.
  if (_data->BuyLimit >= 1) {
    if (_sold) _sold->SetActive(true);
  } else if (IsAD) {
    if (_adBtn) _adBtn->SetActive(true);
    if (_sale) _sale->SetActive(false);
    if (_saleTMP) _saleTMP->gameObject()->SetActive(false);
  } else {
    const double price = item->Price;
    // A price of 200 at a discount of 0.25 gives 200 - 50 = 150. PurchaseItem uses this stored
    // value, so CheckSold has to run before a purchase.
    _price = price - price * _data->Discount;
    if (_buyBtn) _buyBtn->SetActive(true);
    if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  }
  if (_limitTMP) _limitTMP->SetText(TranslateHandler::ReadText(_data->CodeName));
}

void Box_SpecialSale::PurchaseItem() {
  if (!_data || _data->BuyLimit >= 1) return;
  if (IsAD) {
    ShowAD();
    return;
  }
  const auto item = DataFinder::General().FindModelPlayerInventoryCodeNameBy(_data->CodeName);
  if (!item) return;
  // The fraction is dropped for this check alone: 99 at 0.3 off is about 69.3 and is checked as
  // 69, while the popup receives the unrounded price.
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(std::trunc(_price)), true)) return;
  const Json_Model_PlayerInventory row = *item;
  const double discount = _data->Discount;
  const double price = _price;
  engine::Handle<Box_SpecialSale> self(this);
  // The lambda holds copies of the row, discount and price, and a handle to the box, so it depends
  // on nothing local to this call when it runs.
  Managers::UI().ShowPopup("Purchase_Item", [row, discount, price, self] {
    engine::GameObject* popup = Managers::UI().GetPopup("Purchase_Item", false);
    if (auto* purchase = popup ? popup->GetComponent<Popup_Purchase_Item>() : nullptr)
      purchase->Init(row, true, discount, self.Get(), price);
  });
}

void Box_SpecialSale::ShowAD() {
  GameManager& game = Managers::Game();
  if (game.IsItemMaxQuantity(_data->CodeName, engine::BigNumber(1))) {
    game.SendMessage(TranslateHandler::ReadText("Item_Max"));
    return;
  }
  if (!_data) return;
  engine::Handle<Box_SpecialSale> self(this);
  // The offer is taken at the advert's reward and its item owed from then, saved together.
  std::shared_ptr<Json_Client_ShopSpecialSale> row = _data;
  // The reward step holds the row by shared pointer, so the offer is marked taken even if the box
  // is destroyed during the advert. CompleteAD, by contrast, is reached only while the box exists.
  Managers::Ads().ShowAds(
      {owed_grants::ItemGrant(kAdvertGrant, _data->CodeName, engine::BigNumber(1), "Purchase_Item"),
       [row] {
         row->BuyLimit += 1;
         Managers::Data().Save(StorableDataType::ShopSpecialSale, false);
       }},
      [self] {
        if (Box_SpecialSale* box = self.Get()) box->CompleteAD();
      },
      "ShopSpecialSale", engine::BigNumber(1), this);
}

// BuyLimit was already raised by the reward step; raising it here as well would count the same
// advert twice.
void Box_SpecialSale::CompleteAD() {
  owed_grants::Pay(kAdvertGrant, nullptr, false);
  CheckSold();
}

// The popup calls this after it has granted the item, so what remains here is to mark the offer
// and redraw the box.
void Box_SpecialSale::PurchaseComplete() {
  if (!_data) return;
  _data->BuyLimit += 1;
  Managers::Data().Save(StorableDataType::ShopSpecialSale, false);
  CheckSold();
}

void Box_SpecialSale::OnShowItemInfo() {
  const auto item = _data ? DataFinder::General().FindModelPlayerInventoryCodeNameBy(_data->CodeName) : nullptr;
  if (!item) return;
  const std::string index = std::to_string(item->Index);
  Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), index);
}
