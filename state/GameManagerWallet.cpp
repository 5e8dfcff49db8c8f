// The wallet: balances, the gains and uses of each currency, the diamond calls and the event
// currencies.
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/ObserverManager.h"
#include "engine/log/Debug.h"
#include "events/TokenEventManager.h"
#include "restaurant/CookwareManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/GameManagerSteps.h"
#include "state/records/Json_Client_Player.h"

using engine::BigNumber;
using namespace game_manager;

// ---- balances

BigNumber GameManager::Coin() const { return ReadBig("Coin"); }
// Like the setters below, this changes only the row's text, without audit line, event or save;
// GainMoney and UseMoney do the complete change. Coin and Chur stay big numbers all the way, so
// large balances do not pass through a double.
void GameManager::SetCoin(const BigNumber& value) { WriteText("Coin", value.ToString()); }
BigNumber GameManager::Chur() const { return ReadBig("Chur"); }
void GameManager::SetChur(const BigNumber& value) { WriteText("Chur", value.ToString()); }
// The getters parse the row again at each call, so they follow changes made through any other
// path, such as GainPlayerItem.
double GameManager::FishCoin() const { return ReadDouble("FishCoin"); }
void GameManager::SetFishCoin(double value) { WriteText("FishCoin", engine::text::FormatGeneral(value)); }
double GameManager::GoldScoop() const { return ReadDouble("GoldScoop"); }
void GameManager::SetGoldScoop(double value) { WriteText("GoldScoop", engine::text::FormatGeneral(value)); }
double GameManager::Catnip() const { return ReadDouble("Catnip"); }
void GameManager::SetCatnip(double value) { WriteText("Catnip", engine::text::FormatGeneral(value)); }
double GameManager::CoffeeBeans() const { return ReadDouble("CoffeeBeans"); }
void GameManager::SetCoffeeBeans(double value) { WriteText("CoffeeBeans", engine::text::FormatGeneral(value)); }
// The cat jelly's row has a different name from the one used in its audit lines; CurrencyKind
// keeps the two apart for this reason.
double GameManager::CatJelly() const { return ReadDouble("EventRelease_Currency"); }
void GameManager::SetCatJelly(double value) {
  WriteText("EventRelease_Currency", engine::text::FormatGeneral(value));
}
// The piece and pass counters are whole numbers, so ReadInt cuts any fraction and gives 0 for a
// value outside 32 bits.
int32_t GameManager::RecipePiece_01() const { return ReadInt("RecipePiece_01"); }
void GameManager::SetRecipePiece_01(int32_t value) { WriteText("RecipePiece_01", engine::text::FormatInt(value)); }
int32_t GameManager::RecipePiece_02() const { return ReadInt("RecipePiece_02"); }
void GameManager::SetRecipePiece_02(int32_t value) { WriteText("RecipePiece_02", engine::text::FormatInt(value)); }
int32_t GameManager::RecipePiece_03() const { return ReadInt("RecipePiece_03"); }
void GameManager::SetRecipePiece_03(int32_t value) { WriteText("RecipePiece_03", engine::text::FormatInt(value)); }
int32_t GameManager::CelebPiece() const { return ReadInt("CelebPiece"); }
void GameManager::SetCelebPiece(int32_t value) { WriteText("CelebPiece", engine::text::FormatInt(value)); }
int32_t GameManager::PassEXP() const { return ReadInt("PassEXP"); }
void GameManager::SetPassEXP(int32_t value) { WriteText("PassEXP", engine::text::FormatInt(value)); }

// ---- wallet

