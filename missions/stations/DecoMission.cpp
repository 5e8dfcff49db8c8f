/*
 * Runs a station's decoration steps on top of its player record. Init binds the record,
 * StartMission copies the running step into the Mission fields and subscribes to progress reports,
 * and UpdateMission counts them until NextMission advances the record. The record is the lasting
 * state: the name, target and progress fields are a working copy that only StartMission reloads in
 * full here. UpdateDecoObject then makes the decorations match the record. Init has to come before
 * StartMission, which does nothing without a record.
 */
#include "missions/stations/DecoMission.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "missions/MissionManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareDeco.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "server/PlayerLogic.h"

namespace {

bool InOtherTown() { return Managers::Scene().CurrentSceneType == SceneType::OtherPlayer; }

}  // namespace

void DecoMission::Awake() { BuildDecoGroups(); }

void DecoMission::Start() { UpdateDecoObject(); }

void DecoMission::OnDestroy() {
  // During shutdown the managers may already be gone, so the hub is reached only while they exist.
  if (!Managers::Instance()) return;
  Managers::Mission().eMissionProgressReported.Remove(this);
}

bool DecoMission::Runs() const { return _client && !InOtherTown(); }

void DecoMission::Init(const std::string& cookwareName) {
  // The static row is read first because the visited player's record is found by that row's Index.
  _model = DataFinder::Mission().FindModelCookwareDecoMissionBy(cookwareName);
  if (InOtherTown())
    _client = lookup::FindSharedBy(PlayerLogic::OtherPlayer_CookwareDecoMission, &Json_Client_CookwareDecoMission::Index,
                                   _model.Index);
  else
    _client = DataFinder::Mission().FindClientCookwareDecoMissionBy(cookwareName);
  CookwareName = cookwareName;
}

std::string DecoMission::GetTitleName() const { return TranslateHandler::ReadText(CookwareName + "_Title"); }

void DecoMission::BuildDecoGroups() {
  _decoList.clear();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->child(i);
    const std::string& name = child->name();
    // Children named "Chair-1" and "Chair-2" both give "Chair" and share a group. A name without
    // "-" is used whole, since find then returns npos.
    const std::string part = name.substr(0, name.find('-'));
    auto at = std::find(names.begin(), names.end(), part);
    if (at == names.end()) {
      names.push_back(part);
      _decoList.emplace_back();
      at = names.end() - 1;
    }
    // The group is created even when the child has no CookwareDeco, so an empty group still holds
    // its place and later groups keep their step numbers.
    if (CookwareDeco* deco = child->GetComponent<CookwareDeco>())
      _decoList[static_cast<std::size_t>(at - names.begin())].emplace_back(deco);
  }
}

void DecoMission::UpdateDecoObject() {
  if (_isAllDecoUnlocked || !_client) return;
  if (_decoList.empty()) BuildDecoGroups();
  // Everything is locked first and then the leading groups are opened: with 3 steps cleared,
  // groups 0, 1 and 2 unlock and the rest stay locked. The size check covers a count larger than
  // the number of groups.
  const int32_t unlocked = EnableDecoCount();
  for (const auto& group : _decoList)
    for (const auto& deco : group)
      if (deco) deco->Lock();
  for (std::size_t g = 0; g < _decoList.size() && static_cast<int32_t>(g) < unlocked; ++g)
    for (const auto& deco : _decoList[g])
      if (deco) deco->Unlock();
  // Latched only after this pass has applied the final unlocks; later calls return at the top.
  _isAllDecoUnlocked = _client->IsFound;
}

void DecoMission::StartMission() {
  if (!_client) return;
  const std::string current = _client->GetCurrentMission();
  const std::size_t slash = current.find('/');
  // A step text of "Wait_Time/30" gives the key "Wait_Time" and the target 30. Without a slash the
  // whole text is the key, and a missing or unreadable target stays 0.
  CurMissionName = current.substr(0, slash);
  CurSuccessCount = 0;
  if (slash != std::string::npos)
    if (auto target = engine::text::ParseInt32(std::string_view(current).substr(slash + 1))) CurSuccessCount = *target;
  CurProgressCount = _client->CurCount;
  if (!Runs()) {
    UpdateDecoObject();
    return;
  }
  // A waiting step resumes from the saved count, while other keys ask the mission manager for
  // their present value.
  if (CurMissionName == "Wait_Time")
    StartWaitTime();
  else
    CurProgressCount = Managers::Mission().GetMissionCurrentValue(CurMissionName, CurProgressCount, 0);
  UpdateDecoObject();
  MissionManager& hub = Managers::Mission();
  // Removing first keeps a single subscription when StartMission runs again for a later step; a
  // second one would count each report twice.
  hub.eMissionProgressReported.Remove(this);
  hub.eMissionProgressReported.Add(this, [this](std::string name, int32_t val) { UpdateMission(name, val); });
}

