#include "engine/time/DeviceClock.h"

#include <cmath>

namespace engine {

// A fixed default start keeps runs repeatable; hosts and tests set their own.
DeviceClock::DeviceClock() : utc_(2026, 1, 5, 0, 0, 0) {}

void DeviceClock::OnFrame(double unscaledDelta) {
  if (!followsFrames_) return;
  pending_ += unscaledDelta * TimeSpan::kTicksPerSecond;
  // A thousandth of a tick of slack: frame deltas such as 1/60 s are a hair short in binary, and
  // flooring them would lose a tick every second.
  const double whole = std::floor(pending_ + 1e-3);
  pending_ -= whole;
  utc_ = utc_ + TimeSpan(static_cast<int64_t>(whole));
}

}  // namespace engine
