/*
 * Reads step targets, compares counts with them and writes them out, with an empty optional
 * standing for a target that cannot be read.
 */
#include "missions/achievements/StepTarget.h"

#include <cmath>

#include "engine/text/Format.h"

namespace step_target {

std::optional<double> Read(std::string_view text) {
  const std::optional<double> value = engine::text::ParseDouble(text);
  // Infinity and NaN are refused as well, as neither makes a usable target.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool IsReached(double count, const std::optional<double>& target) { return target && count >= *target; }

std::string PlainText(double target) {
  // Whole numbers well inside the 64-bit range print every digit.
  if (std::trunc(target) == target && std::fabs(target) < 9e18)
    return engine::text::FormatInt(static_cast<int64_t>(target));
  return engine::text::FormatGeneral(target);
}

}  // namespace step_target