namespace {

// What the currencies held in inventory rows differ in; everything else of a gain or a use is
// the same for all of them. Diamonds (the server's balance) and the cat jelly's event cap are
// handled apart.
struct CurrencyKind {
  MoneyType type;
  std::string_view name;  // in audit lines
  std::string_view row;   // the inventory row's code name
  // Selects the arithmetic in ChangeBalance and the reader in CheckMoney; it has to agree with the
  // currency's getter and setter above.
  bool big;               // a big number (else a double)
  // The display whose icons fly on a gain; none for no effect.
  engine::GameObject* (*display)(UIManager&);
  bool shotsUncut;  // the icons show the value uncut (else cut to a whole number)
  // Mission report keys; an empty key means that no report is sent.
  std::string_view gainReport;
  std::string_view useReport;
  bool reportCapped;     // reports are capped (else the whole number as it is)
  bool useAuditsOwnText;  // the use's audit line shows the value's own text (else "F0")
};

// Turns a member of UIManager into a plain function, so that displays of different widget types
// fit one pointer type in the table. The object is looked up at each call, not stored.
template <auto Member>
engine::GameObject* DisplayOf(UIManager& ui) {
  return (ui.*Member).gameObject();
}

// Found by type, so the order of the rows is free. Diamond has no row, as its balance is not kept
// this way. CatJelly's row serves uses, while its gains go through GainCatJelly. Chur and CatJelly
// have no display, so their gains fly no icons.
constexpr std::array<CurrencyKind, 7> kCurrencies = {{
    {MoneyType::Coin, "Coin", "Coin", true, &DisplayOf<&UIManager::Coin>, true, "Get_Coin", "Use_Coin", true, false},
    {MoneyType::FishCoin, "FishCoin", "FishCoin", false, &DisplayOf<&UIManager::FishCoin>, false, "Get_FishCoin",
     "Use_FurnitureCoin", false, true},
    {MoneyType::GoldScoop, "GoldScoop", "GoldScoop", false, &DisplayOf<&UIManager::GoldScoop>, false, "", "", false,
     true},
    {MoneyType::Chur, "Chur", "Chur", true, nullptr, false, "Get_Chur", "Use_Chur", true, false},
    {MoneyType::Catnip, "Catnip", "Catnip", false, &DisplayOf<&UIManager::CatnipAttractedEffect>, false, "", "", false,
     false},
    {MoneyType::CoffeeBeans, "CoffeeBeans", "CoffeeBeans", false, &DisplayOf<&UIManager::CoffeeBeansAttractedEffect>,
     false, "", "", false, false},
    {MoneyType::CatJelly, "CatJelly", "EventRelease_Currency", false, nullptr, false, "", "", false, false},
}};

const CurrencyKind* FindCurrency(MoneyType type) {
  for (const CurrencyKind& kind : kCurrencies)
    if (kind.type == type) return &kind;
  // Null for a type without a row, Diamond included. GainMoney and UseMoney then leave balances
  // alone but still raise their events.
  return nullptr;
}

void ReportAmount(std::string_view key, const BigNumber& value, bool capped, int64_t cap) {
  if (key.empty()) return;
  // With a cap of 1000, a capped amount of 2500.7 is reported as 1000. An uncapped 12.9 is
  // reported as 12.
  Report(key, capped ? WholeCapped(value, cap) : BigNumber::Truncate(value).ToInt64());
}

void FlyIcons(const CurrencyKind& kind, const BigNumber& value, engine::GameObject* target) {
  if (!kind.display) return;
  if (engine::GameObject* go = kind.display(Managers::UI()))
    go->SendMessage("Shot", CurrencyShot{kind.shotsUncut ? value : BigNumber::Truncate(value), target});
}

// Adds (sign +1) or subtracts (-1) value on the kind's row; the audit line shows the balance
// before, the change and the balance after.
void ChangeBalance(const CurrencyKind& kind, const BigNumber& value, int sign, const std::string& type,
                   const std::string& change, const std::string& cause, bool isDelay) {
  // There is no floor at zero here, unlike in UsePlayerItem, so whether the player can pay has to
  // be settled beforehand, for instance with CheckMoney. The audit figures are rounded but the row
  // keeps the fraction: 10.4 plus 0.3 is audited as 10 and 11 and stored as 10.7.
  if (kind.big) {
    const BigNumber prev = ReadBig(kind.row);
    const BigNumber now = sign > 0 ? prev + value : prev - value;
    Audit(type, std::string(kind.name), F0(prev), change, F0(now), cause, isDelay);
    WriteText(kind.row, now.ToString());
  } else {
    const double prev = ReadDouble(kind.row);
    const double now = sign > 0 ? prev + value.ToDouble() : prev - value.ToDouble();
    Audit(type, std::string(kind.name), F0(prev), change, F0(now), cause, isDelay);
    WriteText(kind.row, engine::text::FormatGeneral(now));
  }
}

// The event gain of cat jelly: at most kCatJellyDailyCap a day through events.
void GainCatJelly(const BigNumber& value, const std::string& cause, bool isEvent) {
  Json_Client_Player* player = Data().PlayerData();
  double amount = value.ToDouble();
  if (isEvent && player) {
    const int32_t today = player->EventRelease_TodayCount;
    // Once the day's cap is used up the gain ends here, with no audit line and no change to the
    // total. GainMoney still raises its events afterwards.
    if (today >= GameManager::kCatJellyDailyCap) return;
    // Pays only what is left of the day: with a cap of 100 and 90 counted, a gain of 25 pays 10
    // and sets the count to 100.
    if (static_cast<double>(today) + amount >= GameManager::kCatJellyDailyCap) {
      amount = GameManager::kCatJellyDailyCap - today;
      player->EventRelease_TodayCount = GameManager::kCatJellyDailyCap;
    } else {
      // The day's count is whole, so a gain of 2.7 counts as 2 while the balance receives the full
      // 2.7.
      player->EventRelease_TodayCount = today + static_cast<int32_t>(amount);
    }
  }
  const double prev = ReadDouble("EventRelease_Currency");
  Audit("item_earn", "CatJelly", F0(prev), F0(amount), F0(prev + amount), cause);
  WriteText("EventRelease_Currency", engine::text::FormatGeneral(prev + amount));
  // The total grows with every paid gain, from an event or not, whereas the day's count above
  // moves for event gains only. Both are on the player record, hence the separate save.
  if (player) {
    player->EventRelease_TotalCount += static_cast<int32_t>(amount);
    Data().Save(StorableDataType::Player, false);
  }
}

}  // namespace

