/*
 * Tracks the missions for the player's next level in CurrentMissionList and those across the
 * levels in TotalMissionList, both built by joining static rows with the saved records. Names,
 * targets, counts and flags are "/" texts matched by position, which a mission keeps as Slot. A
 * count change is written to the record's text and saved, and Init then rebuilds the lists from
 * it, so a change that was not written is lost there. MessageStep is not in the records, so Init
 * carries it across itself. UpdateGUI and the toast queue show the result.
 */
#include "missions/LevelUpMissionManager.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MissionDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "missions/levelup/ExpController.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_LevelUpMission.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr std::string_view kDeploy = "Deploy_Furniture";

// The entries of a "/" text; the empty entry after a closing "/" is not one.
std::vector<std::string> Entries(std::string_view text) {
  // "10/5/" splits into "10", "5" and an empty entry, and only that last one is dropped. An empty
  // entry in the middle stays, so later entries keep their positions.
  std::vector<std::string> parts = engine::text::Split(text, '/');
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

std::optional<int32_t> ParseCount(const std::vector<std::string>& entries, std::size_t slot) {
  if (slot >= entries.size()) return std::nullopt;
  return engine::text::ParseInt32(entries[slot]);
}

std::optional<bool> ParseFlag(const std::vector<std::string>& entries, std::size_t slot) {
  if (slot >= entries.size()) return std::nullopt;
  if (engine::text::EqualsIgnoreCaseAscii(entries[slot], "true")) return true;
  if (engine::text::EqualsIgnoreCaseAscii(entries[slot], "false")) return false;
  return std::nullopt;
}

// The missions of a static row with the record's counts and flags. Strict: a mission with an
// entry that does not parse is left out with its warning. Otherwise a missing or unreadable entry
// reads 0 or false.
std::vector<LevelUpMissionData> BuildMissions(const Json_Model_LevelUpMission& row,
                                              const Json_Client_LevelUpMission* record, bool strict) {
  const std::vector<std::string> names = Entries(row.MissionName);
  const std::vector<std::string> targets = Entries(row.SuccessCount);
  const std::vector<std::string> counts = record ? Entries(record->CurrentCount) : std::vector<std::string>{};
  const std::vector<std::string> flags = record ? Entries(record->Complete) : std::vector<std::string>{};
  std::vector<LevelUpMissionData> missions;
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    const auto count = ParseCount(counts, slot);
    const auto target = ParseCount(targets, slot);
    const auto flag = ParseFlag(flags, slot);
    // With names "A/B/", counts "3/" and flags "False/", B has no count or flag: strict leaves it
    // out, otherwise it starts at 0 and false. Without a record, strict drops the whole row.
    if (strict && (!count || !target || !flag)) {
      engine::Debug::LogWarning(fmt::format("warning data (mission index : {0})", record ? record->Index : row.Index));
      continue;
    }
    LevelUpMissionData mission;
    mission.TargetLv = row.TargetLv;
    mission.MissionName = names[slot];
    mission.CurrentCount = count.value_or(0);
    mission.PrevCount = mission.CurrentCount;
    mission.SuccessCount = target.value_or(0);
    mission.Complete = flag.value_or(false);
    // The position in the texts, not in the returned list, which is shorter when strict mode
    // skipped a mission. Writing back goes by it.
    mission.Slot = static_cast<int32_t>(slot);
    missions.push_back(std::move(mission));
  }
  return missions;
}

int32_t MainExpansionCount() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->MainExpansionCount : 1;
}

// The level's record row; one is added (the static row's Index) when the record has none.
std::shared_ptr<Json_Client_LevelUpMission> RecordRow(int32_t targetLv) {
  const MissionDataHandler& tables = DataFinder::Mission();
  if (auto record = tables.FindClientLevelUpMissionBy(targetLv)) return record;
  const Json_Model_LevelUpMission row = tables.FindModelLevelUpMissionBy(targetLv);
  // The lookup returns a row by value, so a different level is the sign that the table has none;
  // the writers then do nothing.
  if (row.TargetLv != targetLv) return nullptr;
  auto record = std::make_shared<Json_Client_LevelUpMission>();
  record->Index = row.Index;
  Managers::Data().Client_LevelUpMissionList.push_back(record);
  return record;
}

