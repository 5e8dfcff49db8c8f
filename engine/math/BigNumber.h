#pragma once
// Decimal floating point for large currency amounts: a signed coefficient of at most 34 significant
// digits and a base-10 exponent. Integers up to 34 digits are exact; results that need more digits
// are rounded half-to-even. The exponent of the leading digit is kept within +-10^18: beyond the top
// a result saturates at the largest magnitude, beyond the bottom it becomes 0.
// Values are canonical (no trailing zeros in the coefficient, zero is never negative), so equal
// numbers compare equal member by member. Nothing here allocates except the text functions.
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"

namespace engine {

class BigNumber {
 public:
  static constexpr int kDigits = 34;                        // significant digits kept
  static constexpr int64_t kMaxExponent10 = 1000000000000000000;  // |Exponent10()| limit

  constexpr BigNumber() = default;
  // Every integer type converts exactly.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigNumber(T v) {  // NOLINT(google-explicit-constructor): amounts mix freely with integers
    if constexpr (std::is_signed_v<T>) {
      SetInteger(v < 0, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    } else {
      SetInteger(false, static_cast<uint64_t>(v));
    }
  }
  // Through the shortest decimal text that reads back as the same double: BigNumber(0.1) is 1/10.
  // NaN and infinities become 0.
  BigNumber(double v);  // NOLINT(google-explicit-constructor)
  // Widened to double exactly first: 0.4472136f becomes 0.4472135901451111.
  BigNumber(float v) : BigNumber(static_cast<double>(v)) {}  // NOLINT(google-explicit-constructor)

  // ---- arithmetic (34 significant digits, half-to-even)
  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return Add(a, b, false); }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return Add(a, b, true); }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) { return Multiply(a, b); }
  // Division by zero gives 0.
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b) { return Divide(a, b); }
  BigNumber operator-() const {
    BigNumber r = *this;
    if (r.coef_ != 0) r.neg_ = !r.neg_;
    return r;
  }
  BigNumber& operator+=(const BigNumber& o) { return *this = *this + o; }
  BigNumber& operator-=(const BigNumber& o) { return *this = *this - o; }
  BigNumber& operator*=(const BigNumber& o) { return *this = *this * o; }
  BigNumber& operator/=(const BigNumber& o) { return *this = *this / o; }

  // base^n by squaring, 34 digits kept at every step; a negative n gives 1 / base^|n|, n = 0 gives 1.
  static BigNumber Pow(const BigNumber& base, int64_t n);

  // ---- comparisons: integers exactly; doubles through the conversion above, except that NaN is
  // unordered and the infinities lie beyond every value.
  friend bool operator==(const BigNumber&, const BigNumber&) = default;
  friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) { return Compare(a, b); }
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  friend bool operator==(const BigNumber& a, T b) {
    return a == BigNumber(b);
  }
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  friend std::strong_ordering operator<=>(const BigNumber& a, T b) {
    return Compare(a, BigNumber(b));
  }
  friend bool operator==(const BigNumber& a, double b) { return CompareDouble(a, b) == 0; }
  friend std::partial_ordering operator<=>(const BigNumber& a, double b) { return CompareDouble(a, b); }

  static BigNumber Max(const BigNumber& a, const BigNumber& b) { return a < b ? b : a; }
  static BigNumber Min(const BigNumber& a, const BigNumber& b) { return b < a ? b : a; }
  // lo when v is below lo, else hi when v is above hi, else v.
  static BigNumber Clamp(const BigNumber& v, const BigNumber& lo, const BigNumber& hi) {
    return v < lo ? lo : (hi < v ? hi : v);
  }
  static BigNumber Abs(const BigNumber& v) { return v.neg_ ? -v : v; }
  static BigNumber Floor(const BigNumber& v);     // toward minus infinity
  static BigNumber Truncate(const BigNumber& v);  // toward zero
  static BigNumber Round(const BigNumber& v);     // to the nearest integer, halves away from zero

  int Sign() const { return coef_ == 0 ? 0 : (neg_ ? -1 : 1); }
  bool IsZero() const { return coef_ == 0; }

  // ---- conversions
  double ToDouble() const;  // nearest double; +-inf beyond its range
  int ToInt() const;        // toward zero, saturating at the type's limits
  int64_t ToInt64() const;  // toward zero, saturating at the type's limits
  // Power of ten of the leading digit (1234 -> 3, 0.05 -> -2); 0 for zero.
  int64_t Exponent10() const;
  // The coefficient's digits without trailing zeros (1234000 -> "1234", 0.05 -> "5"); "0" for zero.
  std::string SignificantDigits() const;

  // ---- text
  // The type's own form, read back exactly by Parse: plain decimal while Exponent10() is within
  // -6..33 ("0", "12345", "-0.001"), otherwise scientific ("1E+2106", "-2.5E-7"). Invariant.
  std::string ToString() const;
  // The value truncated toward zero as whole decimal digits ("-2" for -2.7, 10^40 as "1" and 40
  // zeros). Values of a million digits or more give ToString() instead.
  std::string ToWholeString() const;
  // Plain or scientific decimal with optional sign and surrounding whitespace ("-3.50", ".5", "5.",
  // "1.5E+10", "2e-3"); none for anything else. Digits beyond 34 are rounded half-to-even.
  static std::optional<BigNumber> Parse(std::string_view text);

 private:
  using U128 = unsigned __int128;

  void SetInteger(bool neg, uint64_t mag);
  static BigNumber Make(bool neg, U128 mag, int64_t exp, bool sticky);
  static BigNumber Add(const BigNumber& a, const BigNumber& b, bool subtract);
  static BigNumber Multiply(const BigNumber& a, const BigNumber& b);
  static BigNumber Divide(const BigNumber& a, const BigNumber& b);
  static std::strong_ordering Compare(const BigNumber& a, const BigNumber& b);
  static std::partial_ordering CompareDouble(const BigNumber& a, double b);
  enum class Rounding { kTruncate, kFloor, kHalfAway };
  static BigNumber ToIntegral(const BigNumber& v, Rounding mode);

  U128 coef_ = 0;    // < 10^34, no trailing zeros
  int64_t exp_ = 0;  // value = (neg_ ? -1 : 1) * coef_ * 10^exp_
  bool neg_ = false;
};

std::ostream& operator<<(std::ostream& os, const BigNumber& v);

}  // namespace engine

namespace engine::json {
// Written as its text form in a JSON string; read from such a string or from a JSON number.
template <>
struct Traits<engine::BigNumber> {
  static void Read(In in, engine::BigNumber& value);
  static void Write(Out& out, const engine::BigNumber& value);
};
}  // namespace engine::json
