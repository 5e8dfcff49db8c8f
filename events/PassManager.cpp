/*
 * Holds the missions, reward flags and level thresholds of each announced season pass in memory,
 * while experience and level live in the player row. Init builds the list from the static table
 * and the row. Claims and reports change one of the two and end in SavePassData, which writes the
 * texts, saves, renews the notices and then informs the button and popups. The level is derived
 * from experience, so each change of PassExp is followed by UpdateLevel. The level pass and
 * cookware pass checks read their rows directly and do not use the list.
 */
#include "events/PassManager.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/PassDataHandler.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "events/EventText.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Level_Pass.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

using engine::text::Join;
using engine::text::ParseInt32;
using engine::text::Split;

// Without a player row the answer is false, so the season pass notices stay off until player data
// is there. kNoticeLevel itself already counts as reached.
bool NoticeLevelReached() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Level >= PassManager::kNoticeLevel;
}

// Entry i of a split text, or empty when the text is shorter.
std::string EntryAt(const std::vector<std::string>& entries, std::size_t i) {
  return i < entries.size() ? entries[i] : std::string();
}

// The mission states of a pass: count and flag per mission, joined by "@".
std::string MissionStateText(const SeasonPassData& pass) {
  std::vector<std::string> states;
  for (const PassMissionData& m : pass.PassMissionDataList)
    states.push_back(engine::text::FormatInt(m.Count) + "/" + event_text::TrueFalse(m.Complete));
  return Join(states, "@");
}

// Serves both the live row and the copy in GetUpdateDumpData. Level n stands at place n - 1: two
// levels with only the first free reward claimed give FreeOwned "true/false". Experience and level
// of the row are not written here.
void WriteTexts(const SeasonPassData& pass, Json_Client_SeasonPass& row) {
  row.PassMissionState = MissionStateText(pass);
  std::vector<std::string> free, pay;
  for (const PassRewardData& r : pass.PassRewardDataList) {
    free.push_back(r.FreeOwned);
    pay.push_back(r.PayOwned);
  }
  row.FreeOwned = Join(free, "/");
  row.PayOwned = Join(pay, "/");
}

// An unreadable flag counts as unclaimed.
bool Claimed(const std::string& flag) { return event_text::ParseTruth(flag).value_or(false); }

// Experience gained, up to the pass's last level: beyond it no level is left to reach.
void GainExp(const SeasonPassData& pass, Json_Client_SeasonPass& row, int32_t exp) {
  // Added in 64 bits, so the sum cannot overflow. At 950 with a last threshold of 1000, a gain of
  // 100 ends at 1000.
  const int64_t gained = int64_t{row.PassExp} + exp;
  // Takes the last threshold as the highest, so TargetExp must be in ascending order. A row
  // already above it, say at 1200, keeps its 1200, because the upper bound is the larger of the
  // two.
  const int64_t last = pass.TargetExpList.empty() ? gained : int64_t{pass.TargetExpList.back()};
  row.PassExp = static_cast<int32_t>(std::clamp<int64_t>(gained, 0, std::max<int64_t>(last, row.PassExp)));
}

}  // namespace

// UpdateMissionCount and CompleteMission both ignore a name that is not in this set, even when a
// pass has a mission of that name.
PassManager::PassManager()
    : _includedMissions{"LoginGame",       "SellFood", "Catching_Enemy", "Catching_Fairy",  "Furniture_Gacha",
                        "Watch_AD",        "Break_Furniture", "Delivery", "Resident_Gift", "Visit_NomalGuest",
                        "Get_Tip",         kExpMission} {}

// ---- listing