// The entries of text padded to the row's number of names, with the missions' entries written.
template <class Entry>
std::string Rewritten(std::string_view text, int32_t targetLv, const std::vector<LevelUpMissionData>& list,
                      const std::string& missing, Entry entry) {
  const Json_Model_LevelUpMission row = DataFinder::Mission().FindModelLevelUpMissionBy(targetLv);
  std::vector<std::string> parts = Entries(text);
  // Pads but never shortens. With text "2/", three names and "0" as the filler, the entries become
  // 2, 0, 0; a mission in slot 2 with count 5 then gives "2/0/5/".
  parts.resize(std::max(parts.size(), Entries(row.MissionName).size()), missing);
  for (const LevelUpMissionData& mission : list) {
    if (mission.TargetLv != targetLv || mission.Slot < 0) continue;
    const auto slot = static_cast<std::size_t>(mission.Slot);
    if (slot >= parts.size()) parts.resize(slot + 1, missing);
    parts[slot] = entry(mission);
  }
  std::string out;
  for (const std::string& part : parts) out += part + "/";
  return out;
}

bool InLevelUpScene() {
  switch (Managers::Scene().CurrentSceneType) {
    case SceneType::Main:
    case SceneType::PlayerHouse:
    case SceneType::Travel: return true;
    default: return false;
  }
}

}  // namespace

// ---- Lists

void LevelUpMissionManager::Init() {
  IsMaxLevel = false;
  // Taken before the list is rebuilt and put back by list position, so a reload does not repeat
  // toast steps already passed. Positions without an earlier step start at 1.
  std::vector<int32_t> steps;
  for (const LevelUpMissionData& mission : CurrentMissionList) steps.push_back(mission.MessageStep);

  const int32_t next = PlayerLevelOr(0) + 1;
  const MissionDataHandler& tables = DataFinder::Mission();
  const Json_Model_LevelUpMission row = tables.FindModelLevelUpMissionBy(next);
  // Past the last row there is no next level: the current list empties, and TotalMissionList is
  // left as it was.
  if (row.TargetLv != next) {
    engine::Debug::Log("!!! Max Level");
    IsMaxLevel = true;
    CurrentMissionList.clear();
    return;
  }
  const auto record = tables.FindClientLevelUpMissionBy(next);
  CurrentMissionList = BuildMissions(row, record.get(), false);
  for (std::size_t i = 0; i < CurrentMissionList.size(); ++i)
    CurrentMissionList[i].MessageStep = i < steps.size() ? steps[i] : 1;
  InitTotalMission();
}

// Finds records by row index and builds strictly, so a level without a record adds nothing here,
// while Init still lists its missions at 0 when it is the next level.
void LevelUpMissionManager::InitTotalMission() {
  TotalMissionList.clear();
  const MissionDataHandler& tables = DataFinder::Mission();
  for (const Json_Model_LevelUpMission& row : Managers::Data().Model_LevelUpMissionList) {
    const auto record = tables.FindClientLevelUpMissionByIdx(row.Index);
    for (LevelUpMissionData& mission : BuildMissions(row, record.get(), true)) {
      mission.MessageStep = 0;
      TotalMissionList.push_back(std::move(mission));
    }
  }
}

// Changes only the record in memory, adding it first if needed; the caller has to follow with
// Save.
void LevelUpMissionManager::WriteCounts(int32_t targetLv, const std::vector<LevelUpMissionData>& list) {
  const auto record = RecordRow(targetLv);
  if (!record) return;
  record->CurrentCount = Rewritten(record->CurrentCount, targetLv, list, "0",
                                   [](const LevelUpMissionData& m) { return engine::text::FormatInt(m.CurrentCount); });
}

void LevelUpMissionManager::WriteFlags(int32_t targetLv, const std::vector<LevelUpMissionData>& list) {
  const auto record = RecordRow(targetLv);
  if (!record) return;
  record->Complete = Rewritten(record->Complete, targetLv, list, "False", [](const LevelUpMissionData& m) {
    return std::string(m.Complete ? "True" : "False");
  });
}

// ---- Counting

void LevelUpMissionManager::UpdateMissionCount(std::string_view missionName, int32_t value) {
  auto it = std::find_if(CurrentMissionList.begin(), CurrentMissionList.end(),
                         [&](const LevelUpMissionData& m) { return m.MissionName == missionName; });
  if (it == CurrentMissionList.end()) return;
  it->PrevCount = it->CurrentCount;
  // Held between 0 and the target: 8 + 5 with a target of 10 gives 10. The inner max keeps the
  // upper bound from falling below 0, which std::clamp does not allow.
  it->CurrentCount = std::clamp(it->CurrentCount + value, 0, std::max(it->SuccessCount, 0));
  // Copied because Init replaces the list, which invalidates the iterator, and sets PrevCount
  // equal to CurrentCount, so the toast would see no gain.
  const LevelUpMissionData changed = *it;
  WriteCounts(PlayerLevelOr(0) + 1, CurrentMissionList);
  Managers::Data().Save(StorableDataType::LevelUpMission, false);
  Init();
  UpdateGUI();
  AddLevelUpMissionMessage(changed);
}

