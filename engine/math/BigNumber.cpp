/*
 * Implements decimal arithmetic on a sign, a 128-bit coefficient and a power-of-ten exponent. Add,
 * Multiply, Divide, the double constructor and Parse work out a raw magnitude, an exponent and,
 * where digits were dropped, a sticky flag, then hand them to Make. Make rounds once, strips
 * trailing zeros and applies the exponent limits, which gives each number a single representation.
 * Comparison and the text and integer conversions rely on that form and on coefficients staying
 * below 10^34, so that scaled values fit in 128 bits.
 */
#include "engine/math/BigNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

namespace {

using U128 = unsigned __int128;

// 10^38 is the largest power of ten that fits in 128 bits, so code that indexes the table must
// keep its index within 0..38.
constexpr std::array<U128, 39> MakePow10() {
  std::array<U128, 39> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<U128, 39> kPow10 = MakePow10();  // 10^0 .. 10^38

constexpr uint64_t kTen19 = 10000000000000000000ull;

// __builtin_clzll is undefined for 0, so each half is tested before it is counted.
int BitLength(U128 x) {
  const auto hi = static_cast<uint64_t>(x >> 64);
  if (hi != 0) return 128 - __builtin_clzll(hi);
  const auto lo = static_cast<uint64_t>(x);
  return lo == 0 ? 0 : 64 - __builtin_clzll(lo);
}

// Decimal digits of x (0 for 0); x may use all 128 bits.
int Digits(U128 x) {
  if (x == 0) return 0;
  // 1233 / 4096 approximates log10(2). For 999 the bit length is 10 and t is 3; since 999 < 10^3,
  // the result is 3 - 1 + 1 = 3. For 1000 t is also 3, but nothing is subtracted and the result is
  // 4.
  const int t = (BitLength(x) * 1233) >> 12;  // floor(log10(x)) or one more
  return t - (x < kPow10[t] ? 1 : 0) + 1;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  // Overflow needs both operands on the same side of zero, so the sign of b alone tells which
  // limit was crossed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// Writes the decimal digits of x (no sign) into out and returns the end.
char* WriteDigits(char* out, U128 x) {
  // Values of 10^19 or more are split into a high part, written first by recursion, and a low part
  // of exactly 19 digits. The longest 128-bit value has 39 digits, so a 40-character buffer is
  // enough.
  if (static_cast<uint64_t>(x >> 64) == 0 && static_cast<uint64_t>(x) < kTen19) {
    return std::to_chars(out, out + 40, static_cast<uint64_t>(x)).ptr;
  }
  const U128 high = x / kTen19;
  const auto low = static_cast<uint64_t>(x % kTen19);
  out = WriteDigits(out, high);
  char buf[20];
  char* end = std::to_chars(buf, buf + sizeof buf, low).ptr;
  const auto n = static_cast<int>(end - buf);
  // The low part needs its leading zeros: 10^19 + 5 splits into 1 and 5, and without the padding
  // would come out as "15".
  for (int i = n; i < 19; ++i) *out++ = '0';
  return std::copy(buf, end, out);
}

// A 256-bit product in four 64-bit limbs, least significant first.
struct Wide {
  uint64_t limb[4];

  static Wide Product(U128 a, U128 b) {
    const auto a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const auto b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const U128 p00 = static_cast<U128>(a0) * b0, p01 = static_cast<U128>(a0) * b1;
    const U128 p10 = static_cast<U128>(a1) * b0, p11 = static_cast<U128>(a1) * b1;
    // Sums three values below 2^64, so it can't overflow 128 bits; its upper half is the carry
    // into the next limb.
    const U128 mid = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    const U128 mid2 = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    Wide w;
    w.limb[0] = static_cast<uint64_t>(p00);
    w.limb[1] = static_cast<uint64_t>(mid);
    w.limb[2] = static_cast<uint64_t>(mid2);
    w.limb[3] = static_cast<uint64_t>(mid2 >> 64) + static_cast<uint64_t>(p11 >> 64);
    return w;
  }
  bool FitsLow() const { return limb[2] == 0 && limb[3] == 0; }
  U128 Low() const { return (static_cast<U128>(limb[1]) << 64) | limb[0]; }
  int BitLength() const {
    for (int i = 3; i >= 0; --i)
      if (limb[i] != 0) return 64 * i + 64 - __builtin_clzll(limb[i]);
    return 0;
  }
  // Divides in place, returns the remainder.
  uint64_t DivideBy(uint64_t d) {
    U128 rem = 0;
    for (int i = 3; i >= 0; --i) {
      // rem is below d from the previous step, so cur / d always fits in one 64-bit limb.
      const U128 cur = (rem << 64) | limb[i];
      limb[i] = static_cast<uint64_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<uint64_t>(rem);
  }
};

// Number of trailing decimal zeros of a nonzero value, removed from it. 10^k divides x only if
// 2^k does, so the trailing zero bits skip most checks; the chunks find up to 63 zeros.
int StripZeros64(uint64_t& x) {
  // x must be nonzero, as __builtin_ctzll is undefined for 0.
  const int bits = __builtin_ctzll(x);
  if (bits == 0) return 0;
  int zeros = 0;
  // Removing one factor of ten also removes one factor of two, so bits - zeros is the count of
  // trailing zero bits left. For 1200 bits is 4: the 10^4 test fails, the 10^2 test leaves 12 with
  // zeros = 2, and 12 % 10 ends it.
  if (bits >= 16 && x % 10000000000000000ull == 0) { x /= 10000000000000000ull; zeros += 16; }
  if (bits - zeros >= 8 && x % 100000000ull == 0) { x /= 100000000ull; zeros += 8; }
  if (bits - zeros >= 4 && x % 10000ull == 0) { x /= 10000ull; zeros += 4; }
  if (bits - zeros >= 2 && x % 100ull == 0) { x /= 100ull; zeros += 2; }
  if (bits - zeros >= 1 && x % 10ull == 0) { x /= 10ull; zeros += 1; }
  return zeros;
}

int StripZeros(U128& x) {
  if (static_cast<uint64_t>(x >> 64) == 0) {
    auto m = static_cast<uint64_t>(x);
    const int zeros = StripZeros64(m);
    x = m;
    return zeros;
  }
  const int bits = static_cast<uint64_t>(x) == 0 ? 64 + __builtin_ctzll(static_cast<uint64_t>(x >> 64))
                                                : __builtin_ctzll(static_cast<uint64_t>(x));
  int zeros = 0;
  for (int k : {32, 16, 8, 4, 2, 1}) {
    if (bits - zeros < k) continue;
    const U128 q = x / kPow10[k];
    // Multiplying back tests divisibility without a second 128-bit division.
    if (q * kPow10[k] != x) continue;
    x = q;
    zeros += k;
    // Once the value fits in 64 bits, the cheaper 64-bit version finishes the job.
    if (static_cast<uint64_t>(x >> 64) == 0) return zeros + StripZeros(x);
  }
  return zeros;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Rounds mag (any 128-bit value) to 34 digits, half-to-even; sticky says the true magnitude is a
// little above mag (digits already dropped were not all zero) and is only set when mag has more
// than 34 digits. Then strips trailing zeros and applies the exponent limits.
BigNumber BigNumber::Make(bool neg, U128 mag, int64_t exp, bool sticky) {
  BigNumber r;
  // The default value is the canonical zero, so a zero magnitude loses its sign and exponent here.
  if (mag == 0) return r;
  const int d = Digits(mag);
  if (d > kDigits) {
    const int k = d - kDigits;
    const U128 p = kPow10[k];
    U128 q = mag / p;
    const U128 rem = mag - q * p, half = p / 2;
    // An exact half goes to the even neighbour, but sticky means the true value lies above the
    // half and must round up. With two digits to drop, a remainder of 50 leaves an even q alone
    // unless sticky is set.
    if (rem > half || (rem == half && (sticky || (q & 1) != 0))) ++q;
    mag = q;
    exp = SaturatingAdd(exp, k);
    // Rounding up 34 nines gives 10^34, one digit too many; 10^33 with the exponent raised by one
    // is the same value.
    if (mag == kPow10[kDigits]) {
      mag = kPow10[kDigits - 1];
      exp = SaturatingAdd(exp, 1);
    }
  }
  // Turns 1200 * 10^0 into 12 * 10^2. The defaulted operator== compares members, so skipping this
  // would make equal numbers differ.
  exp = SaturatingAdd(exp, StripZeros(mag));
  const int64_t lead = SaturatingAdd(exp, Digits(mag) - 1);
  if (lead < -kMaxExponent10) return r;
  if (lead > kMaxExponent10) {
    // 34 nines with this exponent put the leading digit exactly at kMaxExponent10, and the
    // coefficient has no trailing zeros, so the saturated value is canonical too.
    mag = kPow10[kDigits] - 1;
    exp = kMaxExponent10 - (kDigits - 1);
  }
  r.coef_ = mag;
  r.exp_ = exp;
  r.neg_ = neg;
  return r;
}

// Can bypass Make because a 64-bit integer has at most 20 digits and a tiny exponent, so neither
// rounding nor the limits apply. Zero leaves the member defaults in place.
void BigNumber::SetInteger(bool neg, uint64_t mag) {
  if (mag == 0) return;
  exp_ = StripZeros64(mag);
  coef_ = mag;
  neg_ = neg;
}

BigNumber::BigNumber(double v) {
  if (!std::isfinite(v) || v == 0) return;
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  // Shortest form: [-]d[.ddd]e(+|-)dd
  const char* p = buf;
  bool neg = false;
  if (*p == '-') {
    neg = true;
    ++p;
  }
  // The shortest form has at most 17 significant digits, so they fit in 64 bits. 1.25 is printed
  // as "1.25e+00", which gives mag 125, after 2 and the exponent 0 - 2 = -2.
  uint64_t mag = 0;
  int64_t after = 0;  // digits after the point
  bool inFraction = false;
  for (; *p != 'e'; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    mag = mag * 10 + static_cast<uint64_t>(*p - '0');
    if (inFraction) ++after;
  }
  ++p;  // 'e'
  int e = 0;
  // std::from_chars doesn't accept a leading plus sign, so it is skipped by hand.
  std::from_chars(p + (*p == '+' ? 1 : 0), res.ptr, e);
  *this = Make(neg, mag, e - after, false);
}

BigNumber BigNumber::Add(const BigNumber& a, const BigNumber& b, bool subtract) {
  const bool bneg = subtract ? !b.neg_ : b.neg_;
  if (b.coef_ == 0) return a;
  if (a.coef_ == 0) return Make(bneg, b.coef_, b.exp_, false);
  // x has the larger exponent of the last digit
  U128 xc = a.coef_, yc = b.coef_;
  int64_t xe = a.exp_, ye = b.exp_;
  bool xn = a.neg_, yn = bneg;
  if (xe < ye) {
    std::swap(xc, yc);
    std::swap(xe, ye);
    std::swap(xn, yn);
  }
  const uint64_t shift = static_cast<uint64_t>(xe) - static_cast<uint64_t>(ye);
  const int dx = Digits(xc);
  U128 xm, ym;
  int64_t exp;
  bool sticky = false;
  // Scaling x by 10^shift leaves it at most 38 digits, so even the sum with y fits in 128 bits. 5
  // * 10^3 plus 7 has shift 3 and dx 1, and becomes 5000 + 7.
  if (shift + static_cast<uint64_t>(dx) <= 38) {
    // exact at y's exponent
    xm = xc * kPow10[shift];
    ym = yc;
    exp = ye;
  } else {
    // y lies far below x's last kept digit: give x 37 digits, keep y's top and a sticky bit
    const int sa = 37 - dx;
    xm = xc * kPow10[sa];
    exp = xe - sa;
    const uint64_t t = static_cast<uint64_t>(exp) - static_cast<uint64_t>(ye);
    // y has at most 34 digits, so nothing of it reaches x's last unit, yet it is nonzero and must
    // still influence rounding.
    if (t > 38) {
      ym = 0;
      sticky = true;
    } else {
      ym = yc / kPow10[t];
      sticky = yc - ym * kPow10[t] != 0;
    }
  }
  if (xn == yn) return Make(xn, xm + ym, exp, sticky);
  if (xm >= ym) {
    // with sticky the true y is a little above ym: take one more unit and keep the sticky bit
    return Make(xn, xm - ym - (sticky ? 1 : 0), exp, sticky);
  }
  // Reached only from the exact branch, since in the other one x always outweighs y; hence no
  // sticky bit.
  return Make(yn, ym - xm, exp, false);
}

BigNumber BigNumber::Multiply(const BigNumber& a, const BigNumber& b) {
  if (a.coef_ == 0 || b.coef_ == 0) return {};
  const bool neg = a.neg_ != b.neg_;
  int64_t exp = a.exp_ + b.exp_;  // both within +-(10^18 + 34): no overflow
  // Two factors below 2^64 have an exact 128-bit product, which avoids the wide path.
  if (static_cast<uint64_t>(a.coef_ >> 64) == 0 && static_cast<uint64_t>(b.coef_ >> 64) == 0) {
    return Make(neg, static_cast<U128>(static_cast<uint64_t>(a.coef_)) * static_cast<uint64_t>(b.coef_), exp, false);
  }
  Wide w = Wide::Product(a.coef_, b.coef_);
  bool sticky = false;
  while (!w.FitsLow()) {
    // drop whole digits while at least 35 remain, so rounding still sees its first dropped digit
    const int atLeast = (((w.BitLength() - 1) * 1233) >> 12) + 1;
    // A product that doesn't fit has at least 39 digits, so m is 4 to 19: the loop always advances
    // and 10^m fits the 64-bit divisor. The largest product, of 68 digits, loses 19 digits and
    // then 14.
    const int m = std::min(19, atLeast - (kDigits + 1));
    if (w.DivideBy(static_cast<uint64_t>(kPow10[m])) != 0) sticky = true;
    exp += m;
  }
  return Make(neg, w.Low(), exp, sticky);
}

BigNumber BigNumber::Divide(const BigNumber& a, const BigNumber& b) {
  if (a.coef_ == 0 || b.coef_ == 0) return {};
  const bool neg = a.neg_ != b.neg_;
  const U128 divisor = b.coef_;
  const int dd = Digits(divisor);
  U128 q = a.coef_ / divisor, rem = a.coef_ % divisor;
  int64_t exp = a.exp_ - b.exp_;
  // long division, several digits a step, until 35 digits or an exact quotient
  while (rem != 0) {
    const int dq = Digits(q);
    if (dq > kDigits) break;
    // rem is below 10^dd and q below 10^dq, so neither exceeds 38 digits after scaling. Both
    // counts are at most 34 here, so each step gains at least 4 digits.
    const int k = std::min(38 - dd, 38 - dq);
    rem *= kPow10[k];
    // rem / divisor is below 10^k, so the new digits fill the zeros just added without a carry.
    // For 1 / 8, k is 37 and q becomes 125 * 10^34 with no remainder; Make strips that to 125 *
    // 10^-3.
    q = q * kPow10[k] + rem / divisor;
    rem %= divisor;
    exp -= k;
  }
  // A remainder is left only when the loop stopped with more than 34 digits in q, which is what
  // Make needs to use the sticky bit.
  return Make(neg, q, exp, rem != 0);
}

BigNumber BigNumber::Pow(const BigNumber& base, int64_t n) {
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude has no
  // signed counterpart.
  uint64_t e = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  BigNumber result(1);
  BigNumber square = base;
  while (e != 0) {
    // Each set bit of the exponent multiplies in the matching square: 13 is 1101 in binary, so the
    // result collects base^1, base^4 and base^8.
    if (e & 1) result *= square;
    e >>= 1;
    if (e != 0) square *= square;
  }
  return n < 0 ? BigNumber(1) / result : result;
}

std::strong_ordering BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
  const int sa = a.Sign(), sb = b.Sign();
  if (sa != sb) return sa <=> sb;
  if (sa == 0) return std::strong_ordering::equal;
  if (a.exp_ == b.exp_) return sa > 0 ? a.coef_ <=> b.coef_ : b.coef_ <=> a.coef_;
  const int da = Digits(a.coef_), db = Digits(b.coef_);
  // Leading-digit exponents settle most sizes without scaling. 12 * 10^2 and 1234 both give 3, so
  // 12 is scaled to 1200 and compared with 1234. The scaled side has only as many digits as the
  // other, so it can't overflow.
  const int64_t la = a.exp_ + da - 1, lb = b.exp_ + db - 1;
  std::strong_ordering mag = std::strong_ordering::equal;
  if (la != lb) {
    mag = la <=> lb;
  } else if (da >= db) {
    mag = a.coef_ <=> b.coef_ * kPow10[da - db];
  } else {
    mag = a.coef_ * kPow10[db - da] <=> b.coef_;
  }
  // For two negative numbers the larger magnitude is the smaller value, so the order is reversed.
  return sa > 0 ? mag : 0 <=> mag;
}

std::partial_ordering BigNumber::CompareDouble(const BigNumber& a, double b) {
  // NaN and the infinities must be handled first, because the conversion to BigNumber would turn
  // them into 0.
  if (std::isnan(b)) return std::partial_ordering::unordered;
  if (std::isinf(b)) return b > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  return Compare(a, BigNumber(b));
}

BigNumber BigNumber::ToIntegral(const BigNumber& v, Rounding mode) {
  if (v.coef_ == 0 || v.exp_ >= 0) return v;
  const uint64_t k = 0 - static_cast<uint64_t>(v.exp_);
  U128 q = 0;
  // These defaults describe k > 38: the coefficient has at most 34 digits, so the value is a
  // nonzero fraction far below one half.
  bool fraction = true, halfOrMore = false;
  if (k <= 38) {
    const U128 p = kPow10[k];
    q = v.coef_ / p;
    const U128 rem = v.coef_ % p;
    fraction = rem != 0;
    halfOrMore = rem >= p / 2;
  }
  // q holds the magnitude, so flooring a negative value means adding one. -2.5 has q = 2 and rem =
  // 5: floor gives -3, rounding gives -3 and truncating gives -2.
  if ((mode == Rounding::kFloor && v.neg_ && fraction) || (mode == Rounding::kHalfAway && halfOrMore)) ++q;
  return Make(v.neg_, q, 0, false);
}

BigNumber BigNumber::Floor(const BigNumber& v) { return ToIntegral(v, Rounding::kFloor); }
BigNumber BigNumber::Truncate(const BigNumber& v) { return ToIntegral(v, Rounding::kTruncate); }
BigNumber BigNumber::Round(const BigNumber& v) { return ToIntegral(v, Rounding::kHalfAway); }

double BigNumber::ToDouble() const {
  if (coef_ == 0) return 0.0;
  const double sign = neg_ ? -1.0 : 1.0;
  if (coef_ < (static_cast<U128>(1) << 53) && exp_ >= -22 && exp_ <= 22) {
    // both parts exact in a double, so one operation rounds correctly
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto m = static_cast<double>(static_cast<uint64_t>(coef_));
    return sign * (exp_ >= 0 ? m * kExact[exp_] : m / kExact[-exp_]);
  }
  const int64_t lead = Exponent10();
  // Doubles end near 1.8 * 10^308 and 4.9 * 10^-324, so exponents beyond these bounds are decided
  // without building text; values nearer the edge are left to std::from_chars.
  if (lead > 310) return sign * HUGE_VAL;
  if (lead < -330) return sign * 0.0;
  char buf[64];
  char* p = WriteDigits(buf, coef_);
  *p++ = 'e';
  p = std::to_chars(p, buf + sizeof buf, exp_).ptr;
  double d = 0;
  const auto res = std::from_chars(buf, p, d);
  // On a range error d is not set, so the sign of the leading exponent tells overflow from
  // underflow.
  if (res.ec == std::errc::result_out_of_range) return lead > 0 ? sign * HUGE_VAL : sign * 0.0;
  return sign * d;
}

int64_t BigNumber::ToInt64() const {
  if (coef_ == 0) return 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Values from 10^19 up exceed both limits. Below that, exp_ is at most 18 and the product on the
  // next lines stays under 10^19.
  if (Exponent10() >= 19) return neg_ ? kMin : kMax;
  U128 mag;
  if (exp_ >= 0) mag = coef_ * kPow10[exp_];
  else if (exp_ < -38) mag = 0;
  else mag = coef_ / kPow10[-exp_];
  // The magnitude of kMin is one more than kMax, so it is compared as unsigned before the
  // negation, which then can't overflow.
  if (neg_) return mag >= static_cast<U128>(kMax) + 1 ? kMin : -static_cast<int64_t>(mag);
  return mag >= static_cast<U128>(kMax) ? kMax : static_cast<int64_t>(mag);
}

int BigNumber::ToInt() const {
  const int64_t v = ToInt64();
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t BigNumber::Exponent10() const { return coef_ == 0 ? 0 : exp_ + Digits(coef_) - 1; }

std::string BigNumber::SignificantDigits() const {
  if (coef_ == 0) return "0";
  char buf[40];
  return std::string(buf, WriteDigits(buf, coef_));
}

std::string BigNumber::ToString() const {
  if (coef_ == 0) return "0";
  char digits[40];
  const auto n = static_cast<int>(WriteDigits(digits, coef_) - digits);
  const int64_t lead = exp_ + n - 1;
  std::string s;
  s.reserve(48);
  if (neg_) s += '-';
  // Scientific form puts the point after the first digit: 25 * 10^-8 has n = 2 and lead = -7,
  // which gives "2.5E-7".
  if (lead < -6 || lead > 33) {
    s += digits[0];
    if (n > 1) {
      s += '.';
      s.append(digits + 1, static_cast<std::size_t>(n - 1));
    }
    s += lead < 0 ? "E-" : "E+";
    char eb[24];
    const uint64_t mag = lead < 0 ? 0 - static_cast<uint64_t>(lead) : static_cast<uint64_t>(lead);
    s.append(eb, std::to_chars(eb, eb + sizeof eb, mag).ptr);
  } else if (exp_ >= 0) {
    s.append(digits, static_cast<std::size_t>(n));
    s.append(static_cast<std::size_t>(exp_), '0');
  } else if (lead >= 0) {
    // The point falls inside the digits: 1234 * 10^-2 has lead 1, so two digits precede it and the
    // text is "12.34".
    s.append(digits, static_cast<std::size_t>(lead + 1));
    s += '.';
    s.append(digits + lead + 1, static_cast<std::size_t>(n - lead - 1));
  } else {
    s += "0.";
    // 5 * 10^-3 has lead -3, so two zeros follow the point: "0.005".
    s.append(static_cast<std::size_t>(-lead - 1), '0');
    s.append(digits, static_cast<std::size_t>(n));
  }
  return s;
}

std::string BigNumber::ToWholeString() const {
  constexpr int64_t kMaxWholeDigits = 1000000;
  const BigNumber whole = Truncate(*this);
  // Tested after truncation, so -0.4 gives "0" without a sign. A nonzero whole number has exp_ >=
  // 0, which the casts below depend on.
  if (whole.coef_ == 0) return "0";
  if (whole.Exponent10() >= kMaxWholeDigits) return whole.ToString();
  char digits[40];
  const auto n = static_cast<std::size_t>(WriteDigits(digits, whole.coef_) - digits);
  std::string s;
  s.reserve(n + static_cast<std::size_t>(whole.exp_) + 1);
  if (whole.neg_) s += '-';
  s.append(digits, n);
  s.append(static_cast<std::size_t>(whole.exp_), '0');
  return s;
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool neg = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  // mantissa: 35 significant digits kept (34 and the first dropped one), the rest only as sticky
  U128 mag = 0;
  int kept = 0;
  int64_t scale = 0;
  bool sticky = false, anyDigit = false, point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    anyDigit = true;
    const int d = c - '0';
    // Leading zeros don't use up the digit allowance but still count as places after the point:
    // "0.05" ends with mag 5 and scale -2.
    if (kept == 0 && d == 0) {
      if (point) --scale;
      continue;
    }
    if (kept < kDigits + 1) {
      mag = mag * 10 + static_cast<unsigned>(d);
      ++kept;
      if (point) --scale;
    } else {
      // A dropped digit before the point still makes the number ten times larger, so scale rises;
      // one after the point changes only sticky.
      if (d != 0) sticky = true;
      if (!point) ++scale;
    }
  }
  if (!anyDigit) return std::nullopt;
  int64_t e = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) eneg = text[i++] == '-';
    // An exponent mark needs at least one digit, so "1e" and "1e+" are rejected.
    if (i >= n) return std::nullopt;
    for (; i < n; ++i) {
      const char c = text[i];
      if (c < '0' || c > '9') return std::nullopt;
      constexpr int64_t kCap = 4 * kMaxExponent10;  // far beyond the limits, so it still saturates
      // The test runs before the multiplication, so e never passes kCap and can't overflow; once
      // there, further digits leave it there.
      e = e > (kCap - 9) / 10 ? kCap : e * 10 + (c - '0');
    }
    if (eneg) e = -e;
  }
  if (i != n) return std::nullopt;
  return Make(neg, mag, SaturatingAdd(scale, e), sticky);
}

std::ostream& operator<<(std::ostream& os, const BigNumber& v) { return os << v.ToString(); }

}  // namespace engine

namespace engine::json {

void Traits<engine::BigNumber>::Read(In in, engine::BigNumber& value) {
  if (in.IsString()) {
    if (auto v = engine::BigNumber::Parse(in.StringView())) value = *v;
    else detail::ReportType(in, "a big number");
    return;
  }
  if (in.IsNumber()) {
    int64_t i;
    uint64_t u;
    double d;
    // Integers are tried before double to keep them exact: 9007199254740993 (2^53 + 1) has no
    // exact double. If a string fails to parse above, value keeps its previous content.
    if (in.GetInt64(i)) value = engine::BigNumber(i);
    else if (in.GetUInt64(u)) value = engine::BigNumber(u);
    else if (in.GetDouble(d)) value = engine::BigNumber(d);
    return;
  }
  detail::ReportType(in, "a big number");
}

void Traits<engine::BigNumber>::Write(Out& out, const engine::BigNumber& value) { out.String(value.ToString()); }

}  // namespace engine::json
