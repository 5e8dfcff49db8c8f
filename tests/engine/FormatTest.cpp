/*
 * Checks the engine::text conversions in both directions: numbers, patterned integers and dates to
 * text, and text back to values. Most tests walk a table of inputs and expected results, so a new
 * case is usually one more row. Seeded random sweeps add what tables can't: fixed output is
 * compared with std::to_chars, and general output is parsed back and compared with the starting
 * value. Parsers report bad text through an empty optional, while formatters throw
 * std::invalid_argument for a bad precision or pattern.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/text/Format.h"

using engine::DateTime;
using engine::TimeSpan;
namespace text = engine::text;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// FrameLoopTest.cpp has a FixedCase with other fields. The anonymous namespace keeps the two types
// apart, so both files can link into one test program.
struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

// Ties are judged on the exact binary value, not the decimal as typed: 0.125 is stored exactly, so
// it is a true tie and gives 0.13. The digits come from that value too, which is why 1e23 prints
// as 99999999999999991611392. The sign is dropped only when every printed digit is zero.
TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheExactValue) {
  const FixedCase cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.00"},   // the double lies below 1.005
      {9.995, 2, "9.99"},   // likewise
      {0.45, 1, "0.5"},     // the double lies above 0.45
      {0.35, 1, "0.3"},     // the double lies below 0.35
      {-0.4, 0, "0"},       // no "-0"
      {-0.0, 2, "0.00"},
      {-0.001, 2, "0.00"},
      {-0.005, 2, "-0.01"},  // the double lies above 0.005 in magnitude
      {999.5, 0, "1000"},
      {9.9996, 3, "10.000"},
      {-99.96, 1, "-100.0"},
      {123.456, 2, "123.46"},
      {1234567.891, 3, "1234567.891"},
      {0.001, 5, "0.00100"},
      {1.0, 0, "1"},
      {7.0, 3, "7.000"},
      {0.0, 0, "0"},
      {0.1, 20, "0.10000000000000000555"},
      {1e21, 0, "1000000000000000000000"},
      {1e23, 0, "99999999999999991611392"},
      {5e-324, 2, "0.00"},
      {kNaN, 2, "NaN"},
      {kInf, 0, "Infinity"},
      {-kInf, 3, "-Infinity"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::FormatFixed(c.value, c.decimals), c.expected) << c.value << " F" << c.decimals;
  EXPECT_THROW(text::FormatFixed(1.0, -1), std::invalid_argument);
}

// Away from exact ties the result must match correctly rounded fixed output; this exercises
// carries and long fractions on many values.
TEST(FormatFixed, AgreesWithCorrectRoundingAwayFromTies) {
  // The fixed seed replays the same values on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> dist(-1e6, 1e6);
  for (int n = 0; n < 20000; ++n) {
    // The divisor runs from 1 to 1e6 and the decimals from 0 to 8. As 7 and 9 share no factor, all
    // 63 pairings turn up every 63 rounds.
    const double v = dist(gen) / std::pow(10.0, n % 7);
    const int decimals = n % 9;
    char buf[400];
    // to_chars sends an exact tie to the even digit, 2.5 to "2" where FormatFixed gives "3", so it
    // can serve as the reference only away from ties. The longest text here is 17 characters, so
    // the buffer can't run out.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string expected(buf, r.ptr);
    // to_chars keeps the minus on a value that rounds to zero, such as -0.3 at 0 decimals giving
    // "-0", while FormatFixed drops it. A text with any nonzero digit keeps its sign.
    if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-') expected.erase(0, 1);
    ASSERT_EQ(text::FormatFixed(v, decimals), expected) << v;
  }
}

// Scientific form begins at exponent 15 for short numbers, so 1e14 is written out and 1e15 is not,
// but a number needing more digits stays fixed a little longer. At the small end 0.0001 is fixed
// and 0.00001 is not. Exponents carry a sign and at least two digits.
TEST(FormatGeneral, DoubleShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-60.0, "-60"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123.456, "123.456"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {-1e15, "-1E+15"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1234567890123456.7, "1234567890123456.8"},  // 17 digits stay fixed up to exponent 16
      {12345678901234567890.0, "1.2345678901234567E+19"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-05"},
      {1.5e-5, "1.5E-05"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
      {5e-324, "5E-324"},
      {DBL_MAX, "1.7976931348623157E+308"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(text::FormatGeneral(v), expected) << expected;
}

// The float overload must find the shortest digits for float precision: 0.1f widened to double
// would print as 0.10000000149011612. The switch to scientific form also comes earlier, at
// exponent 7 for 1e7f, unless all eight digits are needed, as in 12345678.
TEST(FormatGeneral, FloatShortestForm) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},
      {1.1f, "1.1"},
      {3.14159f, "3.14159"},
      {-0.0f, "0"},
      {1e6f, "1000000"},
      {1234567.0f, "1234567"},
      {12345678.0f, "12345678"},  // 8 shortest digits stay fixed
      {1e7f, "1E+07"},
      {1e8f, "1E+08"},
      {16777216.0f, "16777216"},
      {FLT_MAX, "3.4028235E+38"},
      {1e-4f, "0.0001"},
      {1e-5f, "1E-05"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(text::FormatGeneral(v), expected) << expected;
}

TEST(FormatGeneral, RoundTripsThroughParseDouble) {
  std::mt19937_64 gen(2024);
  for (int n = 0; n < 50000; ++n) {
    // Random bits reach the whole exponent range, subnormals included, which a uniform range of
    // values would hardly touch.
    const double v = std::bit_cast<double>(gen());
    // NaN payloads don't survive the text "NaN", and -0.0 prints as "0", so neither could match
    // bit for bit.
    if (!std::isfinite(v) || v == 0) continue;
    const std::string s = text::FormatGeneral(v);
    const auto back = text::ParseDouble(s);
    ASSERT_TRUE(back.has_value()) << s;
    ASSERT_EQ(std::bit_cast<uint64_t>(*back), std::bit_cast<uint64_t>(v)) << s;
  }
  // Random bits give only about 240 values between 1 and 1000 in 50000 draws, so everyday
  // magnitudes get a sweep of their own.
  std::uniform_real_distribution<double> small(-1000, 1000);
  for (int n = 0; n < 20000; ++n) {
    const double v = small(gen);
    // An empty optional never equals a number, so a failed parse fails here as well.
    ASSERT_EQ(text::ParseDouble(text::FormatGeneral(v)), v);
  }
}

TEST(FormatGeneral, FloatRoundTrips) {
  std::mt19937 gen(99);
  for (int n = 0; n < 50000; ++n) {
    // mt19937 returns uint_fast32_t, which is 64 bits wide on some platforms; bit_cast needs
    // exactly the size of a float.
    const float v = std::bit_cast<float>(static_cast<uint32_t>(gen()));
    if (!std::isfinite(v) || v == 0) continue;
    const std::string s = text::FormatGeneral(v);
    float back = 0;
    // Reads straight into a float, so the text is rounded once. Going through ParseDouble and
    // narrowing would round twice.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_EQ(r.ec, std::errc()) << s;
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << s;
  }
}

// INT64_MIN is the edge to watch: its magnitude doesn't fit in int64_t, so negating it before
// printing would overflow.
TEST(FormatInt, Values) {
  EXPECT_EQ(text::FormatInt(0), "0");
  EXPECT_EQ(text::FormatInt(-42), "-42");
  EXPECT_EQ(text::FormatInt(1234567), "1234567");
  EXPECT_EQ(text::FormatInt(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(text::FormatInt(INT64_MAX), "9223372036854775807");
}

struct CustomCase {
  const char* pattern;
  int64_t value;
  const char* expected;
};

// A 0 pads and a # prints only a digit that exists, but positions to the right of a 0 are padded
// too, so "#0#" turns 5 into "05". Surplus digits go to the first placeholder: 123 in "0-0" gives
// "12-3". The minus goes before the whole text, literals included. Without placeholders only the
// literals appear, while an empty pattern prints the plain number.
TEST(FormatCustom, DigitPlaceholders) {
  const CustomCase cases[] = {
      {"000", 7, "007"},
      {"000", 1234, "1234"},  // pads, never cuts
      {"00", 12, "12"},
      {"00", 3, "03"},
      {"#", 0, ""},
      {"#", 5, "5"},
      {"##", 123, "123"},
      {"0", 0, "0"},
      {"##0", 0, "0"},
      {"#0#", 5, "05"},
      {"0", -5, "-5"},
      {"000", -7, "-007"},
      {"000", INT64_MIN, "-9223372036854775808"},
      {"Item_000", 42, "Item_042"},
      {"Item_000", -3, "-Item_003"},
      {"0_x", 4, "4_x"},
      {"0-0", 123, "12-3"},
      {"'#'0", 5, "#5"},
      {"\"00\"0", 5, "005"},
      {"\\#0", 5, "#5"},
      {"E_0", 3, "E_3"},
      {"abc", 5, "abc"},
      {"", -12, "-12"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::FormatCustom(c.value, c.pattern), c.expected) << c.pattern;
}

// Decimal points, grouping, percent, sections, exponents and an unclosed quote are refused
// outright instead of being printed as literals. An E counts as an exponent only in front of a
// placeholder, so "E_0" in the test above stays valid.
TEST(FormatCustom, UnsupportedPatternsThrow) {
  for (const char* p : {"0.00", "#,##0", "0%", "0;(0)", "0E0", "0e+0", "0\xE2\x80\xB0", "'00"})
    EXPECT_THROW(text::FormatCustom(1, p), std::invalid_argument) << p;
}

// Out-of-range numbers are still accepted: 1e400 becomes infinity and 1e-400 becomes zero.
// Whitespace is allowed around the number, not inside it, and "Infinity" is matched in any case
// while "inf" is refused.
TEST(ParseDouble, AcceptedAndRejected) {
  const std::pair<const char*, double> ok[] = {
      {"1.5", 1.5},     {"  -2.25\t", -2.25}, {"+3", 3},         {".5", 0.5},       {"5.", 5},
      {"0", 0},         {"1e3", 1000},        {"1E-05", 1e-5},   {"-1.5E+10", -1.5e10},
      {"007", 7},       {"1e400", kInf},      {"-1e400", -kInf}, {"1e-400", 0},     {"Infinity", kInf},
      {"-infinity", -kInf}, {"0.000000000000000000000000001e30", 1000},
  };
  for (const auto& [s, v] : ok) {
    const auto r = text::ParseDouble(s);
    ASSERT_TRUE(r.has_value()) << s;
    EXPECT_EQ(*r, v) << s;
  }
  // NaN is unequal to itself, so it can't sit in the table above.
  EXPECT_TRUE(std::isnan(text::ParseDouble("NaN").value()));
  for (const char* s : {"", " ", "1,000", "1.2.3", "e5", "1e", "1e+", "--1", "+-1", "0x10", "inf", "nan(1)", "1 2",
                        "1_000", ".", "-", "1.5f", "\xD9\xA1"})
    EXPECT_FALSE(text::ParseDouble(s).has_value()) << s;
}

TEST(ParseInt, AcceptedAndRejected) {
  const std::pair<const char*, int64_t> ok[] = {
      {"42", 42}, {" -7 ", -7}, {"+8", 8}, {"0", 0}, {"-0", 0},
      {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& [s, v] : ok) EXPECT_EQ(text::ParseInt(s), v) << s;
  // The first two are one past each end of the int64_t range; unlike ParseDouble, overflow here
  // gives no value.
  for (const char* s : {"9223372036854775808", "-9223372036854775809", "", "+", "-", "1.0", "1e3", "+-1", "1 000",
                        "0x1", "--1", "1,000"})
    EXPECT_FALSE(text::ParseInt(s).has_value()) << s;
}

TEST(ParseInt32, RangeCheckedNeverWrapped) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"105", 105},
      {" -7 ", -7},
      {"+8", 8},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967297", std::nullopt},  // 2^32 + 1: a cast of the 64-bit read would give 1
      {"9223372036854775807", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
  };
  // Comparing whole optionals checks the value and the rejection in one step.
  for (const auto& [s, v] : cases) EXPECT_EQ(text::ParseInt32(s), v) << s;
}

// The month comes first, and fractions are cut, not rounded: 23:59:59.999 stays at 59 seconds.
TEST(DateText, FormatsZeroPadded24Hour) {
  EXPECT_EQ(text::FormatDateTime(DateTime(2026, 1, 5, 9, 3, 7)), "01/05/2026 09:03:07");
  EXPECT_EQ(text::FormatDateTime(DateTime(2025, 12, 31, 23, 59, 59, 999)), "12/31/2025 23:59:59");
  EXPECT_EQ(text::FormatDateTime(DateTime::MinValue()), "01/01/0001 00:00:00");
  EXPECT_EQ(text::FormatShortDate(DateTime(2026, 7, 4, 18, 0, 0)), "07/04/2026");
}

// Accepts just the layout FormatDateTime writes, with full-width fields and no outer spaces. The
// calendar is checked too, so February 30 fails.
TEST(DateText, ExactParse) {
  const DateTime t(2026, 1, 5, 9, 3, 7);
  EXPECT_EQ(text::ParseDateTimeExact("01/05/2026 09:03:07"), t);
  EXPECT_EQ(text::ParseDateTimeExact(text::FormatDateTime(DateTime(2024, 2, 29, 23, 0, 1))),
            DateTime(2024, 2, 29, 23, 0, 1));
  for (const char* s : {"1/05/2026 09:03:07", "01/05/2026 9:03:07", "02/30/2026 00:00:00", " 01/05/2026 09:03:07",
                        "01/05/2026 09:03:07 ", "01/05/2026 24:00:00", "01/05/2026 09:60:00", "01-05-2026 09:03:07",
                        "13/05/2026 09:03:07", "00/05/2026 09:03:07", "01/05/2026T09:03:07", "01/05/2026", ""})
    EXPECT_FALSE(text::ParseDateTimeExact(s).has_value()) << s;
}

// Slashed dates may have one-digit fields and omit the time; dashed ones need it. A tick is 100
// ns, so .5 adds 5,000,000 ticks, and digits after the seventh are cut. The Z doesn't shift the
// result.
TEST(DateText, LenientParse) {
  const DateTime t(2026, 1, 5, 9, 3, 7);
  const std::pair<const char*, DateTime> ok[] = {
      {"01/05/2026 09:03:07", t},
      {"1/5/2026 9:03:07", t},
      {"1/5/2026 9:3:7", t},
      {"  01/05/2026   09:03:07 ", t},
      {"12/31/2026", DateTime(2026, 12, 31)},
      {"2026-01-05 09:03:07", t},
      {"2026-01-05T09:03:07", t},
      {"2026-01-05T09:03:07Z", t},
      {"2026-01-05T09:03:07.5", t + TimeSpan(5'000'000)},
      {"2026-01-05T09:03:07.1234567Z", t + TimeSpan(1'234'567)},
      {"2026-01-05T09:03:07.123456789", t + TimeSpan(1'234'567)},
      {"2024-02-29 12:00:00", DateTime(2024, 2, 29, 12)},
  };
  for (const auto& [s, v] : ok) EXPECT_EQ(text::ParseDateTime(s), v) << s;
  for (const char* s : {"02/30/2026", "2026-02-30T00:00:00", "2023-02-29 12:00:00", "13/01/2026", "01/05/26",
                        "2026-01-05", "01/05/2026 09:03", "2026-01-05T09:03:07.Z", "2026-01-05T09:03:07ZZ", "hello",
                        "", "01/05/2026T09:03:07", "123/05/2026", "01/05/2026 25:00:00", "01/05/2026 09:03:07Z",
                        "2026/01/05 09:03:07", "01/05/02026"})
    EXPECT_FALSE(text::ParseDateTime(s).has_value()) << s;
}

// 19,000,000 ticks are 1.9 s, giving 1 forwards and -1 backwards, where rounding down would give
// -2.
TEST(DateText, WholeSecondsTruncateTowardZero) {
  const DateTime t(2026, 3, 1, 12);
  EXPECT_EQ(text::WholeSecondsBetween(t, t + TimeSpan(19'000'000)), 1);
  EXPECT_EQ(text::WholeSecondsBetween(t + TimeSpan(19'000'000), t), -1);
  EXPECT_EQ(text::WholeSecondsBetween(t, t.AddDays(1)), 86400);
  EXPECT_EQ(text::WholeSecondsBetween(t, t + TimeSpan(9'999'999)), 0);
}

}  // namespace
