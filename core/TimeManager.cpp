/*
 * Keeps a daily and a weekly reset moment, both in memory and as text in the player row, and runs
 * a reset once its moment has passed. Init reads or builds the moments and starts an overdue reset
 * at once. A reset moves its moment one period on, stores it in the row and calls its init step
 * again, which asks for another round while the moment still lies behind. Separately, saved timers
 * are stamped with the server time, and two routines save data at fixed intervals. Init comes
 * first because it sets up the clock the countdowns are measured against.
 */
#include "core/TimeManager.h"

#include <cmath>
#include <exception>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/TruncateInt.h"
#include "engine/scene/FindInScenes.h"
#include "engine/text/Format.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "events/AttendEventManager.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "missions/MissionManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

Json_Client_Player* PlayerRow() { return Managers::Data().PlayerData(); }

DateTime NoonOf(DateTime day) { return day.Date() + TimeSpan::FromWholeSeconds(12 * 3600); }

// A reset whose new moment has passed as well runs again. It loops in the running reset rather
// than nesting, so a long absence (one reset per missed day) cannot overflow the stack.
struct CatchUp {
  bool running = false;
  bool again = false;
};
// One state for each kind of reset, so a weekly reset started during a daily one runs instead of
// being taken for a nested call.
CatchUp dailyCatchUp;
CatchUp weeklyCatchUp;

// A moment further behind than this many resets (a long absence, a stored date far in the past)
// moves on to the last of them: only those resets run again.
constexpr int kMaxDailyCatchUp = 7;
constexpr int kMaxWeeklyCatchUp = 4;

// A next reset more than one period ahead is none that a reset made (a damaged record): it is
// built again as a missing one is.
bool TooFarAhead(DateTime moment, double periodDays) { return (moment - ServerTime::Now()).TotalDays() > periodDays; }

// Moves a moment that is too far behind forward by whole periods, so its time of day and weekday
// stay the same. With a daily moment 10 days and 2 hours back, behind is 10, the surplus over 7 is
// 3, and the result lies 7 days and 2 hours back. A future moment gives a negative count and comes
// back unchanged.
DateTime WithinCatchUp(DateTime moment, double periodDays, int maxResets) {
  const double behind = std::floor((ServerTime::Now() - moment).TotalDays() / periodDays);
  if (behind <= maxResets) return moment;
  return moment.AddDays((behind - maxResets) * periodDays);
}

// Runs `reset` until it no longer asks for another round; a nested call only asks.
template <class F>
void RunCatchingUp(CatchUp& state, F reset) {
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  // Clears the running flag on leaving, also when reset throws. If it stayed set, each later call
  // would only ask for a round and no reset would run again.
  struct Done {
    CatchUp& s;
    ~Done() { s.running = false; }
  } done{state};
  do {
    state.again = false;
    reset();
  } while (state.again);
}

double SecondsUntil(DateTime moment) { return (moment - ServerTime::Now()).TotalSeconds(); }

// Runs one step of a reset; a failure is logged and the reset goes on with the next step.
template <class F>
void Step(const char* name, F f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[Time] Daily reset step failed: ") + name + ": " + e.what());
  } catch (...) {
    engine::Debug::LogError(std::string("[Time] Daily reset step failed: ") + name);
  }
}

// The three guarded steps drop their exceptions without a log.
template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

// ---- Moments and countdowns

void TimeManager::Init() {
  // The order matters: the clock is set up before it is read, and Init_DailyTime takes its
  // calendar day from _connetTime. An overdue reset already runs inside these two init calls,
  // before _isUpdate is set.
  ServerTime::Init();
  _connetTime = ServerTime::Now();
  Init_DailyTime();
  Init_WeeklyTime();
  _isUpdate = true;
}

