/*
 * Plain storage that the catalog's entries reach through member pointers: bind replaces one whole
 * list, count reads its size, and the entry's flag points at the matching boolean. Lists come in
 * two forms, rows by value and rows by shared_ptr, and the form decides how long a row obtained
 * from a list may be used. A new object has empty lists and lowered flags. Filling a list does not
 * raise its flag, so the two are separate steps for whoever loads a table. There is no locking
 * here, so threads that share an object must coordinate themselves.
 */
#pragma once
// The 61 static-table lists of the data store, in declaration order, and their completion flags
// ("Complete" + list name), declared in the store's own flag order.
#include <memory>
#include <vector>

#include "data/model/Json_Model_PlayerInventory.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "data/model/Json_Model_Purchaser.h"
#include "data/model/Json_Model_Resident.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Landmark.h"
#include "data/model/Json_Model_DailyMission.h"
#include "data/model/Json_Model_Tutorial.h"
#include "data/model/Json_Model_LevelUpBonus.h"
#include "data/model/Json_Model_Guest_Gift.h"
#include "data/model/Json_Model_Cookware.h"
#include "data/model/Json_Model_LevelUpMission.h"
#include "data/model/Json_Model_CookwareDecoMission.h"
#include "data/model/Json_Model_NpcExp.h"
#include "data/model/Json_Model_Salesman.h"
#include "data/model/Json_Model_Information_Upgrade.h"
#include "data/model/Json_Model_Guest_Celeb.h"
#include "data/model/Json_Model_PassMission.h"
#include "data/model/Json_Model_SpecialDeco.h"
#include "data/model/Json_Model_PassReward.h"
#include "data/model/Json_Model_ResidentReward.h"
#include "data/model/Json_Model_Cookware_Skin.h"
#include "data/model/Json_Model_Achievement.h"
#include "data/model/Json_Model_Collect_Friend.h"
#include "data/model/Json_Model_SkinColor.h"
#include "data/model/Json_Model_SpineSlotGuide.h"
#include "data/model/Json_Model_TutorialGuideText.h"
#include "data/model/Json_Model_ShopMoneySlot.h"
#include "data/model/Json_Model_ProfileImage.h"
#include "data/model/Json_Model_ShopPackage.h"
#include "data/model/Json_Model_GuideMission.h"
#include "data/model/Json_Model_CharTalk.h"
#include "data/model/Json_Model_CharGiftGet.h"
#include "data/model/Json_Model_CharLevelup.h"
#include "data/model/Json_Model_CharGreeting.h"
#include "data/model/Json_Model_SpineAnimation.h"
#include "data/model/Json_Model_GachaLevel.h"
#include "data/model/Json_Model_DecoPoint_Reward.h"
#include "data/model/Json_Model_Attendance.h"
#include "data/model/Json_Model_MergeCreateItem.h"
#include "data/model/Json_Model_MergeLv.h"
#include "data/model/Json_Model_MergeItemExp.h"
#include "data/model/Json_Model_MergeMission.h"
#include "data/model/Json_Model_MergeShop.h"
#include "data/model/Json_Model_EventRelease_Item.h"
#include "data/model/Json_Model_EventRelease_Bonus.h"
#include "data/model/Json_Model_EventRelease_Content.h"
#include "data/model/Json_Model_SeasonPass.h"
#include "data/model/Json_Model_TokenEvent.h"
#include "data/model/Json_Model_EventPackage.h"
#include "data/model/Json_Model_Remodeling.h"
#include "data/model/Json_Model_RecipeUpgrade.h"
#include "data/model/Json_Model_EventAttend.h"
#include "data/model/Json_Model_EventRemodelMission.h"
#include "data/model/Json_Model_IAPSpecialPack.h"
#include "data/model/Json_Model_EventDailyMission.h"
#include "data/model/Json_Model_CustomizeSlot.h"
#include "data/model/Json_Model_MergeInventory.h"
#include "data/model/Json_Model_MergeCurrency.h"
#include "data/model/Json_Model_EventMergeData.h"