void DecoMission::UpdateMission(const std::string& missionName, int32_t val) {
  if (!Runs() || _client->IsFound || missionName != CurMissionName) return;
  const int32_t value = Managers::Mission().GetMissionCurrentValue(missionName, CurProgressCount, val);
  // With a target of 5, a value of 7 is stored as 5, so the saved count does not pass the target.
  CurProgressCount = std::min(value, CurSuccessCount);
  _client->CurCount = CurProgressCount;
  Managers::Data().Save(StorableDataType::CookwareDecoMission, false);
  if (CurProgressCount < CurSuccessCount) return;
  // The record advances before the reports below, so EnableDecoCount already includes the step
  // just cleared.
  NextMission();
  Managers::Cookware().CheckMission();
  if (UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get()) panel->PlayLevelUpEffect();
  std::string_view shortName = CookwareName;
  // The prefix is 9 characters long: "Cookware_BrickOven" is reported as "Cookware_Deco_BrickOven"
  // and, from the full name, as "Cookware_BrickOven_Deco".
  if (shortName.starts_with("Cookware_")) shortName.remove_prefix(9);
  MissionManager& hub = Managers::Mission();
  hub.ReceiveReportAccumulation("Cookware_Deco_" + std::string(shortName), 1, false);
  hub.ReceiveReportAccumulation(CookwareName + "_Deco", EnableDecoCount(), false);
}

void DecoMission::NextMission() {
  if (!_client || _client->IsFound) return;
  const std::string& name = _client->CurMission;
  const std::size_t sep = name.find('_');
  int64_t number = 0;
  if (sep != std::string::npos)
    number = engine::text::ParseInt(std::string_view(name).substr(sep + 1)).value_or(0);
  // "Step_09" becomes "Step_10" and "Step_03" becomes "Step_04", padded to two digits. A name
  // without an underscore gets "_01". The reference name points at CurMission itself, so the new
  // text is built in full before it is assigned.
  _client->CurMission = fmt::format("{}_{:02}", name.substr(0, sep), number + 1);
  // Comes before the save so that the found flag is stored together with the new step.
  if (_client->GetCurrentMission() == "Completed") CompleteMission();
  _client->CurCount = 0;
  StopWaitTime();
  if (!InOtherTown()) Managers::Data().Save(StorableDataType::CookwareDecoMission, false);
  UpdateDecoObject();
}

void DecoMission::CompleteMission() {
  // Set before the base call so that the eCompleted callback already sees the ladder as clear.
  if (_client) _client->IsFound = true;
  Mission::CompleteMission();
  if (Managers::Instance()) Managers::Mission().eMissionProgressReported.Remove(this);
}

void DecoMission::StartWaitTime() {
  // Stops an earlier routine first, so that two never tick at once and double the speed.
  StopWaitTime();
  WaitingTimeRoutine = StartRoutine(WaitingTime());
}

void DecoMission::StopWaitTime() {
  if (WaitingTimeRoutine.IsRunning()) StopRoutine(WaitingTimeRoutine);
  WaitingTimeRoutine = {};
}

engine::Routine DecoMission::WaitingTime() {
  while (true) {
    // Checked before the wait, so a step already at its target ends without another tick. The
    // routine does not add to the count itself: each tick goes out as a report and returns through
    // UpdateMission.
    if (CurProgressCount >= CurSuccessCount) {
      CurProgressCount = CurSuccessCount;
      co_return;
    }
    co_await _waitSeconds;
    Managers::Mission().ReceiveReport("Wait_Time", 1, false);
  }
}

void DecoMission::ActiveDecoObjects(bool isActive) {
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(isActive);
}

void DecoMission::EnableArrow() {
  const int32_t n = GetCurrentMissionNum();
  // Step 1 points at group 0 and step 2 at group 1. A number below 1, the last step and a clear
  // ladder get no arrow.
  if (n < 1 || n >= GetLastMissionNum() || IsClear()) return;
  const std::size_t group = static_cast<std::size_t>(n - 1);
  if (group >= _decoList.size() || _decoList[group].empty()) return;
  if (CookwareDeco* deco = _decoList[group].front().Get()) deco->SelectedDeco();
}

void DecoMission::DisableArrow() {
  for (const auto& group : _decoList)
    for (const auto& deco : group)
      if (deco) deco->DeselectedDeco();
}
