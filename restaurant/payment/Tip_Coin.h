#pragma once
// A station's pile of tip coins (see TipPickup for what it shares with the pouch). Collected, it
// pays its coins ("CookwareTip"), reports "Get_Tip", shows its amount and counts towards the
// one-time offer of the tip-collector package (from the fifth pile on, while it can be bought).
// A pile holds its first tip and at most 10 added ones; later tips are lost until it is
// collected. It is never worth less than 1 coin.
#include <cstdint>

#include "engine/math/BigNumber.h"
#include "restaurant/payment/TipPickup.h"

class Tip_Coin : public TipPickup {
 public:
  static constexpr double kMaxAdded = 10;
  static constexpr float kSpawnScale = 2.5f;
  static constexpr int32_t kTipCollectorPackage = 1008;
  // From this many collected piles on the package is offered (once).
  static constexpr int32_t kOfferAfter = 4;

  void Spawn(const engine::BigNumber& value);
  void AddValue(const engine::BigNumber& value);
  void GainCoin(bool hasEffect);
  void Check_IAP_Package();

  const engine::BigNumber& Value() const { return _value; }
  double Count() const { return _count; }

 protected:
  void PayOut(bool hasEffect) override { GainCoin(hasEffect); }
  void AddToList() override;
  void RemoveFromList() override;

 private:
  engine::BigNumber _value;
  double _count = 0;
};
