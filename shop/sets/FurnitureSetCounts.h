#pragma once
// Counts and texts the set screens share: the furniture a set popup lists, how many of a set the
// player owns, and the display text of a set effect.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Json_Model_Furniture;
struct Json_Model_ShopFurnitureSlot;

namespace furniture_sets {

// The furniture rows of the set that the shop sells (categories 3, 4 and 5), in table order.
std::vector<std::shared_ptr<Json_Model_Furniture>> ListedRows(int32_t setKind);
// Whether the player's record of the furniture is owned.
bool IsOwned(std::string_view codeName);
// How many furniture rows of the set (every category) the player owns.
int32_t OwnedCount(int32_t setKind);
// The text of one of the effects "Set_Effect_01" .. "Set_Effect_12" with every "Replace" made the
// value; nothing for any other code.
std::optional<std::string> EffectText(std::string_view effectKind, double value);

}  // namespace furniture_sets

// The set whose popup opens next (`ShopFurnitureSetPanel::SelectedFurnitureSet`): the furniture
// tab stores it just before it opens a set popup, and the set popups read it when they start.
Json_Model_ShopFurnitureSlot& SelectedFurnitureSet();

// Opens "Shop_Purchase_Furniture" at once and binds it with the row and the offer kind Furniture
// (its "Init" takes std::tuple<Json_Model_Furniture, GachaType>).
void OpenFurniturePurchase(const Json_Model_Furniture& row);