// Adds to the missions of this name at every listed level, or sets them when isDirectAssignment is
// true. Adding 3 to counts of 4 with targets 5 and 20 gives 5 and 7.
void LevelUpMissionManager::UpdateAccumulationMissionCount(std::string_view missionName, int32_t value,
                                                           bool isDirectAssignment) {
  if (missionName == kDeploy) Managers::Data().Check_DecoPoint();
  // These pointers reach into TotalMissionList, so nothing may rebuild it until the loop ends;
  // Init therefore comes after.
  std::vector<LevelUpMissionData*> named;
  for (LevelUpMissionData& mission : TotalMissionList)
    if (mission.MissionName == missionName) named.push_back(&mission);
  if (named.empty()) return;
  std::stable_sort(named.begin(), named.end(),
                   [](const LevelUpMissionData* a, const LevelUpMissionData* b) { return a->TargetLv < b->TargetLv; });

  bool toasted = false;
  for (LevelUpMissionData* mission : named) {
    mission->PrevCount = mission->CurrentCount;
    const int32_t count = isDirectAssignment ? value : mission->CurrentCount + value;
    mission->CurrentCount = std::clamp(count, 0, std::max(mission->SuccessCount, 0));
    WriteCounts(mission->TargetLv, TotalMissionList);
    // Later levels are still counted and written, but a call makes at most one toast attempt,
    // starting from the lowest level.
    if (toasted) continue;
    for (LevelUpMissionData& current : CurrentMissionList) {
      if (current.MissionName != missionName || current.Complete || current.SuccessCount != mission->SuccessCount)
        continue;
      current.PrevCount = mission->PrevCount;
      current.CurrentCount = mission->CurrentCount;
      current.SuccessCount = mission->SuccessCount;
      AddLevelUpMissionMessage(current);
      toasted = true;
      break;
    }
  }
  Managers::Data().Save(StorableDataType::LevelUpMission, false);
  UpdateExpansionMissionCount();
  Init();
  UpdateGUI();
}

void LevelUpMissionManager::UpdateExpansionMissionCount() {
  // Set outright and not held to the target: a MainExpansionCount of 4 gives 3 even where the
  // target is 2. When no count differs, nothing is saved or rebuilt.
  const int32_t expansions = MainExpansionCount() - 1;
  bool changed = false;
  for (LevelUpMissionData& mission : TotalMissionList) {
    if (mission.MissionName != "Expansion" || mission.CurrentCount == expansions) continue;
    mission.CurrentCount = expansions;
    engine::Debug::Log(fmt::format("!!! Expansion Change Count {0}", expansions));
    WriteCounts(mission.TargetLv, TotalMissionList);
    changed = true;
  }
  if (!changed) return;
  Managers::Data().Save(StorableDataType::LevelUpMission, false);
  Init();
  UpdateGUI();
}

// Sets the flag whatever the count is, so the caller has to check that first. No Init follows, so
// the entry in TotalMissionList keeps its old flag until the next one.
void LevelUpMissionManager::CompleteMission(std::string_view missionName) {
  auto it = std::find_if(CurrentMissionList.begin(), CurrentMissionList.end(),
                         [&](const LevelUpMissionData& m) { return m.MissionName == missionName; });
  if (it == CurrentMissionList.end()) return;
  it->Complete = true;
  WriteFlags(PlayerLevelOr(0) + 1, CurrentMissionList);
  Managers::Data().Save(StorableDataType::LevelUpMission, false);
  UpdateGUI();
}

// ---- Checks

namespace {

int32_t Measure(const LevelUpMissionData& mission) {
  return mission.MissionName == kDeploy ? Managers::Data().DecoPoint : mission.CurrentCount;
}

}  // namespace

float LevelUpMissionManager::GetCompleteableFill() const {
  // Keeps the division below from running on zero missions. Two of three at their target give
  // about 0.67, whether or not they are flagged complete.
  if (CurrentMissionList.empty()) return 0.0f;
  const auto reached = std::count_if(CurrentMissionList.begin(), CurrentMissionList.end(),
                                     [](const auto& mission) { return Measure(mission) >= mission.SuccessCount; });
  return static_cast<float>(reached) / static_cast<float>(CurrentMissionList.size());
}

