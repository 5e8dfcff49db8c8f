/*
 * Draws one shop product and carries out its purchase. Init keeps a pointer to the product record,
 * sets the icon and texts and ends in UpdateUI. The buy button runs OnTryPurchase, which opens the
 * confirm popup; Purchase is called later with the chosen count, grants the reward by its kind and
 * finishes in EarnComplete, directly or, for diamonds, from a callback. Token gains and spends
 * heard through the observer hub only recolour the button.
 */
#include "events/popups/token/Box_TokenEventShop.h"

#include <tuple>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/popups/EventRewards.h"
#include "events/popups/token/Popup_TokenEventShopConfirm.h"
#include "events/popups/token/TokenEventTheme.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "restaurant/CookwareManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

void Scale(engine::ui::Image* icon, float scale) {
  if (icon) icon->gameObject()->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

Box_TokenEventShop* Box_TokenEventShop::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {260, 300});
  auto* box = root->AddComponent<Box_TokenEventShop>();
  // Maps each event code to the tag that Init later puts in front of the price.
  for (const token_theme::Theme& t : token_theme::Themes()) box->_eventIconDic[t.eventCode] = t.iconTag;
  root->AddComponent<engine::ui::Image>();
  // The click callbacks hold a handle and look the component up when they run, so a click after
  // the object is gone does nothing.
  engine::Handle<engine::GameObject> owner(root);
  engine::GameObject* icon = AddPanel(root, "Icon_Reward", {0, 60}, {140, 140});
  box->_rewardIcon = icon->AddComponent<engine::ui::Image>();
  icon->AddComponent<engine::ui::Button>()->onClick.Add(root, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_TokenEventShop>()) b->OnShowItemInfo();
  });
  box->_categoryIcon = AddPanel(root, "Icon_Category", {-90, 110}, {50, 50})->AddComponent<engine::ui::Image>();
  box->_rewardTMP = AddLabel(root, "Txt_Reward", {0, -20}, {240, 40});
  box->_buyLimitTMP = AddLabel(root, "Txt_BuyLimit", {0, -70}, {240, 60});
  engine::ui::Button* buy = AddButton(root, "Btn_Buy", {0, -125}, "Buy", [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_TokenEventShop>()) b->OnTryPurchase();
  });
  // UpdateButtonColor fades this image, while UpdateUI hides its whole object, and the price label
  // with it as a child.
  box->_buyButton = buy->gameObject()->AddComponent<engine::ui::Image>();
  box->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, 0}, {200, 40});
  box->_soldOut = AddPanel(root, "SoldOut", {0, -125}, {220, 60});
  AddCodeLabel(box->_soldOut, "Txt_SoldOut", {0, 0}, {220, 60}, "SoldOut");
  box->_soldOut->SetActive(false);
  return box;
}

void Box_TokenEventShop::OnEnable() {
  // Gains and spends both change what the balance covers. The callbacks capture this and are
  // registered under it, so OnDisable has to remove them or the hub would keep calling a disabled
  // box.
  ObserverManager& hub = Managers::Observer();
  hub.eGainToken.Add(this, [this] { UpdateButtonColor(); });
  hub.eUseToken.Add(this, [this] { UpdateButtonColor(); });
}

void Box_TokenEventShop::OnDisable() {
  // Without a Managers instance, as can happen at shutdown, there is no hub to unsubscribe from.
  if (!Managers::Instance()) return;
  Managers::Observer().eGainToken.RemoveAllOf(this);
  Managers::Observer().eUseToken.RemoveAllOf(this);
}

// The record is kept by pointer because EarnComplete lowers Products_CurBuy in it directly. It
// must therefore stay alive at the same address for as long as the box uses it.
void Box_TokenEventShop::Init(const std::string& eventCode, TokenEvent_Products* product) {
  _eventCode = eventCode;
  _product = product;
  if (!_product) return;
  // This has to come before GetRewardCode, which reads the amount from _reward. The amount is
  // written without decimals, so 50.0 becomes "50".
  _reward = RewardData{_product->Products_Type, _product->Products_Index,
                       engine::text::FormatFixed(_product->Products_Value, 0)};
  token_reward::SetIcon(_rewardIcon, GetRewardCode(_reward.rewardType, _reward.rewardId));
  const auto tag = _eventIconDic.find(_eventCode);
  // An event without a theme gets an empty tag, and its price is shown as a bare number.
  _spriteCode = tag != _eventIconDic.end() ? tag->second : std::string();
  UpdateUI();
}

