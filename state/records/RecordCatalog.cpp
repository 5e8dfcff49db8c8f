#include "state/records/RecordCatalog.h"

#include <utility>

namespace {

template <class Loader>
concept HasDumpReset = requires(Loader& loader) { loader.DumpReset(); };

template <class Loader, auto ListMember>
RecordKindInfo Entry(StorableDataType kind, std::string_view listName, std::string_view flagName,
                     bool ClientRecords::*flag) {
  RecordKindInfo info{kind, StorableDataTypeName(kind), listName, flagName, flag, HasDumpReset<Loader>,
                      nullptr, nullptr, nullptr, nullptr, nullptr};
  info.load = [](ClientRecords& records) -> bool {
    Loader loader;
    auto list = loader.Load();
    records.*ListMember = std::move(list);
    return loader.SameNumberofData();
  };
  info.reset = [](ClientRecords& records) {
    Loader loader;
    if constexpr (HasDumpReset<Loader>) records.*ListMember = loader.DumpReset();
    else records.*ListMember = loader.Reset();
  };
  info.successDumpLoad = [](ClientRecords& records, std::string_view key, std::string_view version,
                            std::string_view data) {
    Loader loader;
    records.*ListMember = loader.SuccessDumpLoad(key, version, data);
  };
  info.toJson = [](const ClientRecords& records) { return RecordRowsToJson(records.*ListMember); };
  info.count = [](const ClientRecords& records) { return (records.*ListMember).size(); };
  return info;
}

}  // namespace

