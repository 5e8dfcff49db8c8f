/*
 * Keeps one upgrade bonus up to date and tells listeners when abilities are checked.
 */
#include "restaurant/InformationUpgradeManager.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "data/model/Json_Model_Information_Upgrade.h"
#include "state/records/Json_Client_Information_Upgrade.h"

void InformationUpgradeManager::Init() {}

void InformationUpgradeManager::CheckAbility(std::string_view name) {
  if (name == "Set_Effect_24") {
    const Json_Model_Information_Upgrade row = DataFinder::Upgrade().FindModelInfomationUpgradeBy(name);
    // A miss gives an empty row, whose Index must not pick up a record.
    const auto record =
        row.Effect_Kind == name ? DataFinder::Upgrade().FindClientlInfomationUpgradeIdxBy(row.Index) : nullptr;
    // A Stat of 2 at level 3 stores 6. Without a record the earlier bonus stays.
    if (record) _IU_RemodelChuruRewardUp = row.Stat * record->Lv;
  }
  // Raised after the store, so listeners read the new value.
  ObserverManager::Raise(Managers::Observer().eCheckAbility);
}
