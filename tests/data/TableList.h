/*
 * Runs a macro supplied by the includer once for each static table, handing it the table key and
 * the name of the store's list field. Both arrive as bare tokens, so the macro can turn the key
 * into a string, paste it onto "Json_Model_" to get the row type, or use the field as a member of
 * DataManager. The include supplies the row types that such an expansion names.
 */
#pragma once
// The 61 static tables, in the store's list order, as X(Key, ListField) for tests that need the
// row type of every key ("Json_Model_" + Key).
#include "data/ModelTables.h"

// Entries follow each other without a separator, so X has to bring its own semicolon or comma.
// Every line but the last needs its trailing backslash, or the macro ends early. The field names
// are real identifiers and keep their spelling, as in Model_ShopMoenySlotList for ShopMoneySlot; a
// corrected spelling would not compile. Three fields, those of the EventRelease tables, have no
// "List" at the end, so the field can't be built from the key.
#define TOWN_MODEL_TABLES(X) \
  X(PlayerInventory, Model_PlayerInventoryList) \
  X(ShopFurnitureSlot, Model_ShopFurnitureSlotList) \
  X(Purchaser, Model_PurchaserList) \
  X(Resident, Model_ResidentList) \
  X(Furniture, Model_FurnitureList) \
  X(Customize, Model_CustomizeList) \
  X(Landmark, Model_LandmarkList) \
  X(DailyMission, Model_DailyMissionList) \
  X(Tutorial, Model_TutorialList) \
  X(LevelUpBonus, Model_LevelUpBonusList) \
  X(Guest_Gift, Model_Guest_GiftList) \
  X(Cookware, Model_CookwareList) \
  X(LevelUpMission, Model_LevelUpMissionList) \
  X(CookwareDecoMission, Model_CookwareDecoMissionList) \
  X(NpcExp, Model_NpcExpList) \
  X(Salesman, Model_SalesmanList) \
  X(Information_Upgrade, Model_InfomationUpgradeList) \
  X(Guest_Celeb, Model_GuestCelebList) \
  X(PassMission, Model_PassMissionList) \
  X(SpecialDeco, Model_SpecialDecoList) \
  X(PassReward, Model_PassrewardList) \
  X(ResidentReward, Model_ResidentRewardList) \
  X(Cookware_Skin, Model_CookwareSkinList) \
  X(Achievement, Model_AchievementList) \
  X(Collect_Friend, Model_CollectFriendList) \
  X(SkinColor, Model_SkinColorList) \
  X(SpineSlotGuide, Model_SpineSlotGuideList) \
  X(TutorialGuideText, Model_TutorialGuideTextList) \
  X(ShopMoneySlot, Model_ShopMoenySlotList) \
  X(ProfileImage, Model_ProfileImageList) \
  X(ShopPackage, Model_ShopPackageList) \
  X(GuideMission, Model_GuideMissionList) \
  X(CharTalk, Model_CharTalkList) \
  X(CharGiftGet, Model_CharGiftGetList) \
  X(CharLevelup, Model_CharLevelUpList) \
  X(CharGreeting, Model_CharGreetingtList) \
  X(SpineAnimation, Model_SpineAnimationList) \
  X(GachaLevel, Model_GachaLevelList) \
  X(DecoPoint_Reward, Model_DecoPoint_RewardList) \
  X(Attendance, Model_AttendanceList) \
  X(MergeCreateItem, Model_MergeCreateItemList) \
  X(MergeLv, Model_MergeLvList) \
  X(MergeItemExp, Model_MergeItemExpList) \
  X(MergeMission, Model_MergeMissionList) \
  X(MergeShop, Model_MergeShopList) \
  X(EventRelease_Item, Model_EventRelease_Item) \
  X(EventRelease_Bonus, Model_EventRelease_Bonus) \
  X(EventRelease_Content, Model_EventRelease_Content) \
  X(SeasonPass, Model_SeasonPassList) \
  X(TokenEvent, Model_TokenEventList) \
  X(EventPackage, Model_EventPackageList) \
  X(Remodeling, Model_RemodelingList) \
  X(RecipeUpgrade, Model_RecipeUpgradeList) \
  X(EventAttend, Model_EventAttendList) \
  X(EventRemodelMission, Model_EventRemodelMissionList) \
  X(IAPSpecialPack, Model_IAPSpecialPackList) \
  X(EventDailyMission, Model_EventDailyMissionList) \
  X(CustomizeSlot, Model_CustomizeSlotList) \
  X(MergeInventory, Model_MergeInventoryList) \
  X(MergeCurrency, Model_MergeCurrencyList) \
  X(EventMergeData, Model_EventMergeDataList)
