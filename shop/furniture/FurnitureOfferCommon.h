#pragma once
// What the furniture tab's boxes share: their texts, the purchase popup they open and the owned
// state of a furniture or a resident.
#include <string>
#include <string_view>

#include "shop/gacha/GachaType.h"

struct Json_Model_Furniture;

namespace furniture_offer {

// "<sprite=11>" followed by the decoration points.
std::string DecoPointText(int points);
// The "LvOpen" text of a level.
std::string OpenLevelText(int level);
// Opens "Shop_Purchase_Furniture" and binds it with the row and the offer kind.
void OpenPurchase(const Json_Model_Furniture& row, GachaType type);
// Whether the player owns the furniture of that code name.
bool FurnitureOwned(std::string_view codeName);
// A resident without a friend-collection row counts as not owned.
bool ResidentOwned(const std::string& code);

}  // namespace furniture_offer