void PassManager::Init() {
  _seasonPassList.clear();
  for (const Json_Model_SeasonPass& model : Managers::Data().Model_SeasonPassList) {
    if (!event_text::IsAnnounced(model.PassName)) continue;
    SeasonPassData pass;
    pass.PassIndex = model.Index;
    pass.PassName = model.PassName;
    const auto row = DataFinder::Pass().FindClientSeasonPassBy(model.Index);
    // Told apart from the split because an empty text split into one empty entry would read as a
    // malformed state and drop the first mission.
    const bool noStates = !row || row->PassMissionState.empty();
    const std::vector<std::string> states = Split(row ? row->PassMissionState : std::string(), '@');
    const std::vector<std::string> missions = Split(model.PassMission, '@');
    for (std::size_t i = 0; i < missions.size(); ++i) {
      const std::vector<std::string> fields = Split(missions[i], '/');
      if (fields.size() != 3) continue;
      const auto target = ParseInt32(fields[1]);
      const auto exp = ParseInt32(fields[2]);
      if (!target || !exp) continue;
      // Experience goes in before the target, the other way round from the table text. Both are
      // int32, so the compiler would not notice a swap. "Delivery/10/50" with the state "4/False"
      // gives target 10, experience 50 and count 4.
      PassMissionData mission{fields[0], *exp, *target, 0, false};
      // A missing state reads as 0 and unclaimed; a malformed one skips the mission.
      if (!noStates && i < states.size()) {
        const std::vector<std::string> state = Split(states[i], '/');
        const auto count = state.size() == 2 ? ParseInt32(state[0]) : std::nullopt;
        const auto complete = state.size() == 2 ? event_text::ParseTruth(state[1]) : std::nullopt;
        if (!count || !complete) continue;
        mission.Count = *count;
        mission.Complete = *complete;
      }
      pass.PassMissionDataList.push_back(std::move(mission));
    }
    // One reward per level of the longer of the static tracks and the stored flags.
    const std::vector<std::string> free = Split(row ? row->FreeOwned : std::string(), '/');
    const std::vector<std::string> pay = Split(row ? row->PayOwned : std::string(), '/');
    // A lone empty entry means no stored flags and counts as 0. With 30 rewards in the table and
    // 32 stored free flags the pass gets 32 levels, so no stored flag is lost when the texts are
    // written back.
    const std::size_t rewards = std::max<std::size_t>(Split(model.FreeReward, '@').size(),
                                                      (free.size() == 1 && free[0].empty()) ? 0 : free.size());
    for (std::size_t i = 0; i < rewards; ++i) {
      const std::string f = EntryAt(free, i);
      const std::string p = EntryAt(pay, i);
      // Levels are numbered from 1 by place, and a flag the row lacks starts as "false".
      pass.PassRewardDataList.push_back({static_cast<int32_t>(i + 1), f.empty() ? "false" : f, p.empty() ? "false" : p});
    }
    for (const std::string& part : Split(model.TargetExp, '/'))
      if (const auto threshold = ParseInt32(part)) pass.TargetExpList.push_back(*threshold);
    _seasonPassList.push_back(std::move(pass));
  }
  // The level comes first because the reward notice compares reward levels with CurLv. UpdateLevel
  // renews both notices through its saves, but with an empty list it does nothing, and the two
  // calls below then clear them.
  UpdateLevel();
  UpdateMissionNotice();
  UpdateRewardNotice(std::nullopt);
}

// ---- levels

void PassManager::UpdateLevel() {
  // CurLv is the first level whose threshold is not reached yet. With thresholds 100, 250 and 450,
  // an experience of 99 is level 1, 100 is level 2, and 300 is level 3 with 50 of the 200 points
  // between 250 and 450.
  for (SeasonPassData& pass : _seasonPassList) {
    const auto row = RowOf(pass.PassIndex);
    const int32_t exp = row->PassExp;
    const std::vector<int32_t>& t = pass.TargetExpList;
    PassExpData& level = pass.PassExp;
    for (std::size_t i = 0; i < t.size(); ++i) {
      level.CurLv = static_cast<int32_t>(i + 1);
      level.TargetExp = t[i];
      // These values last only when the final threshold is reached too; otherwise the next round
      // overwrites them. At 450 of 100, 250, 450 the level stays 3 and the section reads 450 of
      // 450.
      if (exp >= t[i]) {
        level.StartExp = 0;
        level.SectionExp = t[i];
        level.SectionCurExp = exp;
        continue;
      }
      level.StartExp = i == 0 ? 0 : t[i - 1];
      level.SectionExp = t[i] - level.StartExp;
      level.SectionCurExp = exp - level.StartExp;
      break;
    }
    // Compares with the stored level, so it has to stand before the assignment below, or no level
    // change would ever be logged.
    if (row->PassLevel != level.CurLv) {
      if (ServerManager* server = Managers::Server())
        server->OnLog("SeasonPass", pass.PassName, engine::text::FormatInt(level.CurLv), false);
    }
    row->PassLevel = level.CurLv;
    // Runs for every pass, changed or not, and carries the experience set by the callers into the
    // save.
    SavePassData(pass.PassIndex);
  }
}

