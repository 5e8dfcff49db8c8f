/*
 * Builds the attendance events from the data manager's model rows and keeps their claim flags and
 * attended state in step with the client's stored rows. Init has to run first, since the other
 * methods look events up in the list it fills. Changes are made both to the event in memory and to
 * its row, and then saved. GetUpdateDumpData instead prepares a changed copy of the rows and
 * leaves the live ones alone.
 */
#include "events/AttendEventManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Split.h"
#include "events/EventText.h"
#include "state/records/Json_Client_EventAttend.h"
#include "state/records/Json_Client_Player.h"

namespace {

// A flag that cannot be read as true or false counts as unclaimed.
bool Claimed(const AttendEventRewardData& reward) { return event_text::ParseTruth(reward.RewardOwned).value_or(false); }

std::string OwnedText(const AttendEventData& event) {
  std::vector<std::string> flags;
  for (const auto& reward : event.AttendEventRewardList) flags.push_back(event_text::TrueFalse(Claimed(*reward)));
  return engine::text::Join(flags, "/");
}

}  // namespace

// Clearing first lets a second call rebuild the list instead of doubling it. Events not announced
// are passed over before RowOf, so no client row is made for them.
void AttendEventManager::Init() {
  _attendEventList.clear();
  for (const Json_Model_EventAttend& model : Managers::Data().Model_EventAttendList) {
    if (!event_text::IsAnnounced(model.EventCode)) {
      engine::Debug::Log("[AttendEvent] Null AttendEvent Code : " + model.EventCode);
      continue;
    }
    // May add a fresh row to the client list; it is not saved here.
    const auto row = RowOf(model.Index);
    AttendEventData event;
    event.AttendEventIndex = model.Index;
    event.AttendEventCode = model.EventCode;
    event.IsAttend = row->IsAttend;
    const std::vector<std::string> owned = engine::text::Split(row->Owned, '/');
    // Rewards are parted by '@' and their fields by '/': "a/b/c@d/e/f" gives two rewards, numbered
    // 1 and 2.
    const std::vector<std::string> entries = engine::text::Split(model.Reward, '@');
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::vector<std::string> f = engine::text::Split(entries[i], '/');
      if (f.size() != 3) continue;
      auto reward = std::make_shared<AttendEventRewardData>();
      reward->RewardNum = static_cast<int32_t>(i + 1);
      reward->RewardType = f[0];
      reward->RewardId = f[1];
      reward->RewardValue = f[2];
      // Missing or empty flags become "False": Owned "True" against three entries reads as True,
      // False, False.
      reward->RewardOwned = i < owned.size() && !owned[i].empty() ? owned[i] : "False";
      event.AttendEventRewardList.push_back(std::move(reward));
    }
    _attendEventList.push_back(std::move(event));
  }
}

// Counts from 1, so that 0 is free to mean an unknown event or one with everything claimed. Flags
// True, True, False give 3.
int AttendEventManager::GetRewardableNum(std::string_view eventCode) const {
  const AttendEventData* event = FindEvent(eventCode);
  if (!event) return 0;
  for (std::size_t i = 0; i < event->AttendEventRewardList.size(); ++i)
    if (!Claimed(*event->AttendEventRewardList[i])) return static_cast<int>(i + 1);
  return 0;
}

// Without a code, one unattended event is enough. An unknown code gives no notice.
bool AttendEventManager::CheckNotice(std::optional<std::string_view> eventCode) const {
  if (eventCode) {
    const AttendEventData* event = FindEvent(*eventCode);
    return event && !event->IsAttend;
  }
  return std::any_of(_attendEventList.begin(), _attendEventList.end(), [](const auto& e) { return !e.IsAttend; });
}

