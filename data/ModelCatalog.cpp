#include "data/ModelCatalog.h"

#include "engine/json/Json.h"

namespace {

template <class Row, bool Shared>
struct Binder {
  using List = std::conditional_t<Shared, std::vector<std::shared_ptr<Row>>, std::vector<Row>>;

  static bool Parse(std::string_view text, std::vector<Row>& rows) {
    auto doc = engine::json::Document::Parse(text);
    if (!doc) return false;
    engine::json::In root = doc->Root();
    if (!root.IsArray()) return false;
    engine::json::ReadContext ctx;
    engine::json::In in(root.Raw(), &ctx);
    engine::json::Read(in, rows);
    // A row that is not an object, or a member of the wrong form, makes the text unreadable.
    for (std::size_t i = 0; i < root.Size(); ++i)
      if (!root.At(i).IsObject()) return false;
    return ctx.errors.empty();
  }

  static std::optional<std::string> Normalize(std::string_view text) {
    std::vector<Row> rows;
    if (!Parse(text, rows)) return std::nullopt;
    return engine::json::ToJson(rows);
  }
};

template <class Row, bool Shared>
ModelTableInfo Entry(std::string_view key, std::string_view listName,
                     typename Binder<Row, Shared>::List ModelTables::*list, bool ModelTables::*flag) {
  using B = Binder<Row, Shared>;
  // The member pointer travels through a static per instantiation: one list per row type.
  static typename B::List ModelTables::*s_list = list;
  ModelTableInfo info{key, listName, flag, Shared, &B::Normalize, nullptr, nullptr};
  info.bind = [](ModelTables& t, std::string_view text) -> bool {
    std::vector<Row> rows;
    if (!B::Parse(text, rows)) return false;
    if constexpr (Shared) {
      typename B::List shared;
      shared.reserve(rows.size());
      for (auto& r : rows) shared.push_back(std::make_shared<Row>(std::move(r)));
      t.*s_list = std::move(shared);
    } else {
      t.*s_list = std::move(rows);
    }
    return true;
  };
  info.count = [](const ModelTables& t) -> std::size_t { return (t.*s_list).size(); };
  return info;
}

}  // namespace