// ---- reports and claims

void PassManager::UpdateMissionCount(std::string_view name, int32_t count) {
  // A report goes to the first pass that has the mission and ends there; passes without it are
  // passed over.
  if (!_includedMissions.count(name)) return;
  for (SeasonPassData& pass : _seasonPassList) {
    auto mission = std::find_if(pass.PassMissionDataList.begin(), pass.PassMissionDataList.end(),
                                [&](const PassMissionData& m) { return m.Name == name; });
    if (mission == pass.PassMissionDataList.end()) continue;
    // Here the count is experience itself and goes to the row; the mission's own Count stays as it
    // is. UpdateLevel does the saving.
    if (name == kExpMission) {
      GainExp(pass, *RowOf(pass.PassIndex), count);
      UpdateLevel();
    } else if (mission->Count < mission->MaxCount) {
      // Summed in 64 bits and capped: 8 + 5 with a maximum of 10 gives 10.
      mission->Count = static_cast<int32_t>(std::min<int64_t>(int64_t{mission->Count} + count, mission->MaxCount));
      SavePassData(pass.PassIndex);
    } else {
      // A full mission has nothing new to store, so only the notice is worked out again.
      UpdateMissionNotice();
    }
    return;
  }
}

// Expects a mission that is full and unclaimed, since each call adds the mission's experience.
// Only the first match in the list is handled.
void PassManager::CompleteMission(std::string_view name) {
  if (!_includedMissions.count(name)) return;
  for (SeasonPassData& pass : _seasonPassList) {
    for (PassMissionData& mission : pass.PassMissionDataList) {
      if (mission.Name != name) continue;
      // Set before UpdateLevel, whose save then stores the claim and the experience together.
      mission.Complete = true;
      GainExp(pass, *RowOf(pass.PassIndex), mission.Exp);
      UpdateLevel();
      if (ServerManager* server = Managers::Server()) server->OnLog("SeasonPassMission", std::string(name), "1", false);
      return;
    }
  }
}

// Marks one track of one level and saves; handing out the reward's content is not done here. An
// unknown pass or level changes nothing.
void PassManager::CompleteReward(int32_t level, bool isPay, std::string_view passCode) {
  SeasonPassData* pass = FindPass(passCode);
  if (!pass) return;
  for (PassRewardData& reward : pass->PassRewardDataList) {
    if (reward.Level != level) continue;
    (isPay ? reward.PayOwned : reward.FreeOwned) = "true";
    SavePassData(pass->PassIndex);
    return;
  }
}

// Lifts the experience to the threshold that ends the current level. With thresholds 100, 250 and
// 450, a player at 120 is on level 2, goes to 250 and so reaches level 3. On the last level the
// experience goes to 450 and the level stays. It relies on TargetExp from the latest UpdateLevel.
void PassManager::PurchaseLv(std::string_view passCode) {
  SeasonPassData* pass = FindPass(passCode);
  if (!pass) return;
  RowOf(pass->PassIndex)->PassExp = pass->PassExp.TargetExp;
  UpdateLevel();
}

