/*
 * Resolves a reward's index text in steps (parse, row lookup, code name), each passing a miss on
 * as none, null or empty text. The icon step works on a code name alone, so it needs no row.
 */
#include "core/rewards/RewardIcon.h"

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/text/Format.h"

namespace rewards {

std::optional<int32_t> InventoryIndex(std::string_view index) { return engine::text::ParseInt32(index); }

std::shared_ptr<Json_Model_PlayerInventory> InventoryRow(std::string_view index) {
  const std::optional<int32_t> value = InventoryIndex(index);
  return value ? DataFinder::General().FindModelPlayerInventoryIdxBy(*value) : nullptr;
}

std::string InventoryCodeName(std::string_view index) {
  const auto row = InventoryRow(index);
  return row ? row->CodeName : std::string();
}

std::string InventoryIcon(std::string_view codeName) {
  return codeName == "EventRelease_Currency" ? std::string("CatJelly") : std::string(codeName);
}

}  // namespace rewards