// A new table needs its row header, a list, a flag named "Complete" plus the list name, and one
// line in each of the catalog's two vectors. Leaving out the flag breaks the build once the table
// is registered; leaving out the line in FlagOrder() does not, and the flag would just be absent
// from that order.
struct ModelTables {
  // Held by shared_ptr, so bind allocates each row separately. Code that copied a pointer keeps
  // its row after the list is replaced, but that row is then no longer the one in the list.
  std::vector<std::shared_ptr<Json_Model_PlayerInventory>> Model_PlayerInventoryList;
  // Held by value, inside the vector's own storage. References and pointers to these rows end with
  // the next bind of the list, so copy whatever must last longer.
  std::vector<Json_Model_ShopFurnitureSlot> Model_ShopFurnitureSlotList;
  std::vector<Json_Model_Purchaser> Model_PurchaserList;
  std::vector<Json_Model_Resident> Model_ResidentList;
  // Also shared. Entry adapts to either form, so switching this to a value vector would still
  // compile in the catalog, but it would turn the entry's shared field to false and drop the
  // longer row lifetime.
  std::vector<std::shared_ptr<Json_Model_Furniture>> Model_FurnitureList;
  std::vector<std::shared_ptr<Json_Model_Customize>> Model_CustomizeList;
  std::vector<Json_Model_Landmark> Model_LandmarkList;
  std::vector<Json_Model_DailyMission> Model_DailyMissionList;
  std::vector<Json_Model_Tutorial> Model_TutorialList;
  std::vector<Json_Model_LevelUpBonus> Model_LevelUpBonusList;
  std::vector<Json_Model_Guest_Gift> Model_Guest_GiftList;
  std::vector<Json_Model_Cookware> Model_CookwareList;
  std::vector<Json_Model_LevelUpMission> Model_LevelUpMissionList;
  std::vector<Json_Model_CookwareDecoMission> Model_CookwareDecoMissionList;
  std::vector<Json_Model_NpcExp> Model_NpcExpList;
  std::vector<Json_Model_Salesman> Model_SalesmanList;
  // Its key is Information_Upgrade, spelled differently from the list. The catalog takes listName
  // and the flag's name from the list's spelling, so a rename must cover the list, the flag and
  // both catalog lines together.
  std::vector<Json_Model_Information_Upgrade> Model_InfomationUpgradeList;
  std::vector<Json_Model_Guest_Celeb> Model_GuestCelebList;
  std::vector<Json_Model_PassMission> Model_PassMissionList;
  // BonusStatHandler adds up Value over the rows whose Effect_Kind matches and whose Index has a
  // found client record.
  std::vector<Json_Model_SpecialDeco> Model_SpecialDecoList;
  // Its key is PassReward with a capital R. Find compares exactly, so look the table up by key and
  // not by a piece of the list name.
  std::vector<Json_Model_PassReward> Model_PassrewardList;
  std::vector<Json_Model_ResidentReward> Model_ResidentRewardList;
  // The key Cookware_Skin has an underscore that the list name lacks, so a list name cannot be
  // built from a key by adding "Model_" and "List"; read listName from the entry instead.
  std::vector<Json_Model_Cookware_Skin> Model_CookwareSkinList;
  std::vector<Json_Model_Achievement> Model_AchievementList;
  std::vector<Json_Model_Collect_Friend> Model_CollectFriendList;
  std::vector<Json_Model_SkinColor> Model_SkinColorList;
  std::vector<Json_Model_SpineSlotGuide> Model_SpineSlotGuideList;
  std::vector<Json_Model_TutorialGuideText> Model_TutorialGuideTextList;
  // Shared as well, and registered under the key ShopMoneySlot, whose spelling differs from the
  // list's.
  std::vector<std::shared_ptr<Json_Model_ShopMoneySlot>> Model_ShopMoenySlotList;
  // From here to Model_SpineAnimationList the lists and their flags are declared in different
  // orders.
  std::vector<Json_Model_ProfileImage> Model_ProfileImageList;
  std::vector<Json_Model_ShopPackage> Model_ShopPackageList;
  std::vector<Json_Model_GuideMission> Model_GuideMissionList;
  std::vector<Json_Model_CharTalk> Model_CharTalkList;
  std::vector<Json_Model_CharGiftGet> Model_CharGiftGetList;
  std::vector<Json_Model_CharLevelup> Model_CharLevelUpList;
  // Registered under the key CharGreeting; the flag repeats the list's spelling, including the t
  // before List.
  std::vector<Json_Model_CharGreeting> Model_CharGreetingtList;
  std::vector<Json_Model_SpineAnimation> Model_SpineAnimationList;
  std::vector<Json_Model_GachaLevel> Model_GachaLevelList;
  // Rows here carry Effect_Kind and Effect_Value; BonusStatHandler counts a row only when the
  // client record for its Index has State 2.
  std::vector<Json_Model_DecoPoint_Reward> Model_DecoPoint_RewardList;
  std::vector<Json_Model_Attendance> Model_AttendanceList;
  std::vector<Json_Model_MergeCreateItem> Model_MergeCreateItemList;
  std::vector<Json_Model_MergeLv> Model_MergeLvList;
  std::vector<Json_Model_MergeItemExp> Model_MergeItemExpList;
  std::vector<Json_Model_MergeMission> Model_MergeMissionList;
  std::vector<Json_Model_MergeShop> Model_MergeShopList;
  // This list and the next two have no "List" ending, so their flags have none either:
  // CompleteModel_EventRelease_Item.
  std::vector<Json_Model_EventRelease_Item> Model_EventRelease_Item;
  std::vector<Json_Model_EventRelease_Bonus> Model_EventRelease_Bonus;
  std::vector<Json_Model_EventRelease_Content> Model_EventRelease_Content;
  std::vector<Json_Model_SeasonPass> Model_SeasonPassList;
  std::vector<Json_Model_TokenEvent> Model_TokenEventList;
  std::vector<Json_Model_EventPackage> Model_EventPackageList;
  // The effect identifier is in Effect_Num here, not in Effect_Kind as in the other two tables
  // that BonusStatHandler sums.
  std::vector<Json_Model_Remodeling> Model_RemodelingList;
  std::vector<Json_Model_RecipeUpgrade> Model_RecipeUpgradeList;
  std::vector<Json_Model_EventAttend> Model_EventAttendList;
  std::vector<Json_Model_EventRemodelMission> Model_EventRemodelMissionList;
  std::vector<Json_Model_IAPSpecialPack> Model_IAPSpecialPackList;
  std::vector<Json_Model_EventDailyMission> Model_EventDailyMissionList;
  std::vector<Json_Model_CustomizeSlot> Model_CustomizeSlotList;
  std::vector<Json_Model_MergeInventory> Model_MergeInventoryList;
  std::vector<Json_Model_MergeCurrency> Model_MergeCurrencyList;
  std::vector<Json_Model_EventMergeData> Model_EventMergeDataList;