// Shows the rows as they would be after the claim. They are rebuilt from JSON and the pass is
// copied, so the live rows, the list and the notices stay untouched. An unlisted idx returns the
// rows without a change.
std::vector<std::shared_ptr<Json_Client_SeasonPass>> PassManager::GetUpdateDumpData(int32_t idx, int32_t level,
                                                                                   bool isPay) const {
  auto rows = ParseRecordRows<Json_Client_SeasonPass>(RecordRowsToJson(Managers::Data().Client_SeasonPassList));
  const auto found = std::find_if(_seasonPassList.begin(), _seasonPassList.end(),
                                  [&](const SeasonPassData& p) { return p.PassIndex == idx; });
  if (found == _seasonPassList.end()) return rows;
  SeasonPassData copy = *found;
  for (PassRewardData& reward : copy.PassRewardDataList)
    if (reward.Level == level) (isPay ? reward.PayOwned : reward.FreeOwned) = "true";
  for (auto& row : rows)
    if (row && row->Index == idx) WriteTexts(copy, *row);
  return rows;
}

// ---- saving and the daily reset

void PassManager::SavePassData(int32_t idx) {
  SeasonPassData* pass = FindPassBy(idx);
  if (!pass) return;
  // The row is written before the save, and the notices are renewed before the button and popups
  // are told, so those run with the new state.
  WriteTexts(*pass, *RowOf(idx));
  Managers::Data().Save(StorableDataType::SeasonPass, false);
  UpdateMissionNotice();
  UpdateRewardNotice(std::nullopt);
  UIManager& ui = Managers::UI();
  // The button object can be absent, and the save must work without it.
  if (engine::GameObject* button = ui.Pass.gameObject()) button->SendMessage("CheckNotice");
  ui.SendToOpenPopup("SeasonPass", "UpdateText");
  ui.SendToOpenPopup("SeasonPass", "UpdateRewardList");
  ui.SendToOpenPopup("SeasonPass", "CheckMissionNotice");
  ui.SendToOpenPopup("SeasonPass_Mission", "UpdateBox");
}

// Clears mission counts and claims only; experience, level and reward flags stay.
void PassManager::ResetMission() {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_07_Content_03");
  // Until this tutorial line exists in the player data and is cleared, missions keep their counts
  // and claims.
  if (!line || !line->Clear) return;
  for (SeasonPassData& pass : _seasonPassList) {
    for (PassMissionData& mission : pass.PassMissionDataList) {
      mission.Count = 0;
      mission.Complete = false;
    }
    SavePassData(pass.PassIndex);
  }
}

// ---- red dots

bool PassManager::HasClaimableMission(const SeasonPassData& pass) {
  for (const PassMissionData& m : pass.PassMissionDataList) {
    // Its reports go straight to experience, so it has no claim to show.
    if (m.Name == kExpMission) continue;
    if (!m.Complete && m.Count >= m.MaxCount) return true;
  }
  return false;
}

// Looks at levels up to and including CurLv; one open flag on either track is enough. On level 3
// with levels 1 and 2 claimed, a level 3 of free "true" and pay "false" still answers true.
bool PassManager::HasUnclaimedReward(const SeasonPassData& pass) {
  for (const PassRewardData& r : pass.PassRewardDataList)
    if (pass.PassExp.CurLv >= r.Level && (!Claimed(r.FreeOwned) || !Claimed(r.PayOwned))) return true;
  return false;
}

void PassManager::UpdateMissionNotice() {
  // Cleared first, so every early way out leaves the dot off.
  PassMissionNotice = false;
  if (!NoticeLevelReached()) return;
  for (const SeasonPassData& pass : _seasonPassList)
    if (HasClaimableMission(pass)) {
      PassMissionNotice = true;
      return;
    }
}

// Without a code all passes are asked, with one only that pass; PassRewardNotice is overwritten in
// both cases.
void PassManager::UpdateRewardNotice(std::optional<std::string_view> targetCode) {
  PassRewardNotice = false;
  if (!NoticeLevelReached()) return;
  for (const SeasonPassData& pass : _seasonPassList) {
    if (targetCode && pass.PassName != *targetCode) continue;
    // Looks the row up directly instead of through RowOf, which would create one just for asking.
    if (!DataFinder::Pass().FindClientSeasonPassBy(pass.PassIndex)) continue;
    if (HasUnclaimedReward(pass)) {
      PassRewardNotice = true;
      return;
    }
  }
}

