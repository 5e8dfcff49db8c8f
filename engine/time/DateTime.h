/*
 * Holds a point in time and a length of time, each as one signed 64-bit tick count, so adding,
 * subtracting and comparing are integer operations on that count. Constructors and factories turn
 * seconds, calendar fields or Unix time into ticks, and the getters work from the ticks on each
 * call, so there is no cached state to keep in step. Two dates subtract to a span, and a date plus
 * a span gives a new date. The inline arithmetic does not check for range.
 */
#pragma once
// Calendar date and time without a time zone, counted in 100 ns ticks from 0001-01-01 00:00:00,
// and the span between two of them.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  // Stays in integers, so it is exact where FromSeconds goes through a double. s must lie within
  // about 922 billion either way or the product overflows.
  static constexpr TimeSpan FromWholeSeconds(int64_t s) { return TimeSpan(s * kTicksPerSecond); }
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

  constexpr int64_t Ticks() const { return ticks_; }
  // The cast comes before the division to keep the fraction: 15'000'000 ticks give 1.5. Beyond
  // 2^53 ticks, about 28.5 years, a double no longer holds every tick count exactly.
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  double TotalDays() const { return TotalSeconds() / 86400.0; }
  // Whole seconds, truncated toward zero.
  constexpr int64_t WholeSeconds() const { return ticks_ / kTicksPerSecond; }
  // Components cut toward zero: days, hours 0..23, minutes 0..59, seconds 0..59.
  constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
  // Dividing first and taking the remainder second strips the larger units: 90061 s is 25 whole
  // hours, and 25 % 24 leaves 1 beside a Days() of 1. The remainder takes the span's sign, so -90
  // s gives Minutes() -1 and Seconds() -30.
  constexpr int Hours() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 3600)) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return DateTime(0); }
  static DateTime UnixEpoch();
  // Unix seconds of the first and the last second of the calendar (years 1 to 9999).
  static constexpr int64_t kMinUnixSeconds = -62135596800;
  static constexpr int64_t kMaxUnixSeconds = 253402300799;
  // Both ends are inclusive. The test works on seconds, so a caller can apply it before the value
  // is scaled up to ticks.
  static constexpr bool InCalendar(int64_t unixSeconds) {
    return unixSeconds >= kMinUnixSeconds && unixSeconds <= kMaxUnixSeconds;
  }
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t ms);
  static bool IsValidDate(int year, int month, int day);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // The return type is qualified because this method's name hides the enum inside the class.
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;  // midnight of the same day
  TimeSpan TimeOfDay() const;
  int64_t ToUnixSeconds() const;  // truncated toward zero
  int64_t ToUnixMilliseconds() const;

  DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
  DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.Ticks()); }
  TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