void TimeManager::Init_DailyTime() {
  _curDailyTime = 0;
  Json_Client_Player* player = PlayerRow();
  if (!player) return;
  // Builds the next noon and saves it at once. Connecting at 09:30 gives 12:00 today; at 12:00
  // sharp or at 15:00 that noon counts as passed and the result is 12:00 tomorrow. The log line
  // shows the noon before this shift.
  auto build = [&](bool log) {
    DateTime moment = NoonOf(_connetTime);
    if (log) engine::Debug::Log("NextDaily = " + engine::text::FormatDateTime(moment));
    if (ServerTime::Now() >= moment) moment = moment.AddDays(1);
    _nextDailyDate = moment;
    player->NextDailyDate = engine::text::FormatDateTime(moment);
    Managers::Data().Save(StorableDataType::Player, false);
  };
  if (player->NextDailyDate.empty()) {
    build(true);
  } else if (auto parsed = engine::text::ParseDateTime(player->NextDailyDate); parsed && !TooFarAhead(*parsed, 1)) {
    _nextDailyDate = WithinCatchUp(*parsed, 1, kMaxDailyCatchUp);
  } else {
    build(false);
  }
  _curDailyTime = SecondsUntil(_nextDailyDate);
  // Outside a reset this starts one. Called from RunDailyReset it only sets the again flag, and
  // the loop in RunCatchingUp does the next round.
  if (_curDailyTime < 0) UpdateDaily();
}

void TimeManager::Init_WeeklyTime() {
  _curWeeklyTime = 0;
  Json_Client_Player* player = PlayerRow();
  if (!player) return;
  std::optional<DateTime> parsed;
  if (!player->NextWeeklyDate.empty()) parsed = engine::text::ParseDateTime(player->NextWeeklyDate);
  if (parsed && TooFarAhead(*parsed, 7)) parsed.reset();
  if (!parsed) {
    // This week's Monday from the device's own date (a Sunday looks ahead to the next day).
    const DateTime today = engine::Engine::Get().clock.Now().Date();
    // From a Wednesday (3) this goes back two days to a Monday that has passed, so the next line
    // adds a week. From a Sunday (0) it goes forward one day to a Monday still to come, which is
    // kept. Noon is applied afterwards.
    DateTime monday = today.AddDays(1 - static_cast<int>(today.DayOfWeek()));
    if (ServerTime::Now() >= monday) monday = monday.AddDays(7);
    _nextWeeklyDate = NoonOf(monday);
    player->NextWeeklyDate = engine::text::FormatDateTime(_nextWeeklyDate);
    Managers::Data().Save(StorableDataType::Player, false);
  } else {
    _nextWeeklyDate = WithinCatchUp(*parsed, 7, kMaxWeeklyCatchUp);
  }
  _curWeeklyTime = SecondsUntil(_nextWeeklyDate);
  if (_curWeeklyTime < 0) UpdateWeekly();
}

engine::TimeSpan TimeManager::Get_DailyTime() const { return TimeSpan::FromSeconds(_curDailyTime); }
engine::TimeSpan TimeManager::Get_WeeklyTime() const { return TimeSpan::FromSeconds(_curWeeklyTime); }

std::string TimeManager::ConvertTimeText(engine::TimeSpan time) { return TranslateHandler::ConvertTimeText(time); }
std::string TimeManager::ConvertTimeText(int64_t seconds) {
  return TranslateHandler::ConvertTimeText(TimeSpan::FromWholeSeconds(seconds));
}

// ---- The daily reset

void TimeManager::UpdateDaily() {
  RunCatchingUp(dailyCatchUp, [this] { RunDailyReset(); });
}

void TimeManager::RunDailyReset() {
  ++dailyResets_;
  Json_Client_Player* player = PlayerRow();
  // The new date must be in the row before Init_DailyTime runs, because that method reads the
  // moment back from there. With the old date it would find the moment overdue each time and the
  // rounds would never end.
  _nextDailyDate = _nextDailyDate.AddDays(1);
  if (player) player->NextDailyDate = engine::text::FormatDateTime(_nextDailyDate);
  // Every step runs in its own guard, so that one failing step never leaves the day's reset
  // recorded with the later steps skipped.
  Step("Check_UpdateDay", [&] { Check_UpdateDay(); });
  Step("Init_DailyTime", [&] { Init_DailyTime(); });
  Step("Check_MoveableRandomPlayer", [] {
    if (Partner* partner = Managers::Character().Partner.Get()) partner->Check_MoveableRandomPlayer();
  });
  Step("ShopPanels", [] {
    if (engine::GameObject* moneys = engine::FindNamedInLoadedScenes("ShopMoneysPanel")) moneys->SendMessage("Refresh_ADCount");
    if (engine::GameObject* roulette = engine::FindNamedInLoadedScenes("ShopRoulletPanel")) roulette->SendMessage("CheckEnable");
  });
  Step("DrawDailyMission", [] { Managers::Mission().DrawDailyMission(); });
  Step("Save", [] { Managers::Data().Save(StorableDataType::Player, false); });
  // Raised once per round, so listeners hear one event for each day that is caught up.
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eUpdateDaily);
  ObserverManager::Raise(hub.eEventNotice);
}

