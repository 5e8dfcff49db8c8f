#pragma once
// The wallet and inventory hub. This first form holds the game-wide touch block; the wallet,
// inventory and start-up queues come with their own step.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"
#include "state/MoneyType.h"

class GameManager {
 public:
  // Adds value to the balance of type, writes the audit line "item_earn" with the cause and raises
  // eGainMoneyByType and eGainMoney. (First form: balances, effects, missions and saves come with
  // the wallet step.)
  void GainMoney(MoneyType type, const engine::BigNumber& value, const std::string& cause,
                 engine::GameObject* effectTarget = nullptr, bool isEffect = true, bool notSaved = false,
                 bool isEvent = false);

  // Setting it true makes the full-screen object "Touch Block" catch every touch.
  bool IsTouchBlock() const { return isTouchBlock_; }
  void SetIsTouchBlock(bool block);

 private:
  bool isTouchBlock_ = false;
  engine::Handle<engine::GameObject> touchBlock_;
};
