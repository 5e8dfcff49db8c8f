/*
 * Does calendar arithmetic on a single tick count that starts at midnight of 0001-01-01. Calendar
 * fields become a day number through DaysFromCivil, and CivilFromDays turns it back for the date
 * getters; the clock getters only divide and take remainders. Unix times are the same count
 * shifted by kUnixEpochTicks.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (civil calendar algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  // Division truncates, so a negative year is moved down first to get the floor; yoe then stays
  // within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The month term gives the days before a month counted from March: April is 1, and (153 + 2) / 5
  // is 31. For 0001-01-01 y is 0, the month index 10 and doy 306, which the final offsets bring to
  // day 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; this formula counts from 1970.
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

// The inverse of DaysFromCivil, with the same March-based years. Day 0 gives z 306, yoe 0, doy 306
// and month index 10, hence day 1, month 1 and, after the January step, year 1.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far, so that dividing by 365 gives the right year even on
  // the last day of a leap year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int64_t kUnixEpochTicks = 719162LL * TimeSpan::kTicksPerDay;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = 3652059LL * TimeSpan::kTicksPerDay - 1;

// Moments outside years 1 to 9999 (from outside input, say) stop at the nearest end.
DateTime FromUnixUnits(int64_t units, int64_t ticksPerUnit) {
  // Clamping in whole units before multiplying keeps the product from overflowing. For seconds,
  // the upper end is 23:59:59 on the last day, without a fraction.
  const int64_t low = -kUnixEpochTicks / ticksPerUnit;
  const int64_t high = (kMaxTicks - kUnixEpochTicks) / ticksPerUnit;
  return DateTime(kUnixEpochTicks + std::clamp(units, low, high) * ticksPerUnit);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Rounded to the nearest millisecond, as the platform clock does.
  // Not a number gives zero; spans beyond the tick range stop at its ends.
  const double ms = std::round(seconds * 1000.0);
  // Has to come before the cast, since clamp lets NaN through and converting it to an integer is
  // undefined.
  if (std::isnan(ms)) return TimeSpan();
  // The limit is in milliseconds, so the multiplication back to ticks stays within int64_t.
  constexpr double kLimit = static_cast<double>(INT64_MAX / kTicksPerMillisecond);
  return TimeSpan(static_cast<int64_t>(std::clamp(ms, -kLimit, kLimit)) * kTicksPerMillisecond);
}

bool DateTime::IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // No day is valid in a month that doesn't exist, so zero also fits the check in IsValidDate.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0 || millisecond > 999)
    throw std::out_of_range("DateTime: invalid date or time");
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  ticks_ = days * TimeSpan::kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::UnixEpoch() { return DateTime(kUnixEpochTicks); }
DateTime DateTime::FromUnixSeconds(int64_t seconds) { return FromUnixUnits(seconds, TimeSpan::kTicksPerSecond); }
DateTime DateTime::FromUnixMilliseconds(int64_t ms) { return FromUnixUnits(ms, TimeSpan::kTicksPerMillisecond); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ / (TimeSpan::kTicksPerSecond * 3600)) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / (TimeSpan::kTicksPerSecond * 60)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMillisecond) % 1000); }

// Day 0 gives 1 and day 6 gives 0, so the enum has to number Sunday 0 and Monday 1.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int y = Year();
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

// Division truncates toward zero, so half a second before 1970 gives 0, not -1.
int64_t DateTime::ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
int64_t DateTime::ToUnixMilliseconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond; }

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  // Months are counted from zero in one number, so years carry by themselves. 31 January 2024 plus
  // 1 gives 24289, which is year 2024 and month 2, and the day is cut to 29; minus 1 gives 24287,
  // December 2023. The time of day is kept.
  int total = y * 12 + (m - 1) + months;
  y = total / 12;
  m = total % 12 + 1;
  d = std::min(d, DaysInMonth(y, m));
  return DateTime(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * TimeSpan::kTicksPerDay +
                  ticks_ % TimeSpan::kTicksPerDay);
}

}  // namespace engine