// Writes the day's starting values into the player row, then draws and resets what depends on the
// day. Without a row the values are skipped but the later steps still run. RunDailyReset calls
// this before its own Save step, which stores the values.
void TimeManager::Check_UpdateDay() {
  if (Json_Client_Player* p = PlayerRow()) {
    p->ShopRotationCutomizeCount = 3;
    p->ShopRotationCutomizePurchaseCount = 3;
    p->ShopRotationSpecialSaleCount = 0;
    p->ShopAdCoinCount = 0;
    p->ShopAdDiamondCount = 0;
    p->ShopAdFurnitureCoinCount = 0;
    p->ShopRoulletCount = 8;
    p->Count_CookwareTouched = 0;
    p->CustomizeAdEnable = true;
    p->FreePresent = true;
    p->DailyFirstLogin = false;
    p->DailyMailAd = true;
    p->DailyNotice = false;
    p->IsVisitOtherPlayer = false;
    p->IsAttendance = false;
    p->IAP_Count_GetTip = 0;
    p->IAP_Open_Cleaner = false;
    p->IAP_Count_Enemy = 0;
    p->IAP_Open_Officer = false;
    p->IAP_Count_Campfire = 0;
    p->IAP_Open_Campfire = false;
    p->DeliveryADCount = 5;
    p->MergeMissionADCount = 5;
    p->CampfireADCount = 10;
    p->ExpandADCount = 10;
    p->DessertCage_ChargeEnergeCount = 5;
    p->EventRelease_ADCount = 3;
    p->EventRelease_TodayCount = 0;
    p->EventAttend_Fullmoon25 = false;
    p->EventPlay_TrickorTreat25_Play = true;
    p->EventPlay_TrickorTreat25 = 3;
    p->EventPlay_TrickorTreat25_AD = 1;
    p->Count_DailyRemodelingable = 5;
  }
  Step("DrawDailyMission", [] { Managers::Mission().DrawDailyMission(); });
  Step("DrawAttendanceWeather", [] { Managers::Data().DrawAttendanceWeather(); });
  Step("UpdateDaily_Data", [] { Managers::Data().UpdateDaily_Data(); });
  Guarded([] { Managers::Pass().ResetMission(); });
  Guarded([] { Managers::TokenEvent().Update_DailyToken(); });
  Guarded([] { Managers::AttendEvent().Update_DailyAttend(); });
  if (Managers::Scene().CurrentSceneType == SceneType::Main && Managers::Instance()->MainFirstInit)
    StartAttendanceOffer();
}

void TimeManager::StartAttendanceOffer() { DeferredCallHelper::StartRoutine(AttendanceOffer()); }

// The row is fetched only after both waits, so the decision rests on the attendance flag and level
// of that moment: a player who attended while a popup or the tutorial held this back is not asked
// again.
engine::Routine TimeManager::AttendanceOffer() {
  co_await engine::WaitFrames{2};
  co_await engine::WaitUntil{[] { return !Managers::UI().AnyPopupVisible() && !Managers::Tutorial().IsTutorial; }};
  Json_Client_Player* p = Managers::Data().PlayerData();
  if (p && !p->IsAttendance && p->Level > 1) Managers::UI().ShowPopup("Attendance", nullptr);
}

// ---- The weekly reset

void TimeManager::UpdateWeekly() {
  RunCatchingUp(weeklyCatchUp, [this] { RunWeeklyReset(); });
}

void TimeManager::RunWeeklyReset() {
  // As in the daily reset, the moved date goes into the row first, since Init_WeeklyTime reads it
  // from there to decide whether another week is due.
  _nextWeeklyDate = _nextWeeklyDate.AddDays(7);
  if (Json_Client_Player* p = PlayerRow()) p->NextWeeklyDate = engine::text::FormatDateTime(_nextWeeklyDate);
  Managers::Data().Save(StorableDataType::Player, false);
  Managers::Mission().ResetWeeklyMission();
  Init_WeeklyTime();
  Check_UpdateWeekly();
  ObserverManager::Raise(Managers::Observer().eUpdateWeekly);
}

void TimeManager::Check_UpdateWeekly() { Managers::Data().UpdateWeekly_Data(); }

