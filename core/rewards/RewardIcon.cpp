#include "core/rewards/RewardIcon.h"

#include <limits>

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/text/Format.h"

namespace rewards {

std::optional<int32_t> InventoryIndex(std::string_view index) {
  const std::optional<int64_t> value = engine::text::ParseInt(index);
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) return {};
  return static_cast<int32_t>(*value);
}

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
