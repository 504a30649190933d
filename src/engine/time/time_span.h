#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 nanoseconds. Arithmetic that leaves the tick range throws
/// std::overflow_error; it never wraps.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 600'000'000;
    static constexpr std::int64_t ticksPerHour = 36'000'000'000;
    static constexpr std::int64_t ticksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    /// Parts may be out of their usual range or negative: TimeSpan(0, 90, 0) is an hour and a half.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    /// Rounded to the nearest tick; NaN or a value beyond the range throws std::overflow_error.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr std::int64_t Ticks() const { return ticks; }
    /// Components keep the sign of the span: -1.5 hours has Hours() -1 and Minutes() -30.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>((ticks / ticksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / ticksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / ticksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks / ticksPerMillisecond) % 1000); }
    double TotalDays() const { return static_cast<double>(ticks) / static_cast<double>(ticksPerDay); }
    double TotalHours() const { return static_cast<double>(ticks) / static_cast<double>(ticksPerHour); }
    double TotalMinutes() const { return static_cast<double>(ticks) / static_cast<double>(ticksPerMinute); }
    double TotalSeconds() const { return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond); }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / static_cast<double>(ticksPerMillisecond); }

    /// The length without sign.
    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]": "1.02:03:04", "00:05:00", "-00:00:01.5000000".
    std::string ToString() const;
    /// "c" (as ToString()), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"), or a custom
    /// pattern of d, hh, mm, ss, f and F runs with literals ("hh\:mm\:ss", "mm:ss", "d.hh:mm:ss"). A custom
    /// pattern shows no sign. Throws FormatError on an unknown standard letter.
    std::string ToString(std::string_view format) const;

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    std::int64_t ticks = 0;
};

} // namespace engine