// Refreshes the connect time and the countdown against the moment already held in memory. It
// starts no reset itself: with a countdown at or below zero it just leaves the offline rewards
// alone.
void TimeManager::Background_UpdateDailyTime() {
  Json_Client_Player* p = PlayerRow();
  if (!p || p->NextDailyDate.empty()) return;
  _connetTime = ServerTime::Now();
  _curDailyTime = SecondsUntil(_nextDailyDate);
  if (_curDailyTime > 0) Managers::OfflineReward().Init();
}

// ---- Saved timers

void TimeManager::UpdateNowTime(std::string_view timeName, float savedTime) {
  // The timer "EventNotice" is left out because its EndTime holds a future moment set by
  // SaveTime_EventNotice; a stamp of the present time would end that pause early.
  if (timeName == "EventNotice" || Managers::Data().IsDataLoading) return;
  if (timeName == "OfflineTime") engine::Debug::Log("[Time] Update OfflineTime");
  auto timer = DataFinder::General().FindSavedTimeBy(timeName, true);
  if (!timer) return;
  timer->EndTime = engine::text::FormatDateTime(ServerTime::Now());
  timer->SavedTime = static_cast<int32_t>(savedTime);
}

// Returns the seconds elapsed since the given moment, not a Unix time: a stamp from a minute and a
// half ago gives 90, and one that lies ahead gives a negative number. Blank or unreadable text
// gives 0, which a caller cannot tell from a stamp made just now.
int32_t TimeManager::LoadUnixTime(std::string_view endTimeText) {
  const auto first = endTimeText.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return 0;
  auto moment = engine::text::ParseDateTime(endTimeText);
  if (!moment) return 0;
  const double seconds = (ServerTime::Now() - *moment).TotalSeconds();
  return engine::TruncateToInt32(seconds);
}

void TimeManager::SaveTime_EventNotice() {
  auto timer = DataFinder::General().FindSavedTimeBy("EventNotice", true);
  if (!timer) return;
  const std::string now = engine::text::FormatDateTime(ServerTime::Now());
  // The two hours are added to the time as the text holds it. The parsed value is used without a
  // test, so FormatDateTime must keep writing what ParseDateTime can read.
  auto parsed = engine::text::ParseDateTime(now);
  timer->EndTime = engine::text::FormatDateTime(parsed->AddHours(2));
  Managers::Data().Save(StorableDataType::SavedTime, false);
}

void TimeManager::ChangeFirstAccessDate() {
  if (Json_Client_Player* p = PlayerRow()) p->FirstAccessDate = engine::text::FormatShortDate(ServerTime::Now());
}

// ---- Autosave loops

void TimeManager::StartAutoSave() {
  // Stopping both loops first keeps one of each alive; a second one-second loop would count
  // PlayTime twice.
  DeferredCallHelper::StopRoutine(autoSave_);
  DeferredCallHelper::StopRoutine(autoServerSave_);
  autoSave_ = DeferredCallHelper::StartRoutine(AutoSaveTime());
  autoServerSave_ = DeferredCallHelper::StartRoutine(AutoServerSaveTime());
}

// Ends the one-second loop only; the compare-save loop runs on until StartAutoSave replaces it.
void TimeManager::StopAutoSave() { DeferredCallHelper::StopRoutine(autoSave_); }

engine::Routine TimeManager::AutoSaveTime() {
  co_await engine::WaitFrames{5};
  // Read once, after the first frames. The loop keeps stamping this scene's timer, so a change of
  // scene needs a new StartAutoSave.
  const SceneType scene = Managers::Scene().CurrentSceneType;
  const std::string name = scene == SceneType::Main ? "MainScene" : scene == SceneType::PlayerHouse ? "PlayHouseSene" : "";
  while (true) {
    co_await engine::WaitSeconds{1.0};
    // Listeners run before the save below, so the saved times they change are stored in the same
    // second.
    ObserverManager::Raise(ePeriodicUpdate);
    UpdateNowTime(name, 0);
    Managers::Data().Save(StorableDataType::SavedTime, false);
    if (Json_Client_Player* p = PlayerRow()) {
      p->PlayTime += 1;
      Managers::Data().Save(StorableDataType::Player, false);
    }
  }
}

engine::Routine TimeManager::AutoServerSaveTime() {
  co_await engine::WaitFrames{5};
  while (true) {
    // The wait comes first, so the first comparison happens 300 seconds after the start. A round
    // without a server manager is skipped and the loop goes on.
    co_await engine::WaitSeconds{kCompareSaveInterval};
    if (ServerManager* server = Managers::Server()) server->CompareSave(false);
  }
}
