/*
 * Checks the calendar and duration value types and the clock that reads the device's time. The
 * date tests go from month arithmetic through range errors and text forms to Unix seconds, and the
 * duration test covers the same ground for signed spans. Values are compared down to the tick, so
 * a rounding slip in formatting or parsing shows up. The clock test is the one that changes shared
 * static state, and it puts that state back before it ends.
 */
#include "engine/scene/statics.h"
#include "engine/text/format.h"
#include "engine/time/date_time.h"
#include "engine/time/device_clock.h"
#include "engine/time/time_span.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

TEST(DateTime, CalendarArithmeticAcrossMonthEndsAndLeapYears)
{
    // The day is clamped to the length of the target month: January 31 plus one month gives
    // February 29 in 2024 and February 28 in 2023. Steps backwards and whole-year steps follow the
    // same rule.
    DateTime jan31(2024, 1, 31, 10, 30, 0);
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 30, 0));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    // 2100 divides by 100 but not by 400, so it has no February 29 and the next day is March 1.
    // 2000 divides by 400 and keeps its leap day.
    EXPECT_EQ(DateTime(2100, 2, 28).AddDays(1).Month(), 3);
    EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2026, 12, 28).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Year(), 9999);
    DateTime moment(2026, 5, 17, 8, 9, 10, 11);
    EXPECT_EQ(moment.Date(), DateTime(2026, 5, 17));
    EXPECT_EQ(moment.Millisecond(), 11);
    EXPECT_EQ(moment.TimeOfDay(), TimeSpan(0, 8, 9, 10, 11));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTime, OutOfRangeValuesAreErrors)
{
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    // Even the lowest 64-bit count has to surface as a range error, not as a wrapped tick value.
    EXPECT_THROW(DateTime::MinValue().AddTicks(INT64_MIN), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    // 1e300 seconds does not fit a 64-bit tick count at all, so the conversion itself fails with
    // overflow_error. The cases above use out_of_range for values that fall outside the calendar.
    EXPECT_THROW((void)DateTime().AddSeconds(1e300), std::overflow_error);
    // In a zone ahead of UTC the local time of the last moment would pass the end of the calendar,
    // so the result must stay within maxTicks.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks() <= DateTime::maxTicks, true);
}

TEST(DateTime, TextFormsAndRoundTrip)
{
    DateTime utc(2026, 12, 28, 17, 36, 12, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("o"), "2026-12-28T17:36:12.0000000Z");
    EXPECT_EQ(utc.ToString(), "12/28/2026 17:36:12");
    EXPECT_EQ(utc.ToString("yy/MM/dd HH:mm"), "26/12/28 17:36");
    EXPECT_EQ(utc.ToString("dddd"), "Monday");
    EXPECT_EQ(utc.ToString("MMM dd"), "Dec 28");
    EXPECT_EQ(utc.ToString("HH:mm"), "17:36");
    EXPECT_EQ(utc.ToString("h:mm tt"), "5:36 PM");
    EXPECT_EQ(utc.ToString("s"), "2026-12-28T17:36:12");
    // Quotes and the backslash mark literal characters. FFF drops trailing zeros, and with no
    // fraction left the dot before it goes too.
    EXPECT_EQ(utc.ToString("yyyy-MM-dd'T'HH\\:mm:ss.FFF"), "2026-12-28T17:36:12");
    EXPECT_EQ(DateTime(2026, 1, 2).ToString("d/M/yyyy"), "2/1/2026");
    EXPECT_THROW((void)utc.ToString("Q"), FormatError);

    // 1234567 ticks are 0.1234567 seconds, which fills the seven decimals of "o". A round trip
    // that kept milliseconds only would lose 4567 ticks.
    DateTime precise = utc.AddTicks(1234567);
    auto back = DateTime::TryParse(precise.ToString("o"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), precise.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);

    DateTime local = precise.ToLocalTime();
    auto localBack = DateTime::TryParse(local.ToString("o"));
    ASSERT_TRUE(localBack);
    // Compared in UTC so that the result does not depend on the time zone of the machine running
    // the test.
    EXPECT_EQ(localBack->ToUniversalTime().Ticks(), precise.Ticks());
    EXPECT_EQ(local.ToUniversalTime().Ticks(), precise.Ticks());

    EXPECT_EQ(DateTime::Parse("2026-12-28 17:36:12"), DateTime(2026, 12, 28, 17, 36, 12));
    EXPECT_EQ(DateTime::Parse("2026-12-28").Kind(), DateTimeKind::Unspecified);
    // 19:36:12 at two hours ahead of UTC is 17:36:12 UTC.
    EXPECT_EQ(DateTime::Parse("2026-12-28T19:36:12+02:00").ToUniversalTime(), utc);
    EXPECT_EQ(DateTime::Parse("12/28/2026 17:36:12"), DateTime(2026, 12, 28, 17, 36, 12));
    EXPECT_EQ(DateTime::Parse("2026-12-28T17:36:12.5Z").Millisecond(), 500);
    // Covers empty text, an impossible day, an impossible hour, trailing characters, plain words
    // and unpadded fields.
    for (const char* bad : {"", "2026-02-30", "2026-12-28T25:00:00", "2026-12-28X", "yesterday", "2026-1-5"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EXPECT_THROW(DateTime::Parse("nope"), FormatError);
}

TEST(DateTime, UnixSecondsBothWays)
{
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToString("o"), "2023-11-14T22:13:20.0000000Z");
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixSeconds(), 1700000000);
    DateTime epoch = DateTime::UnixEpoch();
    // Halves round to the even second: 1.5 and 2.5 both become 2, and -1.5 becomes -2.
    EXPECT_EQ(epoch.AddMilliseconds(1500).ToUnixSeconds(), 2);
    EXPECT_EQ(epoch.AddMilliseconds(2500).ToUnixSeconds(), 2);
    EXPECT_EQ(epoch.AddMilliseconds(-1500).ToUnixSeconds(), -2);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

TEST(TimeSpan, ComponentsTotalsAndText)
{
    TimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.ToString(), "1.02:03:04");
    EXPECT_EQ(TimeSpan(0, 5, 0).ToString(), "00:05:00");
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    // 93784.9 seconds are 1 day, 2 hours, 3 minutes and 4.9 seconds; the component is cut to 4,
    // not rounded to 5.
    EXPECT_EQ(TimeSpan::FromSeconds(93784.9).Seconds(), 4);
    EXPECT_EQ(static_cast<int>(TimeSpan(1, 2, 3, 4).TotalSeconds()), 93784);
    EXPECT_EQ(TimeSpan(0, 90, 0).Hours(), 1);
    EXPECT_EQ(TimeSpan(0, 90, 0).Minutes(), 30);
    // The sign carries into each component: minus 90 minutes reads as -1 hour and -30 minutes.
    TimeSpan negative = -TimeSpan::FromMinutes(90);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ(span.ToString("d.hh:mm:ss"), "1.02:03:04");
    // A pattern without "d" leaves the day out silently, so 1.02:03:04 prints as 02:03:04.
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(TimeSpan(0, 0, 7, 5).ToString("mm\\:ss"), "07:05");
    EXPECT_EQ(TimeSpan(0, 0, 7, 5, 250).ToString("mm\\:ss\\.ff"), "07:05.25");
    EXPECT_EQ(span.ToString("g"), "1:2:03:04");
    EXPECT_THROW((void)span.ToString("Q"), FormatError);
    EXPECT_EQ(TimeSpan::TryParse("1.02:03:04"), span);
    EXPECT_EQ(TimeSpan::TryParse("-00:00:01.5"), TimeSpan::FromSeconds(-1.5));
    // Parsing refuses 60 minutes, although the constructor above carries 90 minutes over into
    // hours.
    EXPECT_FALSE(TimeSpan::TryParse("1:60:00"));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    // The lowest 64-bit value has no positive counterpart, so negating it must report overflow.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
}

TEST(DeviceClock, ShiftMovesTheDeviceTimeAndResetsWithTheEngine)
{
    DateTime before = DeviceClock::UtcNow();
    DeviceClock::Shift(TimeSpan::FromHours(3));
    // The difference is the shift plus the real time spent between the two readings, hence a range
    // from 3 hours to 5 seconds more instead of an exact value.
    TimeSpan moved = DeviceClock::UtcNow() - before;
    EXPECT_GE(moved, TimeSpan::FromHours(3));
    EXPECT_LT(moved, TimeSpan::FromHours(3) + TimeSpan::FromSeconds(5));
    EXPECT_EQ(DeviceClock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);
    // The offset outlives the test body, so without this reset later tests in the process would
    // run three hours ahead.
    ResetStatics();
    EXPECT_EQ(DeviceClock::Offset(), TimeSpan::Zero());
}

} // namespace
} // namespace engine