bool GameManager::CheckMoney(MoneyType type, const BigNumber& price, bool isPopup) {
  // Starts at zero, so a type that neither branch covers can afford nothing above a price of zero.
  BigNumber balance;
  if (type == MoneyType::Diamond) {
    balance = BigNumber(Diamond());
  } else if (const CurrencyKind* kind = FindCurrency(type); kind && type <= MoneyType::CoffeeBeans) {
    balance = kind->big ? ReadBig(kind->row) : BigNumber(ReadDouble(kind->row));
  }
  // A price equal to the balance is affordable. The popup opens only on a shortfall and only if
  // the caller asked for it; nothing is deducted in either case.
  if (price > balance) {
    if (isPopup) Managers::UI().ShowPopupWith("Shop_NotEnough_Moneys", type);
    return false;
  }
  return true;
}

void GameManager::GainMoney(MoneyType type, const BigNumber& value, const std::string& cause,
                            engine::GameObject* effectTarget, bool isEffect, bool notSaved, bool isEvent) {
  if (type == MoneyType::Diamond) {
    // The diamond balance belongs to the server, so nothing is added here: the audit line shows
    // the expected sum, and the player info is requested in place of a local write.
    Audit("item_earn", "Diamond", F0(PlayerCash), F0(value), F0(BigNumber(PlayerCash) + value), cause);
    PlayerLogic::GetPlayerInfo();
    if (isEffect) Shot(Managers::UI().Diamond, BigNumber::Truncate(value), effectTarget);
  } else if (type == MoneyType::CatJelly) {
    GainCatJelly(value, cause, isEvent);
  } else if (const CurrencyKind* kind = FindCurrency(type)) {
    // Only coin gains with one of these two causes are marked as delayed; the mark travels through
    // ChangeBalance and Audit to the server log.
    const bool delayed = type == MoneyType::Coin && (cause == "CookwareClicker" || cause == "CookwareTip");
    // The balance changes first, then the icons fly and the mission report goes out, so whatever
    // reacts to them finds the new amount.
    ChangeBalance(*kind, value, +1, "item_earn", F0(value), cause, delayed);
    if (isEffect) FlyIcons(*kind, value, effectTarget);
    ReportAmount(kind->gainReport, value, kind->reportCapped, kGainReportCap);
  }

  ObserverManager& hub = Managers::Observer();
  // The typed event comes before the general one, as in GainItemRow. Both are raised even if the
  // balance did not move, as for cat jelly at its daily cap.
  ObserverManager::Raise(hub.eGainMoneyByType, type);
  ObserverManager::Raise(hub.eGainMoney);
  // notSaved lets a caller that makes several gains save once at the end. It does not hold back
  // the player save inside GainCatJelly. Only diamond gains ask for an upload.
  if (!notSaved) {
    const bool upload = type == MoneyType::Diamond;
    Data().Save(StorableDataType::Player, upload);
    Data().Save(StorableDataType::PlayerInventory, upload);
  }
}

void GameManager::UseMoney(MoneyType type, const BigNumber& value, const std::string& cause) {
  if (type == MoneyType::Diamond) {
    // Audits the use without deducting anything; the call that spends diamonds is made in
    // UseDiamond.
    Audit("item_use", "Diamond", F0(PlayerCash), F0(value), F0(BigNumber(PlayerCash) - value), cause);
  } else if (const CurrencyKind* kind = FindCurrency(type)) {
    // For a use of 2.7, a kind with useAuditsOwnText is audited with its decimals, the others as
    // 3. The balances before and after are rounded in both cases.
    ChangeBalance(*kind, value, -1, "item_use", kind->useAuditsOwnText ? value.ToString() : F0(value), cause, false);
    ReportAmount(kind->useReport, value, kind->reportCapped, kUseReportCap);
  }

  ObserverManager& hub = Managers::Observer();
  // Raised after the balance change, with the check event ahead of the two use events. Handlers
  // therefore see the reduced balance, and the saves below include what they changed in these
  // records.
  ObserverManager::Raise(hub.eMoneyUseCheck);
  ObserverManager::Raise(hub.eUseMoneyByType, type);
  ObserverManager::Raise(hub.eUseMoney);
  const bool upload = type == MoneyType::Diamond;
  Data().Save(StorableDataType::Player, upload);
  Data().Save(StorableDataType::PlayerInventory, upload);
}

