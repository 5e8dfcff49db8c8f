/*
 * Turns the "@" and "/" texts of the static table and the player row into quest lists and works on
 * those in memory. Init must run first, since every question reads the list it fills; before that
 * they find no event. A report raises counts in memory, then the save writes all seven days over
 * the row's texts. Init clears and refills the list, so a pointer from FindEvent or Day does not
 * outlive the next Init.
 */
#include "events/EventDailyMissionManager.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "events/EventText.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_EventDailyMission.h"

namespace {

using engine::text::Split;

// The day is not checked: 1 to 7 only, as 0 or 8 would read outside the array. Init's loop keeps
// to that range.
const std::string& ModelDay(const Json_Model_EventDailyMission& m, int day) {
  const std::string* days[] = {&m.Daily_1, &m.Daily_2, &m.Daily_3, &m.Daily_4, &m.Daily_5, &m.Daily_6, &m.Daily_7};
  return *days[day - 1];
}

// Returns a reference into the row, so assigning to it changes the stored text. Same range rule as
// ModelDay; GetUpdateDumpData gets here only after Day(daily) has answered non-null.
std::string& StateDay(Json_Client_EventDailyMission& row, int day) {
  std::string* days[] = {&row.DailyState_1, &row.DailyState_2, &row.DailyState_3, &row.DailyState_4,
                         &row.DailyState_5, &row.DailyState_6, &row.DailyState_7};
  return *days[day - 1];
}

// Today of the game clock, written with the fixed time of day.
std::string TodayNoon() {
  const engine::DateTime today = ServerTime::Now().Date();
  return engine::text::FormatShortDate(today) + " 12:00:00";
}

// The quests of one day: entry i of the table text with entry i of the state text. A state entry
// the text lacks reads as 0 and unclaimed; a malformed one leaves the quest out.
std::vector<EventDailyMission_Quest> GetDailyData(const std::string& model, const std::string& client) {
  std::vector<EventDailyMission_Quest> quests;
  if (model.empty()) return quests;
  const std::vector<std::string> entries = Split(model, '@');
  // An empty state text counts as no entries. Split into one empty entry instead, it would make
  // the first quest malformed and drop it.
  const std::vector<std::string> states = client.empty() ? std::vector<std::string>{} : Split(client, '@');
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string> f = Split(entries[i], '/');
    if (f.size() != 5) continue;
    const auto target = engine::text::ParseDouble(f[1]);
    if (!target) continue;
    // Fields are name, target, reward type, id and value. "Delivery/5/A/B/1" with the state
    // "3/False" becomes target 5, count 3, unclaimed.
    EventDailyMission_Quest q{f[0], *target, 0, false, f[2], f[3], f[4]};
    if (i < states.size()) {
      const std::vector<std::string> s = Split(states[i], '/');
      const auto count = s.size() == 2 ? engine::text::ParseDouble(s[0]) : std::nullopt;
      const auto claimed = s.size() == 2 ? event_text::ParseTruth(s[1]) : std::nullopt;
      if (!count || !claimed) continue;
      q.Quest_Count = *count;
      q.Quest_Complete = *claimed;
    }
    quests.push_back(std::move(q));
  }
  return quests;
}

// The empty test is needed because all_of is true for an empty range, which would count a day
// without quests as finished. A null list, the answer for a day outside 1 to 7, is not finished
// either.
bool AllClaimed(const std::vector<EventDailyMission_Quest>* quests) {
  if (!quests || quests->empty()) return false;
  return std::all_of(quests->begin(), quests->end(), [](const auto& q) { return q.Quest_Complete; });
}

}  // namespace

// Callers holding a day from outside must test for null; the loops from 1 to kDays dereference
// directly.
std::vector<EventDailyMission_Quest>* EventDailyMissionData::Day(int day) {
  return day >= 1 && day <= kDays ? &DailyList[day - 1] : nullptr;
}

const std::vector<EventDailyMission_Quest>* EventDailyMissionData::Day(int day) const {
  return day >= 1 && day <= kDays ? &DailyList[day - 1] : nullptr;
}

// A quest in the table whose name is not in this set keeps its stored count, because
// UpdateMissionCount drops the report before it looks at any event.
EventDailyMissionManager::EventDailyMissionManager()
    : _includedMissions{"SellFood",      "Visit_FriendHouse", "Cookware_Level_Up", "Delivery", "Furniture_Gacha",
                        "Resident_Talk", "Catching_Fairy",    "Resident_Gift",     "Break_Furniture",
                        "Watch_AD",      "Remodel",           "Use_Dia",           "Catching_Enemy"} {}

