/*
 * Turns one sale at a station into coins and chance rewards. PerformPayment first settles who is
 * paying, and the steps after it read that celebrity to choose between a sure reward and a draw.
 * Money is credited at once, while the floating texts wait in a queue that a routine empties.
 * Recipe pieces and gift items go through the same queue, but there the gain itself also waits for
 * its turn.
 */
#include "restaurant/payment/CookwarePaymentHandler.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "restaurant/stations/Cookware.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr const char* kSellFood = "SellFood";

// The comparison includes the bound, so with draws in [0, 1] a chance of 1 succeeds every time.
bool Drawn(float chance) { return engine::Random::value() <= chance; }

void ShowText(const engine::Transform& at, const engine::BigNumber& coins) {
  if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
    text->SetGUI(at, MoneyType::Coin, coins);
    text->Play();
  }
}

}  // namespace

void CookwarePaymentHandler::Bind(Cookware* cookware) { _cookware = cookware; }

// The handle check keeps a second loop from starting, which would empty the queue at twice the
// pace.
void CookwarePaymentHandler::OnEnable() {
  if (!_textEffectLoopCoroutine) _textEffectLoopCoroutine = StartRoutine(TextEffectLoop());
}

// Clearing the handle lets OnEnable start a new loop. The queue is kept, so waiting entries carry
// on after the handler is enabled again.
void CookwarePaymentHandler::OnDisable() {
  StopRoutine(_textEffectLoopCoroutine);
  _textEffectLoopCoroutine = {};
}

engine::Routine CookwarePaymentHandler::TextEffectLoop() {
  while (true) {
    if (!_gainTextEffectQueue.empty()) {
      // The entry is moved out and popped before it runs, so the action may itself add to the
      // queue without disturbing the front.
      std::function<void()> action = std::move(_gainTextEffectQueue.front());
      _gainTextEffectQueue.pop_front();
      if (action) action();
      co_await engine::WaitSeconds{1};
    }
    co_await engine::NextFrame();
  }
}

// Applies scale and position but no rotation: an offset of 2 at scale 0.5 and position 10 gives 11
// on that axis.
engine::Vector3 CookwarePaymentHandler::LocalToWorld(engine::Vector3 offset) const {
  const engine::Transform& t = transform();
  const engine::Vector3 scale = t.lossyScale();
  const engine::Vector3 at = t.position();
  return {at.x + offset.x * scale.x, at.y + offset.y * scale.y, at.z + offset.z * scale.z};
}

void CookwarePaymentHandler::PerformPayment() {
  Cookware* cookware = _cookware.Get();
  PurchaserController* guest = cookware ? cookware->CurrentPurchaser() : nullptr;
  // Set anew for each sale, and null for an ordinary guest, so that no celebrity carries over from
  // the sale before. It must come before the steps, which all rely on it.
  _celeb = guest ? dynamic_cast<CelebController*>(guest) : nullptr;
  if (!cookware) return;
  GainCoin();
  CheckTip();
  GainRecipePiece();
  GainGiftItem();
  GainFishCoin();
  GainCatnip();
}

// The two celebrity bonuses are added, not multiplied, to form the factor: 1.5 and 0.5 make a
// price of 100 pay 200. A sum of 0 or less leaves the plain price. The text captures the final
// price by value, since it may show well after the coins are credited.
void CookwarePaymentHandler::GainCoin() {
  Cookware* cookware = _cookware.Get();
  if (!cookware) return;
  engine::BigNumber price = cookware->FoodPrice();
  if (const CelebController* celeb = _celeb.Get()) {
    const BonusStatHandler& bonus = DataFinder::BonusStat();
    const double m =
        bonus.GetCelebFoodPriceBonusAbility(celeb->ModelData) + bonus.GetCelebAbility(celeb->ModelData, "Set_Effect_01");
    if (m > 0) price = price * engine::BigNumber(m);
  }
  engine::Handle<CookwarePaymentHandler> self(this);
  _gainTextEffectQueue.emplace_back([self, price] {
    if (CookwarePaymentHandler* me = self.Get()) ShowText(me->transform(), price);
  });
  Managers::Game().GainMoney(MoneyType::Coin, price, kSellFood, gameObject(), false, false, false);
  ObserverManager::Raise(Managers::Observer().eCookwareCoinGain, price);
}

// The tip starts from the plain food price, without the factor GainCoin applies. Effect 16
// multiplies it when its value is above 0, and otherwise still gives a plain tip.
void CookwarePaymentHandler::CheckTip() {
  if (Managers::Tutorial().IsTutorial) return;
  Cookware* cookware = _cookware.Get();
  if (!cookware) return;
  engine::BigNumber tip = cookware->FoodPrice();
  if (const CelebController* celeb = _celeb.Get(); celeb && celeb->ModelData.Effect_Kind == "Set_Effect_16") {
    const double v = DataFinder::BonusStat().GetCelebAbility(celeb->ModelData, "Set_Effect_16");
    if (v > 0) tip = tip * engine::BigNumber(v);
    SpawnTip(tip);
    return;
  }
  if (Drawn(kTipRate)) SpawnTip(tip);
}

void CookwarePaymentHandler::GainRecipePiece() {
  if (const CelebController* celeb = _celeb.Get(); celeb && celeb->ModelData.Effect_Kind == "Set_Effect_15") {
    SpawnTipPocket("RecipePiece");
    return;
  }
  if (Drawn(kRecipePocketRate)) SpawnTipPocket("RecipePiece");
}