bool GameManager::EarnDiamond(DiamondEarn earn) {
  // One call per path at a time: a second earn with the same type and subId is turned away while
  // the first is waiting, before anything is audited. This keeps a double tap from earning twice.
  if (PlayerLogic::IsCashCallWaiting(PlayerLogic::EarnPath(earn.type, earn.subId))) {
    engine::Debug::LogWarning("[Cash] Still waiting for the same earn: " + PlayerLogic::EarnPath(earn.type, earn.subId));
    return false;
  }
  Audit("item_earn", "Diamond", F0(PlayerCash), F0(earn.value), F0(PlayerCash + earn.value), earn.cause);
  // Audit and log have to come before the call, because dump and the callbacks are moved into it
  // and DumpFirstData would then read a moved-from dump.
  engine::Debug::Log(fmt::format("!!! Player Earn Cash : {0}, {1}, {2}, {3}, {4}", earn.type, earn.subId,
                                 engine::text::FormatGeneral(earn.value), DumpFirstData(earn.dump), earn.cause));
  if (!PlayerLogic::EarnPlayerCash(earn.type, earn.subId, earn.value, std::move(earn.dump), std::move(earn.done),
                                   earn.isEffect, earn.effectTarget, std::move(earn.refused), earn.claimedIsPaid))
    return false;
  // Reached only if EarnPlayerCash took the call; after a false result no event is raised.
  ObserverManager::Raise(Managers::Observer().eGainMoney);
  return true;
}

bool GameManager::UseDiamond(const std::string& type, int32_t sub_id, double value, const std::string& cause,
                             Dump dump, std::function<void()> callback, std::function<void()> notDone) {
  // The same guard as in EarnDiamond, on the path of the use: a repeat of a waiting purchase
  // returns false without an audit line, and neither callback is called from here.
  if (PlayerLogic::IsCashCallWaiting(PlayerLogic::UsePath(type, sub_id))) {
    engine::Debug::LogWarning("[Cash] Still waiting for the same use: " + PlayerLogic::UsePath(type, sub_id));
    return false;
  }
  // Value is subtracted for the audit line only; PlayerCash itself is not changed in this method.
  Audit("item_use", "Diamond", F0(PlayerCash), F0(value), F0(PlayerCash - value), cause);
  engine::Debug::Log(fmt::format("!!! Use Player Cash : {0}, {1}, {2}, {3}", type, sub_id,
                                 engine::text::FormatGeneral(value), cause));
  if (!PlayerLogic::UsePlayerCash(type, sub_id, value, std::move(dump), std::move(callback), std::move(notDone)))
    return false;
  ObserverManager::Raise(Managers::Observer().eUseMoney);
  return true;
}

void GameManager::GainCatJellyOnlyEventSeason(const std::string& key, int32_t count) {
  // The first row whose Reward equals key decides, and later rows with the same key are not looked
  // at. A count of 3 with a Currency of 5 asks for 15, multiplied as big numbers so that it cannot
  // overflow an int. It goes in as an event gain, so the daily cap may cut it.
  for (const auto& row : Data().Model_EventRelease_Content) {
    if (row.Reward != key) continue;
    if (row.Currency <= 0) return;
    GainMoney(MoneyType::CatJelly, BigNumber(static_cast<int64_t>(count)) * BigNumber(row.Currency), key, nullptr, true,
              false, true);
    return;
  }
}

// ---- token events

void GameManager::GainTokenEvent(std::string_view key, int32_t count) {
  TokenEventManager& tokens = Managers::TokenEvent();
  // A copy: the gains' handlers must not disturb the walk.
  const std::vector<std::shared_ptr<TokenEventData>> events = tokens.TokenEventList;
  // The copied list also shares ownership, so an event stays alive during its turn even if a
  // handler removes it from the manager. Several events may reward the same key, and each of them
  // gets its own gain.
  for (const auto& event : events) {
    if (!event) continue;
    for (const TokenEvent_Acquisition& way : event->TokenEventAcquisitionList) {
      // Within one event only the first matching way pays, hence the break. An Acquisition_Value
      // of 2 with a count of 3 gives 6 tokens.
      if (way.Acquisition_Type != key) continue;
      tokens.GainToken(event->TokenEventCode, way.Acquisition_Value * count, "Acquisition_" + way.Acquisition_Type,
                       true);
      break;
    }
  }
}