// Reverse of the state reading in GetDailyData: a quest at 3 unclaimed and one at 5 claimed give
// "3/False@5/True". Quest order is the only link to the table text, so it must not change between
// reading and writing.
std::string EventDailyMissionManager::DayStateText(const std::vector<EventDailyMission_Quest>& quests) {
  std::vector<std::string> entries;
  for (const auto& q : quests)
    entries.push_back(engine::text::FormatGeneral(q.Quest_Count) + "/" + event_text::TrueFalse(q.Quest_Complete));
  return engine::text::Join(entries, "@");
}

// ---- listing

void EventDailyMissionManager::Init() {
  _eventDailyMissionList.clear();
  for (const Json_Model_EventDailyMission& model : Managers::Data().Model_EventDailyMissionList) {
    // Asked only here: an event announced later joins the list at the next Init. One that is not
    // announced gets no player row either.
    if (!event_text::IsAnnounced(model.EventCode)) continue;
    const auto row = RowOf(model.Index, model.EventCode);
    EventDailyMissionData event;
    event.Index = model.Index;
    event.EventCode = model.EventCode;
    event.CompleteRewardCode = model.CompleteReward;
    event.CompleteReward = row->CompleteReward;
    const std::string today = TodayNoon();
    // Covers a missing value, an empty text, the "Null" that RowOf writes into a new row, and a
    // text that is no date. Past this block the row holds a date that parsed or today's own text,
    // which the unchecked dereferences below rely on.
    const bool unset = !row->AccessDate || row->AccessDate->empty() || *row->AccessDate == "Null" ||
                       !engine::text::ParseDateTime(*row->AccessDate);
    if (unset) {
      // Written once and saved at once, so later starts count from the same day.
      row->AccessDate = today;
      Managers::Data().Save(StorableDataType::EventDailyMission, false);
    }
    event.AccessDate = *row->AccessDate;
    const auto from = engine::text::ParseDateTime(event.AccessDate);
    const auto to = engine::text::ParseDateTime(today);
    // Both texts carry the same fixed time of day, so the difference is whole days. The first day
    // gives 0 + 1 = 1, two days later gives 2 + 1 = 3, and a clock one day before the access date
    // gives 0.
    event.CurToday = static_cast<int32_t>(std::trunc((*to - *from).TotalDays())) + 1;
    for (int day = 1; day <= EventDailyMissionData::kDays; ++day)
      *event.Day(day) = GetDailyData(ModelDay(model, day), StateDay(*row, day));
    _eventDailyMissionList.push_back(std::move(event));
  }
}

// ---- reports and saving

void EventDailyMissionManager::UpdateMissionCount(std::string_view missionName, int32_t count) {
  if (!_includedMissions.count(missionName)) return;
  const bool dev = Managers::Instance() && Managers::Instance()->IsDevServer;
  // The factor 10.0 makes the product a double, so a large int32 count cannot overflow.
  const double added = dev ? 10.0 * count : count;
  // With count 8, a report of 5 and target 10, the quest stops at 10. Claimed quests take part
  // too; their claim flag is not touched.
  for (EventDailyMissionData& event : _eventDailyMissionList)
    for (auto& day : event.DailyList)
      for (auto& q : day)
        if (q.Quest_Name == missionName) q.Quest_Count = std::min(q.Quest_Count + added, q.Quest_TargetCount);
  // Indices are collected first, so no iterator into the event list is held while each save sends
  // operations to the popup. Every listed event is saved, whether or not one of its quests
  // changed.
  std::vector<int32_t> indices;
  for (const auto& event : _eventDailyMissionList) indices.push_back(event.Index);
  for (int32_t idx : indices) SaveEventDailyMissionData(idx);
}

// The list in memory wins: all seven day texts of the row are overwritten. The row's AccessDate
// and CompleteReward are left as they are.
void EventDailyMissionManager::SaveEventDailyMissionData(int32_t idx) {
  const auto event = std::find_if(_eventDailyMissionList.begin(), _eventDailyMissionList.end(),
                                  [&](const auto& e) { return e.Index == idx; });
  if (event == _eventDailyMissionList.end()) return;
  const auto row = RowOf(idx, event->EventCode);
  for (int day = 1; day <= EventDailyMissionData::kDays; ++day) StateDay(*row, day) = DayStateText(*event->Day(day));
  Managers::Data().Save(StorableDataType::EventDailyMission, false);
  // The open quest popup follows the save.
  UIManager& ui = Managers::UI();
  for (const char* operation : {"UpdateCount", "CheckCompleteReward", "CheckNotice"})
    ui.SendToOpenPopup("EventMission_Halloween25", operation);
}

