// Calendar dates, unix time, month arithmetic and the device clock.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include <stdexcept>

#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineFixture.h"

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

// Table-driven cases and plain tests pin down the calendar arithmetic, and fixture tests then
// drive the device clock by running frames. A case table feeds a parameterized suite: the test
// body reads one row with GetParam, builds the date and compares it with the values written out in
// that row, so a new date needs a new row and no new code. The calendar tests need no engine. The
// clock tests take the clock from the fixture's host, and each measures from a start it reads or
// sets itself.
struct CivilCase {
  int y, m, d, hh, mm, ss;
  int64_t unixSeconds;
  DayOfWeek dow;
  int dayOfYear;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// CivilCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const CivilCase& c, std::ostream* out) {
  *out << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.y, c.m, c.d, c.hh, c.mm, c.ss);
}

class Civil : public ::testing::TestWithParam<CivilCase> {};

// Each row is checked from the fields to unix seconds and back again. Comparing the whole value as
// well as its parts catches a remainder below one second, which no single field would show.
TEST_P(Civil, ConvertsBothWays) {
  const CivilCase c = GetParam();
  const DateTime t(c.y, c.m, c.d, c.hh, c.mm, c.ss);
  EXPECT_EQ(t.ToUnixSeconds(), c.unixSeconds);
  EXPECT_EQ(t.DayOfWeek(), c.dow);
  EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
  const DateTime back = DateTime::FromUnixSeconds(c.unixSeconds);
  EXPECT_EQ(back, t);
  EXPECT_EQ(back.Year(), c.y);
  EXPECT_EQ(back.Month(), c.m);
  EXPECT_EQ(back.Day(), c.d);
  EXPECT_EQ(back.Hour(), c.hh);
  EXPECT_EQ(back.Minute(), c.mm);
  EXPECT_EQ(back.Second(), c.ss);
  EXPECT_EQ(back.Date(), DateTime(c.y, c.m, c.d));
  // The LL on the first term makes the whole sum 64-bit before it is multiplied by the ticks per
  // second. For 23:59:59 the sum is 82800 + 3540 + 59 = 86399 seconds.
  EXPECT_EQ(back.TimeOfDay().Ticks(), (c.hh * 3600LL + c.mm * 60 + c.ss) * TimeSpan::kTicksPerSecond);
  // The next day is one day of ticks later and one weekday on.
  const DateTime next = t.AddDays(1);
  // This relies on the weekdays being numbered 0 to 6 in calendar order, so that the day after
  // value 6 wraps to 0. The 9999-12-31 row runs it too: AddDays must go a day past the last
  // calendar date there, since stopping on it would leave the weekday at Friday.
  EXPECT_EQ(static_cast<int>(next.DayOfWeek()), (static_cast<int>(c.dow) + 1) % 7);
}

// The rows sit on the edges where conversions go wrong: one second before the epoch (-1 belongs to
// the previous day and year), both ends of the calendar, the largest signed 32-bit second, and the
// days around the end of February. Day of year shows the leap rule: 1 March is 31 + 29 + 1 = 61 in
// 2000 but 31 + 28 + 1 = 60 in 1900.
INSTANTIATE_TEST_SUITE_P(
    Dates, Civil,
    ::testing::Values(CivilCase{1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
                      CivilCase{1969, 12, 31, 23, 59, 59, -1, DayOfWeek::Wednesday, 365},
                      CivilCase{2000, 1, 1, 0, 0, 0, 946684800, DayOfWeek::Saturday, 1},
                      CivilCase{2000, 2, 29, 12, 0, 0, 951825600, DayOfWeek::Tuesday, 60},  // 400-year leap
                      CivilCase{2000, 3, 1, 0, 0, 0, 951868800, DayOfWeek::Wednesday, 61},
                      CivilCase{1900, 3, 1, 0, 0, 0, -2203891200, DayOfWeek::Thursday, 60},  // 1900 is not leap
                      CivilCase{2023, 12, 31, 23, 59, 59, 1704067199, DayOfWeek::Sunday, 365},
                      CivilCase{2024, 2, 29, 8, 30, 15, 1709195415, DayOfWeek::Thursday, 60},
                      CivilCase{2024, 12, 31, 0, 0, 0, 1735603200, DayOfWeek::Tuesday, 366},
                      CivilCase{2026, 1, 5, 0, 0, 0, 1767571200, DayOfWeek::Monday, 5},
                      CivilCase{2038, 1, 19, 3, 14, 7, 2147483647, DayOfWeek::Tuesday, 19},
                      CivilCase{2100, 2, 28, 0, 0, 0, 4107456000, DayOfWeek::Sunday, 59},  // 2100 is not leap
                      CivilCase{2100, 3, 1, 0, 0, 0, 4107542400, DayOfWeek::Monday, 60},
                      CivilCase{1, 1, 1, 0, 0, 0, -62135596800, DayOfWeek::Monday, 1},
                      CivilCase{9999, 12, 31, 23, 59, 59, 253402300799, DayOfWeek::Friday, 365}));

TEST(DateTime, FirstDayHasTickZero) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1));
  EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime(2024, 5, 6, 7, 8, 9, 123).Millisecond(), 123);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToUnixMilliseconds(), 1500);
  // Minus 1.5 seconds gives -1 only if the epoch is subtracted before dividing. Ticks counted from
  // year 1 are positive here, so dividing them first would round down to -2.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1500).ToUnixSeconds(), -1) << "truncated toward zero";
}

