#pragma once
// Player record kind Player (0): the player's main row (names, level, house, options, reset
// moments, daily counters and advert allowances, event flags, package-offer flags, statistics).
// Its default row is the constructor's; a saved row is rebuilt member by member
// (SetPlayerDataList), so one unreadable member costs only that member; a local copy counts only
// when it carries the game server's user id.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Player {
  // The player's language code for the current settings language.
  static std::string PlayerLanguageCode();

  int32_t Index = 1;
  std::string Name_Player;
  std::string Name_Partner;
  int32_t Level = 1;
  std::optional<std::string> CurrentUID;
  int32_t MainExpansionCount = 1;
  int32_t FloorsOwnedCount = 1;
  bool IsFirstStart = true;
  std::string FirstAccessDate;
  std::string House = "House_BrokenHouse_01";
  std::string RoomWallPaper_01 = "Myhome_Wall_001";
  std::string RoomWallPaper_02 = "Myhome_Wall_001";
  std::string RoomWallPaper_03 = "Myhome_Wall_001";
  std::string RoomWallPaper_04 = "Myhome_Wall_001";
  std::string NextDailyDate;
  std::string NextWeeklyDate;
  std::string NextArcadeRotationDate;
  int32_t GetFoodTotalQty = 0;
  int32_t TotalTravelCount = 0;
  int32_t ResidentAreaPurchaseCount = 0;
  int32_t ResidentSlotPurchaseCount = 0;
  int32_t DeliverySlotPurchaseCount = 0;
  double BGM_Volume = 1.0;
  double SFX_Volume = 1.0;
  std::string Language = PlayerLanguageCode();
  bool Notification = true;
  bool NightNotification = true;
  bool Viberation = true;
  bool UIAutohide = false;
  int32_t Framerate = 60;
  bool InstantPlace = true;
  int32_t GachaLevel = 1;
  int32_t GachaExp = 0;
  int32_t ShopRotationCutomizeCount = 3;
  int32_t ShopRotationCutomizePurchaseCount = 3;
  int32_t ShopRotationSpecialSaleCount = 0;
  int32_t CookwareGachaCount = 0;
  int32_t ShopRoulletCount = 8;
  bool ShopRoulletEnable = true;
  bool IsSpecialPackageNotification = false;
  bool RedavadoSponsorBonusGranted = false;
  int32_t MergeLevel = 1;
  int32_t MergeExp = 0;
  int32_t MergeEnergy = 50;
  int32_t MergeEnergyADCount = 0;
  bool DailyNotice = false;
  bool IsAttendance = false;
  bool IsVisitOtherPlayer = false;
  bool FreePresent = true;
  bool DailyFirstLogin = false;
  bool ShopAdFurnitureEnable = true;
  bool ShopAdCustomizeEnable = true;
  int32_t ShopAdCoinCount = 0;
  int32_t ShopAdDiamondCount = 0;
  int32_t ShopAdFurnitureCoinCount = 0;
  bool CustomizeAdEnable = true;
  bool DailyMailAd = true;
  int32_t CampfireADCount = 10;
  int32_t DeliveryADCount = 5;
  int32_t MergeMissionADCount = 5;
  int32_t ExpandADCount = 10;
  int32_t DessertCage_ChargeEnergeCount = 5;
  int32_t EventRelease_ADCount = 3;
  int32_t EventRelease_TotalCount = 0;
  int32_t EventRelease_TodayCount = 0;
  bool EventAttend_Fullmoon25 = false;
  bool EventPlay_TrickorTreat25_Play = true;
  int32_t EventPlay_TrickorTreat25 = 3;
  int32_t EventPlay_TrickorTreat25_AD = 1;
  bool EventHalloween_NPC_Talk = false;
  int32_t IAP_Count_GetTip = 0;
  bool IAP_Open_Cleaner = false;
  int32_t IAP_Count_Enemy = 0;
  bool IAP_Open_Officer = false;
  int32_t IAP_Count_Campfire = 0;
  bool IAP_Open_Campfire = false;
  bool IAP_Open_ADSale_Level3 = false;
  bool IAP_Open_ADSale_Catday = false;
  int32_t IAP_Count_InformationUpgrade = 0;
  bool IAP_Open_InformationUpgrade = false;
  bool IAP_Open_FurnitureDraw = false;
  bool IAP_Open_FirstCeleb = false;
  bool IAP_Open_FirstStarterPack = false;
  int32_t IAP_Count_AdBalloon = 0;
  bool IAP_Open_Remodel_Pass = false;
  bool IAP_Open_Deco_SpecialPack = false;
  bool IsReview = false;
  double PlayTime = 0;
  double Use_Diamond = 0;
  double Use_FishCoin = 0;
  double Count_ResidentInvite = 0;
  double Count_FurnitureDraw = 0;
  int32_t Count_CookwareTouched = 0;
  bool Update_CustomizeSlot = false;
  int32_t Count_Remodeling = 0;
  bool IsRemodelingReward = false;
  std::string SavedRemodelingRewardValue = "0";
  int32_t Count_DailyRemodelingable = 5;
  // The level whose level-up bonus has not been closed yet (0: none), and how far it came: 0 shown,
  // 1 its free costume taken, 2 closed with its diamonds asked. Cleared once the diamonds are paid.
  int32_t LevelUpBonus_Level = 0;
  int32_t LevelUpBonus_Step = 0;
  // The gacha level reached whose level-up popup has not been closed yet (0: none). Cleared once
  // the popup closes (for the diamond reward, once the server has paid it).
  int32_t GachaLevelUp_Pending = 0;
  // Grants owed: their right is spent and the grant waits behind an effect, or a cut came in
  // between ("key/money type/amount/cause" entries joined by "@"; core/rewards/OwedGrants.h).
  std::string OwedGrants;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Name_Player", Name_Player);
    v("Name_Partner", Name_Partner);
    v("Level", Level);
    v("CurrentUID", CurrentUID);
    v("MainExpansionCount", MainExpansionCount);
    v("FloorsOwnedCount", FloorsOwnedCount);
    v("IsFirstStart", IsFirstStart);
    v("FirstAccessDate", FirstAccessDate);
    v("House", House);
    v("RoomWallPaper_01", RoomWallPaper_01);
    v("RoomWallPaper_02", RoomWallPaper_02);
    v("RoomWallPaper_03", RoomWallPaper_03);
    v("RoomWallPaper_04", RoomWallPaper_04);
    v("NextDailyDate", NextDailyDate);
    v("NextWeeklyDate", NextWeeklyDate);
    v("NextArcadeRotationDate", NextArcadeRotationDate);
    v("GetFoodTotalQty", GetFoodTotalQty);
    v("TotalTravelCount", TotalTravelCount);
    v("ResidentAreaPurchaseCount", ResidentAreaPurchaseCount);
    v("ResidentSlotPurchaseCount", ResidentSlotPurchaseCount);
    v("DeliverySlotPurchaseCount", DeliverySlotPurchaseCount);
    v("BGM_Volume", BGM_Volume);
    v("SFX_Volume", SFX_Volume);
    v("Language", Language);
    v("Notification", Notification);
    v("NightNotification", NightNotification);
    v("Viberation", Viberation);
    v("UIAutohide", UIAutohide);
    v("Framerate", Framerate);
    v("InstantPlace", InstantPlace);
    v("GachaLevel", GachaLevel);
    v("GachaExp", GachaExp);
    v("ShopRotationCutomizeCount", ShopRotationCutomizeCount);
    v("ShopRotationCutomizePurchaseCount", ShopRotationCutomizePurchaseCount);
    v("ShopRotationSpecialSaleCount", ShopRotationSpecialSaleCount);
    v("CookwareGachaCount", CookwareGachaCount);
    v("ShopRoulletCount", ShopRoulletCount);
    v("ShopRoulletEnable", ShopRoulletEnable);
    v("IsSpecialPackageNotification", IsSpecialPackageNotification);
    v("RedavadoSponsorBonusGranted", RedavadoSponsorBonusGranted);
    v("MergeLevel", MergeLevel);
    v("MergeExp", MergeExp);
    v("MergeEnergy", MergeEnergy);
    v("MergeEnergyADCount", MergeEnergyADCount);
    v("DailyNotice", DailyNotice);
    v("IsAttendance", IsAttendance);
    v("IsVisitOtherPlayer", IsVisitOtherPlayer);
    v("FreePresent", FreePresent);
    v("DailyFirstLogin", DailyFirstLogin);
    v("ShopAdFurnitureEnable", ShopAdFurnitureEnable);
    v("ShopAdCustomizeEnable", ShopAdCustomizeEnable);
    v("ShopAdCoinCount", ShopAdCoinCount);
    v("ShopAdDiamondCount", ShopAdDiamondCount);
    v("ShopAdFurnitureCoinCount", ShopAdFurnitureCoinCount);
    v("CustomizeAdEnable", CustomizeAdEnable);
    v("DailyMailAd", DailyMailAd);
    v("CampfireADCount", CampfireADCount);
    v("DeliveryADCount", DeliveryADCount);
    v("MergeMissionADCount", MergeMissionADCount);
    v("ExpandADCount", ExpandADCount);
    v("DessertCage_ChargeEnergeCount", DessertCage_ChargeEnergeCount);
    v("EventRelease_ADCount", EventRelease_ADCount);
    v("EventRelease_TotalCount", EventRelease_TotalCount);
    v("EventRelease_TodayCount", EventRelease_TodayCount);
    v("EventAttend_Fullmoon25", EventAttend_Fullmoon25);
    v("EventPlay_TrickorTreat25_Play", EventPlay_TrickorTreat25_Play);
    v("EventPlay_TrickorTreat25", EventPlay_TrickorTreat25);
    v("EventPlay_TrickorTreat25_AD", EventPlay_TrickorTreat25_AD);
    v("EventHalloween_NPC_Talk", EventHalloween_NPC_Talk);
    v("IAP_Count_GetTip", IAP_Count_GetTip);
    v("IAP_Open_Cleaner", IAP_Open_Cleaner);
    v("IAP_Count_Enemy", IAP_Count_Enemy);
    v("IAP_Open_Officer", IAP_Open_Officer);
    v("IAP_Count_Campfire", IAP_Count_Campfire);
    v("IAP_Open_Campfire", IAP_Open_Campfire);
    v("IAP_Open_ADSale_Level3", IAP_Open_ADSale_Level3);
    v("IAP_Open_ADSale_Catday", IAP_Open_ADSale_Catday);
    v("IAP_Count_InformationUpgrade", IAP_Count_InformationUpgrade);
    v("IAP_Open_InformationUpgrade", IAP_Open_InformationUpgrade);
    v("IAP_Open_FurnitureDraw", IAP_Open_FurnitureDraw);
    v("IAP_Open_FirstCeleb", IAP_Open_FirstCeleb);
    v("IAP_Open_FirstStarterPack", IAP_Open_FirstStarterPack);
    v("IAP_Count_AdBalloon", IAP_Count_AdBalloon);
    v("IAP_Open_Remodel_Pass", IAP_Open_Remodel_Pass);
    v("IAP_Open_Deco_SpecialPack", IAP_Open_Deco_SpecialPack);
    v("IsReview", IsReview);
    v("PlayTime", PlayTime);
    v("Use_Diamond", Use_Diamond);
    v("Use_FishCoin", Use_FishCoin);
    v("Count_ResidentInvite", Count_ResidentInvite);
    v("Count_FurnitureDraw", Count_FurnitureDraw);
    v("Count_CookwareTouched", Count_CookwareTouched);
    v("Update_CustomizeSlot", Update_CustomizeSlot);
    v("Count_Remodeling", Count_Remodeling);
    v("IsRemodelingReward", IsRemodelingReward);
    v("SavedRemodelingRewardValue", SavedRemodelingRewardValue);
    v("Count_DailyRemodelingable", Count_DailyRemodelingable);
    v("LevelUpBonus_Level", LevelUpBonus_Level);
    v("LevelUpBonus_Step", LevelUpBonus_Step);
    v("GachaLevelUp_Pending", GachaLevelUp_Pending);
    v("OwedGrants", OwedGrants);
  }
};

class PlayerLoader final : public ReadWriteJsonData<Json_Client_Player, int32_t> {
 public:
  PlayerLoader();

  // Both load roads rebuild the row instead of merging it.
  void Overwrite() override {}
  List Load() override;
  void TryServerLoad() override;
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
  // One default row.
  List DumpReset();

  // One rebuilt row per element of a JSON array text. A member that is missing, null or does not
  // convert takes its fallback and writes the audit line "PlayerData_Failed" / name / "Fail".
  // Throws RecordLoadError when data is not a JSON array of objects. damaged (when given) tells
  // whether a member that is there (not missing, not null) needed its fallback.
  static List SetPlayerDataList(std::string_view data, bool* damaged = nullptr);
};
