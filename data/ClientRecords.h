/*
 * Keeps the player's saved records in memory, with one flag per kind that tells whether its load
 * has finished. DataManager derives from this struct, so its methods and the users of
 * Managers::Data() work on the members directly. A kind's loader fills its list,
 * ChangeLoadComplete then raises the matching flag, and CheckLoadDumpComplete reports whether all
 * are up. Changing a record here changes memory alone; DataManager::Save has to be called with its
 * kind to pass the change on.
 */
#pragma once
// The sixty player-record lists of the data store, one per StorableDataType in that order, and
// their completion flags ("LoadComplete_" + suffix), declared in the same order.
#include "state/records/RecordList.h"

#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_DailyMission.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "state/records/Json_Client_Tutorial.h"
#include "state/records/Json_Client_LevelUpBonus.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Fairy.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_LevelUpMission.h"
#include "state/records/Json_Client_CookwareDecoMission.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_Information_Upgrade.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/Json_Client_ResidentHouseMission.h"
#include "state/records/Json_Client_PassMission.h"
#include "state/records/Json_Client_SpecialDeco.h"
#include "state/records/Json_Client_Passreward.h"
#include "state/records/Json_Client_ResidentReward.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Achievement.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_ShopSpecialSale.h"
#include "state/records/Json_Client_SalesmanSlot.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_GuideMission.h"
#include "state/records/Json_Client_TutorialLog.h"
#include "state/records/Json_Client_Cookware_Pass.h"
#include "state/records/Json_Client_Level_Pass.h"
#include "state/records/Json_Client_MergeBoard.h"
#include "state/records/Json_Client_MergeMission.h"
#include "state/records/Json_Client_MergeItemLog.h"
#include "state/records/Json_Client_MergeShop.h"
#include "state/records/Json_Client_DecoPoint_Reward.h"
#include "state/records/Json_Client_Attendance.h"
#include "state/records/Json_Client_EventRelease_Item.h"
#include "state/records/Json_Client_EventRelease_Bonus.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "state/records/Json_Client_TokenEvent.h"
#include "state/records/Json_Client_EventPackage.h"
#include "state/records/Json_Client_Remodeling.h"
#include "state/records/Json_Client_Recipe_Upgrade.h"
#include "state/records/Json_Client_EventAttend.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"
#include "state/records/Json_Client_IAPSpecialPack.h"
#include "state/records/Json_Client_EventDailyMission.h"
#include "state/records/Json_Client_MergeInventory.h"
#include "state/records/Json_Client_EventMergeData.h"