std::vector<std::shared_ptr<Json_Client_EventDailyMission>> EventDailyMissionManager::GetUpdateDumpData(
    int32_t idx, int daily, int questNum, bool newComplete) const {
  // The round trip through JSON yields separate row objects, so the claim shown in the copy
  // reaches neither the live rows nor a save.
  auto rows = ParseRecordRows<Json_Client_EventDailyMission>(RecordRowsToJson(Managers::Data().Client_EventDailyMissionList));
  const auto event = std::find_if(_eventDailyMissionList.begin(), _eventDailyMissionList.end(),
                                  [&](const auto& e) { return e.Index == idx; });
  if (event == _eventDailyMissionList.end()) return rows;
  const auto* day = event->Day(daily);
  if (!day || questNum < 0 || questNum >= static_cast<int>(day->size())) return rows;
  // Works on a copy of the day, so the event list keeps the old claim. The day's text is built
  // from the counts in memory; the other six days keep the text of the row.
  std::vector<EventDailyMission_Quest> quests = *day;
  quests[static_cast<std::size_t>(questNum)].Quest_Complete = newComplete;
  for (auto& row : rows)
    if (row && row->Index == idx) StateDay(*row, daily) = DayStateText(quests);
  return rows;
}

// ---- questions

const EventDailyMissionData* EventDailyMissionManager::FindEvent(std::string_view eventCode) const {
  for (const auto& event : _eventDailyMissionList)
    if (event.EventCode == eventCode) return &event;
  return nullptr;
}

// Ranges from 0 to 7. Days without quests never count, so an event with five filled days reaches 5
// at most.
int EventDailyMissionManager::GetCompleteAllDailyCount(std::string_view eventCode) const {
  const EventDailyMissionData* event = FindEvent(eventCode);
  if (!event) return 0;
  int days = 0;
  for (int day = 1; day <= EventDailyMissionData::kDays; ++day)
    if (AllClaimed(event->Day(day))) ++days;
  return days;
}

bool EventDailyMissionManager::GetCompleteDaily(std::string_view eventCode, int dailyNum) const {
  const EventDailyMissionData* event = FindEvent(eventCode);
  return event && AllClaimed(event->Day(dailyNum));
}

// Asks all seven days; CurToday plays no part in the answer.
bool EventDailyMissionManager::GetCompleteableAllDaily(std::string_view eventCode) const {
  for (int day = 1; day <= EventDailyMissionData::kDays; ++day)
    if (GetCompleteableDaily(eventCode, day)) return true;
  return false;
}

// True as soon as one unclaimed quest has reached its target. Progress comes from
// GetQuestProgress, not from Quest_Count directly, so that a kClearMission quest is judged by the
// day's claims.
bool EventDailyMissionManager::GetCompleteableDaily(std::string_view eventCode, int dailyNum) const {
  const EventDailyMissionData* event = FindEvent(eventCode);
  const auto* day = event ? event->Day(dailyNum) : nullptr;
  if (!day) return false;
  for (const auto& q : *day)
    if (!q.Quest_Complete && GetQuestProgress(eventCode, dailyNum, q) >= q.Quest_TargetCount) return true;
  return false;
}

// A further worked-out quest needs an entry here and a larger array size in the declaration.
const std::array<EventDailyMissionManager::ProgressOverride, 1> EventDailyMissionManager::_progressOverrides = {{
    {kClearMission, &EventDailyMissionManager::GetClearMissionProgress},
}};

double EventDailyMissionManager::GetQuestProgress(std::string_view eventCode, int dailyNum,
                                                  const EventDailyMission_Quest& q) const {
  for (const ProgressOverride& o : _progressOverrides)
    if (q.Quest_Name == o.questName) return (this->*o.progress)(eventCode, dailyNum, q);
  return q.Quest_Count;
}

// Leaves its own kind out of the count, so claiming it does not raise its progress. With four
// other quests, three of them claimed, it answers 3; a target of 4 is met with the fourth claim.
// Without the event or any quests that day, the stored count is the answer.
double EventDailyMissionManager::GetClearMissionProgress(std::string_view eventCode, int dailyNum,
                                                         const EventDailyMission_Quest& q) const {
  const EventDailyMissionData* event = FindEvent(eventCode);
  const auto* day = event ? event->Day(dailyNum) : nullptr;
  if (!day || day->empty()) return q.Quest_Count;
  return static_cast<double>(std::count_if(day->begin(), day->end(), [](const auto& other) {
    return other.Quest_Name != kClearMission && other.Quest_Complete;
  }));
}

// Never returns null, so callers dereference freely. A new row joins the live list but is not
// saved here; its "Null" date makes Init set the date and save.
std::shared_ptr<Json_Client_EventDailyMission> EventDailyMissionManager::RowOf(int32_t idx, std::string_view code) {
  if (auto row = DataFinder::Event().FindClientEventDailyMissionBy(idx)) return row;
  auto row = std::make_shared<Json_Client_EventDailyMission>();
  row->Index = idx;
  row->EventCode = std::string(code);
  row->AccessDate = "Null";
  Managers::Data().Client_EventDailyMissionList.push_back(row);
  return row;
}