  // Flags start false, so a list that was never loaded can be told from one loaded with no rows,
  // provided the loader raises the flag after a successful bind.
  bool CompleteModel_PlayerInventoryList = false;
  bool CompleteModel_ShopFurnitureSlotList = false;
  bool CompleteModel_PurchaserList = false;
  bool CompleteModel_ResidentList = false;
  bool CompleteModel_FurnitureList = false;
  bool CompleteModel_CustomizeList = false;
  bool CompleteModel_LandmarkList = false;
  bool CompleteModel_DailyMissionList = false;
  bool CompleteModel_TutorialList = false;
  bool CompleteModel_LevelUpBonusList = false;
  bool CompleteModel_Guest_GiftList = false;
  bool CompleteModel_CookwareList = false;
  bool CompleteModel_LevelUpMissionList = false;
  bool CompleteModel_CookwareDecoMissionList = false;
  bool CompleteModel_NpcExpList = false;
  bool CompleteModel_SalesmanList = false;
  bool CompleteModel_InfomationUpgradeList = false;
  bool CompleteModel_GuestCelebList = false;
  bool CompleteModel_PassMissionList = false;
  bool CompleteModel_SpecialDecoList = false;
  bool CompleteModel_PassrewardList = false;
  bool CompleteModel_ResidentRewardList = false;
  bool CompleteModel_CookwareSkinList = false;
  bool CompleteModel_AchievementList = false;
  bool CompleteModel_CollectFriendList = false;
  bool CompleteModel_SkinColorList = false;
  bool CompleteModel_SpineSlotGuideList = false;
  bool CompleteModel_TutorialGuideTextList = false;
  bool CompleteModel_ShopMoenySlotList = false;
  // The five flags from here to CompleteModel_SpineAnimationList come before those of the profile
  // image, shop package and guide mission tables, although their lists come after. FlagOrder()
  // follows this order, so moving a flag means moving its line there too.
  bool CompleteModel_CharTalkList = false;
  bool CompleteModel_CharGiftGetList = false;
  bool CompleteModel_CharLevelUpList = false;
  bool CompleteModel_CharGreetingtList = false;
  bool CompleteModel_SpineAnimationList = false;
  bool CompleteModel_ProfileImageList = false;
  bool CompleteModel_ShopPackageList = false;
  bool CompleteModel_GuideMissionList = false;
  bool CompleteModel_GachaLevelList = false;
  bool CompleteModel_DecoPoint_RewardList = false;
  // Swapped with the attendance flag compared to the lists, where Model_AttendanceList comes
  // first.
  bool CompleteModel_MergeCreateItemList = false;
  bool CompleteModel_AttendanceList = false;
  bool CompleteModel_MergeLvList = false;
  bool CompleteModel_MergeItemExpList = false;
  bool CompleteModel_MergeMissionList = false;
  bool CompleteModel_MergeShopList = false;
  bool CompleteModel_EventRelease_Item = false;
  bool CompleteModel_EventRelease_Bonus = false;
  bool CompleteModel_EventRelease_Content = false;
  bool CompleteModel_SeasonPassList = false;
  bool CompleteModel_TokenEventList = false;
  bool CompleteModel_EventPackageList = false;
  bool CompleteModel_RemodelingList = false;
  bool CompleteModel_RecipeUpgradeList = false;
  bool CompleteModel_EventAttendList = false;
  bool CompleteModel_EventRemodelMissionList = false;
  bool CompleteModel_IAPSpecialPackList = false;
  bool CompleteModel_EventDailyMissionList = false;
  bool CompleteModel_CustomizeSlotList = false;
  bool CompleteModel_MergeInventoryList = false;
  bool CompleteModel_MergeCurrencyList = false;
  bool CompleteModel_EventMergeDataList = false;
};