// Plain data without logic of its own. RecordCatalog reaches the flags by member pointer and by
// the text of their names, so a renamed or added flag has to be matched there and, where flag and
// kind are spelled differently, in LoadCompleteFieldSuffixOverrides.
struct ClientRecords {
  // DataManager::PlayerData() hands out the first entry, or null while the list is empty; its
  // readers then fall back, for example to 60 for Framerate and to level 0 in the resident repair.
  RecordList<Json_Client_Player> Client_PlayerList;
  RecordList<Json_Client_PlayerInventory> Client_PlayerInventoryList;
  RecordList<Json_Client_ShopFurnitureSlot> Client_ShopFurnitureSlotList;
  RecordList<Json_Client_SavedTime> Client_SavedTimeList;
  // Status decides whether a resident lives in the town. Check_ResidentHouseCount judges it
  // against the houses in Client_PlacementFurnitureList, so the two lists have to stay in step.
  // The daily reset sets Give to 3 and clears PresentReset.
  RecordList<Json_Client_Resident> Client_ResidentList;
  // Check_UpdateFurnitureData removes entries whose CodeName has no row in the furniture table,
  // except those named "NULL". Owned entries whose row has Category 0 count towards DecoPoint.
  RecordList<Json_Client_Furniture> Client_FurnitureList;
  RecordList<Json_Client_Customize> Client_CustomizeList;
  // Holds resident houses and areas beside other furniture, told apart by parts of Name:
  // "Special_ResidentArea" matches both the search for "Resident" and the one for
  // "Special_Resident", so an area also counts as a house in the repair.
  RecordList<Json_Client_PlacementFurniture> Client_PlacementFurnitureList;
  RecordList<Json_Client_DailyMission> Client_DailyMissionList;
  RecordList<Json_Client_PlacementArea> Client_PlacementAreaList;
  RecordList<Json_Client_ShopCustomizeSlot> Client_ShopCustomizeSlotList;
  RecordList<Json_Client_CustomizeSlot> Client_CustomizeSlotList;
  // Records of kind WearingCostume, under a name that differs from the kind; Client_CustomizeList
  // above holds another type. The flag that belongs to this list is LoadComplete_CustomizeData.
  RecordList<Json_Client_WearingCostume> Client_CustomizeDataList;
  RecordList<Json_Client_Tutorial> Client_TutorialList;
  RecordList<Json_Client_LevelUpBonus> Client_LevelUpBonusList;
  RecordList<Json_Client_Cookware> Client_CookwareList;
  RecordList<Json_Client_Fairy> Client_FairyList;
  RecordList<Json_Client_ProfileImage> Client_ProfileImageList;
  RecordList<Json_Client_LevelUpMission> Client_LevelUpMissionList;
  RecordList<Json_Client_CookwareDecoMission> Client_CookwareDecoMissionList;
  RecordList<Json_Client_ResidentSlot> Client_ResidentSlotList;
  RecordList<Json_Client_Delivery> Client_DeliveryList;
  RecordList<Json_Client_Information_Upgrade> Client_InformationUpgradeList;
  RecordList<Json_Client_Guest_Celeb> Client_GuestCelebList;
  RecordList<Json_Client_ResidentHouseFurniture> Client_ResidentHouseFurnitureList;
  RecordList<Json_Client_ResidentHouseMission> Client_ResidentHouseMissionList;
  RecordList<Json_Client_PassMission> Client_PassMissionList;
  RecordList<Json_Client_SpecialDeco> Client_SpecialDecoList;
  RecordList<Json_Client_Passreward> Client_PassrewardList;
  RecordList<Json_Client_ResidentReward> Client_ResidentRewardList;
  RecordList<Json_Client_Cookware_Skin> Client_CookwareSkinList;
  RecordList<Json_Client_Achievement> Client_AchievementList;
  RecordList<Json_Client_Collect_Friend> Client_FriendEncycList;
  RecordList<Json_Client_ShopSpecialSale> Client_ShopSpecialSaleList;
  RecordList<Json_Client_SalesmanSlot> Client_SalesmanSlotList;
  // Paired with Model_ShopPackageList by position as well as Index: the refill of Buy compares
  // entry 0 with row 0, entry 1 with row 1, and skips a pair whose Index differs, so the order of
  // entries matters. ResetType 1 is refilled in the daily reset, 2 in the weekly one.
  RecordList<Json_Client_ShopPackage> Client_ShopPackageList;
  RecordList<Json_Client_Campfire> Client_CampfireList;
  RecordList<Json_Client_GuideMission> Client_GuideMissionList;
  RecordList<Json_Client_TutorialLog> Client_TutorialLogList;
  RecordList<Json_Client_Cookware_Pass> Client_Cookware_PassList;
  RecordList<Json_Client_Level_Pass> Client_Level_PassList;
  RecordList<Json_Client_MergeBoard> Client_MergeBoard;
  RecordList<Json_Client_MergeMission> Client_MergeMission;
  RecordList<Json_Client_MergeItemLog> Client_MergeItemLog;
  RecordList<Json_Client_MergeShop> Client_MergeShopList;
  RecordList<Json_Client_DecoPoint_Reward> Client_DecoPoint_Reward;
  // An empty Weather marks a day not drawn yet. One such day makes DrawAttendanceWeather draw all
  // days again and set their State to 0; so does a list whose days all have State 2 while the
  // player's IsAttendance is false. An empty list is left alone and not saved.
  RecordList<Json_Client_Attendance> Client_Attendance;
  RecordList<Json_Client_EventRelease_Item> Client_EventRelease_Item;
  RecordList<Json_Client_EventRelease_Bonus> Client_EventRelease_Bonus;
  RecordList<Json_Client_SeasonPass> Client_SeasonPassList;
  RecordList<Json_Client_TokenEvent> Client_TokenEventList;
  // Refilled by the same position and ResetType rules as Client_ShopPackageList, against
  // Model_EventPackageList.
  RecordList<Json_Client_EventPackage> Client_EventPackageList;
  RecordList<Json_Client_Remodeling> Client_RemodelingList;
  RecordList<Json_Client_Recipe_Upgrade> Client_RecipeUpgradeList;
  RecordList<Json_Client_EventAttend> Client_EventAttendList;
  RecordList<Json_Client_Event_Remodel_Mission> Client_Event_Remodel_MissionList;
  RecordList<Json_Client_IAPSpecialPack> Client_IAPSpecialPackList;
  RecordList<Json_Client_EventDailyMission> Client_EventDailyMissionList;
  RecordList<Json_Client_MergeInventory> Client_MergeInventoryList;
  RecordList<Json_Client_EventMergeData> Client_EventMergeDataList;