// Returns the sprite code of the reward and also lays out the box for its kind: icon scale,
// category badge and amount text. It reads _reward and _product, so both must be set first. An
// unhandled kind or a missing data row gives an empty code.
std::string Box_TokenEventShop::GetRewardCode(std::string_view type, std::string_view name) {
  const RewardKind kind = rewards::KindOf(type);
  if (_categoryIcon) {
    // Boxes are reused for other products, so the badge is reset first; only some kinds below turn
    // it on again.
    _categoryIcon->gameObject()->SetActive(false);
    Scale(_categoryIcon, 0.5f);
  }
  auto rewardText = [this](bool shown, const std::string& text) {
    if (!_rewardTMP) return;
    _rewardTMP->gameObject()->SetActive(shown);
    if (shown) _rewardTMP->SetText(text);
  };
  const std::string& value = _reward.rewardValue;
  if (kind == RewardKind::SetEffect) {
    Scale(_rewardIcon, 1.5f);
    // The icon moves from its built height of 60 to the centre, since no amount is shown under it.
    if (_rewardIcon) _rewardIcon->gameObject()->transform().SetLocalPosition({0, 0, 0});
    rewardText(false, {});
    return std::string(name);
  }
  if (kind == RewardKind::Gift || kind == RewardKind::Currency || kind == RewardKind::IAP) {
    Scale(_rewardIcon, kind == RewardKind::IAP ? 1.0f : 1.2f);
    const std::string code = rewards::InventoryCodeName(name);
    // Products_Value is a number of minutes for coins, so the label shows a time; Purchase turns
    // it into a coin amount.
    if (kind == RewardKind::Currency && code == "Coin")
      rewardText(true, TranslateHandler::ConvertTimeOneText("Minutes", _product->Products_Value));
    else
      rewardText(true, value);
    return code;
  }
  if (kind == RewardKind::Customize) {
    Scale(_rewardIcon, 0.7f);
    rewardText(false, {});
    const auto row = DataFinder::Customize().FindServerCustomizeBy(name);
    // Categories above 6 get no badge, and neither does an id without a row.
    if (row && row->Category <= 6 && _categoryIcon) {
      _categoryIcon->gameObject()->SetActive(true);
      token_reward::SetIcon(_categoryIcon, "CustomizeCategory_" + engine::text::FormatInt(row->Category));
    }
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Dia || kind == RewardKind::Diamond) {
    Scale(_rewardIcon, 1.2f);
    rewardText(true, value);
    return "Diamond";
  }
  if (kind == RewardKind::Celeb) {
    Scale(_rewardIcon, 0.5f);
    if (_rewardIcon) _rewardIcon->gameObject()->transform().SetLocalPosition({-12, 120, 0});
    rewardText(false, {});
    if (_categoryIcon) {
      _categoryIcon->gameObject()->SetActive(true);
      token_reward::SetIcon(_categoryIcon, "Celeb");
      Scale(_categoryIcon, 0.35f);
    }
    // The id must parse as a number for the lookup; otherwise the code stays empty.
    const auto idx = engine::text::ParseInt32(name);
    return idx ? DataFinder::Guest().FindModelCelebBy(*idx).CodeName : std::string();
  }
  if (kind == RewardKind::ProfileImage) {
    Scale(_rewardIcon, 0.7f);
    rewardText(false, {});
    return DataFinder::General().FindModelProfileImageBy(name).CodeName;
  }
  if (kind == RewardKind::Furniture) {
    Scale(_rewardIcon, 0.6f);
    rewardText(true, value);
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(name);
    if (!row) {
      engine::Debug::Log("!!! Failed : " + std::string(name));
      return {};
    }
    if (_categoryIcon) {
      _categoryIcon->gameObject()->SetActive(true);
      token_reward::SetIcon(_categoryIcon, "FurnitureCategory_" + engine::text::FormatInt(row->Category));
    }
    return row->CodeName;
  }
  return {};
}

// Static, so that the confirm panel can show the same label without a box. Reset types 1 and 2 use
// the day and week texts with the limit filled in; other types use a plain text.
std::string Box_TokenEventShop::LimitLabel(const TokenEvent_Products& product) {
  std::string label;
  if (product.Products_ResetType == 1 || product.Products_ResetType == 2) {
    label = TranslateHandler::ReadText(product.Products_ResetType == 1 ? "DayBuyLimit" : "WeekBuyLimit");
    const std::string n = engine::text::FormatInt(product.Products_MaxBuy);
    // The search goes on behind the inserted number, so replaced text is not scanned again. With a
    // limit of 12, "{n} a day, {n}" becomes "12 a day, 12": the first hit is at 0 and the next
    // search starts at 2.
    for (std::size_t at = label.find("{n}"); at != std::string::npos; at = label.find("{n}", at + n.size()))
      label.replace(at, 3, n);
  } else {
    label = TranslateHandler::ReadText("Buy_Count");
  }
  return label;
}