TEST(DateTime, InvalidDatesAreRefused) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  // Hour 24 is refused and not read as midnight of the next day.
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_TRUE(DateTime::IsValidDate(2024, 2, 29));
  EXPECT_FALSE(DateTime::IsValidDate(1900, 2, 29));
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  // A month outside the year has zero days and raises no exception, unlike the constructor.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 0), 0);
}

// The first three numbers are the starting date, add is the signed number of months, and the last
// three are the date expected.
struct MonthCase {
  int y, m, d;
  int add;
  int ey, em, ed;
};

void PrintTo(const MonthCase& c, std::ostream* out) {
  *out << fmt::format("{:04}-{:02}-{:02} {:+} months = {:04}-{:02}-{:02}", c.y, c.m, c.d, c.add, c.ey, c.em, c.ed);
}

class AddMonths : public ::testing::TestWithParam<MonthCase> {};

// The time of day is fixed and not midnight, so a result that clamps the day correctly but loses
// the time still fails.
TEST_P(AddMonths, ClampsToTheEndOfTheMonthAndKeepsTheTime) {
  const MonthCase c = GetParam();
  const DateTime r = DateTime(c.y, c.m, c.d, 13, 45, 30).AddMonths(c.add);
  EXPECT_EQ(r, DateTime(c.ey, c.em, c.ed, 13, 45, 30));
}

// The day is clamped against the month arrived at, not the one left. Adding -1200 months to
// 2000-02-29 goes back 100 years to February 1900, which has 28 days; -13 months from January 2024
// crosses two year ends to December 2022.
INSTANTIATE_TEST_SUITE_P(Cases, AddMonths,
                         ::testing::Values(MonthCase{2024, 1, 31, 1, 2024, 2, 29},   // leap February
                                           MonthCase{2023, 1, 31, 1, 2023, 2, 28},   //
                                           MonthCase{2024, 3, 31, -1, 2024, 2, 29},  //
                                           MonthCase{2024, 3, 31, 1, 2024, 4, 30},   //
                                           MonthCase{2024, 2, 29, 12, 2025, 2, 28},  //
                                           MonthCase{2024, 12, 15, 1, 2025, 1, 15},  // into the next year
                                           MonthCase{2024, 1, 15, -1, 2023, 12, 15},
                                           MonthCase{2024, 1, 31, -13, 2022, 12, 31},
                                           MonthCase{2024, 5, 10, 0, 2024, 5, 10},
                                           MonthCase{2000, 2, 29, -1200, 1900, 2, 28}));

TEST(DateTime, YearsAndSpans) {
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  const DateTime a(2024, 1, 1, 0, 0, 0), b(2024, 1, 2, 1, 2, 3);
  const TimeSpan span = b - a;
  // Days, Hours, Minutes and Seconds are the parts of the span, while WholeSeconds and TotalHours
  // measure all of it: 86400 + 3600 + 120 + 3 = 90123 seconds.
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 3);
  EXPECT_EQ(span.WholeSeconds(), 90123);
  EXPECT_EQ((a - b).WholeSeconds(), -90123) << "truncated toward zero";
  // FromSeconds keeps the half second and WholeSeconds drops it toward zero; rounding down would
  // give -2.
  EXPECT_EQ(TimeSpan::FromSeconds(-1.5).WholeSeconds(), -1);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 25.0 + 2.0 / 60 + 3.0 / 3600);
  EXPECT_EQ(a + span, b);
  EXPECT_EQ(b - span, a);
  EXPECT_LT(a, b);
  EXPECT_EQ(a.AddHours(36).Day(), 2);
  EXPECT_EQ(a.AddMinutes(-1), DateTime(2023, 12, 31, 23, 59, 0));
}

