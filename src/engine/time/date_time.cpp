/*
 * Converts between a single tick count and calendar fields, and builds date arithmetic, time zone
 * shifts and text output on that. Year, month and day are not stored: ToCivil works them out on
 * each request, and DateToTicks is its inverse. Arithmetic ends in a constructor that checks the
 * range, so leaving it throws, whereas zone shifts pass through Clamp first and stop at the ends.
 * Zone offsets are read from the system for the instant in question. ToString expands a single
 * letter to a pattern and then walks that pattern run by run.
 */
#include "engine/time/date_time.h"

#include "engine/text/format.h"
#include "engine/time/format_literal.h"

#include <array>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// Wide enough that a shifted tick count cannot overflow before it is clamped.
__extension__ typedef __int128 Wide;

// Entry m is the days before month m + 1, and the thirteenth is the length of the year.
// DaysInMonth needs that last one for December, and the month search in ToCivil stops at it.
constexpr std::array<int, 13> daysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> daysBeforeLeap = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Indexed by the DayOfWeek value, so Sunday must stay first.
constexpr std::array<const char*, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> monthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

std::int64_t CheckedTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > DateTime::maxTicks)
        throw std::out_of_range("a date-time is out of range");
    return ticks;
}

std::int64_t DateToTicks(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("a date is out of range");
    const auto& before = DateTime::IsLeapYear(year) ? daysBeforeLeap : daysBefore;
    std::int64_t y = year - 1;
    // Whole days since 0001-01-01, with a leap day for each leap year already over. 2000-03-01
    // gives 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[static_cast<std::size_t>(month - 1)] + day - 1;
    return days * TimeSpan::ticksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("a time of day is out of range");
    return ((hour * 60 + minute) * std::int64_t{60} + second) * TimeSpan::ticksPerSecond +
           millisecond * TimeSpan::ticksPerMillisecond;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off cycles of 400, 100, 4 and 1 years, which hold 146097, 36524, 1461 and 365 days, and
// leaves the zero-based day of the year in n.
CivilDate ToCivil(std::int64_t ticks)
{
    std::int64_t n = ticks / TimeSpan::ticksPerDay;
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would open a fifth century: 146096 / 36524 is 4. Held at 3,
    // it comes out as 31 December of year 400. The y1 test does the same for the last day of a
    // leap year.
    if (y100 == 4)
        y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4)
        y1 = 3;
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& before = DateTime::IsLeapYear(year) ? daysBeforeLeap : daysBefore;
    int dayIndex = static_cast<int>(n);
    int month = 1;
    // Day index 59 is 1 March in a common year and 29 February in a leap year. The index is below
    // the year's length, so the last entry ends the loop.
    while (dayIndex >= before[static_cast<std::size_t>(month)])
        ++month;
    return {year, month, dayIndex - before[static_cast<std::size_t>(month - 1)] + 1, dayIndex + 1};
}

std::int64_t Clamp(Wide ticks)
{
    if (ticks < 0)
        return 0;
    if (ticks > DateTime::maxTicks)
        return DateTime::maxTicks;
    return static_cast<std::int64_t>(ticks);
}

/// Seconds east of UTC at a UTC instant, from the machine's time zone.
std::int64_t LocalOffsetSeconds(std::int64_t utcTicks)
{
    std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::unixEpochTicks) / TimeSpan::ticksPerSecond);
    std::tm local{};
    // When the system can't express the instant, the offset is 0 and local time equals UTC.
    if (!localtime_r(&seconds, &local))
        return 0;
    return local.tm_gmtoff;
}

