/*
 * Turns numbers and dates into text and back on top of std::to_chars and std::from_chars. The date
 * parsers run a Cursor over the text, chaining its steps with && so that the first mismatch ends
 * the parse, and hand the fields to MakeDate for range checks. FormatGeneral reduces a value to a
 * Shortest and lays out its digits, while FormatFixed rounds by hand on the exact decimal
 * expansion. FormatCustom walks its pattern twice, first to check and count, then to print. The
 * number parsers trim and check the form themselves before from_chars converts.
 */
#include "engine/text/Format.h"
#include "engine/text/CaseFolding.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine::text {
namespace {

// Space and the control codes 9 to 13, one byte each; wider Unicode blanks are not trimmed by the
// parsers.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The width is a minimum: 7 at width 2 gives "07", while 123 stays "123". Zeros go in front of the
// whole text, sign included, so value must not be negative; callers pass date fields and exponents
// whose sign is already written.
void AppendPadded(std::string& out, int value, int width) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  for (int n = static_cast<int>(r.ptr - buf); n < width; ++n) out += '0';
  out.append(buf, r.ptr);
}

// Reads characters from a text for the date forms.
struct Cursor {
  std::string_view s;
  size_t pos = 0;

  bool AtEnd() const { return pos >= s.size(); }
  bool Peek(char c) const { return pos < s.size() && s[pos] == c; }
  // A mismatch leaves pos where it was, so a caller can try one character after another or ignore
  // the result for an optional one.
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++pos;
    return true;
  }
  // Between minDigits and maxDigits decimal digits (stops at the first non-digit).
  bool Number(int minDigits, int maxDigits, int& value) {
    // A failed call may leave pos advanced and value partly read, so callers give up the whole
    // parse. With limits 1 and 2, "7/" reads 7, while "123" reads 12, sees the 3 and fails.
    int n = 0;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos]) && n < maxDigits) {
      value = value * 10 + (s[pos] - '0');
      ++pos;
      ++n;
    }
    if (n < minDigits) return false;
    // More digits than allowed is not this form.
    return !(pos < s.size() && IsDigit(s[pos]));
  }
};

