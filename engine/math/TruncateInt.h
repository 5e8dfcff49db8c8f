#pragma once
// A double cut toward zero to a 32-bit integer, held at the integer's range (not-a-number gives 0),
// so a value from outside can never overflow the conversion.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double cut = std::trunc(value);
  if (cut <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (cut >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(cut);
}

}  // namespace engine
