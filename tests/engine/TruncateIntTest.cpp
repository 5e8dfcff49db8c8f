// A double cut toward zero to a 32-bit integer, held at the range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/TruncateInt.h"

namespace {

TEST(TruncateToInt32, CutsTowardZeroAndHoldsAtTheRange) {
  struct Case {
    double value;
    int32_t expected;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // 2147483647.9 is cut to the maximum, and -2147483648.5 is cut up to the minimum, so both land
  // on a limit by cutting alone; 3e10 and the infinities lie beyond the range and are held at it.
  // A NaN gives 0.
  const Case cases[] = {{90.9, 90},      {-29.1, -29},   {0.0, 0},         {2147483647.9, kMax},
                        {3e10, kMax},    {-3e10, kMin},  {HUGE_VAL, kMax}, {-HUGE_VAL, kMin},
                        {std::nan(""), 0}, {-2147483648.5, kMin}};
  for (const Case& c : cases) EXPECT_EQ(engine::TruncateToInt32(c.value), c.expected) << c.value;
}

}  // namespace