  // The flags start false, go up in ChangeLoadComplete and drop together in
  // ClearRecordCompletionFlags. A flag without an entry in RecordCatalog::Kinds() would be neither
  // polled nor cleared, as both loops walk that list.
  bool LoadComplete_Player = false;
  bool LoadComplete_PlayerInventory = false;
  bool LoadComplete_ShopFurnitureSlot = false;
  bool LoadComplete_SavedTime = false;
  bool LoadComplete_Resident = false;
  bool LoadComplete_Furniture = false;
  bool LoadComplete_Customize = false;
  bool LoadComplete_PlacementFurniture = false;
  bool LoadComplete_DailyMission = false;
  bool LoadComplete_PlacementArea = false;
  bool LoadComplete_ShopCustomizeSlot = false;
  bool LoadComplete_CustomizeSlot = false;
  // Raised for kind WearingCostume through the override table; LoadComplete_Customize is the flag
  // of kind Customize.
  bool LoadComplete_CustomizeData = false;
  bool LoadComplete_Tutorial = false;
  bool LoadComplete_LevelUpBonus = false;
  bool LoadComplete_Cookware = false;
  bool LoadComplete_Fairy = false;
  bool LoadComplete_ProfileImage = false;
  bool LoadComplete_LevelUpMission = false;
  bool LoadComplete_CookwareDecoMission = false;
  bool LoadComplete_ResidentSlot = false;
  bool LoadComplete_Delivery = false;
  // Kind Information_Upgrade loses its underscore here, as do Guest_Celeb, Cookware_Skin and
  // Recipe_Upgrade in their flags.
  bool LoadComplete_InformationUpgrade = false;
  bool LoadComplete_GuestCeleb = false;
  bool LoadComplete_ResidentHouseFurniture = false;
  bool LoadComplete_ResidentHouseMission = false;
  bool LoadComplete_PassMission = false;
  bool LoadComplete_SpecialDeco = false;
  bool LoadComplete_Passreward = false;
  bool LoadComplete_ResidentReward = false;
  bool LoadComplete_CookwareSkin = false;
  bool LoadComplete_Achievement = false;
  // Belongs to kind Collect_Friend and to Client_FriendEncycList; the override table is what links
  // the flag to the kind.
  bool LoadComplete_FriendEncyc = false;
  bool LoadComplete_ShopSpecialSale = false;
  bool LoadComplete_SalesmanSlot = false;
  bool LoadComplete_ShopPackage = false;
  bool LoadComplete_Campfire = false;
  bool LoadComplete_GuideMission = false;
  bool LoadComplete_TutorialLog = false;
  bool LoadComplete_Cookware_Pass = false;
  bool LoadComplete_Level_Pass = false;
  bool LoadComplete_MergeBoard = false;
  bool LoadComplete_MergeMission = false;
  bool LoadComplete_MergeItemLog = false;
  bool LoadComplete_MergeShop = false;
  bool LoadComplete_DecoPoint_Reward = false;
  bool LoadComplete_Attendance = false;
  bool LoadComplete_EventRelease_Item = false;
  bool LoadComplete_EventRelease_Bonus = false;
  bool LoadComplete_SeasonPass = false;
  bool LoadComplete_TokenEvent = false;
  bool LoadComplete_EventPackage = false;
  bool LoadComplete_Remodeling = false;
  bool LoadComplete_RecipeUpgrade = false;
  bool LoadComplete_EventAttend = false;
  bool LoadComplete_Event_Remodel_Mission = false;
  bool LoadComplete_IAPSpecialPack = false;
  bool LoadComplete_EventDailyMission = false;
  bool LoadComplete_MergeInventory = false;
  bool LoadComplete_EventMergeData = false;
};
