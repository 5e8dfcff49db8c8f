/*
 * Checks the random, colour, name and enum helpers against exact values, error texts and rough
 * frequencies. Two small enums get their name tables by specializing EnumNames before any test
 * uses them. To see which engine source an operation draws from, the random fixture seeds, takes
 * one value from each source, seeds again, runs the operation and takes the values again; a source
 * whose value changed was used. The frequency tests accept a count of 1000 give or take 150,
 * several standard deviations wide. Error cases check the exception type or the logged line, and
 * often the exact text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "core/utils/ColorUtility.h"
#include "core/utils/EnumUtility.h"
#include "core/utils/Random.h"
#include "core/utils/StringUtility.h"
#include "support/EngineFixture.h"

namespace {

// The gap between 1 and 5 matters: a random pick over the numeric range would give undeclared
// values, which the RandomEnum test would catch.
enum class Sound { Click = 0, Coin = 1, Purr = 5 };
// The values are separate bits, so names can be combined: Kitchen and Garden give 5.
enum class AreaTag { None = 0, Kitchen = 1, Hall = 2, Garden = 4 };

}  // namespace

// A specialization has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed above and opened again below. The enum itself is still visible here.
template <>
struct Murkhollow::Utils::EnumNames<Sound> {
  // The pairs repeat the enum by hand. A value added to the enum has to be added here too, and the
  // array size changed with it.
  static constexpr std::array<std::pair<std::string_view, int>, 3> values{{{"Click", 0}, {"Coin", 1}, {"Purr", 5}}};
};
template <>
struct Murkhollow::Utils::EnumNames<AreaTag> {
  static constexpr std::array<std::pair<std::string_view, int>, 4> values{
      {{"None", 0}, {"Kitchen", 1}, {"Hall", 2}, {"Garden", 4}}};
};

namespace {

using Murkhollow::Utils::ColorUtility;
using Murkhollow::Utils::EnumUtility;
using Murkhollow::Utils::StringUtility;
using URandom = Murkhollow::Utils::Random;

constexpr uint64_t kSeed = 4242;

// The next value of each engine source, to see which one an operation drew from.
struct NextValues {
  int shared, global, fresh;
  bool operator==(const NextValues&) const = default;
};
NextValues NextOfEachSource() {
  // Members of a braced list are evaluated from left to right, so the three draws happen in the
  // same order each time.
  return {engine::SystemRandom::Shared().Next(1 << 30), engine::Random::Range(0, 1 << 30),
          engine::SystemRandom::Fresh().Next(1 << 30)};
}

class UtilsRandomTest : public testing_support::EngineTest {
 protected:
  // Which sources `op` advanced, as "shared", "global", "fresh" flags.
  std::tuple<bool, bool, bool> SourcesUsedBy(const std::function<void()>& op) {
    // Both halves must start from the same seed; without the second seeding, every source would
    // look used. A used source could only go unnoticed if its next value happened to be equal,
    // about one chance in 2^30.
    engine::Random::Seed(kSeed);
    const NextValues untouched = NextOfEachSource();
    engine::Random::Seed(kSeed);
    op();
    const NextValues after = NextOfEachSource();
    return {after.shared != untouched.shared, after.global != untouched.global, after.fresh != untouched.fresh};
  }
  const std::vector<int> five{10, 20, 30, 40, 50};
};

TEST_F(UtilsRandomTest, EachOperationDrawsFromItsOwnSource) {
  // The two shuffles work in place and need a list they may change, because the fixture's own list
  // is const.
  std::vector<int> list = five;
  const struct {
    const char* name;
    std::function<void()> op;
    std::tuple<bool, bool, bool> used;  // shared, global, fresh
  } cases[] = {
      {"GetRandomArrayValue", [&] { URandom::GetRandomArrayValue(five); }, {true, false, false}},
      {"GetRandomListValue", [&] { URandom::GetRandomListValue(five); }, {false, false, true}},
      {"RandomDrawWithDuplicates", [&] { URandom::RandomDrawWithDuplicates(five, 3); }, {false, true, false}},
      {"RandomDrawWithoutDuplicates", [&] { URandom::RandomDrawWithoutDuplicates(five, 3); }, {true, false, false}},
      {"RandomEnum", [&] { URandom::RandomEnum<AreaTag>(); }, {false, false, true}},
      {"Shuffle", [&] { URandom::Shuffle(list); }, {true, false, false}},
      {"ShuffleList", [&] { URandom::ShuffleList(list); }, {false, true, false}},
      {"SplitList", [&] { URandom::SplitList(five, 2); }, {false, false, false}},
      {"failed draw", [&] { EXPECT_THROW(URandom::RandomDrawWithDuplicates(five, 6), std::invalid_argument); },
       {false, false, false}},
  };
  // The table is a contract. If an operation moved to another source, seeded results would change
  // for whatever else draws from that source. The failed draw uses none, so its count is checked
  // before the first value is taken.
  for (const auto& c : cases) EXPECT_EQ(SourcesUsedBy(c.op), c.used) << c.name;
}

TEST_F(UtilsRandomTest, SameSeedSameResults) {
  auto run = [&] {
    engine::Random::Seed(kSeed);
    std::vector<int> a = five, b = five;
    URandom::Shuffle(a);
    URandom::ShuffleList(b);
    // The language does not fix the order in which these arguments are evaluated. It does not
    // matter here, because the two calls draw from different sources, fresh and global.
    return std::make_tuple(a, b, URandom::GetRandomListValue(five), URandom::RandomDrawWithDuplicates(five, 4));
  };
  EXPECT_EQ(run(), run());
}

// 3000 picks over three values give about 1000 each. The standard deviation is about 26, so 150
// allows for chance but not for a real bias.
TEST_F(UtilsRandomTest, PicksCoverTheElementsEvenly) {
  const std::vector<int> three{1, 2, 3};
  std::map<int, int> fromArray, fromList;
  for (int i = 0; i < 3000; ++i) {
    ++fromArray[URandom::GetRandomArrayValue(three)];
    ++fromList[URandom::GetRandomListValue(three)];
  }
  for (int v : three) {
    EXPECT_NEAR(fromArray[v], 1000, 150) << v;
    EXPECT_NEAR(fromList[v], 1000, 150) << v;
  }
  // The loop above looks at the three known values only. The map sizes show that nothing else was
  // picked.
  EXPECT_EQ(fromArray.size(), 3u);
  EXPECT_EQ(fromList.size(), 3u);
}

TEST_F(UtilsRandomTest, EmptyPicksFail) {
  const std::vector<int> none;
  EXPECT_THROW(URandom::GetRandomArrayValue(none), std::out_of_range);
  EXPECT_THROW(URandom::GetRandomListValue(none), std::out_of_range);
}

// Three elements have 3! = 6 orders, so 6000 shuffles give about 1000 of each. A shuffle that
// favours some orders would miss the bounds even though it kept the elements.
TEST_F(UtilsRandomTest, ShuffleIsUniformOverOrders) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> v{0, 1, 2};
    URandom::Shuffle(v);
    ++seen[v];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 150);
}

TEST_F(UtilsRandomTest, ShufflesKeepTheElements) {
  // Sizes 0 and 1 are the edge cases where there is nothing to swap and the list must come back
  // unchanged.
  for (size_t n : {0u, 1u, 2u, 9u}) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    std::vector<int> a = v, b = v;
    URandom::Shuffle(a);
    std::vector<int>& returned = URandom::ShuffleList(b);
    // ShuffleList returns the caller's own list and not a copy, so a change made through the
    // result also changes the argument.
    EXPECT_EQ(&returned, &b);
    if (n <= 1) {
      EXPECT_EQ(a, v);
      EXPECT_EQ(b, v);
    }
    // Sorting undoes the shuffle, so equality with the ordered original proves that no element was
    // lost or repeated.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, v);
    EXPECT_EQ(b, v);
  }
  // ShuffleList mixes: over a few runs of ten elements, some order differs.
  bool moved = false;
  // One run of ten elements stays in order with a chance of 1 in 3,628,800, so five in a row would
  // mean that nothing is shuffled.
  for (int run = 0; run < 5 && !moved; ++run) {
    std::vector<int> v(10);
    std::iota(v.begin(), v.end(), 0);
    // The two iterators belong to the same vector only because ShuffleList returns a reference to
    // its argument. With a returned copy, this range would be invalid.
    moved = !std::is_sorted(URandom::ShuffleList(v).begin(), v.end());
  }
  EXPECT_TRUE(moved);
}

TEST_F(UtilsRandomTest, DrawWithoutDuplicates) {
  const std::vector<int> original = five;
  std::vector<int> input = five;
  // Drawing as many as there are must give each element once, so the sorted result equals the
  // original.
  std::vector<int> all = URandom::RandomDrawWithoutDuplicates(input, 5);
  EXPECT_EQ(input, original);  // the input is not reordered
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, original);
  for (int i = 0; i < 200; ++i) {
    const auto three = URandom::RandomDrawWithoutDuplicates(input, 3);
    ASSERT_EQ(three.size(), 3u);
    // The five inputs are all different, so three distinct values in the set mean three different
    // positions were drawn.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
  }
  EXPECT_TRUE(URandom::RandomDrawWithoutDuplicates(input, 0).empty());
  try {
    URandom::RandomDrawWithoutDuplicates(input, 6);
    // This line is reached only if nothing was thrown, and it keeps a missing exception from
    // passing unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Count cannot be greater than the length of the array");
  }
}

TEST_F(UtilsRandomTest, DrawWithDuplicates) {
  const std::vector<int> three{1, 2, 3};
  EXPECT_TRUE(URandom::RandomDrawWithDuplicates(three, 0).empty());
  bool repeated = false;
  for (int i = 0; i < 50; ++i) {
    const auto d = URandom::RandomDrawWithDuplicates(three, 3);
    ASSERT_EQ(d.size(), 3u);
    for (int v : d) EXPECT_TRUE(v >= 1 && v <= 3);
    // Three draws from three values are all different with a chance of 6/27. Over 50 rounds at
    // least one repeat is practically certain.
    repeated = repeated || std::set<int>(d.begin(), d.end()).size() < 3;
  }
  EXPECT_TRUE(repeated);
  try {
    // The count is limited to the list length here too, although repeats would make a longer draw
    // possible: 4 from 3 is refused.
    URandom::RandomDrawWithDuplicates(three, 4);
    ADD_FAILURE() << "no failure";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Count cannot be greater than the length of the array");
  }
}

TEST_F(UtilsRandomTest, RandomEnumGivesDeclaredValues) {
  std::map<Sound, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[URandom::RandomEnum<Sound>()];
  ASSERT_EQ(seen.size(), 3u);
  for (Sound s : {Sound::Click, Sound::Coin, Sound::Purr}) EXPECT_NEAR(seen[s], 1000, 150);
}

TEST(UtilsSplitList, Chunks) {
  const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  // The second argument is the length of a chunk, not the number of chunks, and the last chunk
  // takes what is left: 3, 3 and 1.
  EXPECT_EQ(URandom::SplitList(seven, 3), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
  EXPECT_EQ(URandom::SplitList(seven, 7), (std::vector<std::vector<int>>{seven}));
  EXPECT_EQ(URandom::SplitList(seven, 10), (std::vector<std::vector<int>>{seven}));
  EXPECT_EQ(URandom::SplitList(seven, 1).size(), 7u);
  // An empty list gives no chunks at all, not one empty chunk. A length of zero or less is
  // refused, since it could not use up the list.
  EXPECT_TRUE(URandom::SplitList(std::vector<int>{}, 3).empty());
  EXPECT_THROW(URandom::SplitList(seven, 0), std::invalid_argument);
  EXPECT_THROW(URandom::SplitList(seven, -2), std::invalid_argument);
}

class UtilsColorTest : public testing_support::EngineTest {};

TEST_F(UtilsColorTest, HtmlNotation) {
  // In the short forms each digit is doubled: a becomes aa, which is 170, and 8 becomes 88, which
  // is 136. With eight digits the alpha comes last, so #FF000000 is fully transparent red and not
  // opaque black.
  const std::pair<const char*, engine::Color> cases[] = {
      {"#FFFFFF", {1, 1, 1, 1}},
      {"#000000", {0, 0, 0, 1}},
      {"#BDE8E8", {189 / 255.0f, 232 / 255.0f, 232 / 255.0f, 1}},
      {"#bde8e8", {189 / 255.0f, 232 / 255.0f, 232 / 255.0f, 1}},
      {"#f0a", {1, 0, 170 / 255.0f, 1}},
      {"#F0A8", {1, 0, 170 / 255.0f, 136 / 255.0f}},
      {"#11223344", {17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 68 / 255.0f}},
      {"#FF000000", {1, 0, 0, 0}},
  };
  for (const auto& [hex, color] : cases) EXPECT_EQ(ColorUtility::ConvertHexToColor(hex), color) << hex;
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(UtilsColorTest, InvalidCodesLogAndGiveWhite) {
  // The list covers a missing hash, wrong digit counts, letters outside the hexadecimal range and
  // colour names. Spaces are not trimmed, so a valid code with one at either end fails.
  for (const char* hex : {"", "FFFFFF", "#", "#FF", "#FFFFF", "#FFFFFFF", "#GGGGGG", " #FFFFFF", "#FFFFFF ", "red"}) {
    // The log is emptied for each code, so the single line found below belongs to it. White is
    // also a valid result, so the log line is what tells a failure apart.
    engine::Debug::ClearLines();
    EXPECT_EQ(ColorUtility::ConvertHexToColor(hex), engine::Color::White()) << hex;
    ASSERT_EQ(engine::Debug::Lines().size(), 1u) << hex;
    EXPECT_EQ(engine::Debug::Lines()[0].text, std::string("Invalid HEX code: ") + hex);
    EXPECT_EQ(engine::Debug::Lines()[0].level, engine::LogLevel::Error);
  }
}

TEST_F(UtilsColorTest, GradeColours) {
  const struct {
    const char* name;
    bool isEffect;
    const char* hex;
  } cases[] = {
      {"Common", false, "#FFFFFF"}, {"Common", true, "#FFFFFF"}, {"Rare", false, "#BDE8E8"},
      {"Rare", true, "#00FFFF"},    {"Epic", false, "#EBC5EC"},  {"Epic", true, "#FF00FF"},
  };
  // Expected colours go through the same conversion. The fixed value for Rare below keeps a fault
  // in that conversion from hiding itself.
  for (const auto& c : cases)
    EXPECT_EQ(ColorUtility::GetColor(c.name, c.isEffect), ColorUtility::ConvertHexToColor(c.hex)) << c.name;
  EXPECT_EQ(ColorUtility::GetColor("Rare", false), engine::Color(189 / 255.0f, 232 / 255.0f, 232 / 255.0f));
  EXPECT_TRUE(LogLines().empty());

  // Grade names are matched by exact case, so "common" is as unknown as "Legendary". Neither
  // throws: the caller gets white and one error line.
  for (const char* name : {"Legendary", "common", ""}) {
    engine::Debug::ClearLines();
    EXPECT_EQ(ColorUtility::GetColor(name, true), engine::Color::White());
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].text, "Invalid HEX code: ");
  }
}

TEST(UtilsStringUtility, GenerateName) {
  const struct {
    const char* format;
    int index;
    const char* expected;
  } cases[] = {
      {"000", 7, "007"}, {"000", 1234, "1234"}, {"00", 12, "12"}, {"00", 3, "03"}, {"000", 0, "000"}, {"000", -4, "-004"},
  };
  // The format sets the least number of digits. Longer numbers are not cut, so 1234 stays whole,
  // and the minus sign is not counted in the width: -4 becomes -004.
  for (const auto& c : cases) EXPECT_EQ(StringUtility::GenerateName(c.format, c.index), c.expected) << c.format;
  EXPECT_EQ("UI/FurnitureSetPreview/FurnitureSetPreview_" + StringUtility::GenerateName("000", 5),
            "UI/FurnitureSetPreview/FurnitureSetPreview_005");
}

TEST(UtilsEnumUtility, ParseNamesNumbersAndUnions) {
  EXPECT_EQ(EnumUtility::Parse<Sound>("Coin"), Sound::Coin);
  EXPECT_EQ(EnumUtility::Parse<Sound>("Click"), Sound::Click);
  EXPECT_EQ(EnumUtility::Parse<Sound>("  Purr\t"), Sound::Purr);
  EXPECT_EQ(EnumUtility::Parse<Sound>("5"), Sound::Purr);
  EXPECT_EQ(EnumUtility::Parse<Sound>(" 1 "), Sound::Coin);
  EXPECT_EQ(EnumUtility::Parse<Sound>("+1"), Sound::Coin);
  // Numbers are accepted without a check against the name table, so a caller that needs a declared
  // value has to test the result itself.
  EXPECT_EQ(static_cast<int>(EnumUtility::Parse<Sound>("7")), 7);  // a number need not be declared
  EXPECT_EQ(static_cast<int>(EnumUtility::Parse<Sound>("-1")), -1);
  // Names in a comma list are joined bit by bit: Kitchen 1 with Garden 4 gives 5. Naming Hall
  // twice still gives 2, which a sum would not.
  EXPECT_EQ(EnumUtility::Parse<AreaTag>("Kitchen,Garden"), static_cast<AreaTag>(5));
  EXPECT_EQ(EnumUtility::Parse<AreaTag>(" Kitchen , Hall "), static_cast<AreaTag>(3));
  EXPECT_EQ(EnumUtility::Parse<AreaTag>("Hall,Hall"), AreaTag::Hall);
  EXPECT_EQ(EnumUtility::Parse<AreaTag>("None"), AreaTag::None);
}

TEST(UtilsEnumUtility, ParseFailures) {
  // Names are matched by exact case, an empty part makes the whole list fail, and a list may not
  // hold numbers. 99999999999 is beyond a 32-bit integer.
  for (const char* s : {"coin", "COIN", "", "   ", "Meow", "Co in", "Coin,", ",Coin", "Coin,,Purr", "1,5", "99999999999",
                        "1.0", "0x1", "Coin;Purr"})
    EXPECT_THROW(EnumUtility::Parse<Sound>(s), std::invalid_argument) << s;
  // No failure is added after the call here, because the loop above already requires this same
  // input to throw. Only the message is checked.
  try {
    EnumUtility::Parse<Sound>("Meow");
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Requested value 'Meow' was not found.");
  }
}

}  // namespace