// Checks first, because the DateTime constructor throws on bad fields and a parser has to return
// nullopt. Only the upper bounds of the time need a test: Cursor::Number never yields a negative.
std::optional<DateTime> MakeDate(int y, int mo, int d, int h, int mi, int sec, int64_t extraTicks = 0) {
  if (!DateTime::IsValidDate(y, mo, d) || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  return DateTime(y, mo, d, h, mi, sec) + TimeSpan(extraTicks);
}

// H:m:s with one or two digits each.
bool TimeOfDay(Cursor& c, int& h, int& mi, int& sec) {
  return c.Number(1, 2, h) && c.Take(':') && c.Number(1, 2, mi) && c.Take(':') && c.Number(1, 2, sec);
}

std::optional<DateTime> ParseSlashForm(std::string_view text) {
  Cursor c{text};
  // The time starts at zero because a date alone means midnight.
  int mo, d, y, h = 0, mi = 0, sec = 0;
  if (!(c.Number(1, 2, mo) && c.Take('/') && c.Number(1, 2, d) && c.Take('/') && c.Number(4, 4, y))) return std::nullopt;
  if (!c.AtEnd()) {
    if (!c.Take(' ')) return std::nullopt;
    // Any run of spaces may stand between date and time.
    while (c.Take(' ')) {
    }
    if (!TimeOfDay(c, h, mi, sec) || !c.AtEnd()) return std::nullopt;
  }
  return MakeDate(y, mo, d, h, mi, sec);
}

// Unlike the slash form, the time is required here: "2024-01-05" alone gives nullopt.
std::optional<DateTime> ParseIsoForm(std::string_view text) {
  Cursor c{text};
  int y, mo, d, h, mi, sec;
  if (!(c.Number(4, 4, y) && c.Take('-') && c.Number(1, 2, mo) && c.Take('-') && c.Number(1, 2, d))) return std::nullopt;
  if (!c.Take('T') && !c.Take(' ')) return std::nullopt;
  if (!TimeOfDay(c, h, mi, sec)) return std::nullopt;
  int64_t ticks = 0;
  if (c.Take('.')) {
    // Fraction of a second, kept to 100 ns ticks (further digits are cut).
    int n = 0;
    while (!c.AtEnd() && IsDigit(c.s[c.pos])) {
      // Only the first seven digits enter ticks, which also keeps it from overflowing on a long
      // fraction; the rest are still stepped over so that the end check can pass.
      if (n < 7) {
        ticks = ticks * 10 + (c.s[c.pos] - '0');
        ++n;
      }
      ++c.pos;
    }
    if (n == 0) return std::nullopt;
    // Scales a short fraction up to ticks: ".5" leaves ticks 5 and n 1, and six more factors of
    // ten make 5000000, half a second.
    for (; n < 7; ++n) ticks *= 10;
  }
  c.Take('Z');
  if (!c.AtEnd()) return std::nullopt;
  return MakeDate(y, mo, d, h, mi, sec, ticks);
}

// Sign, digits and decimal exponent of the shortest round-trip form.
struct Shortest {
  bool negative = false;
  // Digits without the point; for a non-zero value the first one is not '0'.
  std::string digits;
  int exponent = 0;  // value = d.ddd * 10^exponent
};

// to_chars without a precision gives the fewest digits that read back to the same F, so a float
// has to arrive here as a float, not widened to double. 1234.5 prints as "1.2345e+03" and becomes
// digits "12345" with exponent 3.
template <class F>
Shortest ShortestDigits(F value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  Shortest out;
  const char* p = buf;
  if (*p == '-') {
    out.negative = true;
    ++p;
  }
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') out.digits += *p;
  // from_chars accepts a leading '-' but not '+', so a plus sign is stepped over.
  if (p < r.ptr) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, r.ptr, out.exponent);
  return out;
}

// Needs at least one digit, so zero, NaN and the infinities are handled by General before this is
// called.
std::string GeneralFrom(const Shortest& s, int precision) {
  std::string out;
  if (s.negative) out += '-';
  const int n = static_cast<int>(s.digits.size());
  const int x = s.exponent;
  // Taking the larger of n and precision keeps long integers in fixed notation: with precision 15,
  // 1234567890123456 has n 16 and x 15 and prints in full, while 1e15 has n 1 and x 15 and prints
  // as "1E+15".
  if (x < -4 || x >= std::max(n, precision)) {
    out += s.digits[0];
    if (n > 1) {
      out += '.';
      out.append(s.digits, 1);
    }
    out += 'E';
    out += x < 0 ? '-' : '+';
    AppendPadded(out, x < 0 ? -x : x, 2);
  } else if (x >= 0) {
    // The integer part takes x + 1 digits. "12345" with x 3 splits into "1234.5"; "12" with x 3
    // has too few digits and gets two zeros, "1200".
    if (n > x + 1) {
      out.append(s.digits, 0, static_cast<size_t>(x + 1));
      out += '.';
      out.append(s.digits, static_cast<size_t>(x + 1));
    } else {
      out += s.digits;
      out.append(static_cast<size_t>(x + 1 - n), '0');
    }
  } else {
    out += "0.";
    // The first digit stands at place -x after the point, so -x - 1 zeros precede it: "12" with x
    // -4 gives "0.00012".
    out.append(static_cast<size_t>(-x - 1), '0');
    out += s.digits;
  }
  return out;
}

template <class F>
std::string General(F value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  return GeneralFrom(ShortestDigits(value), precision);
}

