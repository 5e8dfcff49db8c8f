/*
 * Answers the questions the set screens share: which furniture of a set the shop lists, what the
 * player owns and how an effect reads, each looked up afresh in the data tables and player records
 * at every call. ListedRows leaves out what the shop does not sell, while OwnedCount goes through
 * the whole furniture table, so the two can cover different pieces of one set.
 */
#include "shop/sets/FurnitureSetCounts.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "shop/gacha/GachaType.h"
#include "state/records/Json_Client_Furniture.h"

namespace furniture_sets {

namespace {
constexpr int kFirstShownEffect = 1;
constexpr int kLastShownEffect = 12;
}  // namespace

std::vector<std::shared_ptr<Json_Model_Furniture>> ListedRows(int32_t setKind) {
  const FurnitureDataHandler& handler = DataFinder::Furniture();
  std::vector<std::shared_ptr<Json_Model_Furniture>> out;
  for (const auto& row : handler.FindFurnitureListSetKindBy(setKind))
    if (row && !handler.IsNotPurchasableForShop(*row)) out.push_back(row);
  return out;
}

// A piece the player has no record of counts as not owned.
bool IsOwned(std::string_view codeName) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(codeName, false);
  return record && record->Owned;
}

int32_t OwnedCount(int32_t setKind) {
  int32_t n = 0;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row && row->Set_Kind == setKind && IsOwned(row->CodeName)) ++n;
  return n;
}

std::optional<std::string> EffectText(std::string_view effectKind, double value) {
  bool shown = false;
  // The number is padded to two digits, so "Set_Effect_01" matches while "Set_Effect_1" and
  // "Set_Effect_13" give nothing.
  for (int number = kFirstShownEffect; number <= kLastShownEffect && !shown; ++number)
    shown = effectKind == fmt::format("Set_Effect_{:02}", number);
  if (!shown) return std::nullopt;
  return TranslateHandler::ConvertEffectText(effectKind, value);
}

}  // namespace furniture_sets

Json_Model_ShopFurnitureSlot& SelectedFurnitureSet() { return ShopFurnitureSetPanel::SelectedFurnitureSet; }

void OpenFurniturePurchase(const Json_Model_Furniture& row) {
  // The popup is fetched first because the row and the offer kind are sent to that very object.
  engine::GameObject* popup = Managers::UI().GetPopup("Shop_Purchase_Furniture", true);
  SendPopupInit(popup, row, GachaType::Furniture);
}
