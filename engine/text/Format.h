#pragma once
// Invariant text forms of numbers and dates: the one place that turns them into text and back.
// Nothing here depends on the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine::text {

// ---- dates ----

// "MM/dd/yyyy HH:mm:ss", 24-hour clock, zero padded.
std::string FormatDateTime(DateTime value);
// "MM/dd/yyyy".
std::string FormatShortDate(DateTime value);
// Exactly "MM/dd/yyyy HH:mm:ss" (no surrounding space); invalid dates give nullopt.
std::optional<DateTime> ParseDateTimeExact(std::string_view text);
// Lenient general form, surrounding white space ignored:
//   M/d/yyyy H:m:s (one or two digits for month, day, hour, minute and second),
//   M/d/yyyy alone (midnight),
//   yyyy-M-d H:m:s and yyyy-M-dTH:m:s with an optional fraction of a second (".fff", cut to
//   100 ns ticks) and an optional trailing "Z" (the time is kept as written).
// Anything else, or a date that does not exist, gives nullopt.
std::optional<DateTime> ParseDateTime(std::string_view text);
// Whole seconds from `from` to `to`, truncated toward zero.
int64_t WholeSecondsBetween(DateTime from, DateTime to);

// ---- numbers ----

std::string FormatInt(int64_t value);
// Fixed point with `decimals` digits after the point, rounded half away from zero on the exact
// decimal value of the double. No grouping; a result that rounds to zero has no minus sign.
// NaN and infinities give "NaN", "Infinity", "-Infinity". Negative `decimals` throws
// std::invalid_argument.
std::string FormatFixed(double value, int decimals);
// Shortest text that reads back to the same value. With x the decimal exponent of the first
// significant digit, fixed notation when -5 < x < max(significant digits, 15), else scientific
// with a signed exponent of at least two digits ("1E+15", "1.2345678901234568E+17", "1E-05").
// Zero of either sign prints "0"; NaN and infinities as in FormatFixed.
std::string FormatGeneral(double value);
// The same for float, with 7 in place of 15.
std::string FormatGeneral(float value);
// Custom numeric pattern: '0' (digit or zero) and '#' (digit if significant) placeholders with
// literal text around or between them; "\x" and quoted text ('...' or "...") are literal too.
// Extra digits of the value go to the first placeholder, so a pattern pads but never cuts.
// A negative value starts with '-'. An empty pattern gives FormatInt(value).
// The pattern characters '.', ',', '%', ';', the per-mille sign and exponent parts ("E0",
// "e+0", ...) are not supported and throw std::invalid_argument.
std::string FormatCustom(int64_t value, std::string_view pattern);

// Surrounding white space ignored, optional sign, digits with an optional point and exponent;
// no grouping. "NaN", "Infinity" and "-Infinity" (any case) read as themselves; values beyond
// the double range read as infinity, values too small as zero.
std::optional<double> ParseDouble(std::string_view text);
// Surrounding white space ignored, optional sign, digits only; out of range gives nullopt.
std::optional<int64_t> ParseInt(std::string_view text);
// The same, for a 32-bit number: a text out of its range gives nullopt (it never wraps).
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace engine::text
