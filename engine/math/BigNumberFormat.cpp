/*
 * Turns a BigNumber into text by working on its decimal digit string and the power of ten of its
 * leading digit, not on a floating-point value. CutDigits limits the digits, then WithPoint places
 * the point or pads with zeros, and Scientific builds on WithPoint with one digit in front. The
 * sign is taken off first and put back at the end, so the helpers work on magnitudes.
 */
#include "engine/math/BigNumberFormat.h"

#include <string_view>

namespace engine {
namespace {

// The first maxDigits significant digits with trailing zeros removed ("1" at least).
std::string CutDigits(const BigNumber& v, int maxDigits) {
  std::string d = v.SignificantDigits();
  if (maxDigits < 1) maxDigits = 1;
  // Cutting comes before the zero stripping, so zeros exposed by the cut go too: "1002" at three
  // digits becomes "100", then "1".
  if (static_cast<int>(d.size()) > maxDigits) d.resize(static_cast<std::size_t>(maxDigits));
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  return d;
}

// Missing whole digits are refilled with zeros: "5" with intDigits 3 gives "500", "123" with 2
// gives "12.3".
std::string WithPoint(const std::string& digits, std::size_t intDigits) {
  if (digits.size() <= intDigits) return digits + std::string(intDigits - digits.size(), '0');
  return digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

std::string Scientific(const std::string& digits, int64_t exponent) {
  std::string s = WithPoint(digits, 1);
  s += exponent < 0 ? "E-" : "E+";
  s += std::to_string(exponent < 0 ? -exponent : exponent);
  return s;
}

}  // namespace

std::string BigNumberFormat::Digits(const BigNumber& value, int maxDigits) {
  if (value.IsZero()) return "0";
  const std::string sign = value.Sign() < 0 ? "-" : "";
  const BigNumber a = BigNumber::Abs(value);
  const int64_t n = a.Exponent10();
  const std::string d = CutDigits(a, maxDigits);
  // With maxDigits 3, 12345 has n = 4 and prints as "1.23E+4", while 100 has n = 2 and is padded
  // back from "1" to "100".
  if (n < 0 || n >= maxDigits) return sign + Scientific(d, n);
  // The displayed digits cover the whole part at most: what follows the cut is dropped.
  return sign + WithPoint(d, static_cast<std::size_t>(n) + 1).substr(0, static_cast<std::size_t>(n) + 1);
}

std::string BigNumberFormat::WithUnits(const BigNumber& value, int maxDigits, const std::vector<std::string>& units) {
  const BigNumber a = BigNumber::Abs(value);
  if (a < 1000) return Digits(value, maxDigits);
  const std::string sign = value.Sign() < 0 ? "-" : "";
  const int64_t n = a.Exponent10();
  const std::string d = CutDigits(a, maxDigits);
  // Here a >= 1000, so n is at least 3 and the index cannot be negative. For 12345 at three
  // digits, n = 4 gives unit 0 and two whole digits: "12.3" followed by units[0].
  const int64_t unit = n / 3 - 1;
  if (unit >= static_cast<int64_t>(units.size())) return sign + Scientific(d, n);
  return sign + WithPoint(d, static_cast<std::size_t>(n % 3) + 1) + units[static_cast<std::size_t>(unit)];
}

std::string BigNumberFormat::Fixed0(const BigNumber& value) { return BigNumber::Round(value).ToWholeString(); }

}  // namespace engine
