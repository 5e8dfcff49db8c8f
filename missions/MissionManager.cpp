/*
 * Passes each mission report on to the systems that count progress and keeps the daily and weekly
 * mission rows up to date. ReceiveReport and ReceiveReportAccumulation call the receivers one
 * after another on the caller's stack. The daily side works directly on the shared rows of
 * Client_DailyMissionList: Load sorts them into the two lists, DrawDailyMission and
 * ResetWeeklyMission rewrite their states, and UpdateRegularMissionCount feeds them counts. A
 * row's Index decides whether it is daily or weekly, and its State decides whether it is in play.
 */
#include "missions/MissionManager.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/log/Debug.h"
#include "events/EventDailyMissionManager.h"
#include "events/PassManager.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionState.h"
#include "missions/TutorialManager.h"
#include "missions/guide/UI_GuideMission.h"
#include "core/UIManager.h"
#include "remodeling/RemodelingManager.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Achievement.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_DailyMission.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Resident.h"

namespace {

constexpr int32_t kFirstWeeklyIndex = 200;

constexpr std::array<std::string_view, 7> kStationNames = {
    "Cookware_BrickOven", "Cookware_FishGrill", "Cookware_Kalguksu", "Cookware_Millstone",
    "Cookware_Mortar",    "Cookware_Griddle",   "Cookware_Cauldron"};

// Records store the state as a plain number, so the scoped enum needs this conversion before it
// can be compared or assigned.
int32_t State(MissionState state) { return static_cast<int32_t>(state); }

// A report's count as the receivers take it, held within their int range.
int32_t ClampedCount(int64_t count) {
  // Clamping comes before the narrowing cast, so a count of 3,000,000,000 arrives as 2,147,483,647
  // instead of wrapping to a negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t ResidentsInTown() {
  const auto& residents = Managers::Data().Client_ResidentList;
  return static_cast<int32_t>(std::count_if(residents.begin(), residents.end(), [](const auto& r) {
    return r && r->Status == static_cast<int32_t>(ResidentStatus::InResidence);
  }));
}

}  // namespace

// ---- Reports

void MissionManager::ReceiveReport(std::string_view missionName, int64_t count, bool ignoreTuto) {
  // A report stopped here is not kept for later: no receiver sees it and neither event is raised.
  if (Managers::Tutorial().IsTutorial && !ignoreTuto) return;
  const int32_t value = ClampedCount(count);
  UpdateRegularMissionCount(missionName, value);
  Managers::Pass().UpdateMissionCount(missionName, value);
  Managers::LevelUpMission().UpdateMissionCount(missionName, value);
  // Only the achievement found under this key grows, and the achievement record is saved only when
  // there is one.
  if (auto achievement = DataFinder::Library().FindClientAchievementBy(missionName)) {
    achievement->CurrentCount += value;
    Managers::Data().Save(StorableDataType::Achievement, false);
  }
  // The handler check avoids building a std::string on every report that nobody listens to.
  if (eMissionProgressReported.HasHandlers()) eMissionProgressReported.Invoke(std::string(missionName), value);
  if (eMissionReported.HasHandlers()) eMissionReported.Invoke();
  // The guide widget may not exist at the moment; its step is then skipped and the later receivers
  // still get the report.
  if (UI_GuideMission* guide = Managers::UI().GuideMission.Get()) guide->UpdateMissionCount(missionName, value);
  Managers::Game().GainTokenEvent(missionName, value);
  // The last argument is where ReceiveReportAccumulation passes isDirectAssignment; a plain report
  // always passes false.
  Managers::Remodeling().UpdateEventMission(missionName, value, false);
  Managers::EventDailyMission().UpdateMissionCount(missionName, value);
}

// Unlike ReceiveReport, this has no tutorial check and does not reach the daily and weekly rows,
// the pass or the token events. The level-up missions, the guide and the remodel event receive
// isDirectAssignment; the achievements and the event daily missions get the value alone.
void MissionManager::ReceiveReportAccumulation(std::string_view missionName, int32_t value, bool isDirectAssignment) {
  Managers::LevelUpMission().UpdateAccumulationMissionCount(missionName, value, isDirectAssignment);
  if (UI_GuideMission* guide = Managers::UI().GuideMission.Get())
    guide->UpdateAccumulationMissionCount(missionName, value, isDirectAssignment);
  DataFinder::Library().UpdateAccumulationCount(missionName, value);
  Managers::Remodeling().UpdateEventMission(missionName, value, isDirectAssignment);
  Managers::EventDailyMission().UpdateMissionCount(missionName, value);
}

// For keys backed by player state, current and addVal are ignored and the value is read afresh, so
// repeated calls cannot count the same gain twice.
int32_t MissionManager::GetMissionCurrentValue(std::string_view missionName, int32_t current, int32_t addVal) const {
  if (missionName == "Owned_Furniture") return DataFinder::Furniture().CountOwnedFurniture();
  if (missionName == "Resident_Live") return ResidentsInTown();
  if (missionName == "Friend_Level") return DataFinder::Resident().GetResidentHighestLevel();
  if (missionName == "Play_Level") return PlayerLevelOr(0);
  if (missionName == "Expansion") {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    // The stored count is reported less one: a MainExpansionCount of 3 gives 2. Without a player
    // record the result is 0.
    return player ? player->MainExpansionCount - 1 : 0;
  }
  if (missionName == "Owned_Custom") return DataFinder::Customize().CountOwnedCostume();
  // The 6 is the length of "_Level". With the size fixed, prefix and suffix must meet exactly:
  // "Cookware_Griddle_Level" has 16 + 6 = 22 characters and matches, while a key with anything
  // between the two parts does not.
  for (std::string_view station : kStationNames)
    if (missionName.size() == station.size() + 6 && missionName.starts_with(station) && missionName.ends_with("_Level"))
      return GetCookwareLevel(station);
  // A key without a state of its own simply adds up: current 4 and addVal 2 give 6.
  return current + addVal;
}