// Appends a literal run of a custom pattern starting at pattern[i] (a quote or a backslash) and
// returns the index of its last character.
size_t CustomLiteral(std::string_view pattern, size_t i, std::string* out) {
  // With out null the literal is only skipped, which is how the checking pass of FormatCustom uses
  // it. Returning the last index, not the next, suits callers whose loop does its own ++i.
  const char c = pattern[i];
  if (c == '\\') {
    // A backslash that ends the pattern adds nothing and returns its own index.
    if (i + 1 < pattern.size()) {
      if (out) *out += pattern[i + 1];
      return i + 1;
    }
    return i;
  }
  // Only the same quote character closes the run, so 'a"b' is one literal.
  const size_t close = pattern.find(c, i + 1);
  if (close == std::string_view::npos) throw std::invalid_argument("FormatCustom: unterminated quote in pattern");
  if (out) out->append(pattern.substr(i + 1, close - i - 1));
  return close;
}

}  // namespace

// ---- dates ----

std::string FormatDateTime(DateTime value) {
  std::string out = FormatShortDate(value);
  out += ' ';
  AppendPadded(out, value.Hour(), 2);
  out += ':';
  AppendPadded(out, value.Minute(), 2);
  out += ':';
  AppendPadded(out, value.Second(), 2);
  return out;
}

std::string FormatShortDate(DateTime value) {
  std::string out;
  // Room for the longer form too, since FormatDateTime appends the time to this string.
  out.reserve(19);
  AppendPadded(out, value.Month(), 2);
  out += '/';
  AppendPadded(out, value.Day(), 2);
  out += '/';
  AppendPadded(out, value.Year(), 4);
  return out;
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text) {
  // The fixed field widths and separators add up to 19, so any other length can't match.
  if (text.size() != 19) return std::nullopt;
  Cursor c{text};
  int mo, d, y, h, mi, sec;
  if (!(c.Number(2, 2, mo) && c.Take('/') && c.Number(2, 2, d) && c.Take('/') && c.Number(4, 4, y) && c.Take(' ') &&
        c.Number(2, 2, h) && c.Take(':') && c.Number(2, 2, mi) && c.Take(':') && c.Number(2, 2, sec) && c.AtEnd()))
    return std::nullopt;
  return MakeDate(y, mo, d, h, mi, sec);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  text = Trim(text);
  // A dash in fifth place follows a four-digit year, and no valid slash form has one there, so the
  // choice needs no second attempt.
  if (text.size() >= 5 && text[4] == '-') return ParseIsoForm(text);
  return ParseSlashForm(text);
}

int64_t WholeSecondsBetween(DateTime from, DateTime to) { return (to - from).WholeSeconds(); }

// ---- numbers ----

