// The global random source: unit values with and without the upper end, and scripted draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/random/Random.h"
#include "support/EngineFixture.h"

using engine::Random;

namespace {

// Checks how raw 64-bit values become floats in the unit range, and how seeded and scripted draws
// feed the global random source. The source is shared static state, so the tests that draw from it
// seed it first. A script supplies values in order ahead of the generator, which carries on once
// the script is used up.
class RandomSource : public testing_support::EngineTest {};

TEST(RandomUnits, BothEndsOfTheClosedValueAndOnlyTheLowerOfTheHalfOpen) {
  constexpr uint64_t kAllBits = ~uint64_t{0};
  EXPECT_EQ(Random::ClosedUnit(0), 0.0f);
  EXPECT_EQ(Random::ClosedUnit(kAllBits), 1.0f);
  EXPECT_EQ(Random::HalfOpenUnit(0), 0.0f);
  EXPECT_LT(Random::HalfOpenUnit(kAllBits), 1.0f);
  // 24 bits remain of the 64, so all ones is 2^24 - 1; over 2^24 that is the float just below 1,
  // while the closed form divides by 2^24 - 1 and reaches 1.
  EXPECT_EQ(Random::HalfOpenUnit(kAllBits), std::nextafter(1.0f, 0.0f)) << "the largest float below 1";
  // The low 40 bits do not count.
  EXPECT_EQ(Random::ClosedUnit((uint64_t{1} << 40) - 1), 0.0f);
  EXPECT_EQ(Random::ClosedUnit(uint64_t{1} << 63), static_cast<float>((1 << 23) / double((1 << 24) - 1)));
}

TEST_F(RandomSource, DrawsStayInTheirRanges) {
  // A fixed seed makes the averages below repeatable.
  Random::Seed(3);
  double sumClosed = 0, sumOpen = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float a = Random::value();
    const float b = Random::valueBelowOne();
    ASSERT_GE(a, 0.0f);
    ASSERT_LE(a, 1.0f);
    ASSERT_GE(b, 0.0f);
    ASSERT_LT(b, 1.0f);
    sumClosed += a;
    sumOpen += b;
  }
  // The mean of 20000 uniform draws has a standard deviation near 0.002, so 0.01 leaves about five
  // of them.
  EXPECT_NEAR(sumClosed / kDraws, 0.5, 0.01);
  EXPECT_NEAR(sumOpen / kDraws, 0.5, 0.01);
}

TEST_F(RandomSource, ScriptedValuesComeBackInOrderThroughEveryDraw) {
  Random::Seed(5);
  // Each draw below takes the next value, so adding or moving one shifts all that follow.
  Random::Script({0.1f, 1.0f, 0.25f, 1.0f, 0.0f, 0.999f, 1.0f, 0.5f, 1.0f, 1.7f, -0.2f});
  EXPECT_EQ(Random::ScriptedLeft(), 11u);
  EXPECT_EQ(Random::value(), 0.1f);
  EXPECT_EQ(Random::value(), 1.0f) << "the upper end itself";
  // Takes 0.25: -0.09 + 0.18 * 0.25 = -0.045.
  EXPECT_EQ(Random::Range(-0.09f, 0.09f), -0.09f + (0.09f - -0.09f) * 0.25f);
  EXPECT_EQ(Random::Range(1, 6), 5) << "1 maps to the last value of an integer range";
  EXPECT_EQ(Random::Range(1, 6), 1);
  // Takes 0.999: 5 * 0.999 = 4.995 drops to 4, plus 1 is 5.
  EXPECT_EQ(Random::Range(1, 6), 5);
  EXPECT_EQ(Random::valueBelowOne(), std::nextafter(1.0f, 0.0f)) << "1 stays below 1 here";
  EXPECT_EQ(Random::valueBelowOne(), 0.5f);
  EXPECT_EQ(Random::Range(0, 3), 2);
  EXPECT_EQ(Random::value(), 1.0f) << "scripted values are clamped to [0, 1]";
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::ScriptedLeft(), 0u);

  // An empty integer range takes no draw.
  Random::Script({0.7f});
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::ScriptedLeft(), 1u);
  Random::Script({0.3f});
  EXPECT_EQ(Random::value(), 0.3f) << "a new script replaces the old";
}

TEST_F(RandomSource, TheGeneratorTakesOverWhereTheScriptEndsAndDrawsAreCounted) {
  Random::Seed(9);
  std::vector<float> plain;
  for (int i = 0; i < 3; ++i) plain.push_back(Random::value());

  // The same seed again, so the generator's first three values should equal those in plain.
  Random::Seed(9);
  const uint64_t before = Random::DrawCount();
  Random::Script({0.2f, 0.4f});
  EXPECT_EQ(Random::value(), 0.2f);
  // 0.4 of 10 gives 4.
  EXPECT_EQ(Random::Range(0, 10), 4);
  std::vector<float> after;
  for (int i = 0; i < 3; ++i) after.push_back(Random::value());
  EXPECT_EQ(after, plain) << "scripted draws leave the generator where it was";
  // Two scripted draws and three generated ones: both kinds count.
  EXPECT_EQ(Random::DrawCount() - before, 5u);

  Random::Script({0.6f});
  // Seeding comes after the script here; the other order would leave the script in place.
  Random::Seed(9);
  EXPECT_EQ(Random::ScriptedLeft(), 0u) << "reseeding drops the script";
  EXPECT_EQ(Random::value(), plain[0]);
}

}  // namespace