TEST(DateTime, MomentsAndSpansBeyondTheCalendarStopAtItsEnds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
  // The first value is one second past the last valid moment. The larger ones would overflow 64
  // bits once scaled to ticks, so the limit has to be applied before the multiplication. Only the
  // year is checked, which leaves the exact final tick open.
  for (int64_t huge : {int64_t{253402300800}, int64_t{9'000'000'000'000'000'000}, INT64_MAX})
    EXPECT_EQ(DateTime::FromUnixSeconds(huge).Year(), 9999) << huge;
  for (int64_t huge : {int64_t{253402300800'000}, INT64_MAX})
    EXPECT_EQ(DateTime::FromUnixMilliseconds(huge).Year(), 9999) << huge;
  // The first value is one second before year 1 begins. At this end the result is exact: tick
  // zero.
  for (int64_t tiny : {int64_t{-62135596801}, INT64_MIN})
    EXPECT_EQ(DateTime::FromUnixSeconds(tiny), DateTime::MinValue()) << tiny;
  for (int64_t tiny : {int64_t{-62135596800'001}, INT64_MIN})
    EXPECT_EQ(DateTime::FromUnixMilliseconds(tiny), DateTime::MinValue()) << tiny;
  // NaN compares false with everything, so limits tested by comparison alone let it through to an
  // undefined integer conversion. It has to come out as the empty span.
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
  EXPECT_GT(TimeSpan::FromSeconds(1e300), TimeSpan::FromDays(1e6));
  EXPECT_LT(TimeSpan::FromSeconds(-INFINITY), TimeSpan::FromDays(-1e6));
  // Both values are far out of range and must stop at the same largest span.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::FromSeconds(1e200));
}

// ---- The device clock.

class Clock : public testing_support::EngineTest {};

// A sixtieth of a second has no exact binary form, so adding up rounded frame times could drift.
// Equality in ticks, after one second and again after ten minutes, rules that out.
TEST_F(Clock, FollowsFramesExactly) {
  engine::DeviceClock& clock = host().clock();
  const DateTime start = clock.UtcNow();
  RunFrames(60);
  EXPECT_EQ((clock.UtcNow() - start).Ticks(), TimeSpan::kTicksPerSecond) << "60 frames of 1/60 s are one second";
  // The 60 frames already run are taken off, so 36000 frames have passed in all: 600 seconds.
  RunFrames(60 * 60 * 10 - 60);
  EXPECT_EQ((clock.UtcNow() - start).Ticks(), 600 * TimeSpan::kTicksPerSecond);
}

// With the time scale at 0 the clock must still gain 120 / 60 = 2 seconds.
TEST_F(Clock, FollowsUnscaledTime) {
  engine::DeviceClock& clock = host().clock();
  const DateTime start = clock.UtcNow();
  engine::Time::SetTimeScale(0);
  RunFrames(120);
  EXPECT_EQ((clock.UtcNow() - start).WholeSeconds(), 2);
}

TEST_F(Clock, SetAdvanceAndFreeze) {
  engine::DeviceClock& clock = host().clock();
  clock.SetUtcOffset(TimeSpan::FromHours(9));
  // SetNow takes local time, so UTC is nine hours behind it: 23:59 becomes 14:59 on the same day.
  clock.SetNow(DateTime(2024, 12, 31, 23, 59, 0));
  EXPECT_EQ(clock.Now(), DateTime(2024, 12, 31, 23, 59, 0));
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 12, 31, 14, 59, 0));
  clock.AdvanceSeconds(90);
  EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1, 0, 0, 30));
  clock.Advance(TimeSpan::FromDays(-1));
  EXPECT_EQ(clock.Now(), DateTime(2024, 12, 31, 0, 0, 30));

  // Frames no longer move the clock, but it can still be set by hand.
  clock.SetFollowsFrames(false);
  const DateTime frozen = clock.Now();
  RunFrames(600);
  EXPECT_EQ(clock.Now(), frozen);
  clock.SetUtcNow(DateTime(2030, 6, 1));
  EXPECT_EQ(clock.UtcNow(), DateTime(2030, 6, 1));
  clock.SetFollowsFrames(true);
  // Following resumes from the moment that was set: 30 frames add half a second, and the 600
  // frames run while frozen are not made up.
  RunFrames(30);
  EXPECT_EQ(clock.UtcNow(), DateTime(2030, 6, 1).AddSeconds(0.5));
}

// A fixed start with no offset keeps tests that depend on the date repeatable, whatever the
// machine's own clock says.
TEST_F(Clock, StartsAtAFixedDate) {
  EXPECT_EQ(host().clock().UtcNow(), DateTime(2026, 1, 5));
  EXPECT_EQ(host().clock().UtcOffset(), TimeSpan());
}

}  // namespace
