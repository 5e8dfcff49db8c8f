/*
 * Keeps resident records, applicant slots and the scene's plots in step with each other. Scene
 * objects enter and leave the handle lists, while the saved state lives in the data manager's
 * records, which the methods look up anew on each call. UpdateResident is the main pass: it first
 * derives the statuses from who lives here, then fills or cools down slots by those statuses. Plot
 * changes are announced through eSlotDataStateChanged.
 */
#include "housing/ResidentManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/random/Random.h"
#include "engine/text/Split.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

namespace {

bool Is(const Json_Client_ResidentSlot& slot, ResidentSlotState state) {
  return slot.State == static_cast<int32_t>(state);
}

}  // namespace

// Listeners have to subscribe again after this. The Selected fields and SlotTimer are left as they
// are, so the chosen resident's name survives a scene change.
void ResidentManager::Clear() {
  eSlotDataStateChanged.Clear();
  eSlotCoolTimeChanged.Clear();
  WaitingToEnterResidentQueue.clear();
  ResidentAreaList.clear();
  InResidenceList.clear();
}

// Handles to destroyed objects stay in the lists until a prune. The counts and searches therefore
// test each handle themselves and do not rely on this having run.
void ResidentManager::PruneLists() {
  const auto gone = [](const auto& handle) { return !handle.Get(); };
  std::erase_if(ResidentAreaList, gone);
  std::erase_if(InResidenceList, gone);
}

// ---- Counts

int ResidentManager::ResidentAreaCurQty() const {
  return static_cast<int>(std::count_if(ResidentAreaList.begin(), ResidentAreaList.end(),
                                        [](const auto& area) { return area.Get() != nullptr; }));
}

int ResidentManager::ResidentAreaSpareQty() const {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // With 3 plots bought and 1 placed this gives 2. Nothing clamps the result: without a player
  // record the bought count is 0, so 1 placed plot gives -1.
  return (player ? player->ResidentAreaPurchaseCount : 0) - ResidentAreaCurQty();
}

int ResidentManager::EmptyResidentAreaQty() const {
  return static_cast<int>(std::count_if(ResidentAreaList.begin(), ResidentAreaList.end(), [](const auto& handle) {
    const Furniture_ResidentArea* area = handle.Get();
    return area && !area->HasResident();
  }));
}

// Goes by the state alone, so an opened slot whose CodeName is still empty counts too until
// UpdateSlot has handled it.
int ResidentManager::WaitingResidentCount() const {
  int count = 0;
  for (const auto& slot : Managers::Data().Client_ResidentSlotList)
    if (slot && Is(*slot, ResidentSlotState::Opend)) ++count;
  return count;
}

// Slots that are cooling down or found no resident count as well; only Locked ones are left out.
int ResidentManager::UnlockedResidentSlotCount() const {
  int count = 0;
  for (const auto& slot : Managers::Data().Client_ResidentSlotList)
    if (slot && !Is(*slot, ResidentSlotState::Locked)) ++count;
  return count;
}

// ---- Statuses and slots

void ResidentManager::UpdateResident() {
  // The order matters: the draw in UpdateSlot accepts only residents marked Visitable, and
  // UpdateStatus is what sets that mark.
  UpdateStatus();
  UpdateSlot();
}

void ResidentManager::UpdateStatus() {
  const int32_t level = PlayerLevelOr(0);
  const auto& slots = Managers::Data().Client_ResidentSlotList;
  for (const auto& model : Managers::Data().Model_ResidentList) {
    if (model.ReqLevel > level) continue;
    auto record = DataFinder::Resident().FindClientResidentBy(model.CodeName);
    if (!record) continue;
    const bool living = IsInResidence(model.CodeName);
    // Living here is tested before the slots, so a resident who has moved in but is still named by
    // a slot becomes InResidence; UpdateSlot then starts that slot's cool-down.
    if (living) {
      record->Status = static_cast<int32_t>(ResidentStatus::InResidence);
      continue;
    }
    const bool held = std::any_of(slots.begin(), slots.end(),
                                  [&](const auto& slot) { return slot && slot->CodeName == model.CodeName; });
    // A resident held by a slot keeps its status. Making it Visitable would let another slot draw
    // the same resident.
    if (!held) record->SetStatus(ResidentStatus::Visitable);
  }
  Managers::Data().Save(StorableDataType::Resident, false);
}

void ResidentManager::UpdateSlot() {
  // A copy: opening a slot announces the change, and a listener may reload the list.
  const auto slots = Managers::Data().Client_ResidentSlotList;
  // The copied list points to the same slot objects, so changes made here reach the stored slots.
  for (const auto& slot : slots) {
    if (!slot) continue;
    if (Is(*slot, ResidentSlotState::Opend)) {
      if (slot->CodeName.empty()) {
        // The draw marks its resident InWaitingRoom at once, so two empty slots in one pass cannot
        // get the same one. An empty result is left to CheckNoResident.
        slot->CodeName = GetVisitableResidentName();
        slot->CheckNoResident();
      } else if (IsInResidence(slot->CodeName)) {
        slot->SetCoolTime();
      }
    } else if (Is(*slot, ResidentSlotState::NoResident)) {
      // A slot opened here is not looked at again by this loop.
      slot->TrySetOpend();
    }
  }
  Managers::Data().Save(StorableDataType::ResidentSlot, false);
}

