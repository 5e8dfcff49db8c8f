/*
 * Pins down a decimal number type with 34 significant digits and a very wide exponent range, from
 * its text form through arithmetic, powers, comparison and conversion to JSON. Most tests walk a
 * table of cases and compare the text of the result, so ToString and Parse carry much of the rest:
 * if the text tests fail, look at those first. Results that don't fit in 34 digits are rounded to
 * the nearest value, with ties going to the even digit. Out-of-range input doesn't throw:
 * magnitudes saturate at the top, vanish to zero at the bottom, and division by zero gives zero.
 */
#include "engine/math/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::BigNumber;

// Parses an operand or expected value for the tables. Bad text is recorded as a test failure and
// replaced by zero, so the test goes on and may report follow-up mismatches; read the "could not
// parse" message first.
BigNumber P(std::string_view text) {
  auto v = BigNumber::Parse(text);
  EXPECT_TRUE(v.has_value()) << "could not parse " << text;
  return v.value_or(BigNumber());
}

// Ten to the n, built through Pow. A fault in Pow would therefore show up in many tests outside
// the power section.
BigNumber Pow10(int64_t n) { return BigNumber::Pow(BigNumber(10), n); }

// ---------------------------------------------------------------- text form

TEST(BigNumberText, ToStringForms) {
  struct Case {
    BigNumber value;
    const char* text;
  };
  // Plain digits are used as long as the integer fits in 34 digits: 1e33 has 34 and is written
  // out, 1e34 has 35 and switches to the exponent form. On the small side 0.000001 is the last
  // plain power of ten and 1E-7 the first with an exponent. Negative zero loses its sign, and a
  // float shows the digits of the double it widens to.
  const std::vector<Case> cases = {
      {BigNumber(), "0"},
      {BigNumber(0), "0"},
      {BigNumber(-0.0), "0"},
      {BigNumber(12345), "12345"},
      {BigNumber(-12345), "-12345"},
      {BigNumber(1000000), "1000000"},
      {BigNumber(2.5), "2.5"},
      {BigNumber(-0.001), "-0.001"},
      {BigNumber(0.1), "0.1"},
      {BigNumber(0.000001), "0.000001"},
      {BigNumber(0.0000001), "1E-7"},
      {BigNumber(-0.00000025), "-2.5E-7"},
      {BigNumber(1e33), "1000000000000000000000000000000000"},
      {BigNumber(1e34), "1E+34"},
      {BigNumber(1.5e34), "1.5E+34"},
      {BigNumber(123.456), "123.456"},
      {BigNumber(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {BigNumber(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {BigNumber(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {BigNumber(0.4472136f), "0.4472135901451111"},
      {BigNumber(1e300), "1E+300"},
      {BigNumber(5e-324), "5E-324"},
      {Pow10(2106), "1E+2106"},
      {-Pow10(100000) * BigNumber(1.25), "-1.25E+100000"},
      {Pow10(-100), "1E-100"},
      {BigNumber(1) / BigNumber(3), "0.3333333333333333333333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(BigNumberText, RoundTripsThroughParse) {
  // The values cover both text forms, full 34-digit mantissas, and quotients and powers whose
  // digits were rounded. A printer that dropped even the last digit would fail on 1/7.
  const std::vector<BigNumber> values = {
      BigNumber(),
      BigNumber(1),
      BigNumber(-1),
      BigNumber(7),
      BigNumber(10),
      BigNumber(999999),
      BigNumber(123456789012345678LL),
      BigNumber(std::numeric_limits<int64_t>::min()),
      P("9999999999999999999999999999999999"),
      P("-1234567890123456789012345678901234"),
      P("1234567890123456789012345678901234E+10"),
      P("0.1234567890123456789012345678901234"),
      BigNumber(0.1),
      BigNumber(-2.5),
      BigNumber(3.14159),
      BigNumber(1e-6),
      BigNumber(1.5e-7),
      BigNumber(1e22),
      BigNumber(1.7976931348623157e308),
      BigNumber(2.2250738585072014e-308),
      BigNumber(0.4472136f),
      BigNumber(1) / BigNumber(7),
      BigNumber(-2) / BigNumber(3),
      Pow10(2106),
      Pow10(2200) * BigNumber(4.321),
      Pow10(100000),
      -Pow10(100000),
      Pow10(-100),
      Pow10(-100) * BigNumber(-9.87),
      BigNumber::Pow(BigNumber(1.0372012853622437), 1000),
  };
  for (const auto& v : values) {
    const std::string text = v.ToString();
    auto back = BigNumber::Parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Equal value alone would allow several spellings, so the text of the parsed value is compared
    // as well: printing is stable after one round trip.
    EXPECT_EQ(*back, v) << text;
    EXPECT_EQ(back->ToString(), text);
  }
}

TEST(BigNumberText, ParseAcceptedForms) {
  struct Case {
    const char* text;
    const char* value;  // ToString of the result
  };
  // Ties are decided on the last kept digit. In the text ending in 2335 the 34 kept digits end in
  // 3, which is odd, so the dropped 5 lifts it to 4; in the one ending in 2325 the even 2 stays. A
  // single 1 far behind that 5 makes it more than half, and the 2 becomes 3, so the parser can't
  // just ignore digits past the 35th. Exponents too long for 64 bits are accepted: a zero mantissa
  // stays zero, and 1 with a hugely negative exponent becomes zero.
  const std::vector<Case> cases = {
      {"12", "12"},
      {"-3.50", "-3.5"},
      {"+4", "4"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0", "0"},
      {"0000.000", "0"},
      {"007", "7"},
      {"0.00120", "0.0012"},
      {"1e5", "100000"},
      {"1.5E+10", "15000000000"},
      {"2E-3", "0.002"},
      {"-2.5e-7", "-2.5E-7"},
      {"  42\t\n", "42"},
      {"1E+2106", "1E+2106"},
      {"123.456e1", "1234.56"},
      {"0e99999999999999999999999", "0"},
      {"1e-99999999999999999999999", "0"},
      // 35 digits: the last one is rounded away, ties to even
      {"12345678901234567890123456789012345", "1.234567890123456789012345678901234E+34"},
      {"12345678901234567890123456789012335", "1.234567890123456789012345678901234E+34"},
      {"12345678901234567890123456789012325", "1.234567890123456789012345678901232E+34"},
      {"12345678901234567890123456789012325000000001", "1.234567890123456789012345678901233E+43"},
      {"0.99999999999999999999999999999999995", "1"},
      {"0.000000000000000000000000000000000000000123456789012345678901234567890123456789",
       "1.234567890123456789012345678901235E-40"},
  };
  for (const auto& c : cases) {
    auto v = BigNumber::Parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->ToString(), c.value) << c.text;
  }
}

TEST(BigNumberText, ParseRejects) {
  // The whole text must be one number. At least one digit is needed before the exponent and one
  // after "e", only one sign may stand in front, and white space is allowed around the number but
  // not inside it. Names for infinity or not-a-number, hex and digit separators are refused.
  for (const char* text : {"", "   ", ".", "+", "-", "e5", ".e5", "1e", "1e+", "1E-", "--1", "+-1", "1.2.3",
                           "0x10", "NaN", "nan", "inf", "Infinity", "1 2", "12a", "1e5.5", "1,000", "1_000",
                           "e", "1ee5", "- 1"}) {
    EXPECT_FALSE(BigNumber::Parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(BigNumberText, WholeString) {
  struct Case {
    BigNumber value;
    std::string text;
  };
  // The fraction is cut toward zero, so -2.7 gives -2. When nothing is left the sign goes too:
  // -0.5 gives "0", not "-0".
  const std::vector<Case> cases = {
      {BigNumber(), "0"},
      {BigNumber(-2.7), "-2"},
      {BigNumber(2.7), "2"},
      {BigNumber(-0.5), "0"},
      {BigNumber(123456), "123456"},
      {BigNumber(1.5e20), "150000000000000000000"},
      {Pow10(40), "1" + std::string(40, '0')},
      {-Pow10(40) * BigNumber(1.25), "-125" + std::string(38, '0')},
      {Pow10(-100), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToWholeString(), c.text);
  // 10^2200 has a 1 and 2200 zeros. Searching from index 1 for anything but '0' and finding
  // nothing proves the tail is all zeros.
  const std::string big = Pow10(2200).ToWholeString();
  EXPECT_EQ(big.size(), 2201u);
  EXPECT_EQ(big.find_first_not_of('0', 1), std::string::npos);
  EXPECT_EQ(P(big), Pow10(2200));
  // a million digits and more fall back to the exponent form instead of a huge text
  EXPECT_EQ(Pow10(999999).ToWholeString().size(), 1000000u);
  // The switch depends on the exponent: 999999 is still written out as 1000000 digits, and 1000000
  // is the first to use the short form.
  EXPECT_EQ(Pow10(1000000).ToWholeString(), "1E+1000000");
  // The largest exponent is 10^18, so writing this value out would need far more memory than a
  // machine has.
  EXPECT_EQ((-Pow10(BigNumber::kMaxExponent10)).ToWholeString(), "-1E+1000000000000000000");
}

TEST(BigNumberText, DigitsAndExponent) {
  struct Case {
    BigNumber value;
    int64_t exponent;
    const char* digits;
  };
  // Exponent10 is the power of ten of the leading digit, so 1234 gives 3 and 0.05 gives -2.
  // SignificantDigits leaves out sign and trailing zeros: 1234 and 1234000 share their digits and
  // differ only in the exponent. Zero is defined as exponent 0 with digits "0".
  const std::vector<Case> cases = {
      {BigNumber(), 0, "0"},
      {BigNumber(7), 0, "7"},
      {BigNumber(1234), 3, "1234"},
      {BigNumber(1234000), 6, "1234"},
      {BigNumber(-999999), 5, "999999"},
      {BigNumber(0.05), -2, "5"},
      {BigNumber(10009), 4, "10009"},
      {Pow10(81), 81, "1"},
      {Pow10(2106) * BigNumber(1.5), 2106, "15"},
      {Pow10(-100), -100, "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.Exponent10(), c.exponent) << c.value;
    EXPECT_EQ(c.value.SignificantDigits(), c.digits) << c.value;
  }
}

TEST(BigNumberText, StreamsItsTextForm) {
  // The failure messages in these tests print values through this operator, so it has to work for
  // huge values too.
  std::ostringstream os;
  os << BigNumber(-2.5) << ' ' << Pow10(2200);
  EXPECT_EQ(os.str(), "-2.5 1E+2200");
}

// ---------------------------------------------------------------- arithmetic

TEST(BigNumberArithmetic, DecimalFromDoubleIsExact) {
  // A double enters as its short decimal text, not as its binary value. 0.1 becomes exactly one
  // tenth, which is why 0.1 + 0.2 equals 0.3 here though it doesn't in double arithmetic.
  EXPECT_EQ(BigNumber(25) * BigNumber(0.1), BigNumber(2.5));
  EXPECT_EQ(BigNumber(0.1) + BigNumber(0.2), BigNumber(0.3));
  EXPECT_EQ(BigNumber(0.3) - BigNumber(0.1), BigNumber(0.2));
  EXPECT_EQ(BigNumber(1.1) * BigNumber(1.1), P("1.21"));
  // A float is widened to double first, and the digits of that double are taken. 0.1f therefore
  // isn't equal to 0.1.
  EXPECT_EQ(BigNumber(0.1f), P("0.10000000149011612"));
  EXPECT_EQ(BigNumber(0.4472136f) * 2, P("0.8944271802902222"));
}

TEST(BigNumberArithmetic, Table) {
  struct Case {
    BigNumber got;
    const char* expected;
  };
  // At 1E+34 one step of the 34th digit is worth 10. Adding 5 is a tie and stays on the even 0;
  // adding 15 lands halfway between 1 and 2 steps and goes to the even 2. Subtracting 1 drops
  // below the power of ten, where a step is worth 1, so the result is exact. The same shift
  // explains 1E+40 - 8500000: steps are now 10^6, the tie lies between ...991 and ...992, and the
  // even 992 wins until a tiny extra amount tips it to 991.
  const std::vector<Case> cases = {
      {BigNumber(2) + BigNumber(3), "5"},
      {BigNumber(2) - BigNumber(3), "-1"},
      {BigNumber(-2) - BigNumber(-2), "0"},
      {BigNumber(-2) * BigNumber(3), "-6"},
      {BigNumber(-6) / BigNumber(-4), "1.5"},
      {BigNumber(1) / BigNumber(8), "0.125"},
      {BigNumber(100) / BigNumber(0.25), "400"},
      {BigNumber(1) / BigNumber(3), "0.3333333333333333333333333333333333"},
      {BigNumber(2) / BigNumber(3), "0.6666666666666666666666666666666667"},
      {BigNumber(-2) / BigNumber(3), "-0.6666666666666666666666666666666667"},
      {BigNumber(1) / BigNumber(7), "0.1428571428571428571428571428571429"},
      {P("1E+34") + 1, "1E+34"},
      {P("1E+34") + 5, "1E+34"},   // tie to the even last digit 0
      {P("1E+34") + 15, "1.000000000000000000000000000000002E+34"},  // tie, odd digit rounds up
      {P("1E+34") + 16, "1.000000000000000000000000000000002E+34"},
      {P("1E+34") - 1, "9999999999999999999999999999999999"},
      {P("9999999999999999999999999999999999") + 1, "1E+34"},
      {P("9999999999999999999999999999999999") * 3, "3E+34"},
      {P("1234567890123456789012345678901234") + P("0.5"), "1234567890123456789012345678901234"},  // tie to even
      {P("1234567890123456789012345678901233") + P("0.5"), "1234567890123456789012345678901234"},
      {P("1234567890123456789012345678901234") + P("0.50000000000000000001"), "1234567890123456789012345678901235"},
      // an operand far below the kept digits: only whether it lies above, at or below half counts
      {P("1E+34") + P("1E-50"), "1E+34"},
      {P("1E+34") - P("1E-50"), "1E+34"},
      {P("1E+34") - P("0.0000000001"), "1E+34"},
      {P("1000000000000000000000000000000000") - P("0.5000000000001"), "999999999999999999999999999999999.5"},
      {P("5.000000000000000000000000000000005") - P("1E-60"), "5.000000000000000000000000000000005"},
      {P("1E+40") + P("5E+6"), "1E+40"},
      {P("1E+40") + P("5000000.000000000000000000000000001"), "1.000000000000000000000000000000001E+40"},
      {P("1E+40") + P("5.0000001E+6"), "1.000000000000000000000000000000001E+40"},
      {P("1E+40") - P("5E+6"), "9.999999999999999999999999999999995E+39"},
      {P("1E+40") - P("8500000"), "9.999999999999999999999999999999992E+39"},
      {P("1E+40") - P("8500000.000000000000000000000000001"), "9.999999999999999999999999999999991E+39"},
      {P("1E+40") * P("1E-40"), "1"},
      {P("1234567890123456789012345678901234") * P("1234567890123456789012345678901234"),
       "1.524157875323883675049535156256667E+66"},
      {P("9999999999999999999999999999999999") * P("9999999999999999999999999999999999"),
       "9.999999999999999999999999999999998E+67"},
      {P("1.5") * P("3333333333333333333333333333333333"), "5000000000000000000000000000000000"},
      {P("3333333333333333333333333333333333") * 3, "9999999999999999999999999999999999"},
      {P("0.000001") * P("0.000001"), "1E-12"},
      {Pow10(2106) * Pow10(2106), "1E+4212"},
      {Pow10(2200) / Pow10(2106), "1E+94"},
      {Pow10(2200) + Pow10(2106), "1E+2200"},
      {Pow10(2200) - Pow10(2200), "0"},
      {-BigNumber(5), "-5"},
      {-BigNumber(), "0"},
  };
  // Rows carry no name, so the index in the message tells which one failed.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got.ToString(), cases[i].expected) << "case " << i;
}

TEST(BigNumberArithmetic, MatchesCorrectRoundingOnRandomOperands) {
  // products and quotients of 17-digit operands checked against exact integer arithmetic
  uint64_t state = 12345;
  // A linear congruential generator with a fixed seed, so each run tests the same operands and a
  // failure can be repeated. Unsigned overflow wraps modulo 2^64, which the method relies on. The
  // low bits of such a generator repeat quickly, so eight of them are shifted out.
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 8;  // 56 bits
  };
  for (int i = 0; i < 2000; ++i) {
    // Adding 1 keeps b from being zero, which would turn the quotient checks below into the
    // division-by-zero rule. With 56-bit draws the product is at most 2^112, about 5.2 * 10^33, so
    // it fits both the 128-bit integer and 34 decimal digits.
    const uint64_t a = next() % 100000000000000000ull + 1, b = next() % 100000000000000000ull + 1;
    const unsigned __int128 exact = static_cast<unsigned __int128>(a) * b;
    // exact product fits in 34 digits: must be exact
    BigNumber prod = BigNumber(a) * BigNumber(b);
    // The 128-bit product is split at 10^19 because the parts are passed as 64-bit integers. The
    // low part is below 10^19 and so under 2^64, and the high part is at most about 5.2 * 10^14.
    // Putting them together again needs no rounding, since the sum has at most 34 digits.
    const BigNumber hi(static_cast<uint64_t>(exact / 10000000000000000000ull));
    const BigNumber lo(static_cast<uint64_t>(exact % 10000000000000000000ull));
    EXPECT_EQ(prod, hi * P("10000000000000000000") + lo);
    // a*b/b gives a back, and (a/b)*b is within one unit of the 34th digit
    EXPECT_EQ(prod / BigNumber(b), BigNumber(a));
    // The quotient is usually rounded, so multiplying back needn't give a exactly. The allowed
    // error is relative to a, because an absolute bound would be too loose for small operands or
    // too strict for large ones.
    const BigNumber q = BigNumber(a) / BigNumber(b);
    const BigNumber diff = BigNumber::Abs(q * BigNumber(b) - BigNumber(a));
    EXPECT_LE(diff, BigNumber(a) * P("1E-33"));
  }
}

// Dividing by zero is defined to give zero, also for 0 / 0 and for the in-place form. Callers get
// no exception or special value to test for.
TEST(BigNumberArithmetic, DivisionByZeroGivesZero) {
  EXPECT_EQ(BigNumber(5) / BigNumber(0), BigNumber(0));
  EXPECT_EQ(BigNumber(0) / BigNumber(0), BigNumber(0));
  BigNumber v(3);
  v /= 0;
  EXPECT_TRUE(v.IsZero());
}

// Plain ints, 64-bit integers, floats and doubles may stand on either side of an operator. A
// double operand follows the decimal rule, so 10 * 0.1 is exactly 1.
TEST(BigNumberArithmetic, MixedOperandTypes) {
  BigNumber v(10);
  EXPECT_EQ(v + 5, BigNumber(15));
  EXPECT_EQ(5 + v, BigNumber(15));
  EXPECT_EQ(v - int64_t{20}, BigNumber(-10));
  EXPECT_EQ(int64_t{20} - v, BigNumber(10));
  EXPECT_EQ(v * 0.1, BigNumber(1));
  EXPECT_EQ(0.5 * v, BigNumber(5));
  EXPECT_EQ(v / 4, BigNumber(2.5));
  EXPECT_EQ(1 / BigNumber(4), BigNumber(0.25));
  EXPECT_EQ(v * 0.5f, BigNumber(5));
  // The steps run 10 + 1 = 11, 11 - 0.5 = 10.5, 10.5 * 4 = 42 and 42 / 2 = 21, so the one check at
  // the end covers all four in-place operators.
  v += 1;
  v -= 0.5;
  v *= int64_t{4};
  v /= 2;
  EXPECT_EQ(v, BigNumber(21));
  // a count keeps its fraction: an amount of 25 times 0.1, clamped to 1..10
  EXPECT_EQ(BigNumber::Clamp(BigNumber(25) * 0.1, 1, 10), BigNumber(2.5));
}

TEST(BigNumberArithmetic, HugeAndTinyMagnitudes) {
  const BigNumber big = Pow10(2106);
  EXPECT_EQ(big.Exponent10(), 2106);
  EXPECT_EQ((big * 1.5 + big).ToString(), "2.5E+2106");
  // Dividing 1 by 4 moves the leading digit down one place, so the exponent must fall from 2200 to
  // 2199.
  EXPECT_EQ((Pow10(2200) / 4).ToString(), "2.5E+2199");
  EXPECT_GT(Pow10(2200), Pow10(2106));
  EXPECT_EQ(Pow10(100000).Exponent10(), 100000);
  EXPECT_EQ(Pow10(100000) / Pow10(99999), BigNumber(10));
  EXPECT_EQ(Pow10(-100) * Pow10(100), BigNumber(1));
  EXPECT_GT(Pow10(-100), BigNumber(0));
  // The small operand lies about 100 places below the 1 and only 34 digits are kept, so it
  // disappears without an error.
  EXPECT_EQ(Pow10(-100) + 1, BigNumber(1));
}

TEST(BigNumberArithmetic, ExponentLimits) {
  // The true exponent, 2 * 10^18, is twice the limit, so the result stops at the largest power of
  // ten instead of wrapping around.
  const BigNumber top = BigNumber::Pow(Pow10(1000000000), 2000000000);  // 10^(2 * 10^18)
  EXPECT_EQ(top.Exponent10(), BigNumber::kMaxExponent10);
  EXPECT_GT(top, Pow10(100000));
  // Products past the limit stay at the limit and keep their sign. A saturated value therefore
  // equals itself after growing further, and a too large exponent in parsed text ends at the same
  // value.
  EXPECT_EQ(top * top, top);
  EXPECT_EQ(-top * top, -top);
  EXPECT_EQ(BigNumber::Parse("1E+9999999999999999999999"), top);
  // The low end behaves differently: a value too small to represent becomes zero and isn't held at
  // a smallest step.
  const BigNumber bottom = BigNumber::Pow(Pow10(-1000000000), 2000000000);
  EXPECT_TRUE(bottom.IsZero());
  EXPECT_TRUE((BigNumber(1) / top / top).IsZero());
  EXPECT_EQ(top.ToDouble(), HUGE_VAL);
}

// ---------------------------------------------------------------- power

TEST(BigNumberPow, KnownValues) {
  struct Case {
    BigNumber base;
    int64_t n;
    const char* expected;
  };
  // Anything to the power 0 is 1, including 0. A negative power of 0 gives 0, in line with
  // division by zero. 3^70 has exactly 34 digits, so it must come out without any rounding.
  const std::vector<Case> cases = {
      {BigNumber(2), 0, "1"},
      {BigNumber(0), 0, "1"},
      {BigNumber(0), 5, "0"},
      {BigNumber(0), -1, "0"},
      {BigNumber(7), 1, "7"},
      {BigNumber(2), 10, "1024"},
      {BigNumber(-2), 3, "-8"},
      {BigNumber(-2), 4, "16"},
      {BigNumber(2), -2, "0.25"},
      {BigNumber(2), 100, "1267650600228229401496703205376"},
      {BigNumber(3), 70, "2503155504993241601315571986085849"},  // 34 digits, still exact
      {BigNumber(10), 2106, "1E+2106"},
      {BigNumber(10), -100, "1E-100"},
      {BigNumber(0.1), 3, "0.001"},
      {BigNumber(1.5), 2, "2.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(BigNumber::Pow(c.base, c.n).ToString(), c.expected) << c.base << "^" << c.n;
}

TEST(BigNumberPow, LongPowersKeepPrecision) {
  // exact value 7295352841618513.503266056840208327846982...
  const BigNumber r = BigNumber::Pow(BigNumber(1.0372012853622437), 1000);
  // This is the exact value rounded to 34 digits. Its last digit is worth 1E-18, so the bound of
  // 1E-15 leaves about a thousand such steps for error built up over the power, while plain double
  // arithmetic, good for about 16 digits, would miss it by far.
  const BigNumber expected = P("7295352841618513.503266056840208328");
  EXPECT_LE(BigNumber::Abs(r - expected), P("1E-15")) << r;
  EXPECT_DOUBLE_EQ(r.ToDouble(), 7295352841618513.5);
  // 1.0786893367767334^50 = 44.13867378953228011706183575771853895...
  const BigNumber f = BigNumber::Pow(BigNumber(1.0786893367767334), 50);
  // Here the last digit is worth 1E-32 or less, so the bound allows about a hundred steps.
  EXPECT_LE(BigNumber::Abs(f - P("44.13867378953228011706183575771854")), P("1E-30")) << f;
  // (1/3)^-2 is 9 up to the last digits
  EXPECT_LE(BigNumber::Abs(BigNumber::Pow(BigNumber(1) / 3, -2) - 9), P("1E-31"));
  // The smallest 64-bit integer has no positive counterpart in 64 bits, so an exponent can't
  // simply be negated. The true result is near 10^(-2.8 * 10^18), below the smallest exponent, and
  // so becomes zero.
  EXPECT_EQ(BigNumber::Pow(BigNumber(2), std::numeric_limits<int64_t>::min()), BigNumber(0));
}

// ---------------------------------------------------------------- comparisons and rounding

TEST(BigNumberCompare, OrdersAcrossSignsAndMagnitudes) {
  // Strictly ascending with no equal neighbours, which the loops rely on. The list crosses zero,
  // includes a pair that differs only in the 34th digit, and steps from thirty-four nines to
  // 1E+34, where the digit count changes.
  const std::vector<BigNumber> ascending = {
      -Pow10(2200), -Pow10(34), BigNumber(-1000), BigNumber(-1.5), BigNumber(-1), Pow10(-100) * -1,
      BigNumber(),  Pow10(-100), BigNumber(0.1), BigNumber(1),     P("1.000000000000000000000000000000001"),
      BigNumber(2), BigNumber(10), P("9999999999999999999999999999999999"), Pow10(34), Pow10(2106)};
  // All 256 ordered pairs are compared, including each value with itself. Since the list is
  // sorted, comparing the indexes gives the expected answer, so a comparison that is right one way
  // round but wrong the other is caught.
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << ascending[i] << " vs " << ascending[j];
    }
  }
}

TEST(BigNumberCompare, WithIntegersAndDoubles) {
  const BigNumber v(10);
  EXPECT_TRUE(v == 10);
  EXPECT_TRUE(10 == v);
  EXPECT_TRUE(v != 11);
  EXPECT_TRUE(v < 11);
  EXPECT_TRUE(9 < v);
  EXPECT_TRUE(v >= int64_t{10});
  EXPECT_TRUE(v > 9.99);
  EXPECT_TRUE(10.0 == v);
  EXPECT_TRUE(BigNumber(0.1) == 0.1);
  EXPECT_TRUE(v <= 10.0f);
  // 64-bit integers compare exactly, not through a double
  const int64_t big = 9007199254740993;  // 2^53 + 1
  // As a double 2^53 + 1 would round to 2^53, and the two values would look equal.
  EXPECT_TRUE(BigNumber(big) > int64_t{9007199254740992});
  EXPECT_TRUE(BigNumber(big) == big);
  EXPECT_FALSE(BigNumber(big) == int64_t{9007199254740992});
  EXPECT_TRUE(BigNumber(std::numeric_limits<uint64_t>::max()) > std::numeric_limits<int64_t>::max());
  // infinities lie beyond every value, NaN is unordered
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  // Infinity can't be compared by first turning it into a big number, because that conversion
  // gives zero and 10^100000 would then seem larger. The comparison has to treat it as a special
  // case.
  EXPECT_TRUE(Pow10(100000) < inf);
  EXPECT_TRUE(-Pow10(100000) > -inf);
  EXPECT_FALSE(v == inf);
  // With NaN each of less, greater and equal is false, as for plain doubles, so code mustn't infer
  // one from the failure of another.
  EXPECT_FALSE(v < nan);
  EXPECT_FALSE(v > nan);
  EXPECT_FALSE(v == nan);
  // Building a value from NaN or infinity gives zero, unlike comparing with one.
  EXPECT_TRUE(BigNumber(nan).IsZero());
  EXPECT_TRUE(BigNumber(inf).IsZero());
  EXPECT_TRUE(BigNumber(-inf).IsZero());
}

TEST(BigNumberCompare, MaxMinClampAbsSign) {
  EXPECT_EQ(BigNumber::Max(BigNumber(3), BigNumber(-4)), BigNumber(3));
  EXPECT_EQ(BigNumber::Min(BigNumber(3), BigNumber(-4)), BigNumber(-4));
  // The plain 5 converts on its own, so limits and alternatives can be given as ordinary numbers.
  EXPECT_EQ(BigNumber::Max(Pow10(2106), 5), Pow10(2106));
  EXPECT_EQ(BigNumber::Clamp(BigNumber(0.5), 1, 10), BigNumber(1));
  EXPECT_EQ(BigNumber::Clamp(BigNumber(12), 1, 10), BigNumber(10));
  EXPECT_EQ(BigNumber::Clamp(BigNumber(7), 1, 10), BigNumber(7));
  EXPECT_EQ(BigNumber::Abs(BigNumber(-2.5)), BigNumber(2.5));
  EXPECT_EQ(BigNumber::Abs(BigNumber(2.5)), BigNumber(2.5));
  EXPECT_EQ(BigNumber(-3).Sign(), -1);
  EXPECT_EQ(BigNumber().Sign(), 0);
  EXPECT_EQ(Pow10(-100).Sign(), 1);
  EXPECT_TRUE(BigNumber().IsZero());
  // Equal values cancel to a true zero with no rounding rest, while 10^-100 still counts as
  // nonzero.
  EXPECT_TRUE((BigNumber(0.1) - BigNumber(0.1)).IsZero());
  EXPECT_FALSE(Pow10(-100).IsZero());
}

TEST(BigNumberCompare, FloorTruncateRound) {
  struct Case {
    const char* value;
    const char* floor;
    const char* truncate;
    const char* round;
  };
  // Round sends halves away from zero, so 2.5 gives 3 and -2.5 gives -3; this isn't the
  // ties-to-even rule that arithmetic uses for its last digit. Floor goes down even for the
  // tiniest negative fraction: -1E-100 gives -1, while truncating and rounding give 0. Values
  // without a fraction, such as 1E+2106, pass through unchanged.
  const std::vector<Case> cases = {
      {"0", "0", "0", "0"},
      {"2.7", "2", "2", "3"},
      {"-2.7", "-3", "-2", "-3"},
      {"2.5", "2", "2", "3"},
      {"-2.5", "-3", "-2", "-3"},
      {"2.4999999999", "2", "2", "2"},
      {"0.5", "0", "0", "1"},
      {"-0.5", "-1", "0", "-1"},
      {"0.05", "0", "0", "0"},
      {"-1E-100", "-1", "0", "0"},
      {"1E-100", "0", "0", "0"},
      {"12345", "12345", "12345", "12345"},
      {"-12345", "-12345", "-12345", "-12345"},
      {"1234567890123456789012345678901.5", "1234567890123456789012345678901",
       "1234567890123456789012345678901", "1234567890123456789012345678902"},
      {"1E+2106", "1E+2106", "1E+2106", "1E+2106"},
  };
  for (const auto& c : cases) {
    const BigNumber v = P(c.value);
    EXPECT_EQ(BigNumber::Floor(v).ToString(), c.floor) << c.value;
    EXPECT_EQ(BigNumber::Truncate(v).ToString(), c.truncate) << c.value;
    EXPECT_EQ(BigNumber::Round(v).ToString(), c.round) << c.value;
  }
}

// ---------------------------------------------------------------- conversions

TEST(BigNumberConvert, ToIntSaturatesAndTruncates) {
  struct Case {
    BigNumber value;
    int asInt;
    int64_t asInt64;
  };
  constexpr int kIntMax = std::numeric_limits<int>::max(), kIntMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // The fraction is cut toward zero before the range matters, so 9223372036854775807.9 still gives
  // the exact maximum. Values outside the target range stop at its nearest end. The limits of int
  // are widened to int64_t before 1 is added or subtracted, as signed overflow in int would be
  // undefined.
  const std::vector<Case> cases = {
      {BigNumber(), 0, 0},
      {BigNumber(2.9), 2, 2},
      {BigNumber(-2.9), -2, -2},
      {BigNumber(0.999), 0, 0},
      {BigNumber(kIntMax), kIntMax, kIntMax},
      {BigNumber(int64_t{kIntMax} + 1), kIntMax, int64_t{kIntMax} + 1},
      {BigNumber(int64_t{kIntMin} - 1), kIntMin, int64_t{kIntMin} - 1},
      {BigNumber(kMax), kIntMax, kMax},
      {BigNumber(kMin), kIntMin, kMin},
      {BigNumber(kMax) + 1, kIntMax, kMax},
      {BigNumber(kMin) - 1, kIntMin, kMin},
      {P("9223372036854775807.9"), kIntMax, kMax},
      {P("-9223372036854775808.9"), kIntMin, kMin},
      {P("1E+19"), kIntMax, kMax},
      {Pow10(2106), kIntMax, kMax},
      {-Pow10(2106), kIntMin, kMin},
      {Pow10(-100), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToInt(), c.asInt) << c.value;
    EXPECT_EQ(c.value.ToInt64(), c.asInt64) << c.value;
  }
}

TEST(BigNumberConvert, ToDouble) {
  // Conversion to decimal and back must return the very same double. The list includes the largest
  // finite value, the smallest normal one and 5e-324, the smallest above zero.
  for (double d : {0.0, 1.0, -1.0, 0.1, 2.5, 123.456, 1e22, 1e23, 9007199254740993.0, 1.7976931348623157e308,
                   2.2250738585072014e-308, 5e-324, -3.14159, 0.4472135901451111}) {
    EXPECT_EQ(BigNumber(d).ToDouble(), d) << d;
  }
  // The 34-digit quotient must round to the double nearest one third, the same one that direct
  // division yields.
  EXPECT_EQ((BigNumber(1) / 3).ToDouble(), 1.0 / 3.0);
  EXPECT_EQ(P("12345678901234567890123456789").ToDouble(), 1.2345678901234568e28);
  // Values beyond the double range become infinity with their sign. 1.8E+308 lies only just above
  // the largest double, so the range check can't go by the exponent alone.
  EXPECT_EQ(Pow10(2106).ToDouble(), HUGE_VAL);
  EXPECT_EQ((-Pow10(2106)).ToDouble(), -HUGE_VAL);
  EXPECT_EQ(P("1.8E+308").ToDouble(), HUGE_VAL);
  // Both values are less than half of 5e-324, so the nearest double is zero.
  EXPECT_EQ(Pow10(-400).ToDouble(), 0.0);
  EXPECT_EQ(P("1E-330").ToDouble(), 0.0);
}

// ---------------------------------------------------------------- JSON

struct Wallet {
  BigNumber Coin;
  BigNumber Chur;
  template <class V>
  void Visit(V& v) {
    // The order of these calls sets the order of the keys in the written JSON, which the writing
    // test compares as text.
    v("Coin", Coin);
    v("Chur", Chur);
  }
};

TEST(BigNumberJson, WritesTextForm) {
  // Amounts are written as quoted text, because 1.5E+2106 is beyond what a double can hold and a
  // reader using doubles would lose it.
  Wallet w{Pow10(2106) * 1.5, BigNumber(-0.25)};
  EXPECT_EQ(engine::json::ToJson(w), R"({"Coin":"1.5E+2106","Chur":"-0.25"})");
  EXPECT_EQ(engine::json::ToJson(BigNumber()), R"("0")");
}

TEST(BigNumberJson, ReadsTextAndNumbers) {
  struct Case {
    const char* json;
    const char* value;
  };
  // The two 64-bit maxima must come back with all their digits, so integers can't be read by way
  // of a double. Text goes by the rules of Parse, including white space around the number.
  const std::vector<Case> cases = {
      {R"("1.5E+2106")", "1.5E+2106"},
      {R"(" 42 ")", "42"},
      {"12", "12"},
      {"-7", "-7"},
      {"0.1", "0.1"},
      {"2.5e-3", "0.0025"},
      {"1e300", "1E+300"},
      {"9223372036854775807", "9223372036854775807"},
      {"18446744073709551615", "18446744073709551615"},
      {"123456789012345678", "123456789012345678"},
  };
  for (const auto& c : cases) {
    engine::json::ReadContext ctx;
    // Starts at 99, a value no row expects, so a read that leaves the target untouched can't pass.
    BigNumber v(99);
    ASSERT_TRUE(engine::json::FromJson(c.json, v, &ctx)) << c.json;
    EXPECT_EQ(v.ToString(), c.value) << c.json;
    EXPECT_TRUE(ctx.errors.empty()) << c.json;
  }
  Wallet w;
  // The context is optional, and one object may mix the text form with plain numbers.
  ASSERT_TRUE(engine::json::FromJson(R"({"Coin":"1E+2200","Chur":3})", w));
  EXPECT_EQ(w.Coin, Pow10(2200));
  EXPECT_EQ(w.Chur, BigNumber(3));
  // The copy must keep a very small exponent and all 34 digits of 1/3, which a detour through
  // double would lose.
  Wallet copy = engine::json::DeepCopy(Wallet{Pow10(-100) * 7, BigNumber(1) / 3});
  EXPECT_EQ(copy.Coin, Pow10(-100) * 7);
  EXPECT_EQ(copy.Chur, BigNumber(1) / 3);
}

TEST(BigNumberJson, ReportsWrongTypes) {
  for (const char* json : {R"("abc")", R"("")", R"("NaN")", "true", "null", "[1]", R"({"a":1})"}) {
    engine::json::ReadContext ctx;
    BigNumber v(99);
    // A value of the wrong type doesn't make the read fail. FromJson still returns true, the
    // target keeps its old value, and the only sign is one entry in the context, so a caller that
    // passes no context gets no notice.
    ASSERT_TRUE(engine::json::FromJson(json, v, &ctx)) << json;
    EXPECT_EQ(v, BigNumber(99)) << json;
    ASSERT_EQ(ctx.errors.size(), 1u) << json;
    // The message says what was expected, which is checked as a part of the text so that its other
    // wording stays free.
    EXPECT_NE(ctx.errors[0].find("a big number"), std::string::npos) << ctx.errors[0];
  }
}

}  // namespace
