#pragma once
// The draws of the reward reveals and the result screens: each builds its candidates from the
// tables in table order and picks one with equal chance. A draw changes nothing (the caller
// grants); a draw with no candidate answers none.
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Guest_Gift.h"
#include "engine/core/Component.h"

class GachaDrawer : public engine::Component {
 public:
  // Shop furniture of category 3 whose set has a shop slot open at the player's level.
  std::optional<std::string> DrawFurniture();
  static std::optional<std::string> DrawShopFurniture();
  // Furniture bought with adverts (Money 2) of category 3, 4 or 5.
  std::optional<std::string> DrawFromADFurniture();
  // An available costume of the open costume popup's category.
  std::optional<Json_Model_Customize> DrawCostume();
  // An available costume of that category.
  static std::optional<Json_Model_Customize> DrawCostumeOf(int category);
  // Furniture of set 14 + the travel destination (destinations 0 to 3).
  std::optional<std::string> DrawTravel();
  // A station skin that is no default skin.
  std::optional<std::string> DrawCookwareSkin();
  // Up to five different station skins that are no default skins (fewer when fewer exist).
  std::vector<std::string> DrawCookwareSkins();
  // The visit reward: coins ("Coin", "100", 1..1000), fish coins ("FishCoin", "102", 1..499),
  // gold scoops ("GoldScoop", "105", 1..2) or one gift (its code name, its index, "1").
  RewardData DrawOtherPlayerRewards();
  // A gift row picked from a mixed copy of the gift table; none with an empty table.
  std::optional<Json_Model_Guest_Gift> GetGiftData();
  // What the advert balloon in the scene holds: its draw type, furniture and item.
  std::string DrawFromBalloonType();
  std::string DrawFromBalloon();
  std::string DrawFromBalloonItem();

  static constexpr std::size_t kSkinDrawCount = 5;
};
