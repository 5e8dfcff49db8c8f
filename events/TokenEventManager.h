#pragma once
// Token events: limited-time events with a currency of their own. The manager keeps the running
// state of every listed event (its balance, today's counted tokens against the daily cap, its shop,
// bonus ladder and ways to earn), adds tokens with their audit lines and answers the notice checks.
// An event's state mirrors its player record row (Json_Client_TokenEvent, same Index) after every
// change made here; every record change is saved locally.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Json_Client_TokenEvent;

struct TokenEvent_Products {
  std::string Products_Type;
  std::string Products_Index;
  double Products_Value = 0;
  int32_t Products_MaxBuy = 0;
  double Products_Price = 0;
  int32_t Products_CurBuy = 0;  // buys left
  int32_t Products_ResetType = 0;
};

struct TokenEvent_Bonus {
  std::string Bonus_Type;
  std::string Bonus_Index;
  double Bonus_Value = 0;
  int32_t Bonus_Target = 0;
  bool Bonus_Get = false;
};

// One way to earn tokens: a mission report key (or a special source) and the tokens per unit.
struct TokenEvent_Acquisition {
  std::string Acquisition_Type;
  double Acquisition_Value = 0;
};

struct TokenEventData {
  int32_t TokenEventIndex = 0;
  std::string TokenEventCode;
  double TokenValue = 0;             // balance
  double TokenTodayMaxValue = 0;     // daily cap of counted tokens
  double TokenTodayValue = 0;        // counted since the last daily reset
  double TokenBonusValue = 0;        // spent in total
  double TokenTargetBonusValue = 0;  // the current bonus target
  std::vector<TokenEvent_Products> TokenEventProductList;
  std::vector<TokenEvent_Bonus> TokenEventBonusList;
  std::vector<TokenEvent_Acquisition> TokenEventAcquisitionList;
};

class TokenEventManager {
 public:
  // The events that are on for this run, in static table order; the screens share the objects.
  std::vector<std::shared_ptr<TokenEventData>> TokenEventList;

  // Lists, in table order, the events that some server event's payload names and whose bonus and
  // acquisition lists are not "null". An event without a record row, or whose row lacks a buy value
  // or a flag for one of its entries, is left out with a log line; the others are listed.
  void Init();
  // Spends value tokens (callers check the balance): the spent total rises ("eventtoken_bonus"), the
  // balance falls ("eventtoken_use"), eUseToken, saved. A code that is not listed changes nothing.
  void UseToken(std::string_view eventCode, double value, const std::string& cause);
  // Every listed event takes its record row's balance; eGainToken and eUseToken; saved.
  void UpdateToken();
  // Writes the event's buys left and bonus claims ("True"/"False") into its record row; saved.
  void SaveEventData(std::string_view eventCode);
  void ProcessSaving(int32_t idx);
  // The target becomes that of the first unclaimed bonus; kept when all are claimed.
  void UpdateTargetBonus(std::string_view eventCode);
  // A copy of the record rows in which the event's row shows its buys and bonus claims, with every
  // bonus of bonusData's target taking bonusData's claim. The live state is not touched.
  std::vector<std::shared_ptr<Json_Client_TokenEvent>> GetUpdateDumpData(std::string_view eventCode,
                                                                        const TokenEvent_Bonus* bonusData) const;
  // The daily reset, for every record row: the buys left of the products that reset daily (kind 1)
  // back to their maximum, TodayToken 0, ADCount 3, and the listed event's shop and today's count
  // taken from the row. A row that fails is left where it failed; the others go on. The records
  // are saved once when some row was reset.
  void Update_DailyToken();
  // The weekly reset: the buys left of the products that reset weekly (kind 2) back to their
  // maximum, and the listed events' shops taken from the rows; saved once when some row was reset.
  // A row that fails is logged and left where it failed; the others go on.
  void Update_WeeklyToken();
  // The listed event of the row's Index takes the row's buys left and TodayToken; logs when the
  // row's event is not listed.
  void UpdateTokenEventBuyCount(const Json_Client_TokenEvent& client);

  // The first listed event with that code, or null.
  TokenEventData* FindTokenEventBy(std::string_view eventCode) const;
  // The listed event's balance; 0 for a code that is not listed.
  double GetTokenEventValueBy(std::string_view eventCode) const;

  // Adds value tokens to the listed event. With isCount the gain counts against the daily cap:
  // nothing at all happens once the cap is reached, and a gain that would pass it is cut to what
  // is left. Audit line "eventtoken_earn", the record row's EventToken and TodayToken updated,
  // eGainToken, the token-event records saved locally. A code that is not listed, or an event
  // without its record row, changes nothing.
  void GainToken(std::string_view eventCode, double value, const std::string& cause, bool isCount);

  // Whether advert claims are left today (ADCount above 0 in the record row): for that event, or
  // without a code for any listed event. Always false off the development server.
  bool CheckAdNotice(std::optional<std::string_view> eventCode = std::nullopt) const;

  // Whether a reached bonus waits to be claimed: for that event, the first bonus whose target is the
  // event's TokenTargetBonusValue, when TokenBonusValue has reached it and it is not claimed; without
  // a code, any listed event passing that test. Always false off the development server.
  bool CheckBonusRewardNotice(std::optional<std::string_view> eventCode = std::nullopt) const;

  // Whether some listed event's window on the server's event list (start and end both included)
  // contains the game clock's present moment.
  bool CheckActiveEvent() const;

 private:
  // Whether holds() is true for the event of that code, or without a code for any listed event.
  bool AnyListedEvent(std::optional<std::string_view> eventCode,
                      const std::function<bool(const TokenEventData&)>& holds) const;
};
