#pragma once
// A station's cash desk. PerformPayment pays one sale: the coins (a celebrity from level 3 or with
// effect 01 pays a multiple), then, in this order and each with a fresh uniform draw in [0, 1]:
// a tip (0.1; none in a tutorial), a recipe pouch (0.1), a gift pouch (0.03; none up to player
// level 4), fish coins (the bonus-stat fish-coin chance) and catnip (0.1). A celebrity with effect
// 16, 15, 18 or 19 gets its tip, recipe pouch, gift pouch or fish coins without a draw. Tips and
// pouches lie on the station's own tip coin and pouch (from the pools on first use, then kept).
//
// The tap bonus pays the station's Clicker coins up to 100000 taps of the player, then only says
// "Touch_Cookware_Limit". The sale's floating texts run through a queue, one a second, in order,
// while the handler is enabled.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

class CelebController;
class Cookware;
class Tip_Coin;
class Tip_Pocket;

class CookwarePaymentHandler : public engine::Component {
 public:
  static constexpr int32_t kTouchLimit = 100000;
  static constexpr float kTipRate = 0.1f;
  static constexpr float kRecipePocketRate = 0.1f;
  static constexpr float kGiftPocketRate = 0.03f;
  static constexpr int32_t kGiftFromLevel = 5;

  engine::Vector3 _tipSpawnPos;
  engine::Vector3 _tipPocketSpawnPos;
  engine::Handle<engine::GameObject> _touchCoinSpawnPos;

  template <class V>
  void Visit(V& v) {
    v("_tipSpawnPos", _tipSpawnPos);
    v("_tipPocketSpawnPos", _tipPocketSpawnPos);
    v("_touchCoinSpawnPos", _touchCoinSpawnPos);
  }

  void OnEnable() override;
  void OnDisable() override;

  void Init(Cookware* cookware) { Bind(cookware); }
  void Bind(Cookware* cookware);
  Cookware* BoundCookware() const { return _cookware.Get(); }
  CelebController* Celeb() const { return _celeb.Get(); }
  bool IsCeleb() const { return static_cast<bool>(_celeb); }
  Tip_Coin* TipCoin() const { return _tipCoin.Get(); }
  Tip_Pocket* TipPocket() const { return _tipPocket.Get(); }
  std::size_t QueuedEffects() const { return _gainTextEffectQueue.size(); }

  void PerformPayment();
  void TouchToCoinBonus();

  // The steps of a sale, in PerformPayment's order.
  void GainCoin();
  void CheckTip();
  void GainRecipePiece();
  void GainGiftItem();
  void GainFishCoin();
  void GainCatnip();

  // Puts price coins on the station's tip coin (added to it while it lies in the town).
  void SpawnTip(const engine::BigNumber& price);
  // One drop ("RecipePiece" or "Gift") into the station's tip pouch.
  void SpawnTipPocket(const std::string& dropType);
  // Queue the showing and gain of qty of one recipe piece open at the player's level, or of one
  // gift item, drawn uniformly when the queue reaches it; a capped item runs CheckTip.
  void EnqueueRecipePieceEffect(int32_t qty);
  void EnqueueGiftItemEffect(int32_t qty);

 private:
  engine::Routine TextEffectLoop();
  void EnqueueItemEffect(std::function<std::string()> pick, int32_t qty);
  engine::Vector3 LocalToWorld(engine::Vector3 offset) const;

  engine::Handle<Cookware> _cookware;
  engine::Handle<CelebController> _celeb;
  engine::Handle<Tip_Coin> _tipCoin;
  engine::Handle<Tip_Pocket> _tipPocket;
  std::deque<std::function<void()>> _gainTextEffectQueue;
  engine::RoutineHandle _textEffectLoopCoroutine;
};