const std::vector<ModelTableInfo>& ModelCatalog::Tables() {
  static const std::vector<ModelTableInfo> kTables = {
    Entry<Json_Model_PlayerInventory, true>("PlayerInventory", "Model_PlayerInventoryList", &ModelTables::Model_PlayerInventoryList, &ModelTables::CompleteModel_PlayerInventoryList),
    Entry<Json_Model_ShopFurnitureSlot, false>("ShopFurnitureSlot", "Model_ShopFurnitureSlotList", &ModelTables::Model_ShopFurnitureSlotList, &ModelTables::CompleteModel_ShopFurnitureSlotList),
    Entry<Json_Model_Purchaser, false>("Purchaser", "Model_PurchaserList", &ModelTables::Model_PurchaserList, &ModelTables::CompleteModel_PurchaserList),
    Entry<Json_Model_Resident, false>("Resident", "Model_ResidentList", &ModelTables::Model_ResidentList, &ModelTables::CompleteModel_ResidentList),
    Entry<Json_Model_Furniture, true>("Furniture", "Model_FurnitureList", &ModelTables::Model_FurnitureList, &ModelTables::CompleteModel_FurnitureList),
    Entry<Json_Model_Customize, true>("Customize", "Model_CustomizeList", &ModelTables::Model_CustomizeList, &ModelTables::CompleteModel_CustomizeList),
    Entry<Json_Model_Landmark, false>("Landmark", "Model_LandmarkList", &ModelTables::Model_LandmarkList, &ModelTables::CompleteModel_LandmarkList),
    Entry<Json_Model_DailyMission, false>("DailyMission", "Model_DailyMissionList", &ModelTables::Model_DailyMissionList, &ModelTables::CompleteModel_DailyMissionList),
    Entry<Json_Model_Tutorial, false>("Tutorial", "Model_TutorialList", &ModelTables::Model_TutorialList, &ModelTables::CompleteModel_TutorialList),
    Entry<Json_Model_LevelUpBonus, false>("LevelUpBonus", "Model_LevelUpBonusList", &ModelTables::Model_LevelUpBonusList, &ModelTables::CompleteModel_LevelUpBonusList),
    Entry<Json_Model_Guest_Gift, false>("Guest_Gift", "Model_Guest_GiftList", &ModelTables::Model_Guest_GiftList, &ModelTables::CompleteModel_Guest_GiftList),
    Entry<Json_Model_Cookware, false>("Cookware", "Model_CookwareList", &ModelTables::Model_CookwareList, &ModelTables::CompleteModel_CookwareList),
    Entry<Json_Model_LevelUpMission, false>("LevelUpMission", "Model_LevelUpMissionList", &ModelTables::Model_LevelUpMissionList, &ModelTables::CompleteModel_LevelUpMissionList),
    Entry<Json_Model_CookwareDecoMission, false>("CookwareDecoMission", "Model_CookwareDecoMissionList", &ModelTables::Model_CookwareDecoMissionList, &ModelTables::CompleteModel_CookwareDecoMissionList),
    Entry<Json_Model_NpcExp, false>("NpcExp", "Model_NpcExpList", &ModelTables::Model_NpcExpList, &ModelTables::CompleteModel_NpcExpList),
    Entry<Json_Model_Salesman, false>("Salesman", "Model_SalesmanList", &ModelTables::Model_SalesmanList, &ModelTables::CompleteModel_SalesmanList),
    Entry<Json_Model_Information_Upgrade, false>("Information_Upgrade", "Model_InfomationUpgradeList", &ModelTables::Model_InfomationUpgradeList, &ModelTables::CompleteModel_InfomationUpgradeList),
    Entry<Json_Model_Guest_Celeb, false>("Guest_Celeb", "Model_GuestCelebList", &ModelTables::Model_GuestCelebList, &ModelTables::CompleteModel_GuestCelebList),
    Entry<Json_Model_PassMission, false>("PassMission", "Model_PassMissionList", &ModelTables::Model_PassMissionList, &ModelTables::CompleteModel_PassMissionList),
    Entry<Json_Model_SpecialDeco, false>("SpecialDeco", "Model_SpecialDecoList", &ModelTables::Model_SpecialDecoList, &ModelTables::CompleteModel_SpecialDecoList),
    Entry<Json_Model_PassReward, false>("PassReward", "Model_PassrewardList", &ModelTables::Model_PassrewardList, &ModelTables::CompleteModel_PassrewardList),
    Entry<Json_Model_ResidentReward, false>("ResidentReward", "Model_ResidentRewardList", &ModelTables::Model_ResidentRewardList, &ModelTables::CompleteModel_ResidentRewardList),
    Entry<Json_Model_Cookware_Skin, false>("Cookware_Skin", "Model_CookwareSkinList", &ModelTables::Model_CookwareSkinList, &ModelTables::CompleteModel_CookwareSkinList),
    Entry<Json_Model_Achievement, false>("Achievement", "Model_AchievementList", &ModelTables::Model_AchievementList, &ModelTables::CompleteModel_AchievementList),
    Entry<Json_Model_Collect_Friend, false>("Collect_Friend", "Model_CollectFriendList", &ModelTables::Model_CollectFriendList, &ModelTables::CompleteModel_CollectFriendList),
    Entry<Json_Model_SkinColor, false>("SkinColor", "Model_SkinColorList", &ModelTables::Model_SkinColorList, &ModelTables::CompleteModel_SkinColorList),
    Entry<Json_Model_SpineSlotGuide, false>("SpineSlotGuide", "Model_SpineSlotGuideList", &ModelTables::Model_SpineSlotGuideList, &ModelTables::CompleteModel_SpineSlotGuideList),
    Entry<Json_Model_TutorialGuideText, false>("TutorialGuideText", "Model_TutorialGuideTextList", &ModelTables::Model_TutorialGuideTextList, &ModelTables::CompleteModel_TutorialGuideTextList),
    Entry<Json_Model_ShopMoneySlot, true>("ShopMoneySlot", "Model_ShopMoenySlotList", &ModelTables::Model_ShopMoenySlotList, &ModelTables::CompleteModel_ShopMoenySlotList),
    Entry<Json_Model_ProfileImage, false>("ProfileImage", "Model_ProfileImageList", &ModelTables::Model_ProfileImageList, &ModelTables::CompleteModel_ProfileImageList),
    Entry<Json_Model_ShopPackage, false>("ShopPackage", "Model_ShopPackageList", &ModelTables::Model_ShopPackageList, &ModelTables::CompleteModel_ShopPackageList),
    Entry<Json_Model_GuideMission, false>("GuideMission", "Model_GuideMissionList", &ModelTables::Model_GuideMissionList, &ModelTables::CompleteModel_GuideMissionList),
    Entry<Json_Model_CharTalk, false>("CharTalk", "Model_CharTalkList", &ModelTables::Model_CharTalkList, &ModelTables::CompleteModel_CharTalkList),
    Entry<Json_Model_CharGiftGet, false>("CharGiftGet", "Model_CharGiftGetList", &ModelTables::Model_CharGiftGetList, &ModelTables::CompleteModel_CharGiftGetList),
    Entry<Json_Model_CharLevelup, false>("CharLevelup", "Model_CharLevelUpList", &ModelTables::Model_CharLevelUpList, &ModelTables::CompleteModel_CharLevelUpList),
    Entry<Json_Model_CharGreeting, false>("CharGreeting", "Model_CharGreetingtList", &ModelTables::Model_CharGreetingtList, &ModelTables::CompleteModel_CharGreetingtList),
    Entry<Json_Model_SpineAnimation, false>("SpineAnimation", "Model_SpineAnimationList", &ModelTables::Model_SpineAnimationList, &ModelTables::CompleteModel_SpineAnimationList),
    Entry<Json_Model_GachaLevel, false>("GachaLevel", "Model_GachaLevelList", &ModelTables::Model_GachaLevelList, &ModelTables::CompleteModel_GachaLevelList),
    Entry<Json_Model_DecoPoint_Reward, false>("DecoPoint_Reward", "Model_DecoPoint_RewardList", &ModelTables::Model_DecoPoint_RewardList, &ModelTables::CompleteModel_DecoPoint_RewardList),
    Entry<Json_Model_Attendance, false>("Attendance", "Model_AttendanceList", &ModelTables::Model_AttendanceList, &ModelTables::CompleteModel_AttendanceList),
    Entry<Json_Model_MergeCreateItem, false>("MergeCreateItem", "Model_MergeCreateItemList", &ModelTables::Model_MergeCreateItemList, &ModelTables::CompleteModel_MergeCreateItemList),
    Entry<Json_Model_MergeLv, false>("MergeLv", "Model_MergeLvList", &ModelTables::Model_MergeLvList, &ModelTables::CompleteModel_MergeLvList),
    Entry<Json_Model_MergeItemExp, false>("MergeItemExp", "Model_MergeItemExpList", &ModelTables::Model_MergeItemExpList, &ModelTables::CompleteModel_MergeItemExpList),
    Entry<Json_Model_MergeMission, false>("MergeMission", "Model_MergeMissionList", &ModelTables::Model_MergeMissionList, &ModelTables::CompleteModel_MergeMissionList),
    Entry<Json_Model_MergeShop, false>("MergeShop", "Model_MergeShopList", &ModelTables::Model_MergeShopList, &ModelTables::CompleteModel_MergeShopList),
    Entry<Json_Model_EventRelease_Item, false>("EventRelease_Item", "Model_EventRelease_Item", &ModelTables::Model_EventRelease_Item, &ModelTables::CompleteModel_EventRelease_Item),
    Entry<Json_Model_EventRelease_Bonus, false>("EventRelease_Bonus", "Model_EventRelease_Bonus", &ModelTables::Model_EventRelease_Bonus, &ModelTables::CompleteModel_EventRelease_Bonus),
    Entry<Json_Model_EventRelease_Content, false>("EventRelease_Content", "Model_EventRelease_Content", &ModelTables::Model_EventRelease_Content, &ModelTables::CompleteModel_EventRelease_Content),
    Entry<Json_Model_SeasonPass, false>("SeasonPass", "Model_SeasonPassList", &ModelTables::Model_SeasonPassList, &ModelTables::CompleteModel_SeasonPassList),
    Entry<Json_Model_TokenEvent, false>("TokenEvent", "Model_TokenEventList", &ModelTables::Model_TokenEventList, &ModelTables::CompleteModel_TokenEventList),
    Entry<Json_Model_EventPackage, false>("EventPackage", "Model_EventPackageList", &ModelTables::Model_EventPackageList, &ModelTables::CompleteModel_EventPackageList),
    Entry<Json_Model_Remodeling, false>("Remodeling", "Model_RemodelingList", &ModelTables::Model_RemodelingList, &ModelTables::CompleteModel_RemodelingList),
    Entry<Json_Model_RecipeUpgrade, false>("RecipeUpgrade", "Model_RecipeUpgradeList", &ModelTables::Model_RecipeUpgradeList, &ModelTables::CompleteModel_RecipeUpgradeList),
    Entry<Json_Model_EventAttend, false>("EventAttend", "Model_EventAttendList", &ModelTables::Model_EventAttendList, &ModelTables::CompleteModel_EventAttendList),
    Entry<Json_Model_EventRemodelMission, false>("EventRemodelMission", "Model_EventRemodelMissionList", &ModelTables::Model_EventRemodelMissionList, &ModelTables::CompleteModel_EventRemodelMissionList),
    Entry<Json_Model_IAPSpecialPack, false>("IAPSpecialPack", "Model_IAPSpecialPackList", &ModelTables::Model_IAPSpecialPackList, &ModelTables::CompleteModel_IAPSpecialPackList),
    Entry<Json_Model_EventDailyMission, false>("EventDailyMission", "Model_EventDailyMissionList", &ModelTables::Model_EventDailyMissionList, &ModelTables::CompleteModel_EventDailyMissionList),
    Entry<Json_Model_CustomizeSlot, false>("CustomizeSlot", "Model_CustomizeSlotList", &ModelTables::Model_CustomizeSlotList, &ModelTables::CompleteModel_CustomizeSlotList),
    Entry<Json_Model_MergeInventory, false>("MergeInventory", "Model_MergeInventoryList", &ModelTables::Model_MergeInventoryList, &ModelTables::CompleteModel_MergeInventoryList),
    Entry<Json_Model_MergeCurrency, false>("MergeCurrency", "Model_MergeCurrencyList", &ModelTables::Model_MergeCurrencyList, &ModelTables::CompleteModel_MergeCurrencyList),
    Entry<Json_Model_EventMergeData, false>("EventMergeData", "Model_EventMergeDataList", &ModelTables::Model_EventMergeDataList, &ModelTables::CompleteModel_EventMergeDataList),
  };
  return kTables;
}

