#pragma once
// The tutorial topics; a step admits the keys of the controls it lets act.
#include <string_view>

enum class TutorialKey : int {
  None, Library, Shop, PlaceFurniture, Housing, FoodMarketDesk, ShopPopup, OpenCookware, UpgradeCookware,
  IncomingBus, EatFood, GetFurnitureCoin, CameraFollow, HidePopup, LevelUp, GroundExpand, PurchaseResident,
  PurchaseResidentAreaBox, InviteResident, GivingGiftsToResidents, Delivery, ResidentTouchable,
  ResidentHouseTouchable, ResidentHousePopup, ResidentHousePlace, ShopSelectCategory, ShopResidentFurnitureSet,
  ShopFurnitureSet, RandomPlayer, EnterToDessertCafe, CreateMergeItem, ItemMerge, ClearMergeMission, CelebRecruit,
  CelebUsingCookware, SeasonPass, Remodel, RemodelingFever, RemodelingDeco, MergeShop, MergeShopPurchase,
  MergeEvent
};

// The declared name of a key ("?" for a value outside the list).
std::string_view TutorialKeyName(TutorialKey key);
