// Record kinds 0 to 14.
#include "state/records/RecordCatalogEntry.h"

namespace record_catalog {

// Fills table positions 0 to 14. RecordCatalog::Get uses the enum value as the index, so a row
// dropped or inserted here shifts all the rows after it, including those of the later append
// functions. With one row missing before WearingCostume, Get for kind 12 would return the row of
// kind 13.
void AppendKinds00(std::vector<RecordKindInfo>& kinds) {
  // The loader and the list are template arguments because Entry turns captureless lambdas into
  // plain function pointers, which can't carry a list chosen at run time. The kind, the two names
  // and the flag are ordinary arguments kept in the row.
  kinds.push_back(Entry<PlayerLoader, &ClientRecords::Client_PlayerList>(StorableDataType::Player, "Client_PlayerList", "LoadComplete_Player", &ClientRecords::LoadComplete_Player));
  kinds.push_back(Entry<PlayerInventoryLoader, &ClientRecords::Client_PlayerInventoryList>(StorableDataType::PlayerInventory, "Client_PlayerInventoryList", "LoadComplete_PlayerInventory", &ClientRecords::LoadComplete_PlayerInventory));
  kinds.push_back(Entry<ShopFurnitureSlotLoader, &ClientRecords::Client_ShopFurnitureSlotList>(StorableDataType::ShopFurnitureSlot, "Client_ShopFurnitureSlotList", "LoadComplete_ShopFurnitureSlot", &ClientRecords::LoadComplete_ShopFurnitureSlot));
  kinds.push_back(Entry<SavedTimeLoader, &ClientRecords::Client_SavedTimeList>(StorableDataType::SavedTime, "Client_SavedTimeList", "LoadComplete_SavedTime", &ClientRecords::LoadComplete_SavedTime));
  kinds.push_back(Entry<ResidentLoader, &ClientRecords::Client_ResidentList>(StorableDataType::Resident, "Client_ResidentList", "LoadComplete_Resident", &ClientRecords::LoadComplete_Resident));
  kinds.push_back(Entry<FurnitureLoader, &ClientRecords::Client_FurnitureList>(StorableDataType::Furniture, "Client_FurnitureList", "LoadComplete_Furniture", &ClientRecords::LoadComplete_Furniture));
  // Lookups compare whole names, so the flag name of this row never matches ShopCustomizeSlot or
  // CustomizeSlot.
  kinds.push_back(Entry<CustomizeLoader, &ClientRecords::Client_CustomizeList>(StorableDataType::Customize, "Client_CustomizeList", "LoadComplete_Customize", &ClientRecords::LoadComplete_Customize));
  kinds.push_back(Entry<PlacementFurnitureLoader, &ClientRecords::Client_PlacementFurnitureList>(StorableDataType::PlacementFurniture, "Client_PlacementFurnitureList", "LoadComplete_PlacementFurniture", &ClientRecords::LoadComplete_PlacementFurniture));
  kinds.push_back(Entry<DailyMissionLoader, &ClientRecords::Client_DailyMissionList>(StorableDataType::DailyMission, "Client_DailyMissionList", "LoadComplete_DailyMission", &ClientRecords::LoadComplete_DailyMission));
  kinds.push_back(Entry<PlacementAreaLoader, &ClientRecords::Client_PlacementAreaList>(StorableDataType::PlacementArea, "Client_PlacementAreaList", "LoadComplete_PlacementArea", &ClientRecords::LoadComplete_PlacementArea));
  kinds.push_back(Entry<ShopCustomizeSlotLoader, &ClientRecords::Client_ShopCustomizeSlotList>(StorableDataType::ShopCustomizeSlot, "Client_ShopCustomizeSlotList", "LoadComplete_ShopCustomizeSlot", &ClientRecords::LoadComplete_ShopCustomizeSlot));
  kinds.push_back(Entry<CustomizeSlotLoader, &ClientRecords::Client_CustomizeSlotList>(StorableDataType::CustomizeSlot, "Client_CustomizeSlotList", "LoadComplete_CustomizeSlot", &ClientRecords::LoadComplete_CustomizeSlot));
  // Index 12. The list and the flag are named after CustomizeData, not after the kind, so
  // FindByFlagName needs "LoadComplete_CustomizeData" and a flag name built from the kind's name
  // would find nothing.
  kinds.push_back(Entry<WearingCostumeLoader, &ClientRecords::Client_CustomizeDataList>(StorableDataType::WearingCostume, "Client_CustomizeDataList", "LoadComplete_CustomizeData", &ClientRecords::LoadComplete_CustomizeData));
  kinds.push_back(Entry<TutorialLoader, &ClientRecords::Client_TutorialList>(StorableDataType::Tutorial, "Client_TutorialList", "LoadComplete_Tutorial", &ClientRecords::LoadComplete_Tutorial));
  // Index 14; AppendKinds15 has to continue directly after this row.
  kinds.push_back(Entry<LevelUpBonusLoader, &ClientRecords::Client_LevelUpBonusList>(StorableDataType::LevelUpBonus, "Client_LevelUpBonusList", "LoadComplete_LevelUpBonus", &ClientRecords::LoadComplete_LevelUpBonus));
}

}  // namespace record_catalog