std::string FormatInt(int64_t value) {
  // The longest value, INT64_MIN, takes 20 characters.
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) throw std::invalid_argument("FormatFixed: negative number of decimals");
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  // A double is m * 2^e; with e < 0 its decimal expansion ends after exactly -e digits, so
  // printing that many gives the exact value with nothing rounded yet.
  int exactDigits = 0;
  // Zero must stay out of this block: its m would be 0 and the loop that strips zero bits would
  // never end.
  if (magnitude != 0) {
    int e2;
    const double f = std::frexp(magnitude, &e2);
    // f lies in [0.5, 1), so scaling by 2^53 gives an integer with nothing lost, and magnitude
    // equals m * 2^e.
    auto m = static_cast<uint64_t>(std::ldexp(f, 53));
    int e = e2 - 53;
    // Stripping the low zero bits makes e as large as it can be, so no needless digits are
    // printed. For 0.375, f is 0.75 and e2 is -1; 51 shifts leave m 3 and e -3, so three digits
    // print exactly "0.375".
    while ((m & 1) == 0) {
      m >>= 1;
      ++e;
    }
    exactDigits = e < 0 ? -e : 0;
  }
  char buf[1500];  // up to 309 integer digits and 1074 fraction digits
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, exactDigits);
  const std::string_view exact(buf, static_cast<size_t>(r.ptr - buf));
  // With exactDigits 0 the text has no point, and fracPart is then empty.
  const size_t point = exact.find('.');
  const std::string_view intPart = exact.substr(0, point);
  const std::string_view fracPart = point == std::string_view::npos ? std::string_view() : exact.substr(point + 1);

  const auto keep = static_cast<size_t>(decimals);
  // Integer digits and kept fraction digits go into one string without the point, so that a
  // rounding carry can run from the fraction into the integer part.
  std::string digits(intPart);
  if (fracPart.size() <= keep) {
    digits.append(fracPart);
    digits.append(keep - fracPart.size(), '0');
  } else {
    digits.append(fracPart.substr(0, keep));
    // One digit is enough to decide, because the expansion is exact: 0.125 at two decimals goes up
    // to "0.13", while 1.005 is stored slightly below that value and stays "1.00".
    if (fracPart[keep] >= '5') {  // half away from zero
      // The carry turns trailing nines into zeros and raises the digit before them, or adds a
      // leading 1 if there is none. 9.96875 at one decimal starts as "99", becomes "100" and
      // prints as "10.0".
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0)
        digits.insert(digits.begin(), '1');
      else
        ++digits[i - 1];
    }
  }
  // Tested after rounding, so -0.001 at two decimals counts as zero and loses its sign.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out;
  out.reserve(digits.size() + 2);
  if (negative && !zero) out += '-';
  // The last keep characters are the fraction, even when the carry has made the string longer.
  out.append(digits, 0, digits.size() - keep);
  if (keep > 0) {
    out += '.';
    out.append(digits, digits.size() - keep, keep);
  }
  return out;
}

std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(value, 7); }

