#pragma once
// The main screen's currency counters. Each one, while enabled, stands in its UIManager property
// (cat jelly has none), listens to the wallet and shows its own balance: coins and Chur in the
// big-number display format, the other balances as whole numbers. A press opens the shop's
// currency tab (coins and diamonds go on to their category of the currency panel); the cat-jelly
// counter's press is the plain button's.
#include <string>

#include "core/hud/UI_Currency.h"

class UI_CurrencyCounter : public UI_Currency {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateText(MoneyType type) override;

  virtual MoneyType OwnType() const = 0;
  virtual std::string AmountText() const = 0;

 protected:
  virtual void Register() {}
};

class UI_Coin : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::Coin; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut("Moneys"); }

 protected:
  void Register() override;
};

class UI_Diamond : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::Diamond; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut("Diamond"); }

 protected:
  void Register() override;
};

class UI_FishCoin : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::FishCoin; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut(""); }

 protected:
  void Register() override;
};

class UI_GoldScoop : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::GoldScoop; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut(""); }

 protected:
  void Register() override;
};

class UI_Chur : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::Chur; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut(""); }

 protected:
  void Register() override;
};

class UI_Catnip : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::Catnip; }
  std::string AmountText() const override;
  void TryShowPopup() override { OpenShopShortcut(""); }

 protected:
  void Register() override;
};

class UI_CatJelly : public UI_CurrencyCounter {
 public:
  MoneyType OwnType() const override { return MoneyType::CatJelly; }
  std::string AmountText() const override;
};