void CookwarePaymentHandler::GainGiftItem() {
  // Checked before the celebrity, so below level 5 even effect 18 brings no gift. An unknown level
  // counts as 1.
  if (PlayerLevelOr(1) < kGiftFromLevel) return;
  if (const CelebController* celeb = _celeb.Get(); celeb && celeb->ModelData.Effect_Kind == "Set_Effect_18") {
    SpawnTipPocket("Gift");
    return;
  }
  if (Drawn(kGiftPocketRate)) SpawnTipPocket("Gift");
}

void CookwarePaymentHandler::GainFishCoin() {
  const BonusStatHandler& bonus = DataFinder::BonusStat();
  // The fraction is cut before adding the base coin: a stat of 2.7 gives 3. A celebrity value of
  // 1.9 then adds 1, for 4 in all.
  const double n = std::trunc(bonus.GetDecoPointStats("Set_Effect_14")) + 1;
  GameManager& game = Managers::Game();
  if (const CelebController* celeb = _celeb.Get(); celeb && celeb->ModelData.Effect_Kind == "Set_Effect_19") {
    const double extra = std::trunc(bonus.GetCelebAbility(celeb->ModelData, "Set_Effect_19"));
    game.GainMoney(MoneyType::FishCoin, engine::BigNumber(n + extra), kSellFood, gameObject(), false, false, false);
    return;
  }
  const float rate = bonus.GetMackerelRate();
  if (Drawn(rate)) game.GainMoney(MoneyType::FishCoin, engine::BigNumber(n), kSellFood, gameObject(), false, false, false);
}

void CookwarePaymentHandler::GainCatnip() {
  const float rate = DataFinder::BonusStat().GetCatnipRate();
  if (Drawn(rate))
    Managers::Game().GainMoney(MoneyType::Catnip, engine::BigNumber(1), kSellFood, gameObject(), false, false, false);
}

// One coin object serves the station. While it is activated a new tip adds to its value; otherwise
// it is spawned again with this tip alone.
void CookwarePaymentHandler::SpawnTip(const engine::BigNumber& price) {
  if (!_tipCoin) _tipCoin = Managers::Pool().GetTipCoin();
  Tip_Coin* coin = _tipCoin.Get();
  if (!coin) return;
  coin->transform().SetPosition(LocalToWorld(_tipSpawnPos));
  if (coin->IsActivated) {
    coin->AddValue(price);
  } else {
    coin->Spawn(price);
    coin->Enable();
  }
}

// Works like SpawnTip, but a fresh pouch is also given this handler along with its first drop.
void CookwarePaymentHandler::SpawnTipPocket(const std::string& dropType) {
  if (!_tipPocket) _tipPocket = Managers::Pool().GetTipPocket();
  Tip_Pocket* pocket = _tipPocket.Get();
  if (!pocket) return;
  pocket->transform().SetPosition(LocalToWorld(_tipPocketSpawnPos));
  if (pocket->IsActivated) {
    pocket->AddPocket(dropType);
  } else {
    pocket->Spawn(this, dropType);
    pocket->Enable();
  }
}

void CookwarePaymentHandler::TouchToCoinBonus() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  Cookware* cookware = _cookware.Get();
  if (!player || !cookware) return;
  GameManager& game = Managers::Game();
  // Tested before paying: a count of 99999 still pays and becomes 100000, and the next tap only
  // gets the message.
  if (player->Count_CookwareTouched >= kTouchLimit) {
    game.SendMessage(TranslateHandler::ReadText("Touch_Cookware_Limit"));
    return;
  }
  const int32_t clicker = cookware->ModelCookware().Clicker;
  engine::GameObject* from = _touchCoinSpawnPos ? _touchCoinSpawnPos.Get() : gameObject();
  game.GainMoney(MoneyType::Coin, engine::BigNumber(clicker), "CookwareClicker", from, true, false, false);
  // Shown directly rather than queued, so the text appears with the tap even while sale texts are
  // waiting.
  ShowText(from->transform(), engine::BigNumber(clicker));
  player->Count_CookwareTouched += 1;
  Managers::Data().Save(StorableDataType::Player, false);
}

// The item is picked when the entry runs, not when it is queued. An empty pick ends the entry with
// neither text nor gain, though the loop still waits its second afterwards.
void CookwarePaymentHandler::EnqueueItemEffect(std::function<std::string()> pick, int32_t qty) {
  engine::Handle<CookwarePaymentHandler> self(this);
  _gainTextEffectQueue.emplace_back([self, pick = std::move(pick), qty] {
    CookwarePaymentHandler* me = self.Get();
    if (!me) return;
    const std::string item = pick();
    if (item.empty()) return;
    if (MoneyTextUI* text = Managers::Pool().GetMoneyTextUI()) {
      text->SetGUI(me->transform(), item, 1);
      text->Play();
    }
    Managers::Game().GainPlayerItem(item, kSellFood, engine::BigNumber(qty), [self] {
      if (CookwarePaymentHandler* h = self.Get()) h->CheckTip();
    });
  });
}

void CookwarePaymentHandler::EnqueueRecipePieceEffect(int32_t qty) {
  // The level is read inside the lambda, so a level gained while the entry waits already counts
  // for the draw.
  EnqueueItemEffect([] { return Tip_Pocket::DrawOne(Tip_Pocket::OpenRecipePieces(PlayerLevelOr(1))); }, qty);
}

void CookwarePaymentHandler::EnqueueGiftItemEffect(int32_t qty) {
  EnqueueItemEffect([] { return Tip_Pocket::DrawOne(Tip_Pocket::GiftItemNames()); }, qty);
}
