// Record kinds 30 to 44.
#include "state/records/RecordCatalogEntry.h"

namespace record_catalog {

// Takes indexes 30 to 44 and needs thirty rows before it. How a row resets isn't written here:
// Entry checks at compile time whether the loader has a callable DumpReset() and uses Reset()
// otherwise. Adding or removing that method on a loader therefore changes its row's reset and
// useDumpReset without an edit in this table.
void AppendKinds30(std::vector<RecordKindInfo>& kinds) {
  // The list and flag names drop the underscore of the kind here, while Cookware_Pass further down
  // keeps it, so copy the spelling from ClientRecords and don't derive it.
  kinds.push_back(Entry<Cookware_SkinLoader, &ClientRecords::Client_CookwareSkinList>(StorableDataType::Cookware_Skin, "Client_CookwareSkinList", "LoadComplete_CookwareSkin", &ClientRecords::LoadComplete_CookwareSkin));
  kinds.push_back(Entry<AchievementLoader, &ClientRecords::Client_AchievementList>(StorableDataType::Achievement, "Client_AchievementList", "LoadComplete_Achievement", &ClientRecords::LoadComplete_Achievement));
  // Index 32. The kind is Collect_Friend, but its list and flag are named after FriendEncyc.
  // Server dumps use the kind's name, completion lookups the flag's.
  kinds.push_back(Entry<Collect_FriendLoader, &ClientRecords::Client_FriendEncycList>(StorableDataType::Collect_Friend, "Client_FriendEncycList", "LoadComplete_FriendEncyc", &ClientRecords::LoadComplete_FriendEncyc));
  kinds.push_back(Entry<ShopSpecialSaleLoader, &ClientRecords::Client_ShopSpecialSaleList>(StorableDataType::ShopSpecialSale, "Client_ShopSpecialSaleList", "LoadComplete_ShopSpecialSale", &ClientRecords::LoadComplete_ShopSpecialSale));
  kinds.push_back(Entry<SalesmanSlotLoader, &ClientRecords::Client_SalesmanSlotList>(StorableDataType::SalesmanSlot, "Client_SalesmanSlotList", "LoadComplete_SalesmanSlot", &ClientRecords::LoadComplete_SalesmanSlot));
  kinds.push_back(Entry<ShopPackageLoader, &ClientRecords::Client_ShopPackageList>(StorableDataType::ShopPackage, "Client_ShopPackageList", "LoadComplete_ShopPackage", &ClientRecords::LoadComplete_ShopPackage));
  kinds.push_back(Entry<CampfireLoader, &ClientRecords::Client_CampfireList>(StorableDataType::Campfire, "Client_CampfireList", "LoadComplete_Campfire", &ClientRecords::LoadComplete_Campfire));
  kinds.push_back(Entry<GuideMissionLoader, &ClientRecords::Client_GuideMissionList>(StorableDataType::GuideMission, "Client_GuideMissionList", "LoadComplete_GuideMission", &ClientRecords::LoadComplete_GuideMission));
  // Index 38, the ninth row here: 30 + 8.
  kinds.push_back(Entry<TutorialLogLoader, &ClientRecords::Client_TutorialLogList>(StorableDataType::TutorialLog, "Client_TutorialLogList", "LoadComplete_TutorialLog", &ClientRecords::LoadComplete_TutorialLog));
  kinds.push_back(Entry<Cookware_PassLoader, &ClientRecords::Client_Cookware_PassList>(StorableDataType::Cookware_Pass, "Client_Cookware_PassList", "LoadComplete_Cookware_Pass", &ClientRecords::LoadComplete_Cookware_Pass));
  kinds.push_back(Entry<Level_PassLoader, &ClientRecords::Client_Level_PassList>(StorableDataType::Level_Pass, "Client_Level_PassList", "LoadComplete_Level_Pass", &ClientRecords::LoadComplete_Level_Pass));
  // This list and the next two have no "List" at the end of their field names, unlike MergeShop
  // after them; listName has to repeat the field's own spelling.
  kinds.push_back(Entry<MergeBoardLoader, &ClientRecords::Client_MergeBoard>(StorableDataType::MergeBoard, "Client_MergeBoard", "LoadComplete_MergeBoard", &ClientRecords::LoadComplete_MergeBoard));
  kinds.push_back(Entry<MergeMissionLoader, &ClientRecords::Client_MergeMission>(StorableDataType::MergeMission, "Client_MergeMission", "LoadComplete_MergeMission", &ClientRecords::LoadComplete_MergeMission));
  kinds.push_back(Entry<MergeItemLogLoader, &ClientRecords::Client_MergeItemLog>(StorableDataType::MergeItemLog, "Client_MergeItemLog", "LoadComplete_MergeItemLog", &ClientRecords::LoadComplete_MergeItemLog));
  kinds.push_back(Entry<MergeShopLoader, &ClientRecords::Client_MergeShopList>(StorableDataType::MergeShop, "Client_MergeShopList", "LoadComplete_MergeShop", &ClientRecords::LoadComplete_MergeShop));
}

}  // namespace record_catalog