// Redraws what a purchase can change: the buys left, the button or the sold-out plate, and the
// price. The reward icon and its text are set in Init alone.
void Box_TokenEventShop::UpdateUI() {
  if (!_product) return;
  const TokenEvent_Products& p = *_product;
  if (_buyLimitTMP)
    _buyLimitTMP->SetText(LimitLabel(p) + "\n" + engine::text::FormatInt(p.Products_CurBuy) + "/" +
                          engine::text::FormatInt(p.Products_MaxBuy));
  // Both are hidden first, so that the branch below leaves just one of them showing.
  if (_buyButton) _buyButton->gameObject()->SetActive(false);
  if (_soldOut) _soldOut->SetActive(false);
  // Products_CurBuy counts the buys left, not those made: with 2 left of 5 the label reads 2/5 and
  // the button stays, while 0 shows the sold-out plate.
  if (p.Products_CurBuy < 1) {
    if (_soldOut) _soldOut->SetActive(true);
  } else {
    if (_buyButton) _buyButton->gameObject()->SetActive(true);
    if (_priceTMP) _priceTMP->SetText(_spriteCode + engine::text::FormatGeneral(p.Products_Price));
  }
  UpdateButtonColor();
}

// Runs from UpdateUI and from the token events, which can arrive before Init, hence the null check
// on the product.
void Box_TokenEventShop::UpdateButtonColor() {
  if (!_buyButton || !_product) return;
  const bool enough = Managers::TokenEvent().GetTokenEventValueBy(_eventCode) >= Price();
  // The button is only faded when the tokens fall short. It still takes clicks, because
  // OnTryPurchase then leads the player to the ways to earn more.
  _buyButton->color = engine::Color(1, 1, 1, enough ? 1.0f : 0.4f);
}

double Box_TokenEventShop::Price() const { return _product ? _product->Products_Price : 0; }

void Box_TokenEventShop::OnTryPurchase() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_product || _product->Products_CurBuy <= 0) return;
  UIManager& ui = Managers::UI();
  // Covering a single price is enough to open the popup. A larger count is checked against the
  // balance in Panel_TokenEventShopItem.
  if (Managers::TokenEvent().GetTokenEventValueBy(_eventCode) >= Price()) {
    bool isSlider = false;
    const RewardKind kind = rewards::KindOf(_product->Products_Type);
    if (kind == RewardKind::Currency) {
      // Purchase grants diamonds without multiplying by the count, so they are sold one buy at a
      // time and get no slider.
      isSlider = rewards::CurrencyOf(_product->Products_Index) != CurrencyIndex::Diamond;
    } else if (kind == RewardKind::Furniture) {
      const auto row = DataFinder::Furniture().FindServerFurnitureBy(_product->Products_Index);
      // Only furniture of categories 3, 4 and 5 can be bought several at a time; a missing row
      // also means no slider.
      isSlider = row && (row->Category == 3 || row->Category == 4 || row->Category == 5);
    }
    engine::Handle<engine::GameObject> owner(gameObject());
    const std::string code = _eventCode;
    // The box may be gone by the time the popup runs this, so it is looked up again through the
    // handle, and the product is read from it at that moment.
    auto init = [owner, code, isSlider](Popup_TokenEventShopConfirm& confirm) {
      if (!owner) return;
      if (auto* box = owner->GetComponent<Box_TokenEventShop>()) confirm.Init(code, box, box->_product, isSlider);
    };
    ui.ShowPopupThen<Popup_TokenEventShopConfirm>(Popup_TokenEventShopConfirm::kName, init);
  } else if (ui.IsPopupVisible("TokenEvent")) {
    ui.SendToOpenPopup("TokenEvent", "SelectCategory", std::string("Acquisition"));
  }
}

void Box_TokenEventShop::OnShowItemInfo() {
  if (!_product) return;
  const std::string& id = _product->Products_Index;
  // Kinds other than these three have no info popup, so a tap on their icon does nothing.
  switch (rewards::KindOf(_product->Products_Type)) {
    case RewardKind::Currency: Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), id); break;
    case RewardKind::Furniture: Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Furniture"), id); break;
    case RewardKind::Customize: Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Custom"), id); break;
    default: break;
  }
}

