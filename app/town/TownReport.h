#pragma once
// The town at work, as the runner prints it: a line per simulated minute (guests arrived, served
// and gone unserved, coins in display form, tip piles collected, the minute's sale income), and at
// the end the totals, the found stations' levels and the wallet before and after. Guests that a
// scene change removes are forgotten, not counted as gone unserved.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/math/BigNumber.h"

namespace town {

class TownReport {
 public:
  using Printer = std::function<void(const std::string&)>;

  // Starts counting from the wallet as it stands.
  void Start(Printer print);
  // Once a frame while the town is shown.
  void Poll();
  // The totals, the stations and the wallet; stops listening.
  void Finish();
  bool Started() const { return started_; }

  int arrived() const { return totalArrived_; }
  int served() const { return totalServed_; }
  int unserved() const { return totalUnserved_; }
  int tipPiles() const { return totalTips_; }

 private:
  struct Wallet {
    engine::BigNumber coins;
    double fishCoins = 0;
    double diamonds = 0;
  };
  static Wallet ReadWallet();
  void PrintMinute();
  void OnSale(const engine::BigNumber& coins);
  // Follows the stations' sales (again after a scene change, which empties the hub's events).
  void ListenToSales();

  Printer print_;
  bool started_ = false;
  double startTime_ = 0;
  int minute_ = 0;
  Wallet before_;
  // Guests present: whether each has been served (pooled guests come back as new visits).
  std::map<const void*, bool> present_;
  std::size_t auditSeen_ = 0;
  int arrived_ = 0, served_ = 0, unserved_ = 0, tips_ = 0;
  engine::BigNumber income_;
  int totalArrived_ = 0, totalServed_ = 0, totalUnserved_ = 0, totalTips_ = 0;
  engine::BigNumber totalIncome_;
};

}  // namespace town