// Answers for one pass and leaves the shared PassMissionNotice alone. A code that is not listed
// gives false.
bool PassManager::UpdateTargetMissionNotice(std::string_view targetCode) const {
  if (!NoticeLevelReached()) return false;
  for (const SeasonPassData& pass : _seasonPassList) {
    if (pass.PassName != targetCode) continue;
    for (const PassMissionData& m : pass.PassMissionDataList) {
      if (m.Name == kExpMission) return false;
      if (!m.Complete && m.Count >= m.MaxCount) return true;
    }
    return false;
  }
  return false;
}

// Like UpdateRewardNotice for a single pass, but the result is returned and PassRewardNotice keeps
// its value.
bool PassManager::UpdateTargetRewardNotice(std::string_view targetCode) const {
  if (!NoticeLevelReached()) return false;
  for (const SeasonPassData& pass : _seasonPassList) {
    if (pass.PassName != targetCode) continue;
    if (!DataFinder::Pass().FindClientSeasonPassBy(pass.PassIndex)) return false;
    return HasUnclaimedReward(pass);
  }
  return false;
}

// Decides from the first row with this Index, without the kNoticeLevel test of the season pass
// notices.
bool PassManager::CheckLevelPassRewardNotice() const {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return false;
  for (const auto& row : Managers::Data().Client_Level_PassList) {
    if (!row || row->Index != 11000) continue;
    const std::vector<std::string> free = Split(row->FreeOwned, '/');
    const std::vector<std::string> pay = Split(row->PayOwned, '/');
    for (std::size_t i = 0; i < std::max(free.size(), pay.size()); ++i) {
      // Entry i belongs to player level i + 1: at level 3 the entries 0, 1 and 2 are looked at.
      // The signed 64-bit comparison makes level 0 stop at once, where an unsigned one would wrap
      // around.
      if (static_cast<int64_t>(i) > int64_t{player->Level} - 1) break;
      // The tracks may differ in length; an entry that one of them lacks does not count as
      // unclaimed.
      if ((i < free.size() && !Claimed(free[i])) || (i < pay.size() && !Claimed(pay[i]))) return true;
    }
    return false;
  }
  return false;
}

bool PassManager::CheckCookwarePassRewardNotice() const {
  // Box i belongs to the i-th station of the station table, as the pass panel lays them out.
  const std::vector<Json_Model_Cookware>& stations = Managers::Data().Model_CookwareList;
  for (const auto& row : Managers::Data().Client_Cookware_PassList) {
    if (!row || row->Index != 12000) continue;
    const std::vector<std::string> pay = Split(row->PayOwned, '/');
    for (std::size_t i = 0; i < pay.size() && i < stations.size(); ++i) {
      // Only an unclaimed pay flag whose station the player has found lights the dot; a station
      // without a player row is treated as not found.
      if (Claimed(pay[i])) continue;
      const auto station = DataFinder::Cookware().FindClientCookwareBy(stations[i].CodeName);
      if (station && station->IsFound) return true;
    }
    return false;
  }
  return false;
}

// ---- lookups

SeasonPassData* PassManager::FindPass(std::string_view passCode) {
  // The pointer leads into the list and is valid only until Init rebuilds it.
  for (SeasonPassData& pass : _seasonPassList)
    if (pass.PassName == passCode) return &pass;
  return nullptr;
}

SeasonPassData* PassManager::FindPassBy(int32_t idx) {
  for (SeasonPassData& pass : _seasonPassList)
    if (pass.PassIndex == idx) return &pass;
  return nullptr;
}

// Never null, which callers rely on. A missing row is appended to the live list and reaches
// storage with the next save of the season pass data.
std::shared_ptr<Json_Client_SeasonPass> PassManager::RowOf(int32_t idx) {
  if (auto row = DataFinder::Pass().FindClientSeasonPassBy(idx)) return row;
  auto row = std::make_shared<Json_Client_SeasonPass>();
  row->Index = idx;
  Managers::Data().Client_SeasonPassList.push_back(row);
  return row;
}
