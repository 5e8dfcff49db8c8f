/*
 * Watches the running town and turns what it sees into printed lines through the callback given to
 * Start. Start notes the time, the wallet and the end of the audit log. From then on Poll finds
 * arrivals, servings and departures by comparing the guest list with present_, and tips by reading
 * new audit lines, while sales come in through an event between polls. Minute counters and running
 * totals are raised together; PrintMinute clears the first kind and Finish prints the second.
 */
#include "app/town/TownReport.h"

#include <fmt/format.h>

#include <set>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/time/Time.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"

namespace town {
namespace {

std::string Coins(const engine::BigNumber& value) { return TranslateHandler::ConvertValue(value); }

std::string TipPiles(int piles) { return fmt::format("{} tip pile{} collected", piles, piles == 1 ? "" : "s"); }

}  // namespace

TownReport::Wallet TownReport::ReadWallet() {
  Wallet w;
  if (!Managers::Instance()) return w;
  const GameManager& game = Managers::Game();
  w.coins = game.Coin();
  w.fishCoins = game.FishCoin();
  w.diamonds = game.Diamond();
  return w;
}

void TownReport::Start(Printer print) {
  print_ = std::move(print);
  started_ = true;
  startTime_ = engine::Time::timeAsDouble();
  before_ = ReadWallet();
  // Tips are read from the audit log by position, so beginning at its present size leaves out
  // those earned before the report.
  auditSeen_ = ServerManager::AuditLines().size();
  ListenToSales();
  // A scene change takes the town's guests with it: they did not leave unserved. It also empties
  // the hub's events: the sales are listened to again.
  engine::Engine::Get().scenes.sceneLoaded.Add(this, [this](engine::Scene&) {
    present_.clear();
    ListenToSales();
  });
}

// Removing first keeps a single subscription however often this runs; with two, a sale would be
// added twice.
void TownReport::ListenToSales() {
  if (!Managers::Instance()) return;
  auto& sales = Managers::Observer().eCookwareCoinGain;
  sales.Remove(this);
  sales.Add(this, [this](engine::BigNumber v) { OnSale(v); });
}

void TownReport::OnSale(const engine::BigNumber& coins) {
  income_ = income_ + coins;
  totalIncome_ = totalIncome_ + coins;
}

// Guests and tips are counted before the minute check, so what a frame finds falls in the minute
// line that the same frame prints.
void TownReport::Poll() {
  if (!started_ || !Managers::Instance()) return;
  std::set<const void*> now;
  for (const auto& h : Managers::Purchaser().PurchaserList) {
    PurchaserController* guest = h.Get();
    if (!guest) continue;
    now.insert(guest);
    // For a guest already present, emplace changes nothing, so the served flag survives from
    // earlier frames.
    auto [it, added] = present_.emplace(guest, false);
    if (added) {
      ++arrived_;
      ++totalArrived_;
    }
    // The flag limits a visit to one serving, though the guest stays in these states over many
    // frames.
    if (!it->second && (guest->State == CharacterState::Eating || guest->State == CharacterState::ChewingFood)) {
      it->second = true;
      ++served_;
      ++totalServed_;
    }
  }
  for (auto it = present_.begin(); it != present_.end();) {
    if (now.count(it->first)) {
      ++it;
      continue;
    }
    // A guest that has left the list counts as unserved only if no poll saw it eating. Erasing the
    // entry lets the same pooled object count as an arrival later.
    if (!it->second) {
      ++unserved_;
      ++totalUnserved_;
    }
    it = present_.erase(it);
  }
  const auto& audit = ServerManager::AuditLines();
  // A log shorter than the read position has been started anew: with 40 lines read and 3 there
  // now, all 3 are read.
  if (audit.size() < auditSeen_) auditSeen_ = 0;
  for (; auditSeen_ < audit.size(); ++auditSeen_)
    if (audit[auditSeen_].type == "item_earn" && audit[auditSeen_].data.find("CookwareTip") != std::string::npos) {
      ++tips_;
      ++totalTips_;
    }
  while (engine::Time::timeAsDouble() - startTime_ >= 60.0 * (minute_ + 1)) PrintMinute();
}

// Poll calls this in a loop until the minutes catch up with the clock. A jump from 50 to 125
// seconds prints minutes 1 and 2, the second with zero counts because the first cleared them.
void TownReport::PrintMinute() {
  ++minute_;
  print_(fmt::format("minute {}: {} guests arrived, {} served, {} gone unserved; coins {}, {}, income {}/min", minute_,
                     arrived_, served_, unserved_, Coins(ReadWallet().coins), TipPiles(tips_), Coins(income_)));
  arrived_ = served_ = unserved_ = tips_ = 0;
  income_ = engine::BigNumber();
}

// Seconds since the last full minute get no minute line but are in the totals. Both subscriptions
// point at this object, so they are removed here; a second call prints nothing.
void TownReport::Finish() {
  if (!started_) return;
  started_ = false;
  if (Managers::Instance()) Managers::Observer().eCookwareCoinGain.Remove(this);
  if (engine::Engine* e = engine::Engine::Current()) e->scenes.sceneLoaded.Remove(this);
  // 90 seconds make 1.5 minutes, so sales of 300 print as 200/min; the check for zero below avoids
  // a division when no time has passed.
  const double minutes = (engine::Time::timeAsDouble() - startTime_) / 60.0;
  print_(fmt::format("town totals: {} guests arrived, {} served, {} gone unserved, {}, sales {} ({}/min)",
                     totalArrived_, totalServed_, totalUnserved_, TipPiles(totalTips_), Coins(totalIncome_),
                     Coins(minutes > 0 ? totalIncome_ / engine::BigNumber(minutes) : engine::BigNumber())));
  if (Managers::Instance()) {
    DataManager& data = Managers::Data();
    std::string stations;
    // Stations are printed in the order of the model table, each matched to the player's record by
    // Index.
    for (const auto& row : data.Model_CookwareList)
      for (const auto& record : data.Client_CookwareList)
        if (record && record->Index == row.Index && record->IsFound && record->CookwareLv > 0)
          stations += fmt::format("{}{} {}", stations.empty() ? "" : ", ", row.CodeName, record->CookwareLv);
    print_("stations: " + (stations.empty() ? std::string("none found") : stations));
  }
  const Wallet after = ReadWallet();
  print_(fmt::format("wallet: coins {} -> {}, fish coins {} -> {}, diamonds {} -> {}", Coins(before_.coins),
                     Coins(after.coins), before_.fishCoins, after.fishCoins, before_.diamonds, after.diamonds));
}

}  // namespace town
