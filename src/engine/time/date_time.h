#pragma once

#include "engine/time/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time as ticks of 100 nanoseconds since 0001-01-01 00:00:00, up to the end of
/// 9999-12-31, with a kind that says whether it is UTC, the machine's local time or unspecified.
/// Construction or arithmetic outside that range throws std::out_of_range; it never wraps.
/// Comparison looks at the ticks only, as the kinds may differ.
class DateTime {
public:
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(maxTicks); }
    static DateTime UnixEpoch() { return DateTime(unixEpochTicks, DateTimeKind::Utc); }
    static bool IsLeapYear(int year);
    /// Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    DateTime SpecifyKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::ticksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::ticksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::ticksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::ticksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t delta) const;
    /// Fractions are kept to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Keeps the time of day; the day is cut to the length of the new month: Jan 31 + 1 month = Feb 28/29.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    /// Through the machine's time zone. Unspecified counts as local for ToUniversalTime and as UTC for
    /// ToLocalTime; results beyond the range are clamped to it.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// Whole seconds since 1970-01-01 UTC, rounded to the nearest with ties to even.
    std::int64_t ToUnixSeconds() const;
    /// A UTC date-time; throws std::out_of_range beyond the range.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// A standard letter ("o" round-trips: 2026-12-28T17:36:12.0000000Z; also d D f F g G m o r s t T u y)
    /// or a custom pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f F tt K zzz with
    /// quoted literals and '\' escapes. Names are English. Throws FormatError on an unknown letter.
    std::string ToString(std::string_view format) const;

    /// Reads the "o" form, "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fffffff]]" (a 'T' may stand for the blank)
    /// with an optional "Z" or "+hh:mm", and "MM/dd/yyyy HH:mm:ss". "Z" gives a UTC value, an offset a
    /// local one, and none an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As TryParse; throws FormatError on text it cannot read.
    static DateTime Parse(std::string_view text);

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace engine
