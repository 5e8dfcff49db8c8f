/*
 * Runs one box of the currency shop, which pays out for an advert or for a purchase. Init loads
 * the box's row and fills the texts for its kind. An advert goes from ViewAD through the reward,
 * which raises the player's saved count, to CompleteAD, which hands the box to the panel and
 * rereads the count. A store purchase goes through OnProcess to the same PurchaseComplete of the
 * panel.
 */
#include "shop/currency/Box_Shop_Moneys.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "shop/currency/Popup_Shop_Complete_Moneys.h"
#include "shop/currency/ShopMoneysPanel.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"

namespace {

// The one place that ties a currency to its advert count, shared by the reader, the setter and
// CountAdvert. Other currencies give null, which the callers must test.
int32_t Json_Client_Player::*AdField(MoneyType type) {
  switch (type) {
    case MoneyType::Coin: return &Json_Client_Player::ShopAdCoinCount;
    case MoneyType::Diamond: return &Json_Client_Player::ShopAdDiamondCount;
    case MoneyType::FishCoin: return &Json_Client_Player::ShopAdFurnitureCoinCount;
    default: return nullptr;
  }
}

}  // namespace

int32_t Box_Shop_Moneys::_adCount() const {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const auto field = AdField(Currency);
  // With no player or no count field the largest value is returned, so CheckSoldOut shows the box
  // as sold out and offers no advert.
  if (!player || !field) return std::numeric_limits<int32_t>::max();
  return player->*field;
}

void Box_Shop_Moneys::_adCount(int32_t count) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  const auto field = AdField(Currency);
  if (!player || !field) return;
  player->*field = count;
  Managers::Data().Save(StorableDataType::Player, false);
}

// Static and given the currency, so the reward can be counted even if the box is gone by then.
void Box_Shop_Moneys::CountAdvert(MoneyType currency) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  const auto field = AdField(currency);
  if (!player || !field) return;
  player->*field += 1;
  Managers::Data().Save(StorableDataType::Player, false);
}

// The first row with this index is taken; without a match _data stays as it was.
void Box_Shop_Moneys::LoadRow() {
  for (const auto& row : Managers::Data().Model_ShopMoenySlotList)
    if (row && row->Index == _index) {
      _data = *row;
      return;
    }
}

void Box_Shop_Moneys::Init() {
  LoadRow();
  if (IsAD()) SetAD();
  else SetNotAD();
  // Runs after SetNotAD, which leaves the price text of in-app boxes alone.
  if (!ProductID.empty() && _priceTMP) {
    // The store's price; the plain buy text while the store names none.
    const std::string price = Managers::IAP().GetPackageLabel(ProductID);
    _priceTMP->SetText(price.empty() ? TranslateHandler::ReadText("Button_Buy") : price);
  }
  SetupFonts();
}

void Box_Shop_Moneys::SetupFonts() {
  FontManager& fonts = Managers::Font();
  for (engine::ui::Text* text : {_valueTMP, _priceTMP, _adcountTMP})
    if (text) fonts.SetupFont(*text);
}

void Box_Shop_Moneys::SetNotAD() {
  Value = _data.Reward_Num;
  Price = _data.Price;
  if (_valueTMP) {
    // For coins the reward number is shown as hours, for the other currencies as an amount.
    if (Currency == MoneyType::Coin) {
      _valueTMP->SetText("<sprite=0> " + TranslateHandler::ConvertTimeOneText("Hour", Value));
      engine::Debug::Log(fmt::format("Reward_Num : {0} / Value : {1}", _data.Reward_Num, Value));
    } else {
      _valueTMP->SetText(TranslateHandler::GetPriceText(Currency, engine::BigNumber(Value)));
    }
  }
  if (!InApp && _priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(Price)));
}

void Box_Shop_Moneys::SetAD() {
  // The panel may refresh a box that has not started yet.
  if (_data.Index != _index) LoadRow();
  Value = _data.Reward_Num;
  if (_valueTMP) {
    if (Currency == MoneyType::Coin)
      _valueTMP->SetText("<sprite=0> " + TranslateHandler::ConvertTimeOneText("Minutes", 10));
    else
      _valueTMP->SetText(TranslateHandler::GetPriceText(Currency, engine::BigNumber(Value)));
  }
  CheckSoldOut();
}

void Box_Shop_Moneys::CheckSoldOut() {
  const int32_t count = _adCount();
  _isSoldOut = count >= kAdMax;
  if (_btnAd) _btnAd->SetActive(!_isSoldOut);
  if (_soldObj) _soldObj->SetActive(_isSoldOut);
  // The 3 in the text is fixed and has to follow kAdMax. With kAdMax at 3, one counted advert
  // shows "2 / 3".
  if (_adcountTMP) _adcountTMP->SetText(_isSoldOut ? std::string() : fmt::format("{0} / 3", kAdMax - count));
  // The notice follows the button's own active flag, which does not depend on whether its parents
  // are shown. The panel is told afterwards, once this box's notice is up to date.
  if (_notice) _notice->SetActive(_btnAd && _btnAd->activeSelf());
  if (_moneysPanel) _moneysPanel->CheckNotice();
}

void Box_Shop_Moneys::ViewAD() {
  if (_isSoldOut) return;
  std::string label = "ShopCurrency";
  // The reward number is the default value reported with the advert. Coins use ten minutes of
  // cookware income instead: at 50 a minute, 500.
  engine::BigNumber revenue(Value);
  switch (Currency) {
    case MoneyType::Coin:
      label = "Shop_Coin";
      revenue = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(10);
      break;
    case MoneyType::FishCoin: label = "Shop_FishCoin"; break;
    case MoneyType::Diamond: label = "Shop_Diamond"; break;
    default: break;
  }
  engine::Handle<Box_Shop_Moneys> self(this);
  // The advert counts at its reward and its grant is owed from then, saved together (the diamond
  // claim carries the raised count): the completion popup grants it, or the next start does.
  const MoneyType currency = Currency;
  Managers::Ads().ShowAds(
      {Popup_Shop_Complete_Moneys::GrantOfAdvert(*this), [currency] { CountAdvert(currency); }},
      [self] {
        if (Box_Shop_Moneys* box = self.Get()) box->CompleteAD();
      },
      label, revenue, this);
}

// PurchaseComplete takes no argument, so the panel's current box is set first. The sold-out check
// comes last and also runs without a panel.
void Box_Shop_Moneys::CompleteAD() {
  if (_moneysPanel) {
    _moneysPanel->_curBox = this;
    _moneysPanel->PurchaseComplete();
  }
  View_AD_Complete();
}

void Box_Shop_Moneys::View_AD_Complete() { CheckSoldOut(); }

void Box_Shop_Moneys::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_moneysPanel) _moneysPanel->SelectedBox(this);
}

void Box_Shop_Moneys::OnProcess() {
  // The completion follows the store's report of a completed purchase, once; a failed or
  // cancelled purchase drops it.
  engine::Handle<Box_Shop_Moneys> self(this);
  Managers::IAP().ObtainPackage(ProductID, [self] {
    Box_Shop_Moneys* box = self.Get();
    if (!box || !box->_moneysPanel) return;
    // Set again at completion, because another box may have been chosen while the store was
    // working.
    box->_moneysPanel->_curBox = box;
    box->_moneysPanel->PurchaseComplete();
  });
}