int32_t MissionManager::GetCookwareLevel(std::string_view cookwareName) {
  const auto record = DataFinder::Cookware().FindClientCookwareBy(cookwareName);
  return record ? record->CookwareLv : 0;
}

// ---- Daily and weekly missions

void MissionManager::ListMissions() {
  // Both lists are emptied first because Load may call this twice; otherwise the weekly rows would
  // be listed double.
  DailyMissionList.clear();
  WeeklyMissionList.clear();
  for (const auto& row : Managers::Data().Client_DailyMissionList) {
    if (!row) continue;
    if (row->Index >= kFirstWeeklyIndex) {
      // Only Inactive and Running rows end up Running. A weekly row that is Complatable or
      // Complete keeps its state, so listing does not undo a finished mission.
      if (row->State == State(MissionState::Inactive) || row->State == State(MissionState::Running))
        row->State = State(MissionState::Running);
      WeeklyMissionList.push_back(row);
    } else if (row->State != State(MissionState::Inactive)) {
      DailyMissionList.push_back(row);
    }
  }
}

void MissionManager::Load() {
  ListMissions();
  // Only the daily list decides about a draw. Complete rows are listed too, so a player who has
  // finished all of today's missions does not get a new draw here.
  if (!DailyMissionList.empty()) return;
  engine::Debug::Log("[Mission] Not Mission New Draw");
  DrawDailyMission();
  // The first listing ran before the draw and found no daily rows, so the lists are built again.
  // If the draw took nothing, the daily list stays empty and no further draw follows.
  ListMissions();
}

void MissionManager::DrawDailyMission() {
  DataManager& data = Managers::Data();
  const MissionDataHandler& tables = DataFinder::Mission();
  const int32_t level = PlayerLevelOr(0);
  bool mainTaken = false;
  bool subTaken = false;
  // The reset covers every daily row before any is chosen. A row from an earlier draw that is not
  // taken this time would otherwise stay active with its old count.
  for (const auto& row : data.Client_DailyMissionList) {
    if (!row || row->Index >= kFirstWeeklyIndex) continue;
    row->CurrentCount = 0;
    row->State = State(MissionState::Inactive);
  }
  for (const auto& row : data.Client_DailyMissionList) {
    if (!row || row->Index >= kFirstWeeklyIndex) continue;
    const Json_Model_DailyMission model = tables.FindModelDailyMissionIdxBy(row->Index);
    bool take = false;
    // The chained assignment takes the row and closes its category at once. With two "Main" rows,
    // the first in record order runs and the second stays Inactive. "Daily" rows have no such
    // limit: at level 5, each one with Level 5 or lower is taken.
    if (model.Category == "Main" && !mainTaken) take = mainTaken = true;
    else if (model.Category == "Sub" && !subTaken) take = subTaken = true;
    else if (model.Category == "Daily") take = model.Level <= level;
    if (take) row->State = State(MissionState::Running);
  }
  data.Save(StorableDataType::DailyMission, false);
}

// The existing WeeklyMissionList stays valid afterwards, since membership depends on Index alone
// and the list shares the rows changed here.
void MissionManager::ResetWeeklyMission() {
  for (const auto& mission : Managers::Data().Client_DailyMissionList) {
    if (!mission || mission->Index < kFirstWeeklyIndex) continue;
    mission->CurrentCount = 0;
    mission->State = State(MissionState::Running);
  }
  Managers::Data().Save(StorableDataType::DailyMission, false);
}

void MissionManager::UpdateRegularMissionCount(std::string_view missionName, int32_t successCount) {
  const MissionDataHandler& tables = DataFinder::Mission();
  // A copy: a count's handlers may reload the record list.
  const RecordList<Json_Client_DailyMission> rows = Managers::Data().Client_DailyMissionList;
  for (const auto& row : rows) {
    if (!row) continue;
    const Json_Model_DailyMission model = tables.FindModelDailyMissionIdxBy(row->Index);
    // Several rows may count the same key and each gets the report. A model without a CodeName is
    // passed over, so an empty key cannot match it.
    if (!model.CodeName.empty() && model.CodeName == missionName) row->ChangeCount(successCount);
  }
  Managers::Data().Save(StorableDataType::DailyMission, false);
}

// Only the subscribers go; both mission lists keep their rows.
void MissionManager::Clear() {
  eMissionProgressReported.Clear();
  eMissionReported.Clear();
  eComplatable.Clear();
  eComplete.Clear();
}

// ---- Daily-mission state checks

namespace {

// Reads the record rows rather than the two lists, so the answer covers daily and weekly missions
// together and does not depend on Load having run.
bool AnyMissionIn(std::initializer_list<MissionState> states) {
  for (const auto& mission : Managers::Data().Client_DailyMissionList) {
    if (!mission) continue;
    for (MissionState state : states)
      if (mission->State == static_cast<int32_t>(state)) return true;
  }
  return false;
}

}  // namespace

bool MissionManager::ExistMission() const {
  return AnyMissionIn({MissionState::Running, MissionState::Complatable});
}

bool MissionManager::ExistComplatable() const { return AnyMissionIn({MissionState::Complatable}); }