// Works the attended state out anew from the flags: an event with a reward left to claim goes back
// to unattended, which brings its notice back, and one fully claimed stays attended.
void AttendEventManager::Update_DailyAttend() {
  bool visited = false;
  for (const auto& row : Managers::Data().Client_EventAttendList) {
    if (!row) continue;
    for (AttendEventData& event : _attendEventList) {
      if (event.AttendEventIndex != row->Index) continue;
      // A flag text shorter than the list leaves days unclaimed too.
      const bool open = row->Owned.find("False") != std::string::npos || row->Owned.find("false") != std::string::npos ||
                        std::any_of(event.AttendEventRewardList.begin(), event.AttendEventRewardList.end(),
                                    [](const auto& r) { return !Claimed(*r); });
      event.IsAttend = !open;
      row->IsAttend = !open;
      visited = true;
      break;
    }
  }
  // One save after the loop covers all rows; none is made when no row matched an event.
  if (visited) Managers::Data().Save(StorableDataType::EventAttend, false);
}

void AttendEventManager::SaveEventData(std::string_view eventCode) {
  if (const AttendEventData* event = FindEvent(eventCode)) ProcessSaving(event->AttendEventIndex);
}

// The row's flags are written from the rewards in memory, so a claim must be marked on its reward
// before this call. Event and row are both changed before the popup is told to check its notice,
// so the check sees the new state.
void AttendEventManager::ProcessSaving(int32_t idx) {
  for (AttendEventData& event : _attendEventList) {
    if (event.AttendEventIndex != idx) continue;
    event.IsAttend = true;
    const auto row = RowOf(idx);
    row->Owned = OwnedText(event);
    row->IsAttend = event.IsAttend;
    Managers::Data().Save(StorableDataType::EventAttend, false);
    Managers::UI().SendToOpenPopup("RemodelingEvent", "CheckNotice");
    return;
  }
}

std::vector<std::shared_ptr<Json_Client_EventAttend>> AttendEventManager::GetUpdateDumpData(std::string_view eventCode,
                                                                                           int dailyNum) const {
  // The list holds shared pointers, so copying it would still share the rows. Going through JSON
  // makes separate ones that can be changed freely.
  auto rows = ParseRecordRows<Json_Client_EventAttend>(RecordRowsToJson(Managers::Data().Client_EventAttendList));
  const AttendEventData* event = FindEvent(eventCode);
  if (!event) return rows;
  std::vector<std::string> flags;
  // Adds the given day to those already claimed: True, False, False with dailyNum 2 gives True,
  // True, False.
  for (const auto& reward : event->AttendEventRewardList)
    flags.push_back(reward->RewardNum == dailyNum ? "True" : event_text::TrueFalse(Claimed(*reward)));
  bool found = false;
  for (auto& row : rows)
    if (row && row->Index == event->AttendEventIndex) {
      row->Owned = engine::text::Join(flags, "/");
      found = true;
    }
  // A row added here takes the event's attended state, while one found above keeps its own.
  if (!found) {
    auto row = std::make_shared<Json_Client_EventAttend>();
    row->Index = event->AttendEventIndex;
    row->Owned = engine::text::Join(flags, "/");
    row->IsAttend = event->IsAttend;
    rows.push_back(row);
  }
  return rows;
}

// False as well when Init listed no such event or there is no player data. A player exactly at the
// required level qualifies.
bool AttendEventManager::ShouldOpenFullmoonAttend() const {
  const AttendEventData* event = FindEvent(kFullmoonCode);
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return event && player && !player->EventAttend_Fullmoon25 && !event->IsAttend && player->Level >= kFullmoonLevel;
}

// The pointer goes into the vector, so it must not be kept across Init, which refills it.
AttendEventData* AttendEventManager::FindEvent(std::string_view eventCode) {
  for (AttendEventData& event : _attendEventList)
    if (event.AttendEventCode == eventCode) return &event;
  return nullptr;
}

const AttendEventData* AttendEventManager::FindEvent(std::string_view eventCode) const {
  for (const AttendEventData& event : _attendEventList)
    if (event.AttendEventCode == eventCode) return &event;
  return nullptr;
}

// Finds the client row or adds an empty one to the list, so callers need no null check. Saving is
// left to them.
std::shared_ptr<Json_Client_EventAttend> AttendEventManager::RowOf(int32_t idx) {
  if (auto row = DataFinder::Event().FindClientAttendEventBy(idx)) return row;
  auto row = std::make_shared<Json_Client_EventAttend>();
  row->Index = idx;
  Managers::Data().Client_EventAttendList.push_back(row);
  return row;
}
