// Display forms of big numbers: digits cut, never rounded; units per factor of 1000.
#include <gtest/gtest.h>

#include "engine/math/BigNumberFormat.h"

namespace {

using engine::BigNumber;
using engine::BigNumberFormat;

// Unit names in rising order: 26 single letters, then 26 * 26 pairs, 702 in all. Index i stands
// for 10^(3 * (i + 1)), so "z" at 25 is 10^78, "aa" at 26 is 10^81 and "zz" at 701 is 10^2106.
std::vector<std::string> Units() {
  std::vector<std::string> u;
  for (char c = 'a'; c <= 'z'; ++c) u.emplace_back(1, c);
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) u.push_back(std::string{a, b});
  return u;
}

TEST(BigNumberFormatTest, WithUnits) {
  const auto units = Units();
  ASSERT_EQ(units.size(), 702u);
  struct Case {
    BigNumber value;
    const char* text;
  };
  // With four digits 12345 is cut to 12.34, and 10009 becomes 10.00, whose trailing zeros go.
  // 10^2109 would need index 702, past the last unit, so it falls back to the exponent form.
  const Case cases[] = {
      {1000, "1a"},
      {1200, "1.2a"},
      {1234, "1.234a"},
      {1009, "1.009a"},
      {10009, "10a"},
      {12345, "12.34a"},
      {123456, "123.4a"},
      {999999, "999.9a"},
      {1000000, "1b"},
      {1234567, "1.234b"},
      {BigNumber::Pow(10, 78), "1z"},
      {BigNumber::Pow(10, 81), "1aa"},
      {BigNumber::Pow(10, 2106) * 1.5, "1.5zz"},
      {BigNumber::Pow(10, 2106) * 999, "999zz"},
      {BigNumber::Pow(10, 2109), "1E+2109"},
      {999, "999"},
      {42, "42"},
      {-1500, "-1.5a"},
  };
  for (const Case& c : cases) {
    // Values below 1000 in size carry no unit and are asked for with three digits, enough for 999.
    const int digits = c.value < 1000 && c.value > -1000 ? 3 : 4;
    EXPECT_EQ(BigNumberFormat::WithUnits(c.value, digits, units), c.text) << c.value;
  }
}

TEST(BigNumberFormatTest, DigitsAndFixed) {
  EXPECT_EQ(BigNumberFormat::Digits(7, 1), "7");
  EXPECT_EQ(BigNumberFormat::Digits(42, 2), "42");
  EXPECT_EQ(BigNumberFormat::Digits(BigNumber(42.9), 2), "42");
  EXPECT_EQ(BigNumberFormat::Digits(100, 3), "100");
  EXPECT_EQ(BigNumberFormat::Digits(0, 1), "0");
  EXPECT_EQ(BigNumberFormat::Digits(BigNumber(0.5), 1), "5E-1");
  EXPECT_EQ(BigNumberFormat::Digits(123456, 3), "1.23E+5");
  EXPECT_EQ(BigNumberFormat::Fixed0(BigNumber(2.5)), "3");
  EXPECT_EQ(BigNumberFormat::Fixed0(BigNumber(300)), "300");
  EXPECT_EQ(BigNumberFormat::Fixed0(BigNumber(-2.5)), "-3");
}

}  // namespace