bool ResidentManager::IsInResidence(std::string_view residentName) const {
  for (const auto& handle : InResidenceList)
    if (const ResidentController* resident = handle.Get(); resident && resident->CharacterName == residentName)
      return true;
  for (const auto& handle : ResidentAreaList)
    if (const Furniture_ResidentArea* area = handle.Get(); area && area->HasResident() && area->ResidentName() == residentName)
      return true;
  return false;
}

std::string ResidentManager::GetVisitableResidentName() {
  const int32_t level = PlayerLevelOr(0);
  if (!Managers::Data().PlayerData()) return {};
  std::vector<std::pair<std::string, std::shared_ptr<Json_Client_Resident>>> candidates;
  for (const auto& model : Managers::Data().Model_ResidentList) {
    if (model.ReqLevel > level) continue;
    auto record = DataFinder::Resident().FindClientResidentBy(model.CodeName);
    if (record && record->Status == static_cast<int32_t>(ResidentStatus::Visitable))
      candidates.emplace_back(model.CodeName, std::move(record));
  }
  // The status may lag behind the scene, so candidates whose character is already registered here
  // are dropped as well.
  std::erase_if(candidates, [this](const auto& candidate) {
    return std::any_of(InResidenceList.begin(), InResidenceList.end(), [&](const auto& handle) {
      const ResidentController* resident = handle.Get();
      return resident && resident->CharacterName == candidate.first;
    });
  });
  if (candidates.empty()) return {};
  // The upper bound must be exclusive: with 3 candidates the call is Range(0, 3) and the valid
  // indices are 0 to 2.
  auto& picked = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  picked.second->SetStatus(ResidentStatus::InWaitingRoom);
  return picked.first;
}

// ---- Plots

void ResidentManager::AddResidentArea(Furniture_ResidentArea* area) {
  // Runs even for a null or already listed plot: neither is added, but the lists are pruned and
  // the change is still announced.
  PruneLists();
  if (area && std::none_of(ResidentAreaList.begin(), ResidentAreaList.end(),
                           [area](const auto& handle) { return handle.Get() == area; }))
    ResidentAreaList.emplace_back(area);
  if (eSlotDataStateChanged.HasHandlers()) eSlotDataStateChanged.Invoke();
}

void ResidentManager::RemoveResidentArea(Furniture_ResidentArea* area) {
  std::erase_if(ResidentAreaList, [area](const auto& handle) { return !handle.Get() || handle.Get() == area; });
  if (eSlotDataStateChanged.HasHandlers()) eSlotDataStateChanged.Invoke();
}

// ---- Houses and rewards

void ResidentManager::ResetHouseMission(std::string_view residentName) {
  // "Resident_001" becomes "Resident_001_House", the key shared by the mission record and the
  // furniture rows.
  const std::string house = std::string(residentName) + "_House";
  DataManager& data = Managers::Data();
  DataFinder::Resident().FindResidentHouseMissionBy(house)->IsCompleted = false;
  data.Save(StorableDataType::ResidentHouseMission, false);
  std::erase_if(data.Client_ResidentHouseFurnitureList,
                [&house](const auto& row) { return row && row->HouseName == house; });
  data.Save(StorableDataType::ResidentHouseFurniture, false);
}

std::vector<ResidentReward> ResidentManager::GetResidentRewardList(const Json_Model_Resident& model) const {
  std::vector<ResidentReward> owed;
  const ResidentDataHandler& residents = DataFinder::Resident();
  const Json_Model_ResidentReward row = residents.FindModelResidentRewardBy(model.CodeName);
  const auto claims = residents.FindClientResidentRewardIdxBy(row.Index);
  const auto client = residents.FindClientResidentBy(model.CodeName);
  // This check must come before the loop, which reads client->Level.
  if (row.Reward.empty() || !client) return owed;
  const std::vector<std::string> rewards = engine::text::Split(row.Reward, '/');
  const std::vector<std::string> types = engine::text::Split(row.Type, '/');
  const std::vector<std::string> values = engine::text::Split(row.Value, '/');
  const std::vector<std::string> owned = claims ? engine::text::Split(claims->Owned, '/') : std::vector<std::string>{};
  const auto at = [](const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); };
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // The four texts are parallel lists split at '/', and entry 0 belongs to level 2. With three
    // rewards, flags "true/false" and a resident at level 3, entry 0 is already claimed, entry 1
    // (level 3) is owed, and entry 2 (level 4) has no flag and is skipped.
    ResidentReward reward{static_cast<int32_t>(i) + 2, at(types, i), rewards[i], at(values, i), at(owned, i)};
    // A missing flag is not the text "false": it counts as claimed.
    if (reward.Level <= client->Level && reward.Owned == "false") owed.push_back(std::move(reward));
  }
  return owed;
}

void ResidentManager::GainResident(ResidentType type) {
  auto record = DataFinder::Resident().FindClientResidentBy(ResidentTypeName(type));
  // An unknown or already owned kind returns here without a save.
  if (!record || record->Owned) return;
  record->Owned = true;
  Managers::Data().Save(StorableDataType::Resident, false);
}
