#include "core/rewards/RewardIcon.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/text/Format.h"

namespace rewards {

std::string InventoryCodeName(std::string_view index) {
  const std::optional<int64_t> value = engine::text::ParseInt(index);
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) return {};
  const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(static_cast<int32_t>(*value));
  return row ? row->CodeName : std::string();
}

std::string InventoryIcon(std::string_view codeName) {
  return codeName == "EventRelease_Currency" ? std::string("CatJelly") : std::string(codeName);
}

}  // namespace rewards