std::string FormatCustom(int64_t value, std::string_view pattern) {
  if (pattern.empty()) return FormatInt(value);

  // First pass: check the pattern and count the placeholders.
  int digitCount = 0;
  // INT_MAX means that no '0' has been seen.
  int firstZero = INT_MAX;  // placeholders before the first '0'
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    switch (c) {
      case '#':
        ++digitCount;
        break;
      case '0':
        if (firstZero == INT_MAX) firstZero = digitCount;
        ++digitCount;
        break;
      case '\\':
      case '\'':
      case '"':
        // Jumps over the literal, so placeholders and unsupported characters inside quotes are
        // neither counted nor refused. An unterminated quote throws here, before any output is
        // built.
        i = CustomLiteral(pattern, i, nullptr);
        break;
      case '.':
      case ',':
      case '%':
      case ';':
        throw std::invalid_argument("FormatCustom: unsupported pattern character '" + std::string(1, c) + "'");
      case 'E':
      case 'e':
        // An 'e' is an exponent only when a '0' follows, directly or after a sign; in "Level 0" it
        // is plain text.
        if ((i + 1 < pattern.size() && pattern[i + 1] == '0') ||
            (i + 2 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-') && pattern[i + 2] == '0'))
          throw std::invalid_argument("FormatCustom: exponent patterns are not supported");
        break;
      case '\xE2':  // U+2030 per-mille sign in UTF-8
        // Other characters that start with this byte pass as literals. substr shortens itself at
        // the end of the pattern, so a cut-off sequence just compares unequal.
        if (pattern.substr(i, 3) == "\xE2\x80\xB0")
          throw std::invalid_argument("FormatCustom: the per-mille sign is not supported");
        break;
      default:
        break;
    }
  }

  // Negating in unsigned arithmetic is defined for INT64_MIN too, whose magnitude doesn't fit in
  // int64_t.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char buf[24];
  // Left empty for zero, so "#" prints nothing and "0" prints "0".
  std::string_view digits;  // zero has no significant digits
  if (magnitude != 0) {
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    digits = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
  }
  const int scale = static_cast<int>(digits.size());
  // Positions are counted down to the end of the integer part: placeholders at or below
  // `zeroFrom` always print.
  const int zeroFrom = firstZero < digitCount ? digitCount - firstZero : 0;
  int digPos = std::max(scale, digitCount);
  // Below zero it counts the placeholders that have no digit. For 7 with "#00" it is -2: the '#'
  // prints nothing, the first '0' prints a zero and the last one takes the 7, giving "07".
  int adjust = scale - digitCount;  // > 0: digits beyond the placeholders go to the first one
  size_t cur = 0;

  std::string out;
  // The sign goes before any literal text: -5 with "Lv 0" gives "-Lv 5".
  if (value < 0) out += '-';
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '#' || c == '0') {
      // Surplus digits come out before the first placeholder's own digit: 12345 with "0-00" has
      // two of them, so the first '0' prints "123" and the result is "123-45".
      for (; adjust > 0; --adjust, --digPos) out += digits[cur++];
      if (adjust < 0) {
        ++adjust;
        if (digPos <= zeroFrom) out += '0';
      } else {
        out += digits[cur++];
      }
      --digPos;
    } else if (c == '\\' || c == '\'' || c == '"') {
      i = CustomLiteral(pattern, i, &out);
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // The sign is taken off here and applied at the end, since from_chars refuses '+'.
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCaseAscii(body, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsIgnoreCaseAscii(body, "Infinity"))
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

  // digits [. digits] [e [sign] digits], at least one mantissa digit.
  size_t i = 0;
  while (i < body.size() && IsDigit(body[i])) ++i;
  // The scan checks the form and also finds the decimal exponent of the leading digit, needed if
  // the conversion goes out of range. For "00123" the first non-zero digit is at index 2 of 5,
  // which gives 5 - 1 - 2 = 2.
  const int intDigits = static_cast<int>(i);
  int mantissaDigits = intDigits;
  int leadExponent = INT_MIN;  // decimal exponent of the first non-zero digit, if any
  if (const size_t nz = body.substr(0, i).find_first_not_of('0'); nz != std::string_view::npos)
    leadExponent = intDigits - 1 - static_cast<int>(nz);
  if (i < body.size() && body[i] == '.') {
    ++i;
    // k is the place after the point, so "0.05" gives -2. Zeros are passed over, and an exponent
    // found in the integer part is kept.
    for (int k = 1; i < body.size() && IsDigit(body[i]); ++i, ++k, ++mantissaDigits)
      if (leadExponent == INT_MIN && body[i] != '0') leadExponent = -k;
  }
  // Refuses an empty text, a lone sign or point, and a second sign as in "+-5"; ".5" has its one
  // digit and goes on.
  if (mantissaDigits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) expNegative = body[i++] == '-';
    if (i >= body.size() || !IsDigit(body[i])) return std::nullopt;
    // The cap keeps a long exponent from overflowing; a capped one is still far outside the double
    // range.
    for (; i < body.size() && IsDigit(body[i]); ++i) exponent = std::min(exponent * 10 + (body[i] - '0'), 1000000LL);
    if (expNegative) exponent = -exponent;
  }
  if (i != body.size()) return std::nullopt;

  double value = 0;
  const auto r = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  // This one error covers both too large and too small, and value is not set, so the scanned
  // exponent decides: "1e400" gives 0 + 400 and infinity, "0.001e-400" gives -3 - 400 and zero.
  if (r.ec == std::errc::result_out_of_range) {
    const bool overflow = leadExponent != INT_MIN && leadExponent + exponent > 0;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<int64_t> ParseInt(std::string_view text) {
  text = Trim(text);
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  // A digit must follow the sign. Without this test "+-5" would lose its plus and be read as -5.
  if (digits.empty() || !IsDigit(digits[0])) return std::nullopt;
  // from_chars takes '-' but not '+'.
  const std::string_view number = text[0] == '+' ? digits : text;
  int64_t value = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  // Stopping early means trailing characters, so "12a" is refused, not read as 12.
  if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  const std::optional<int64_t> value = ParseInt(text);
  if (!value || !std::in_range<int32_t>(*value)) return std::nullopt;
  return static_cast<int32_t>(*value);
}

}  // namespace engine::text
