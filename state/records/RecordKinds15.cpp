// Record kinds 15 to 29.
#include "state/records/RecordCatalogEntry.h"

namespace record_catalog {

// Continues at index 15, so the vector must already hold the fifteen rows of AppendKinds00, and it
// holds thirty afterwards. A row lands wherever the vector ends; its position isn't compared with
// the kind passed to Entry, so the order of the lines is what keeps the two equal.
void AppendKinds15(std::vector<RecordKindInfo>& kinds) {
  // The load function made here replaces the list only after the loader's Load has returned, so an
  // exception leaves the old list in place. A false result is different: the new list is already
  // stored by then, and only the number check failed.
  kinds.push_back(Entry<CookwareLoader, &ClientRecords::Client_CookwareList>(StorableDataType::Cookware, "Client_CookwareList", "LoadComplete_Cookware", &ClientRecords::LoadComplete_Cookware));
  kinds.push_back(Entry<FairyLoader, &ClientRecords::Client_FairyList>(StorableDataType::Fairy, "Client_FairyList", "LoadComplete_Fairy", &ClientRecords::LoadComplete_Fairy));
  kinds.push_back(Entry<ProfileImageLoader, &ClientRecords::Client_ProfileImageList>(StorableDataType::ProfileImage, "Client_ProfileImageList", "LoadComplete_ProfileImage", &ClientRecords::LoadComplete_ProfileImage));
  kinds.push_back(Entry<LevelUpMissionLoader, &ClientRecords::Client_LevelUpMissionList>(StorableDataType::LevelUpMission, "Client_LevelUpMissionList", "LoadComplete_LevelUpMission", &ClientRecords::LoadComplete_LevelUpMission));
  kinds.push_back(Entry<CookwareDecoMissionLoader, &ClientRecords::Client_CookwareDecoMissionList>(StorableDataType::CookwareDecoMission, "Client_CookwareDecoMissionList", "LoadComplete_CookwareDecoMission", &ClientRecords::LoadComplete_CookwareDecoMission));
  kinds.push_back(Entry<ResidentSlotLoader, &ClientRecords::Client_ResidentSlotList>(StorableDataType::ResidentSlot, "Client_ResidentSlotList", "LoadComplete_ResidentSlot", &ClientRecords::LoadComplete_ResidentSlot));
  kinds.push_back(Entry<DeliveryLoader, &ClientRecords::Client_DeliveryList>(StorableDataType::Delivery, "Client_DeliveryList", "LoadComplete_Delivery", &ClientRecords::LoadComplete_Delivery));
  // Index 22. The kind is spelled with an underscore that its list and flag names lack, so neither
  // can be made by adding a prefix to the kind's name.
  kinds.push_back(Entry<Information_UpgradeLoader, &ClientRecords::Client_InformationUpgradeList>(StorableDataType::Information_Upgrade, "Client_InformationUpgradeList", "LoadComplete_InformationUpgrade", &ClientRecords::LoadComplete_InformationUpgrade));
  kinds.push_back(Entry<Guest_CelebLoader, &ClientRecords::Client_GuestCelebList>(StorableDataType::Guest_Celeb, "Client_GuestCelebList", "LoadComplete_GuestCeleb", &ClientRecords::LoadComplete_GuestCeleb));
  // Indexes 24 and 25 are two kinds with their own lists and flags, so one can be complete while
  // the other isn't.
  kinds.push_back(Entry<ResidentHouseFurnitureLoader, &ClientRecords::Client_ResidentHouseFurnitureList>(StorableDataType::ResidentHouseFurniture, "Client_ResidentHouseFurnitureList", "LoadComplete_ResidentHouseFurniture", &ClientRecords::LoadComplete_ResidentHouseFurniture));
  kinds.push_back(Entry<ResidentHouseMissionLoader, &ClientRecords::Client_ResidentHouseMissionList>(StorableDataType::ResidentHouseMission, "Client_ResidentHouseMissionList", "LoadComplete_ResidentHouseMission", &ClientRecords::LoadComplete_ResidentHouseMission));
  kinds.push_back(Entry<PassMissionLoader, &ClientRecords::Client_PassMissionList>(StorableDataType::PassMission, "Client_PassMissionList", "LoadComplete_PassMission", &ClientRecords::LoadComplete_PassMission));
  kinds.push_back(Entry<SpecialDecoLoader, &ClientRecords::Client_SpecialDecoList>(StorableDataType::SpecialDeco, "Client_SpecialDecoList", "LoadComplete_SpecialDeco", &ClientRecords::LoadComplete_SpecialDeco));
  // The lower-case r belongs to the name everywhere. Comparison is case-sensitive, so asking for
  // "LoadComplete_PassReward" gives null.
  kinds.push_back(Entry<PassrewardLoader, &ClientRecords::Client_PassrewardList>(StorableDataType::Passreward, "Client_PassrewardList", "LoadComplete_Passreward", &ClientRecords::LoadComplete_Passreward));
  kinds.push_back(Entry<ResidentRewardLoader, &ClientRecords::Client_ResidentRewardList>(StorableDataType::ResidentReward, "Client_ResidentRewardList", "LoadComplete_ResidentReward", &ClientRecords::LoadComplete_ResidentReward));
}

}  // namespace record_catalog
