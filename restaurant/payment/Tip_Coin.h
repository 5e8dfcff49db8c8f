#pragma once
// A station's pile of tip coins. The station's cash desk takes one from the pool, and its first
// Spawn binds it to that station for good (no longer free for the pool). An enabled pile lies in
// the town, in FoodMarketManager::TipCoinList, until the player taps it or the tip collector
// pulls it in; then it pays its coins out ("CookwareTip"), reports "Get_Tip", shows its amount and
// counts towards the one-time offer of the tip-collector package.
//
// A pile holds its first tip and at most 10 added ones; later tips are lost until it is
// collected. It is never worth less than 1 coin. A tip wins every tap that hits it.
#include <cstdint>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

class Tip_Coin : public engine::Component, public ITouchable, public IPoolable {
 public:
  static constexpr double kMaxAdded = 10;
  static constexpr float kSpawnScale = 2.5f;
  static constexpr float kAppearSeconds = 0.7f;
  static constexpr int32_t kTipCollectorPackage = 1008;
  // From this many collected piles on the package is offered (once).
  static constexpr int32_t kOfferAfter = 4;

  bool IsActivated = false;
  bool IsTouchable = false;
  bool _isConnected = false;  // bound to a station by the first Spawn

  void OnDestroy() override;

  void Spawn(const engine::BigNumber& value);
  void AddValue(const engine::BigNumber& value);
  void Enable();
  void Disable();
  void StartSuckIn();
  void GainCoin(bool hasEffect);
  void Check_IAP_Package();

  const engine::BigNumber& Value() const { return _value; }
  double Count() const { return _count; }
  bool IsEnableAnimationPlaying() const;

  // ITouchable
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

  bool IsPoolable() const override;

 private:
  engine::BigNumber _value;
  double _count = 0;
  engine::tween::SequencePtr _enableSeq;
  engine::tween::TweenPtr _punch;
};
