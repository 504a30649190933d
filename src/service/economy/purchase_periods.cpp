/*
 * Cuts a Unix time down to the first second of its UTC day, week or month by arithmetic on whole
 * days.
 */
#include "service/economy/purchase_periods.h"

#include <ctime>

namespace tavorin::service {

namespace {

constexpr std::int64_t day = 86400;

// Rounds down, not towards zero, so second -1 falls in day -1. `by` must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by)
{
    return value / by - (value % by < 0 ? 1 : 0);
}

} // namespace

std::int64_t PeriodStart(std::string_view type, std::int64_t now)
{
    std::int64_t today = FloorDiv(now, day) * day;
    if (type == "Daily")
        return today;
    if (type == "Weekly") {
        // 1 January 1970 was a Thursday, three days after a Monday.
        std::int64_t days = FloorDiv(now, day) + 3;
        // Day 5, a Tuesday, becomes 8, then 7, and maps back to Monday, day 4.
        return (FloorDiv(days, 7) * 7 - 3) * day;
    }
    if (type == "Monthly") {
        std::time_t time = static_cast<std::time_t>(now);
        std::tm parts{};
        gmtime_r(&time, &parts);
        return today - static_cast<std::int64_t>(parts.tm_mday - 1) * day;
    }
    // "Once" and any unknown type share one period that starts at 0.
    return 0;
}

} // namespace tavorin::service
