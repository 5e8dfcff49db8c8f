/*
 * Makes the grant for the box the currency panel marked as current, then closes itself. OnEnable
 * only raises a flag; the next Update runs Begin, which picks the box and icon and schedules
 * GetMoneys. GetMoneys chooses the path by currency and by whether the box is an advert one:
 * advert grants are paid by key from the owed grants, diamond-priced offers wait for UseDiamond to
 * call back, and packages refresh the balance. Delayed and server callbacks hold a handle to the
 * popup, so they do nothing once it is gone.
 */
#include "shop/currency/Popup_Shop_Complete_Moneys.h"

#include "core/AtlasType.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/rewards/OwedGrants.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "engine/ui/Graphic.h"
#include "restaurant/CookwareManager.h"
#include "server/ServerManager.h"
#include "shop/currency/Box_Shop_Moneys.h"
#include "shop/currency/ShopMoneysPanel.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

constexpr int32_t kCoinRow = 100;
constexpr int32_t kFishCoinRow = 102;

engine::BigNumber Income() { return Managers::Cookware().GetCookwarePricePerMin(); }

// The inventory rows as JSON with the row idx raised by add.
std::string RaisedInventory(int32_t idx, const engine::BigNumber& add) {
  // The round trip through JSON makes a separate copy, so the live inventory stays unchanged until
  // the purchase is accepted.
  RecordList<Json_Client_PlayerInventory> copy =
      ParseRecordRows<Json_Client_PlayerInventory>(RecordRowsToJson(Managers::Data().Client_PlayerInventoryList));
  // An amount that cannot be parsed counts as 0. A row holding "500" raised by 120 becomes "620";
  // if no row has this idx, the copy goes back unchanged.
  for (const auto& row : copy)
    if (row && row->Index == idx) row->value = (engine::BigNumber::Parse(row->value).value_or(engine::BigNumber(0)) + add).ToString();
  return RecordRowsToJson(copy);
}

}  // namespace

// The grant is recorded and later paid under the same key, so both sides must take it from here.
// Changing a string would orphan grants already stored under the old one.
std::string Popup_Shop_Complete_Moneys::AdvertGrantKey(MoneyType currency) {
  switch (currency) {
    case MoneyType::Coin: return "ShopAD_Coin";
    case MoneyType::FishCoin: return "ShopAD_FishCoin";
    case MoneyType::Diamond: return "ShopAD_Diamond";
    default: return "ShopAD";
  }
}

// Coins are worth ten minutes of income: at 12 per minute the grant is 120. Furniture coins take
// the box's Value, while diamonds use the fixed kAdDiamonds and ignore Value. Other currencies
// give an empty grant.
owed_grants::Grant Popup_Shop_Complete_Moneys::GrantOfAdvert(const Box_Shop_Moneys& box) {
  const std::string key = AdvertGrantKey(box.Currency);
  switch (box.Currency) {
    case MoneyType::Coin:
      return owed_grants::MoneyGrant(key, MoneyType::Coin, Income() * engine::BigNumber(kAdCoinMinutes),
                                     "ADReward_ShopCoin");
    case MoneyType::FishCoin:
      return owed_grants::MoneyGrant(key, MoneyType::FishCoin, engine::BigNumber(box.Value), "Purchase_FishCoin");
    case MoneyType::Diamond:
      return owed_grants::MoneyGrant(key, MoneyType::Diamond, engine::BigNumber(kAdDiamonds), "Shop_AD_Diamond");
    default: return {};
  }
}

void Popup_Shop_Complete_Moneys::OnEnable() {
  SystemPopup::OnEnable();
  _starting = true;
}

void Popup_Shop_Complete_Moneys::Update() {
  if (!_starting) return;
  // The flag is cleared before Begin, so each enabling of the popup starts one grant, and a popup
  // shown again starts a new one.
  _starting = false;
  Begin();
}

void Popup_Shop_Complete_Moneys::Begin() {
  engine::GameObject* panelObject = engine::FindNamedInLoadedScenes(ShopMoneysPanel::kObjectName);
  _shopMoneysPanel = panelObject ? panelObject->GetComponent<ShopMoneysPanel>() : nullptr;
  // The handle is copied, so a later change of the panel's current box does not change what this
  // popup grants.
  _box = _shopMoneysPanel ? _shopMoneysPanel->_curBox : engine::Handle<Box_Shop_Moneys>();
  Box_Shop_Moneys* box = _box.Get();
  // Opened without a box being bought: nothing to grant, it leaves like after a grant.
  if (!box) {
    CloseLater();
    return;
  }
  _currency = box->Currency;
  const char* icon = _currency == MoneyType::FishCoin ? "FishCoin" : _currency == MoneyType::Diamond ? "Diamond" : "Coin";
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, icon));
  engine::Handle<Popup_Shop_Complete_Moneys> self(this);
  DeferredCallHelper::DelayCallBack(
      kGrantDelay,
      [self] {
        if (Popup_Shop_Complete_Moneys* popup = self.Get()) popup->GetMoneys();
      },
      true);
}