const ModelTableInfo* ModelCatalog::Find(std::string_view key) {
  for (const auto& t : Tables())
    if (t.key == key) return &t;
  return nullptr;
}

const std::vector<ModelCatalog::Flag>& ModelCatalog::FlagOrder() {
  static const std::vector<Flag> kFlags = {
    {"CompleteModel_PlayerInventoryList", &ModelTables::CompleteModel_PlayerInventoryList},
    {"CompleteModel_ShopFurnitureSlotList", &ModelTables::CompleteModel_ShopFurnitureSlotList},
    {"CompleteModel_PurchaserList", &ModelTables::CompleteModel_PurchaserList},
    {"CompleteModel_ResidentList", &ModelTables::CompleteModel_ResidentList},
    {"CompleteModel_FurnitureList", &ModelTables::CompleteModel_FurnitureList},
    {"CompleteModel_CustomizeList", &ModelTables::CompleteModel_CustomizeList},
    {"CompleteModel_LandmarkList", &ModelTables::CompleteModel_LandmarkList},
    {"CompleteModel_DailyMissionList", &ModelTables::CompleteModel_DailyMissionList},
    {"CompleteModel_TutorialList", &ModelTables::CompleteModel_TutorialList},
    {"CompleteModel_LevelUpBonusList", &ModelTables::CompleteModel_LevelUpBonusList},
    {"CompleteModel_Guest_GiftList", &ModelTables::CompleteModel_Guest_GiftList},
    {"CompleteModel_CookwareList", &ModelTables::CompleteModel_CookwareList},
    {"CompleteModel_LevelUpMissionList", &ModelTables::CompleteModel_LevelUpMissionList},
    {"CompleteModel_CookwareDecoMissionList", &ModelTables::CompleteModel_CookwareDecoMissionList},
    {"CompleteModel_NpcExpList", &ModelTables::CompleteModel_NpcExpList},
    {"CompleteModel_SalesmanList", &ModelTables::CompleteModel_SalesmanList},
    {"CompleteModel_InfomationUpgradeList", &ModelTables::CompleteModel_InfomationUpgradeList},
    {"CompleteModel_GuestCelebList", &ModelTables::CompleteModel_GuestCelebList},
    {"CompleteModel_PassMissionList", &ModelTables::CompleteModel_PassMissionList},
    {"CompleteModel_SpecialDecoList", &ModelTables::CompleteModel_SpecialDecoList},
    {"CompleteModel_PassrewardList", &ModelTables::CompleteModel_PassrewardList},
    {"CompleteModel_ResidentRewardList", &ModelTables::CompleteModel_ResidentRewardList},
    {"CompleteModel_CookwareSkinList", &ModelTables::CompleteModel_CookwareSkinList},
    {"CompleteModel_AchievementList", &ModelTables::CompleteModel_AchievementList},
    {"CompleteModel_CollectFriendList", &ModelTables::CompleteModel_CollectFriendList},
    {"CompleteModel_SkinColorList", &ModelTables::CompleteModel_SkinColorList},
    {"CompleteModel_SpineSlotGuideList", &ModelTables::CompleteModel_SpineSlotGuideList},
    {"CompleteModel_TutorialGuideTextList", &ModelTables::CompleteModel_TutorialGuideTextList},
    {"CompleteModel_ShopMoenySlotList", &ModelTables::CompleteModel_ShopMoenySlotList},
    {"CompleteModel_CharTalkList", &ModelTables::CompleteModel_CharTalkList},
    {"CompleteModel_CharGiftGetList", &ModelTables::CompleteModel_CharGiftGetList},
    {"CompleteModel_CharLevelUpList", &ModelTables::CompleteModel_CharLevelUpList},
    {"CompleteModel_CharGreetingtList", &ModelTables::CompleteModel_CharGreetingtList},
    {"CompleteModel_SpineAnimationList", &ModelTables::CompleteModel_SpineAnimationList},
    {"CompleteModel_ProfileImageList", &ModelTables::CompleteModel_ProfileImageList},
    {"CompleteModel_ShopPackageList", &ModelTables::CompleteModel_ShopPackageList},
    {"CompleteModel_GuideMissionList", &ModelTables::CompleteModel_GuideMissionList},
    {"CompleteModel_GachaLevelList", &ModelTables::CompleteModel_GachaLevelList},
    {"CompleteModel_DecoPoint_RewardList", &ModelTables::CompleteModel_DecoPoint_RewardList},
    {"CompleteModel_MergeCreateItemList", &ModelTables::CompleteModel_MergeCreateItemList},
    {"CompleteModel_AttendanceList", &ModelTables::CompleteModel_AttendanceList},
    {"CompleteModel_MergeLvList", &ModelTables::CompleteModel_MergeLvList},
    {"CompleteModel_MergeItemExpList", &ModelTables::CompleteModel_MergeItemExpList},
    {"CompleteModel_MergeMissionList", &ModelTables::CompleteModel_MergeMissionList},
    {"CompleteModel_MergeShopList", &ModelTables::CompleteModel_MergeShopList},
    {"CompleteModel_EventRelease_Item", &ModelTables::CompleteModel_EventRelease_Item},
    {"CompleteModel_EventRelease_Bonus", &ModelTables::CompleteModel_EventRelease_Bonus},
    {"CompleteModel_EventRelease_Content", &ModelTables::CompleteModel_EventRelease_Content},
    {"CompleteModel_SeasonPassList", &ModelTables::CompleteModel_SeasonPassList},
    {"CompleteModel_TokenEventList", &ModelTables::CompleteModel_TokenEventList},
    {"CompleteModel_EventPackageList", &ModelTables::CompleteModel_EventPackageList},
    {"CompleteModel_RemodelingList", &ModelTables::CompleteModel_RemodelingList},
    {"CompleteModel_RecipeUpgradeList", &ModelTables::CompleteModel_RecipeUpgradeList},
    {"CompleteModel_EventAttendList", &ModelTables::CompleteModel_EventAttendList},
    {"CompleteModel_EventRemodelMissionList", &ModelTables::CompleteModel_EventRemodelMissionList},
    {"CompleteModel_IAPSpecialPackList", &ModelTables::CompleteModel_IAPSpecialPackList},
    {"CompleteModel_EventDailyMissionList", &ModelTables::CompleteModel_EventDailyMissionList},
    {"CompleteModel_CustomizeSlotList", &ModelTables::CompleteModel_CustomizeSlotList},
    {"CompleteModel_MergeInventoryList", &ModelTables::CompleteModel_MergeInventoryList},
    {"CompleteModel_MergeCurrencyList", &ModelTables::CompleteModel_MergeCurrencyList},
    {"CompleteModel_EventMergeDataList", &ModelTables::CompleteModel_EventMergeDataList},
  };
  return kFlags;
}