// Reaching the target does not set Complete by itself; a mission counts here from then until
// CompleteMission flags it.
bool LevelUpMissionManager::CheckMissionCompletable() const {
  return std::any_of(CurrentMissionList.begin(), CurrentMissionList.end(), [](const auto& mission) {
    return mission.CurrentCount >= mission.SuccessCount && !mission.Complete;
  });
}

bool LevelUpMissionManager::CheckLevelUpable() const {
  // all_of is true for an empty list, so without this test the top level would look ready for
  // another level.
  return !CurrentMissionList.empty() &&
         std::all_of(CurrentMissionList.begin(), CurrentMissionList.end(),
                     [](const auto& mission) { return mission.Complete; });
}

std::vector<int32_t> LevelUpMissionManager::GetMissionMessageStep() const {
  std::vector<int32_t> steps;
  for (const LevelUpMissionData& mission : CurrentMissionList) steps.push_back(mission.MessageStep);
  return steps;
}

void LevelUpMissionManager::UpdateGUI() {
  if (!InLevelUpScene()) return;
  if (ExpController* display = Managers::Game().EXPController.Get()) display->CheckCompleteable();
  if (engine::GameObject* profile = Managers::UI().Profile.gameObject()) {
    // The receivers are named by text here and below, so renaming one of those methods needs the
    // same change here; the compiler will not notice.
    profile->SendMessage("CheckProgressMission");
    profile->SendMessage("CheckNotice");
  }
  if (engine::GameObject* page = Profile_LevelUp.gameObject()) {
    page->SendMessage("UpdateMissionProgress");
    page->SendMessage("CheckLevelupable");
  }
}

// ---- Toasts

void LevelUpMissionManager::AddLevelUpMissionMessage(const LevelUpMissionData& data) {
  if (data.CurrentCount <= data.PrevCount) return;
  const float share = data.SuccessCount > 0
                          ? static_cast<float>(data.CurrentCount) / static_cast<float>(data.SuccessCount)
                          : 1.0f;
  // The next-level mission whose step moves on.
  auto step = std::find_if(CurrentMissionList.begin(), CurrentMissionList.end(), [&](const LevelUpMissionData& m) {
    return m.TargetLv == data.TargetLv && m.Slot == data.Slot && m.MissionName == data.MissionName;
  });
  // The data may be a copy from before Init, so the step comes from the list whenever the mission
  // is still there.
  const int32_t messageStep = step != CurrentMissionList.end() ? step->MessageStep : data.MessageStep;
  // With a target of 10, toasts wait for 5, then 7, then 9; the last step stays, so 9 and 10 can
  // both show. One gain moves at most one step: 0 to 10 goes from step 1 to 2.
  switch (messageStep) {
    case 1:
      if (share < 0.5f) return;
      if (step != CurrentMissionList.end()) step->MessageStep = 2;
      break;
    case 2:
      if (share < 0.7f) return;
      if (step != CurrentMissionList.end()) step->MessageStep = 3;
      break;
    case 3:
      if (share < 0.9f) return;
      break;
    default: break;
  }
  UI_LevelUpMissionMessage* widget = LevelUpMissionMessage.Get();
  if (!widget) return;
  // The leading :: picks the message type, since inside the class the plain name is the widget
  // handle.
  const ::LevelUpMissionMessage message{data.MissionName, data.PrevCount, data.CurrentCount, data.SuccessCount};
  if (widget->IsShowing() && widget->ShownContent() == message.content) {
    widget->CheckSameMission(message);
    return;
  }
  LevelUpMissionMessageQueue.push_back(message);
  CheckQueue();
}

// Handles one entry per call. An idle widget shows it; a busy one may accept it through
// CheckSameMission, and otherwise it goes to the back, so a queue of A, B becomes B, A.
void LevelUpMissionManager::CheckQueue() {
  UI_LevelUpMissionMessage* widget = LevelUpMissionMessage.Get();
  if (!widget || LevelUpMissionMessageQueue.empty()) return;
  ::LevelUpMissionMessage first = LevelUpMissionMessageQueue.front();
  LevelUpMissionMessageQueue.pop_front();
  if (!widget->IsShowing()) {
    widget->Init(first);
    return;
  }
  if (!widget->CheckSameMission(first)) LevelUpMissionMessageQueue.push_back(std::move(first));
}
