// Record kinds 45 to 59.
#include "state/records/RecordCatalogEntry.h"

namespace record_catalog {

// Adds the last fifteen rows, indexes 45 to 59, which brings the table to the sixty that
// RecordCatalog::Kinds reserves. A further kind would take enum value 60 and go after the last
// row; the reserved size is only capacity, so the vector can still grow past it.
void AppendKinds45(std::vector<RecordKindInfo>& kinds) {
  // The last argument is a pointer to member and is tied to no object: whoever reads the flag
  // applies it to a ClientRecords. The functions Entry makes neither read nor set it through this
  // pointer.
  kinds.push_back(Entry<DecoPoint_RewardLoader, &ClientRecords::Client_DecoPoint_Reward>(StorableDataType::DecoPoint_Reward, "Client_DecoPoint_Reward", "LoadComplete_DecoPoint_Reward", &ClientRecords::LoadComplete_DecoPoint_Reward));
  // The row's successDumpLoad assigns the list only once the loader has returned, so data that
  // makes the loader throw leaves the earlier list as it was.
  kinds.push_back(Entry<AttendanceLoader, &ClientRecords::Client_Attendance>(StorableDataType::Attendance, "Client_Attendance", "LoadComplete_Attendance", &ClientRecords::LoadComplete_Attendance));
  kinds.push_back(Entry<EventRelease_ItemLoader, &ClientRecords::Client_EventRelease_Item>(StorableDataType::EventRelease_Item, "Client_EventRelease_Item", "LoadComplete_EventRelease_Item", &ClientRecords::LoadComplete_EventRelease_Item));
  kinds.push_back(Entry<EventRelease_BonusLoader, &ClientRecords::Client_EventRelease_Bonus>(StorableDataType::EventRelease_Bonus, "Client_EventRelease_Bonus", "LoadComplete_EventRelease_Bonus", &ClientRecords::LoadComplete_EventRelease_Bonus));
  kinds.push_back(Entry<SeasonPassLoader, &ClientRecords::Client_SeasonPassList>(StorableDataType::SeasonPass, "Client_SeasonPassList", "LoadComplete_SeasonPass", &ClientRecords::LoadComplete_SeasonPass));
  kinds.push_back(Entry<TokenEventLoader, &ClientRecords::Client_TokenEventList>(StorableDataType::TokenEvent, "Client_TokenEventList", "LoadComplete_TokenEvent", &ClientRecords::LoadComplete_TokenEvent));
  kinds.push_back(Entry<EventPackageLoader, &ClientRecords::Client_EventPackageList>(StorableDataType::EventPackage, "Client_EventPackageList", "LoadComplete_EventPackage", &ClientRecords::LoadComplete_EventPackage));
  kinds.push_back(Entry<RemodelingLoader, &ClientRecords::Client_RemodelingList>(StorableDataType::Remodeling, "Client_RemodelingList", "LoadComplete_Remodeling", &ClientRecords::LoadComplete_Remodeling));
  // Index 53. The list and flag names drop the underscore of Recipe_Upgrade, so the flag is found
  // as "LoadComplete_RecipeUpgrade".
  kinds.push_back(Entry<Recipe_UpgradeLoader, &ClientRecords::Client_RecipeUpgradeList>(StorableDataType::Recipe_Upgrade, "Client_RecipeUpgradeList", "LoadComplete_RecipeUpgrade", &ClientRecords::LoadComplete_RecipeUpgrade));
  kinds.push_back(Entry<EventAttendLoader, &ClientRecords::Client_EventAttendList>(StorableDataType::EventAttend, "Client_EventAttendList", "LoadComplete_EventAttend", &ClientRecords::LoadComplete_EventAttend));
  // Index 55. Here the underscores stay in both the list and the flag name, unlike Recipe_Upgrade
  // two rows above.
  kinds.push_back(Entry<Event_Remodel_MissionLoader, &ClientRecords::Client_Event_Remodel_MissionList>(StorableDataType::Event_Remodel_Mission, "Client_Event_Remodel_MissionList", "LoadComplete_Event_Remodel_Mission", &ClientRecords::LoadComplete_Event_Remodel_Mission));
  kinds.push_back(Entry<IAPSpecialPackLoader, &ClientRecords::Client_IAPSpecialPackList>(StorableDataType::IAPSpecialPack, "Client_IAPSpecialPackList", "LoadComplete_IAPSpecialPack", &ClientRecords::LoadComplete_IAPSpecialPack));
  // A kind of its own beside DailyMission at index 8; the two share neither list nor flag.
  kinds.push_back(Entry<EventDailyMissionLoader, &ClientRecords::Client_EventDailyMissionList>(StorableDataType::EventDailyMission, "Client_EventDailyMissionList", "LoadComplete_EventDailyMission", &ClientRecords::LoadComplete_EventDailyMission));
  kinds.push_back(Entry<MergeInventoryLoader, &ClientRecords::Client_MergeInventoryList>(StorableDataType::MergeInventory, "Client_MergeInventoryList", "LoadComplete_MergeInventory", &ClientRecords::LoadComplete_MergeInventory));
  // Index 59, the last valid index for RecordCatalog::Get.
  kinds.push_back(Entry<EventMergeDataLoader, &ClientRecords::Client_EventMergeDataList>(StorableDataType::EventMergeData, "Client_EventMergeDataList", "LoadComplete_EventMergeData", &ClientRecords::LoadComplete_EventMergeData));
}

}  // namespace record_catalog
