/*
 * Converts between separate date fields, as stored and shown, and a single point in time used for
 * arithmetic. The fields may hold any number; ToDateTime is where they are brought into the
 * calendar, while the JSON methods and ToString leave them untouched. Values are plain local times
 * with no time zone attached.
 */
#include "game/data/save/universal_date_time.h"

#include "game/data/save/record_json.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <limits>

namespace {

using namespace std::chrono;

// The calendar that dates may occupy: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
constexpr local_days firstDay{local_days(std::chrono::year(1) / January / 1)};
constexpr local_days lastDay{local_days(std::chrono::year(9999) / December / 31)};

// Puts a zero before a single digit: 7 becomes "07", 12 stays "12".
std::string Padded(int value)
{
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

} // namespace

std::string PaddedPair(int first, int second)
{
    return Padded(first) + ":" + Padded(second);
}

UniversalDateTime::UniversalDateTime(DateTime baseDateTime)
{
    // Rounds down to midnight even for dates before 1970, so the time of day left over is not
    // negative.
    auto dayStart = floor<days>(baseDateTime);
    year_month_day date{dayStart};
    // `std::chrono::seconds` is spelled out because the plain name means the member here.
    hh_mm_ss<std::chrono::seconds> time{baseDateTime - dayStart};
    day = static_cast<int>(static_cast<unsigned>(date.day()));
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    year = static_cast<int>(date.year());
    hours = static_cast<int>(time.hours().count());
    minutes = static_cast<int>(time.minutes().count());
    seconds = static_cast<int>(time.seconds().count());
}

UniversalDateTime UniversalDateTime::Now()
{
    // The one reading of the wall clock in the data model: the device's local date and time.
    std::time_t now = std::time(nullptr);
    // localtime_r fills this local buffer instead of one shared between threads. It counts years
    // from 1900 and months from 0, hence the additions below.
    std::tm local{};
    localtime_r(&now, &local);
    auto date = local_days(std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
    // The C library may report second 60 for a leap second; it is held at 59 so that the time
    // cannot slip into the next minute.
    return UniversalDateTime(date + std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
                             std::chrono::seconds(std::min(local.tm_sec, 59)));
}

UniversalDateTime::DateTime UniversalDateTime::ToDateTime() const
{
    // Years and months widen to 64 bits first: a stored field may hold any 32-bit value.
    auto yearOffset = std::clamp<long long>(static_cast<long long>(year) - 1, 0, 9001);
    // Month and day are offsets from January and the 1st, so too large a value rolls over: month
    // 13 is January of the next year, and 30 February 2023 is 1 February plus 29 days, 2 March.
    // Zero or below counts as 1.
    auto monthOffset = std::clamp<long long>(static_cast<long long>(month) - 1, 0, 12);
    auto dayOffset = std::clamp<long long>(static_cast<long long>(day) - 1, 0, 31);
    auto yearMonth = std::chrono::year(static_cast<int>(1 + yearOffset)) / January + months(monthOffset);
    auto date = local_days(yearMonth / 1) + days(dayOffset);
    // The time of day is not limited by itself: 25 hours moves to 1 o'clock on the next day, and
    // negative values move back. The sum is 64-bit so that large fields do not overflow.
    auto secondsOfDay = static_cast<long long>(hours) * 3600 + static_cast<long long>(minutes) * 60 + seconds;
    auto result = DateTime(date) + std::chrono::seconds(secondsOfDay);
    auto earliest = DateTime(firstDay);
    // 86399 seconds after midnight is 23:59:59, the last second of the day.
    auto latest = DateTime(lastDay) + std::chrono::seconds(86399);
    return std::clamp(result, earliest, latest);
}

int UniversalDateTime::TotalSecondsElapsed(const UniversalDateTime& start, const UniversalDateTime& finish)
{
    auto elapsed = (start.ToDateTime() - finish.ToDateTime()).count();
    // An int holds about 68 years of seconds; a longer gap stays at the limit instead of wrapping
    // round.
    return static_cast<int>(
        std::clamp<long long>(elapsed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string UniversalDateTime::displayString() const
{
    // Going through ToDateTime and back evens out odd fields: all zeros show as "01/01/0001
    // 00:00:00", month first.
    auto value = ToDateTime();
    UniversalDateTime parts(value);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", parts.month, parts.day, parts.year, parts.hours,
                       parts.minutes, parts.seconds);
}

std::string UniversalDateTime::ToString() const
{
    // Shows the raw fields, day first and without padding, so all zeros give "0/0/0 , 0:0:0".
    return fmt::format("{}/{}/{} , {}:{}:{}", day, month, year, hours, minutes, seconds);
}

std::string UniversalDateTime::ToString_MS() const
{
    // Hours are left out: 1 hour, 5 minutes and 9 seconds gives "05:09".
    return PaddedPair(minutes, seconds);
}

std::string UniversalDateTime::ToString_DH() const
{
    return fmt::format("{}D {}H", day, hours);
}

boost::json::object UniversalDateTime::ToJSON() const
{
    boost::json::object node;
    node[yearKey] = year;
    node[monthkey] = month;
    node[dayKey] = day;
    node[hoursKey] = hours;
    node[minutesKey] = minutes;
    node[secondsKey] = seconds;
    return node;
}

// No range check here; values outside the calendar stay in the fields until ToDateTime converts
// them.
void UniversalDateTime::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    year = RecordJson::Int(node, yearKey);
    month = RecordJson::Int(node, monthkey);
    day = RecordJson::Int(node, dayKey);
    hours = RecordJson::Int(node, hoursKey);
    minutes = RecordJson::Int(node, minutesKey);
    seconds = RecordJson::Int(node, secondsKey);
}
