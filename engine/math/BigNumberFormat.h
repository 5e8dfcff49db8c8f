#pragma once
// Display forms of big numbers: a limited number of displayed digits, cut (never rounded), with
// an optional list of unit names, one unit per factor of 1000 ("a" = thousands).
#include <string>
#include <vector>

#include "engine/math/BigNumber.h"

namespace engine {

class BigNumberFormat {
 public:
  // At most maxDigits significant digits, further digits cut off, trailing zeros dropped.
  // Without units: whole amounts below 10^maxDigits print as the plain number ("7", "42", "999");
  // larger amounts, and amounts below 1, fall back to a scientific form ("1.23E+5", "5E-1").
  static std::string Digits(const BigNumber& value, int maxDigits);
  // With units (value >= 1000): the digits, the decimal point after the first (n mod 3) + 1 digits
  // when digits remain, and units[n / 3 - 1] for the power of ten n of the leading digit.
  // Beyond the last unit the scientific form is used. Below 1000 the plain form of Digits().
  static std::string WithUnits(const BigNumber& value, int maxDigits, const std::vector<std::string>& units);
  // Whole number, rounded half away from zero ("F0").
  static std::string Fixed0(const BigNumber& value);
};

}  // namespace engine