// Grants count buys of the product. It checks neither the balance nor the buys left, so callers
// must have done both. Each branch that grants sets _rewardValue, the amount EarnComplete shows.
void Box_TokenEventShop::Purchase(int count) {
  if (!_product) return;
  // Stored in a member because EarnComplete takes no argument and, for diamonds, runs after this
  // call's locals are gone.
  _purchaseCount = count;
  const TokenEvent_Products& p = *_product;
  const RewardKind kind = rewards::KindOf(p.Products_Type);
  const std::string& index = p.Products_Index;
  const CurrencyIndex currency = rewards::CurrencyOf(index);
  GameManager& game = Managers::Game();
  if (kind == RewardKind::Currency && currency == CurrencyIndex::Coin) {
    // The value is in minutes of cookware income: a value of 30 bought 2 times pays 60 minutes, so
    // at 500 coins a minute it grants 30000.
    const engine::BigNumber coins =
        Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(p.Products_Value * count);
    game.GainMoney(MoneyType::Coin, coins, kCause, nullptr, false, false, false);
    _rewardValue = coins.ToString();
  } else if (kind == RewardKind::Currency && currency == CurrencyIndex::Diamond) {
    _rewardValue = engine::text::FormatGeneral(p.Products_Value);
    // Taken before EarnComplete lowers the count, so the dump must not be moved behind it.
    Dump dump = ServerManager::CreateDump(
        "TokenEvent", RecordRowsToJson(Managers::TokenEvent().GetUpdateDumpData(_eventCode, nullptr)));
    engine::Handle<engine::GameObject> owner(gameObject());
    DiamondEarn earn{.type = "TokenEvent_Purchase",
                     .subId = 0,
                     .value = static_cast<double>(static_cast<int64_t>(p.Products_Value)),
                     .cause = _eventCode + " Buy",
                     .dump = std::move(dump),
                     .isEffect = true};
    earn.done = [owner] {
      if (owner)
        if (auto* box = owner->GetComponent<Box_TokenEventShop>()) box->EarnComplete();
    };
    (void)game.EarnDiamond(std::move(earn));
    // EarnComplete is left to earn.done here. Falling through to the call at the end would lower
    // the count and spend the tokens a second time.
    return;
  } else if (kind == RewardKind::Currency) {
    const double total = p.Products_Value * count;
    game.GainPlayerItem(rewards::InventoryCodeName(index), kCause,
                        engine::BigNumber(static_cast<double>(static_cast<int64_t>(total))));
    _rewardValue = engine::text::FormatGeneral(total);
  } else if (kind == RewardKind::Furniture) {
    // The value is the number of pieces in one buy: a value of 2 bought 3 times adds 6.
    const double total = p.Products_Value * count;
    game.UpdateFurnitureQty(index, static_cast<int>(total), kCause, true, false);
    _rewardValue = engine::text::FormatGeneral(total);
  } else if (kind == RewardKind::Customize) {
    // The count is not used, as OnTryPurchase asks for no slider for this kind.
    game.GainCustomize(index, kCause);
    _rewardValue = engine::text::FormatGeneral(p.Products_Value);
  } else if (kind == RewardKind::Celeb) {
    if (const auto idx = engine::text::ParseInt32(index)) game.GainCeleb(*idx);
    _rewardValue = engine::text::FormatGeneral(p.Products_Value);
  } else if (kind == RewardKind::ProfileImage || kind == RewardKind::Profile) {
    // A portrait is unlocked, as the token popup's bonus ladder unlocks one.
    game.UnlockProfileImage(index, kCause);
    _rewardValue = engine::text::FormatGeneral(p.Products_Value);
  } else {
    // A kind without a branch grants nothing, so it leaves before EarnComplete can take tokens or
    // lower the count.
    return;
  }
  EarnComplete();
}

// Settles a purchase once the reward is granted. It relies on _purchaseCount and _rewardValue from
// the Purchase call before it.
void Box_TokenEventShop::EarnComplete() {
  if (!_product) return;
  _product->Products_CurBuy -= _purchaseCount;
  TokenEventManager& tokens = Managers::TokenEvent();
  // The count is lowered first, so that the saved data already holds the new number.
  tokens.SaveEventData(_eventCode);
  // The cost covers the whole count: a price of 30 bought 4 times spends 120.
  tokens.UseToken(_eventCode, Price() * _purchaseCount, kCause);
  // A Celeb product is granted without opening the rewards popup here.
  if (_product->Products_Type != "Celeb")
    event_rewards::ShowRewards({RewardData{_product->Products_Type, _product->Products_Index, _rewardValue}});
  // Comes last, so the buys left and the button colour are drawn from the new count and balance.
  UpdateUI();
}
