#include "engine/time/DeviceClock.h"

#include <cmath>

namespace engine {

// A fixed default start keeps runs repeatable; hosts and tests set their own.
DeviceClock::DeviceClock() : utc_(2026, 1, 5, 0, 0, 0) {}

void DeviceClock::OnFrame(double unscaledDelta) {
  if (!followsFrames_) return;
  pending_ += unscaledDelta * TimeSpan::kTicksPerSecond;
  const double whole = std::floor(pending_);
  pending_ -= whole;
  utc_ = utc_ + TimeSpan(static_cast<int64_t>(whole));
}

}  // namespace engine
