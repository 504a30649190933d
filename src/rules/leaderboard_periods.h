#pragma once

// The periods after which a leaderboard starts over: days, weeks from Monday and calendar months, all in
// universal time. The service numbers each period (its version) and keeps the statistic per version; the game
// counts down to the same period's end. Both sides include this header.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavorin::rules {

enum class ResetPeriod { Never, Daily, Weekly, Monthly };

inline std::optional<ResetPeriod> ResetPeriodNamed(std::string_view name)
{
    if (name == "Never")
        return ResetPeriod::Never;
    if (name == "Daily")
        return ResetPeriod::Daily;
    if (name == "Weekly")
        return ResetPeriod::Weekly;
    if (name == "Monthly")
        return ResetPeriod::Monthly;
    return std::nullopt;
}

namespace periods {

inline constexpr std::int64_t secondsPerDay = 86400;
// 1970-01-01 was a Thursday: three days after the Monday that starts its week.
inline constexpr std::int64_t daysAfterMonday = 3;

inline std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0) ? 1 : 0);
}

} // namespace periods

/// The number of the period that holds `unixSeconds`; 0 for a statistic that never resets.
inline std::int64_t PeriodVersion(ResetPeriod period, std::int64_t unixSeconds)
{
    using namespace periods;
    const std::int64_t day = FloorDiv(unixSeconds, secondsPerDay);
    switch (period) {
    case ResetPeriod::Never:
        return 0;
    case ResetPeriod::Daily:
        return day;
    case ResetPeriod::Weekly:
        return FloorDiv(day + daysAfterMonday, 7);
    case ResetPeriod::Monthly: {
        const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
        return (static_cast<int>(date.year()) - 1970) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    }
    }
    return 0;
}

/// The first second of period `version`.
inline std::int64_t PeriodStart(ResetPeriod period, std::int64_t version)
{
    using namespace periods;
    switch (period) {
    case ResetPeriod::Never:
        return 0;
    case ResetPeriod::Daily:
        return version * secondsPerDay;
    case ResetPeriod::Weekly:
        return (version * 7 - daysAfterMonday) * secondsPerDay;
    case ResetPeriod::Monthly: {
        const std::chrono::year year{static_cast<int>(1970 + FloorDiv(version, 12))};
        const std::chrono::month month{static_cast<unsigned>(version - FloorDiv(version, 12) * 12 + 1)};
        const std::chrono::sys_days first{year / month / std::chrono::day{1}};
        return first.time_since_epoch().count() * secondsPerDay;
    }
    }
    return 0;
}

/// When the period that holds `unixSeconds` ends and the next starts; none for a statistic that never resets.
inline std::optional<std::int64_t> NextReset(ResetPeriod period, std::int64_t unixSeconds)
{
    if (period == ResetPeriod::Never)
        return std::nullopt;
    return PeriodStart(period, PeriodVersion(period, unixSeconds) + 1);
}

} // namespace tavorin::rules