std::string Padded(std::int64_t value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// digits is the length of a z run: for 19800 seconds, 1 gives +5, 2 gives +05 and 3 gives +05:30.
// The sign is taken off first so that the divisions work on a positive number.
std::string OffsetText(std::int64_t seconds, int digits)
{
    std::string out = seconds < 0 ? "-" : "+";
    std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    out += Padded(magnitude / 3600, digits == 1 ? 1 : 2);
    if (digits == 3)
        out += ":" + Padded(magnitude / 60 % 60, 2);
    return out;
}

// The GMT of 'r' and the Z of 'u' are fixed text; ToString shifts the value to UTC for 'U' alone.
std::string_view StandardPattern(char letter)
{
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        throw FormatError("unknown date-time format \"" + std::string(1, letter) + "\"");
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(CheckedTicks(ticks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : ticks(DateToTicks(year, month, day)), kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

// The time part is less than a day, so a valid date plus a valid time stays within maxTicks
// without a further check.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind(kind)
{
}

bool DateTime::IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12 || year < 1 || year > 9999)
        throw std::out_of_range("a month is out of range");
    const auto& before = IsLeapYear(year) ? daysBeforeLeap : daysBefore;
    return before[static_cast<std::size_t>(month)] - before[static_cast<std::size_t>(month - 1)];
}

int DateTime::Year() const
{
    return ToCivil(ticks).year;
}
int DateTime::Month() const
{
    return ToCivil(ticks).month;
}
int DateTime::Day() const
{
    return ToCivil(ticks).day;
}
int DateTime::DayOfYear() const
{
    return ToCivil(ticks).dayOfYear;
}

engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(ticks - ticks % TimeSpan::ticksPerDay, kind);
}

DateTime DateTime::AddTicks(std::int64_t delta) const
{
    std::int64_t result = 0;
    // Catches a sum that leaves 64 bits; one that fits but leaves the calendar range is caught by
    // the constructor.
    if (__builtin_add_overflow(ticks, delta, &result))
        throw std::out_of_range("a date-time is out of range");
    return DateTime(result, kind);
}

// This and the four below add a fixed number of ticks and keep the kind, so a day added to a local
// value is 24 hours even across a clock change.
DateTime DateTime::AddMilliseconds(double value) const
{
    return Add(TimeSpan::FromMilliseconds(value));
}
DateTime DateTime::AddSeconds(double value) const
{
    return Add(TimeSpan::FromSeconds(value));
}
DateTime DateTime::AddMinutes(double value) const
{
    return Add(TimeSpan::FromMinutes(value));
}
DateTime DateTime::AddHours(double value) const
{
    return Add(TimeSpan::FromHours(value));
}
DateTime DateTime::AddDays(double value) const
{
    return Add(TimeSpan::FromDays(value));
}

DateTime DateTime::AddMonths(int months) const
{
    // Bounds the count so the int sum below cannot overflow; 120000 months already exceeds the
    // whole range.
    if (months < -120000 || months > 120000)
        throw std::out_of_range("a month count is out of range");
    CivilDate date = ToCivil(ticks);
    // Counts months from year 0: 31 January 2024 plus 1 gives 24289, which is year 2024, month 2,
    // and the day is cut to 29.
    int index = date.year * 12 + (date.month - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    if (year < 1 || year > 9999)
        throw std::out_of_range("a date-time is out of range");
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks % TimeSpan::ticksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const
{
    if (years < -10000 || years > 10000)
        throw std::out_of_range("a year count is out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset at the local time read as UTC is a guess; the offset at the guess is right except
    // within the hour a clock change skips.
    std::int64_t guess = Clamp(static_cast<Wide>(ticks) - LocalOffsetSeconds(ticks) * TimeSpan::ticksPerSecond);
    // Example with a zone that goes from +1 to +2 at 01:00 UTC: local 01:30 read as UTC finds +2
    // and guesses 23:30 the day before, where the offset is +1, so the result is 00:30 UTC.
    std::int64_t utc = Clamp(static_cast<Wide>(ticks) - LocalOffsetSeconds(guess) * TimeSpan::ticksPerSecond);
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == DateTimeKind::Local)
        return *this;
    std::int64_t local = Clamp(static_cast<Wide>(ticks) + LocalOffsetSeconds(ticks) * TimeSpan::ticksPerSecond);
    return DateTime(local, DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    std::int64_t delta = ToUniversalTime().ticks - unixEpochTicks;
    std::int64_t seconds = delta / TimeSpan::ticksPerSecond;
    std::int64_t rest = delta % TimeSpan::ticksPerSecond;
    // Division truncates towards zero, so times before 1970 are moved to the second below with a
    // positive rest. Half a second before the epoch becomes -1 and a half, and the tie then goes
    // to 0.
    if (rest < 0) {
        rest += TimeSpan::ticksPerSecond;
        --seconds;
    }
    std::int64_t half = TimeSpan::ticksPerSecond / 2;
    if (rest > half || (rest == half && seconds % 2 != 0))
        ++seconds;
    return seconds;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    constexpr std::int64_t limit = maxTicks / TimeSpan::ticksPerSecond;
    // Bounds seconds before the multiplication so it cannot overflow. limit counts from year 1,
    // not 1970, so the constructor makes the exact check at the upper end.
    if (seconds < -unixEpochTicks / TimeSpan::ticksPerSecond || seconds > limit)
        throw std::out_of_range("a Unix time is out of range");
    return DateTime(unixEpochTicks + seconds * TimeSpan::ticksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToString() const
{
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const
{
    if (format.empty())
        format = "G";
    DateTime value = *this;
    // A single letter is read as a standard pattern, so "d" is the short date, not the day number.
    // The letter must be tested for 'U' before format is replaced.
    if (format.size() == 1) {
        if (format[0] == 'U')
            value = ToUniversalTime();
        format = StandardPattern(format[0]);
    }
    CivilDate date = ToCivil(value.ticks);
    std::int64_t fraction = value.ticks % TimeSpan::ticksPerSecond;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        const std::size_t run = detail::RepeatCount(format, i);
        int count = static_cast<int>(run);
        switch (c) {
        case 'y':
            out += count <= 2 ? Padded(date.year % 100, count) : Padded(date.year, count);
            break;
        case 'M':
            if (count <= 2)
                out += Padded(date.month, count);
            else if (count == 3)
                out += std::string(monthNames[static_cast<std::size_t>(date.month - 1)]).substr(0, 3);
            else
                out += monthNames[static_cast<std::size_t>(date.month - 1)];
            break;
        case 'd':
            if (count <= 2)
                out += Padded(date.day, count);
            else if (count == 3)
                out += std::string(dayNames[static_cast<std::size_t>(value.DayOfWeek())]).substr(0, 3);
            else
                out += dayNames[static_cast<std::size_t>(value.DayOfWeek())];
            break;
        case 'H':
            out += Padded(value.Hour(), std::min(count, 2));
            break;
        case 'h':
            out += Padded(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(count, 2));
            break;
        case 'm':
            out += Padded(value.Minute(), std::min(count, 2));
            break;
        case 's':
            out += Padded(value.Second(), std::min(count, 2));
            break;
        case 'f':
        case 'F': {
            // Seven digits are whole ticks, cut rather than rounded: 500000 ticks are 0500000, so
            // fff gives 050 and FFF gives 05.
            std::string digits = Padded(fraction, 7).substr(0, static_cast<std::size_t>(std::min(count, 7)));
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                // With no digits left, the point already written goes too: a whole second under
                // ss.FFF shows no point.
                if (digits.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += digits;
            break;
        }
        case 't':
            out += std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
            break;
        case 'K':
            // An unspecified value writes nothing, which TryParse reads back as unspecified. A
            // local offset is looked up at the UTC instant.
            if (value.kind == DateTimeKind::Utc)
                out += 'Z';
            else if (value.kind == DateTimeKind::Local)
                out += OffsetText(LocalOffsetSeconds(value.ToUniversalTime().ticks), 3);
            break;
        case 'z':
            // Unlike K, z treats an unspecified value as local.
            out += OffsetText(value.kind == DateTimeKind::Utc ? 0 : LocalOffsetSeconds(value.ToUniversalTime().ticks),
                              std::min(count, 3));
            break;
        default:
            // The helper returns the index to go on from, so continue skips the step by run.
            i = detail::AppendFormatLiteral(format, i, out);
            continue;
        }
        i += run;
    }
    return out;
}

} // namespace engine