const std::vector<RecordKindInfo>& RecordCatalog::Kinds() {
  static const std::vector<RecordKindInfo> kKinds = {
      Entry<PlayerLoader, &ClientRecords::Client_PlayerList>(StorableDataType::Player, "Client_PlayerList", "LoadComplete_Player", &ClientRecords::LoadComplete_Player),
      Entry<PlayerInventoryLoader, &ClientRecords::Client_PlayerInventoryList>(StorableDataType::PlayerInventory, "Client_PlayerInventoryList", "LoadComplete_PlayerInventory", &ClientRecords::LoadComplete_PlayerInventory),
      Entry<ShopFurnitureSlotLoader, &ClientRecords::Client_ShopFurnitureSlotList>(StorableDataType::ShopFurnitureSlot, "Client_ShopFurnitureSlotList", "LoadComplete_ShopFurnitureSlot", &ClientRecords::LoadComplete_ShopFurnitureSlot),
      Entry<SavedTimeLoader, &ClientRecords::Client_SavedTimeList>(StorableDataType::SavedTime, "Client_SavedTimeList", "LoadComplete_SavedTime", &ClientRecords::LoadComplete_SavedTime),
      Entry<ResidentLoader, &ClientRecords::Client_ResidentList>(StorableDataType::Resident, "Client_ResidentList", "LoadComplete_Resident", &ClientRecords::LoadComplete_Resident),
      Entry<FurnitureLoader, &ClientRecords::Client_FurnitureList>(StorableDataType::Furniture, "Client_FurnitureList", "LoadComplete_Furniture", &ClientRecords::LoadComplete_Furniture),
      Entry<CustomizeLoader, &ClientRecords::Client_CustomizeList>(StorableDataType::Customize, "Client_CustomizeList", "LoadComplete_Customize", &ClientRecords::LoadComplete_Customize),
      Entry<PlacementFurnitureLoader, &ClientRecords::Client_PlacementFurnitureList>(StorableDataType::PlacementFurniture, "Client_PlacementFurnitureList", "LoadComplete_PlacementFurniture", &ClientRecords::LoadComplete_PlacementFurniture),
      Entry<DailyMissionLoader, &ClientRecords::Client_DailyMissionList>(StorableDataType::DailyMission, "Client_DailyMissionList", "LoadComplete_DailyMission", &ClientRecords::LoadComplete_DailyMission),
      Entry<PlacementAreaLoader, &ClientRecords::Client_PlacementAreaList>(StorableDataType::PlacementArea, "Client_PlacementAreaList", "LoadComplete_PlacementArea", &ClientRecords::LoadComplete_PlacementArea),
      Entry<ShopCustomizeSlotLoader, &ClientRecords::Client_ShopCustomizeSlotList>(StorableDataType::ShopCustomizeSlot, "Client_ShopCustomizeSlotList", "LoadComplete_ShopCustomizeSlot", &ClientRecords::LoadComplete_ShopCustomizeSlot),
      Entry<CustomizeSlotLoader, &ClientRecords::Client_CustomizeSlotList>(StorableDataType::CustomizeSlot, "Client_CustomizeSlotList", "LoadComplete_CustomizeSlot", &ClientRecords::LoadComplete_CustomizeSlot),
      Entry<WearingCostumeLoader, &ClientRecords::Client_CustomizeDataList>(StorableDataType::WearingCostume, "Client_CustomizeDataList", "LoadComplete_CustomizeData", &ClientRecords::LoadComplete_CustomizeData),
      Entry<TutorialLoader, &ClientRecords::Client_TutorialList>(StorableDataType::Tutorial, "Client_TutorialList", "LoadComplete_Tutorial", &ClientRecords::LoadComplete_Tutorial),
      Entry<LevelUpBonusLoader, &ClientRecords::Client_LevelUpBonusList>(StorableDataType::LevelUpBonus, "Client_LevelUpBonusList", "LoadComplete_LevelUpBonus", &ClientRecords::LoadComplete_LevelUpBonus),
      Entry<CookwareLoader, &ClientRecords::Client_CookwareList>(StorableDataType::Cookware, "Client_CookwareList", "LoadComplete_Cookware", &ClientRecords::LoadComplete_Cookware),
      Entry<FairyLoader, &ClientRecords::Client_FairyList>(StorableDataType::Fairy, "Client_FairyList", "LoadComplete_Fairy", &ClientRecords::LoadComplete_Fairy),
      Entry<ProfileImageLoader, &ClientRecords::Client_ProfileImageList>(StorableDataType::ProfileImage, "Client_ProfileImageList", "LoadComplete_ProfileImage", &ClientRecords::LoadComplete_ProfileImage),
      Entry<LevelUpMissionLoader, &ClientRecords::Client_LevelUpMissionList>(StorableDataType::LevelUpMission, "Client_LevelUpMissionList", "LoadComplete_LevelUpMission", &ClientRecords::LoadComplete_LevelUpMission),
      Entry<CookwareDecoMissionLoader, &ClientRecords::Client_CookwareDecoMissionList>(StorableDataType::CookwareDecoMission, "Client_CookwareDecoMissionList", "LoadComplete_CookwareDecoMission", &ClientRecords::LoadComplete_CookwareDecoMission),
      Entry<ResidentSlotLoader, &ClientRecords::Client_ResidentSlotList>(StorableDataType::ResidentSlot, "Client_ResidentSlotList", "LoadComplete_ResidentSlot", &ClientRecords::LoadComplete_ResidentSlot),
      Entry<DeliveryLoader, &ClientRecords::Client_DeliveryList>(StorableDataType::Delivery, "Client_DeliveryList", "LoadComplete_Delivery", &ClientRecords::LoadComplete_Delivery),
      Entry<Information_UpgradeLoader, &ClientRecords::Client_InformationUpgradeList>(StorableDataType::Information_Upgrade, "Client_InformationUpgradeList", "LoadComplete_InformationUpgrade", &ClientRecords::LoadComplete_InformationUpgrade),
      Entry<Guest_CelebLoader, &ClientRecords::Client_GuestCelebList>(StorableDataType::Guest_Celeb, "Client_GuestCelebList", "LoadComplete_GuestCeleb", &ClientRecords::LoadComplete_GuestCeleb),
      Entry<ResidentHouseFurnitureLoader, &ClientRecords::Client_ResidentHouseFurnitureList>(StorableDataType::ResidentHouseFurniture, "Client_ResidentHouseFurnitureList", "LoadComplete_ResidentHouseFurniture", &ClientRecords::LoadComplete_ResidentHouseFurniture),
      Entry<ResidentHouseMissionLoader, &ClientRecords::Client_ResidentHouseMissionList>(StorableDataType::ResidentHouseMission, "Client_ResidentHouseMissionList", "LoadComplete_ResidentHouseMission", &ClientRecords::LoadComplete_ResidentHouseMission),
      Entry<PassMissionLoader, &ClientRecords::Client_PassMissionList>(StorableDataType::PassMission, "Client_PassMissionList", "LoadComplete_PassMission", &ClientRecords::LoadComplete_PassMission),
      Entry<SpecialDecoLoader, &ClientRecords::Client_SpecialDecoList>(StorableDataType::SpecialDeco, "Client_SpecialDecoList", "LoadComplete_SpecialDeco", &ClientRecords::LoadComplete_SpecialDeco),
      Entry<PassrewardLoader, &ClientRecords::Client_PassrewardList>(StorableDataType::Passreward, "Client_PassrewardList", "LoadComplete_Passreward", &ClientRecords::LoadComplete_Passreward),
      Entry<ResidentRewardLoader, &ClientRecords::Client_ResidentRewardList>(StorableDataType::ResidentReward, "Client_ResidentRewardList", "LoadComplete_ResidentReward", &ClientRecords::LoadComplete_ResidentReward),
      Entry<Cookware_SkinLoader, &ClientRecords::Client_CookwareSkinList>(StorableDataType::Cookware_Skin, "Client_CookwareSkinList", "LoadComplete_CookwareSkin", &ClientRecords::LoadComplete_CookwareSkin),
      Entry<AchievementLoader, &ClientRecords::Client_AchievementList>(StorableDataType::Achievement, "Client_AchievementList", "LoadComplete_Achievement", &ClientRecords::LoadComplete_Achievement),
      Entry<Collect_FriendLoader, &ClientRecords::Client_FriendEncycList>(StorableDataType::Collect_Friend, "Client_FriendEncycList", "LoadComplete_FriendEncyc", &ClientRecords::LoadComplete_FriendEncyc),
      Entry<ShopSpecialSaleLoader, &ClientRecords::Client_ShopSpecialSaleList>(StorableDataType::ShopSpecialSale, "Client_ShopSpecialSaleList", "LoadComplete_ShopSpecialSale", &ClientRecords::LoadComplete_ShopSpecialSale),
      Entry<SalesmanSlotLoader, &ClientRecords::Client_SalesmanSlotList>(StorableDataType::SalesmanSlot, "Client_SalesmanSlotList", "LoadComplete_SalesmanSlot", &ClientRecords::LoadComplete_SalesmanSlot),
      Entry<ShopPackageLoader, &ClientRecords::Client_ShopPackageList>(StorableDataType::ShopPackage, "Client_ShopPackageList", "LoadComplete_ShopPackage", &ClientRecords::LoadComplete_ShopPackage),
      Entry<CampfireLoader, &ClientRecords::Client_CampfireList>(StorableDataType::Campfire, "Client_CampfireList", "LoadComplete_Campfire", &ClientRecords::LoadComplete_Campfire),
      Entry<GuideMissionLoader, &ClientRecords::Client_GuideMissionList>(StorableDataType::GuideMission, "Client_GuideMissionList", "LoadComplete_GuideMission", &ClientRecords::LoadComplete_GuideMission),
      Entry<TutorialLogLoader, &ClientRecords::Client_TutorialLogList>(StorableDataType::TutorialLog, "Client_TutorialLogList", "LoadComplete_TutorialLog", &ClientRecords::LoadComplete_TutorialLog),
      Entry<Cookware_PassLoader, &ClientRecords::Client_Cookware_PassList>(StorableDataType::Cookware_Pass, "Client_Cookware_PassList", "LoadComplete_Cookware_Pass", &ClientRecords::LoadComplete_Cookware_Pass),
      Entry<Level_PassLoader, &ClientRecords::Client_Level_PassList>(StorableDataType::Level_Pass, "Client_Level_PassList", "LoadComplete_Level_Pass", &ClientRecords::LoadComplete_Level_Pass),
      Entry<MergeBoardLoader, &ClientRecords::Client_MergeBoard>(StorableDataType::MergeBoard, "Client_MergeBoard", "LoadComplete_MergeBoard", &ClientRecords::LoadComplete_MergeBoard),
      Entry<MergeMissionLoader, &ClientRecords::Client_MergeMission>(StorableDataType::MergeMission, "Client_MergeMission", "LoadComplete_MergeMission", &ClientRecords::LoadComplete_MergeMission),
      Entry<MergeItemLogLoader, &ClientRecords::Client_MergeItemLog>(StorableDataType::MergeItemLog, "Client_MergeItemLog", "LoadComplete_MergeItemLog", &ClientRecords::LoadComplete_MergeItemLog),
      Entry<MergeShopLoader, &ClientRecords::Client_MergeShopList>(StorableDataType::MergeShop, "Client_MergeShopList", "LoadComplete_MergeShop", &ClientRecords::LoadComplete_MergeShop),
      Entry<DecoPoint_RewardLoader, &ClientRecords::Client_DecoPoint_Reward>(StorableDataType::DecoPoint_Reward, "Client_DecoPoint_Reward", "LoadComplete_DecoPoint_Reward", &ClientRecords::LoadComplete_DecoPoint_Reward),
      Entry<AttendanceLoader, &ClientRecords::Client_Attendance>(StorableDataType::Attendance, "Client_Attendance", "LoadComplete_Attendance", &ClientRecords::LoadComplete_Attendance),
      Entry<EventRelease_ItemLoader, &ClientRecords::Client_EventRelease_Item>(StorableDataType::EventRelease_Item, "Client_EventRelease_Item", "LoadComplete_EventRelease_Item", &ClientRecords::LoadComplete_EventRelease_Item),
      Entry<EventRelease_BonusLoader, &ClientRecords::Client_EventRelease_Bonus>(StorableDataType::EventRelease_Bonus, "Client_EventRelease_Bonus", "LoadComplete_EventRelease_Bonus", &ClientRecords::LoadComplete_EventRelease_Bonus),
      Entry<SeasonPassLoader, &ClientRecords::Client_SeasonPassList>(StorableDataType::SeasonPass, "Client_SeasonPassList", "LoadComplete_SeasonPass", &ClientRecords::LoadComplete_SeasonPass),
      Entry<TokenEventLoader, &ClientRecords::Client_TokenEventList>(StorableDataType::TokenEvent, "Client_TokenEventList", "LoadComplete_TokenEvent", &ClientRecords::LoadComplete_TokenEvent),
      Entry<EventPackageLoader, &ClientRecords::Client_EventPackageList>(StorableDataType::EventPackage, "Client_EventPackageList", "LoadComplete_EventPackage", &ClientRecords::LoadComplete_EventPackage),
      Entry<RemodelingLoader, &ClientRecords::Client_RemodelingList>(StorableDataType::Remodeling, "Client_RemodelingList", "LoadComplete_Remodeling", &ClientRecords::LoadComplete_Remodeling),
      Entry<Recipe_UpgradeLoader, &ClientRecords::Client_RecipeUpgradeList>(StorableDataType::Recipe_Upgrade, "Client_RecipeUpgradeList", "LoadComplete_RecipeUpgrade", &ClientRecords::LoadComplete_RecipeUpgrade),
      Entry<EventAttendLoader, &ClientRecords::Client_EventAttendList>(StorableDataType::EventAttend, "Client_EventAttendList", "LoadComplete_EventAttend", &ClientRecords::LoadComplete_EventAttend),
      Entry<Event_Remodel_MissionLoader, &ClientRecords::Client_Event_Remodel_MissionList>(StorableDataType::Event_Remodel_Mission, "Client_Event_Remodel_MissionList", "LoadComplete_Event_Remodel_Mission", &ClientRecords::LoadComplete_Event_Remodel_Mission),
      Entry<IAPSpecialPackLoader, &ClientRecords::Client_IAPSpecialPackList>(StorableDataType::IAPSpecialPack, "Client_IAPSpecialPackList", "LoadComplete_IAPSpecialPack", &ClientRecords::LoadComplete_IAPSpecialPack),
      Entry<EventDailyMissionLoader, &ClientRecords::Client_EventDailyMissionList>(StorableDataType::EventDailyMission, "Client_EventDailyMissionList", "LoadComplete_EventDailyMission", &ClientRecords::LoadComplete_EventDailyMission),
      Entry<MergeInventoryLoader, &ClientRecords::Client_MergeInventoryList>(StorableDataType::MergeInventory, "Client_MergeInventoryList", "LoadComplete_MergeInventory", &ClientRecords::LoadComplete_MergeInventory),
      Entry<EventMergeDataLoader, &ClientRecords::Client_EventMergeDataList>(StorableDataType::EventMergeData, "Client_EventMergeDataList", "LoadComplete_EventMergeData", &ClientRecords::LoadComplete_EventMergeData)};
  return kKinds;
}

const RecordKindInfo& RecordCatalog::Get(StorableDataType kind) { return Kinds()[static_cast<std::size_t>(kind)]; }

const RecordKindInfo* RecordCatalog::FindByName(std::string_view kindName) {
  for (const auto& info : Kinds())
    if (info.name == kindName) return &info;
  return nullptr;
}

const RecordKindInfo* RecordCatalog::FindByFlagName(std::string_view flagName) {
  for (const auto& info : Kinds())
    if (info.flagName == flagName) return &info;
  return nullptr;
}
