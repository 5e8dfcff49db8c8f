/*
 * Resolves decorations from code name or Index to a static row, and from the row to the record
 * with the same Index. That last step also picks whose records are read, the player's or the
 * visited town's, so the lookups and the equipped search built on it follow the visiting flag
 * without testing it. The remodel-event missions bypass that switch and always use the store. The
 * reward formula reads no record list: it takes a level sum and two bonus sources.
 */
#include "data/handlers/RemodelingDataHandler.h"

#include <cmath>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "restaurant/InformationUpgradeManager.h"
#include "server/PlayerLogic.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// A missing registry counts as not visiting, so the null test has to come before the flag is read.
bool IsVisiting() {
  const Managers* registry = Managers::Instance();
  return registry && registry->IsOtherPlayer;
}

}  // namespace

Json_Model_Remodeling RemodelingDataHandler::FindModelRemodelingBy(int32_t index) const {
  return lookup::FindValueBy(Store().Model_RemodelingList, &Json_Model_Remodeling::Index, index);
}

Json_Model_Remodeling RemodelingDataHandler::FindModelRemodelingBy(std::string_view codeName) const {
  return lookup::FindValue(Store().Model_RemodelingList,
                           [&](const Json_Model_Remodeling& r) { return r.CodeName == codeName; });
}

// The one place that chooses between the two record lists; the other decoration lookups by code
// name or Index end here. Only the Index of the passed row is used.
std::shared_ptr<Json_Client_Remodeling> RemodelingDataHandler::FindClientRemodelingBy(
    const Json_Model_Remodeling& modelData) const {
  const auto& list = IsVisiting() ? PlayerLogic::OtherPlayer_Remodeling : Store().Client_RemodelingList;
  return lookup::FindSharedBy(list, &Json_Client_Remodeling::Index, modelData.Index);
}

std::shared_ptr<Json_Client_Remodeling> RemodelingDataHandler::FindClientRemodelingBy(std::string_view codeName) const {
  return FindClientRemodelingBy(FindModelRemodelingBy(codeName));
}

std::shared_ptr<Json_Client_Remodeling> RemodelingDataHandler::FindClientRemodelingBy(int32_t idx) const {
  return FindClientRemodelingBy(FindModelRemodelingBy(idx));
}

// Searches just the list it is given, so the visiting flag has no effect on the result.
std::shared_ptr<Json_Client_Remodeling> RemodelingDataHandler::FindClientRemodelingByMail(
    const RecordList<Json_Client_Remodeling>& dataList, int32_t idx) const {
  return lookup::FindSharedBy(dataList, &Json_Client_Remodeling::Index, idx);
}

std::shared_ptr<Json_Client_Event_Remodel_Mission> RemodelingDataHandler::FindClientRemodelMissionBy(
    std::string_view codeName) const {
  const int32_t index = lookup::FindValue(Store().Model_EventRemodelMissionList, [&](const Json_Model_EventRemodelMission& r) {
                          return r.MissionName == codeName;
                        }).Index;
  return FindClientRemodelMissionBy(index);
}

std::shared_ptr<Json_Client_Event_Remodel_Mission> RemodelingDataHandler::FindClientRemodelMissionBy(
    int32_t index) const {
  return lookup::FindSharedBy(Store().Client_Event_Remodel_MissionList, &Json_Client_Event_Remodel_Mission::Index,
                              index);
}

// Equipped state lives in the records and the category in the static rows, so the rows are walked
// and each match is looked up. While visiting, the answer is the visited town's decoration.
Json_Model_Remodeling RemodelingDataHandler::GetEquipped(RemodelingDecoType type) const {
  const auto category = static_cast<int32_t>(type);
  for (const auto& row : Store().Model_RemodelingList) {
    if (row.Category != category) continue;
    // A decoration without a record counts as not equipped.
    const auto record = FindClientRemodelingBy(row);
    if (record && record->IsEquipped) return row;
  }
  return {};
}

// The visiting test must come before the loop: the record lookup hands out the visited town's
// records in that state, and the loop would write to them. Rows of the kind without a record are
// skipped, and none is created for them.
void RemodelingDataHandler::SetEquipped(int32_t equippedDataIndex, RemodelingDecoType type) const {
  if (IsVisiting()) return;  // a visited town is never changed
  const auto category = static_cast<int32_t>(type);
  for (const auto& row : Store().Model_RemodelingList) {
    if (row.Category != category) continue;
    if (const auto record = FindClientRemodelingBy(row)) record->IsEquipped = record->Index == equippedDataIndex;
  }
}

bool RemodelingDataHandler::IsRemodelingEventMissionRewardable() const {
  const auto& rows = Store().Model_EventRemodelMissionList;
  const auto& records = Store().Client_Event_Remodel_MissionList;
  // Paired by position; a row without a record, or a claim flag without a target, has no stamp to
  // give.
  for (std::size_t p = 0; p < rows.size() && p < records.size(); ++p) {
    const auto& record = records[p];
    if (!record) continue;
    const auto& targets = rows[p].SuccessCount;
    // Claim flags and targets are paired by position, up to the shorter list. With targets 3, 5,
    // 10, a count of 5 and only the first claimed, the second gives true; once that is claimed
    // too, 10 is out of reach and the search goes on to the next mission.
    for (std::size_t i = 0; i < record->RewardClaimStatus.size() && i < targets.size(); ++i)
      if (!record->RewardClaimStatus[i] && record->CurrentCount >= targets[i]) return true;
  }
  return false;
}

// An exponential curve in three pieces, (e^(level * growth) - 1) * scale. Level 0 gives 0, and
// level 100 gives (e - 1) * 290.988, about 500. The scales make neighbouring pieces meet at 1000
// (about 6.41 million) and at 2000 (about 583 million), so changing one growth or scale alone puts
// a jump in the reward.
double RemodelingDataHandler::CalculateChuruReward(int32_t cookTotalLevel) const {
  const double level = cookTotalLevel;
  double growth = 0.01;
  double scale = 290.9883534346632;
  if (cookTotalLevel > 2000) {
    growth = 0.0008;
    scale = 147568436.28264165;
  } else if (cookTotalLevel > 1000) {
    growth = 0.0045;
    scale = 71999.10771809756;
  }
  const double base = (std::exp(level * growth) + (-1.0)) * scale;
  const double infoBonus = Managers::InformationUpgrade().IU_RemodelChuruRewardUp();
  const double decoBonus = DataFinder::BonusStat().GetRemodelingDecoStats("Set_Effect_24");
  // The two percentages are added, not multiplied together: 10 and 20 give 1.3, which turns a base
  // of 500 into 650.
  const double rate = (infoBonus * 0.01 + 1.0) + decoBonus * 0.01;
  return base * rate;
}