// If the box disappeared during the delay, the popup closes without granting. An advert's grant is
// then still owed, because Pay has not been reached.
void Popup_Shop_Complete_Moneys::GetMoneys() {
  Box_Shop_Moneys* box = _box.Get();
  if (!box) {
    ForcedHide();
    return;
  }
  GameManager& game = Managers::Game();
  engine::GameObject* target = _icon ? _icon->gameObject() : nullptr;
  engine::Handle<Popup_Shop_Complete_Moneys> self(this);
  // A refused diamond change grants nothing; the popup leaves at once.
  const auto refused = [self] {
    if (Popup_Shop_Complete_Moneys* popup = self.Get()) popup->ForcedHide();
  };
  // The callbacks below may run after the box is destroyed, so they read this copy and not the
  // box.
  _value = box->Value;
  const int32_t value = _value;
  switch (_currency) {
    case MoneyType::Coin:
      if (box->IsAD()) {
        owed_grants::Pay(AdvertGrantKey(MoneyType::Coin), target, true);
        CloseLater();
      } else {
        // The dump carries the inventory as it will be after the purchase, sent along with the
        // diamond spend. Value is in hours: a Value of 2 at 12 coins per minute gives 2 * 60 * 12
        // = 1440 coins. The local balance is raised later, in PurchaseComplete_Coin.
        Dump dump = ServerManager::CreateDump("PlayerInventory",
                                              RaisedInventory(kCoinRow, Income() * engine::BigNumber(value * 60)));
        const bool sent = game.UseDiamond(
            "Shop_Money_Coin", box->Index(), box->Price, "Purchase_Coin", std::move(dump),
            [self] {
              if (Popup_Shop_Complete_Moneys* popup = self.Get()) popup->PurchaseComplete_Coin();
            },
            refused);
        // When the request is not sent, the popup closes here without a grant.
        if (!sent) ForcedHide();
      }
      break;
    case MoneyType::FishCoin:
      if (box->IsAD()) {
        owed_grants::Pay(AdvertGrantKey(MoneyType::FishCoin), target, true);
        CloseLater();
      } else {
        // Furniture coins are granted as the plain Value, with no conversion through income.
        Dump dump = ServerManager::CreateDump("PlayerInventory", RaisedInventory(kFishCoinRow, engine::BigNumber(value)));
        const bool sent = game.UseDiamond(
            "Shop_Money_FishCoin", box->Index(), box->Price, "Purchase_FishCoin", std::move(dump),
            [self] {
              if (Popup_Shop_Complete_Moneys* popup = self.Get()) popup->PurchaseComplete_FishCoin();
            },
            refused);
        if (!sent) ForcedHide();
      }
      break;
    case MoneyType::Diamond:
      if (box->IsAD()) {
        engine::Debug::Log("!!! AD Dimaond : " + RecordRowsToJson(Managers::Data().Client_PlayerList));
        // The claim carries the player row with the raised count and the grant no longer owed.
        owed_grants::Pay(AdvertGrantKey(MoneyType::Diamond), nullptr, true, [self](bool paid) {
          if (Popup_Shop_Complete_Moneys* popup = self.Get()) paid ? popup->PurchaseComplete_Dia() : popup->ForcedHide();
        });
      } else {
        game.GainMoney(MoneyType::Diamond, engine::BigNumber(value), "Purchase_Diamond", target, true);
        CloseLater();
      }
      break;
    default: ForcedHide(); break;
  }
}

// Runs once the diamond spend is accepted and works from _value, so it needs no box.
void Popup_Shop_Complete_Moneys::PurchaseComplete_Coin() {
  Managers::Game().GainMoney(MoneyType::Coin, Income() * engine::BigNumber(_value * 60), "Purchase_Coin",
                             _icon ? _icon->gameObject() : nullptr, true);
  CloseLater();
}

void Popup_Shop_Complete_Moneys::PurchaseComplete_FishCoin() {
  Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(_value), "Purchase_FishCoin",
                             _icon ? _icon->gameObject() : nullptr, true);
  CloseLater();
}

// The owed grant has been paid by the time this runs, so only the delayed closing remains.
void Popup_Shop_Complete_Moneys::PurchaseComplete_Dia() { CloseLater(); }

// Leaves the completed message on screen for kCloseDelay seconds; paths that grant nothing after a
// box was found use ForcedHide instead.
void Popup_Shop_Complete_Moneys::CloseLater() {
  engine::Handle<Popup_Shop_Complete_Moneys> self(this);
  DeferredCallHelper::DelayCallBack(
      kCloseDelay,
      [self] {
        if (Popup_Shop_Complete_Moneys* popup = self.Get()) popup->Hide();
      },
      true);
}

void Popup_Shop_Complete_Moneys::Register() {
  engine::ComponentRegistry::Register<Popup_Shop_Complete_Moneys>("Popup_Shop_Complete_Moneys");
  PopupFacility::RegisterFactory("Popup_Shop_Complete_Moneys", [] {
    using namespace popup_layout;
    // This name must match the one passed to ShowPopup by the panel and the confirmation popup.
    // The layout gets no close button, because the popup closes itself.
    PopupLayout layout = MakePopup("Shop_Complete_Moneys", {700, 600});
    auto* popup = layout.root->AddComponent<Popup_Shop_Complete_Moneys>();
    popup->_icon = AddPanel(layout.container, "Img_Icon", {0, 60}, {240, 240})->AddComponent<engine::ui::Image>();
    popup->_icon->sprite = "Icon_Coin";
    AddCodeLabel(layout.container, "Txt_Complete", {0, -200}, {600, 70}, "Message_PurchaseCompleted");
    return std::move(layout.root);
  });
}
