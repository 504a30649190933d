/*
 * Reads a date-time by moving a cursor over the text, field by field, and gives an empty result at
 * the first thing that does not fit. A '/' as third character selects the month-first form;
 * otherwise the text must start with a four-digit year. Both fill the same Fields, and Build
 * checks the ranges before it calls a constructor that would throw. Text with an offset is worked
 * out in UTC and then turned into the machine's local time.
 */
#include "engine/text/format.h"
#include "engine/time/date_time.h"

#include <optional>
#include <string_view>

// Reading dates back from the round-trip form and the US form that stored records hold.
namespace engine {

namespace {

/// Reads digits of the text one field at a time.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return i == text.size(); }
    bool Peek(char c) const { return i < text.size() && text[i] == c; }
    bool Take(char c)
    {
        if (!Peek(c))
            return false;
        ++i;
        return true;
    }
    /// Exactly `count` digits.
    std::optional<int> Digits(int count)
    {
        // On failure the cursor stays after the digits already read, so a caller must give up
        // rather than try another form.
        int value = 0;
        for (int n = 0; n < count; ++n) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i++] - '0');
        }
        return value;
    }
    /// One to seven digits of a second, as ticks; further digits are read and dropped.
    std::optional<std::int64_t> Fraction()
    {
        std::int64_t value = 0;
        int count = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // An eighth digit is finer than a tick; stopping here also keeps a long run from
            // overflowing.
            if (count < 7) {
                value = value * 10 + (text[i] - '0');
                ++count;
            }
            ++i;
        }
        if (count == 0)
            return std::nullopt;
        // Scales short fractions to ticks: .5 is read as 5 and becomes 5000000.
        for (; count < 7; ++count)
            value *= 10;
        return value;
    }

private:
    std::string_view text;
    std::size_t i = 0;
};

// The defaults make a text without a time midnight. Values stay unchecked until Build.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
};

bool ReadTime(Reader& r, Fields& f)
{
    auto hour = r.Digits(2);
    if (!hour || !r.Take(':'))
        return false;
    auto minute = r.Digits(2);
    if (!minute)
        return false;
    f.hour = *hour;
    f.minute = *minute;
    // Seconds may be left out, but a colon after the minutes must bring two digits, and a fraction
    // can follow seconds alone.
    if (r.Take(':')) {
        auto second = r.Digits(2);
        if (!second)
            return false;
        f.second = *second;
        if (r.Take('.')) {
            auto fraction = r.Fraction();
            if (!fraction)
                return false;
            f.fraction = *fraction;
        }
    }
    return true;
}

std::optional<DateTime> Build(const Fields& f, DateTimeKind kind)
{
    // Year and month are tested first because DaysInMonth throws on bad ones. No test for negative
    // times is needed, as Digits cannot return one.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second, kind).AddTicks(f.fraction);
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<DateTime> ParseUsForm(std::string_view text)
{
    Reader r(text);
    Fields f;
    auto month = r.Digits(2);
    if (!month || !r.Take('/'))
        return std::nullopt;
    auto day = r.Digits(2);
    if (!day || !r.Take('/'))
        return std::nullopt;
    auto year = r.Digits(4);
    if (!year)
        return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    // Trailing blanks are already trimmed, so a blank here must lead into a time.
    if (r.Take(' ') && !ReadTime(r, f))
        return std::nullopt;
    if (!r.AtEnd())
        return std::nullopt;
    return Build(f, DateTimeKind::Unspecified);
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() >= 3 && text[2] == '/')
        return ParseUsForm(text);
    Reader r(text);
    Fields f;
    auto year = r.Digits(4);
    if (!year || !r.Take('-'))
        return std::nullopt;
    auto month = r.Digits(2);
    if (!month || !r.Take('-'))
        return std::nullopt;
    auto day = r.Digits(2);
    if (!day)
        return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    if ((r.Take('T') || r.Take(' ')) && !ReadTime(r, f))
        return std::nullopt;
    if (r.AtEnd())
        return Build(f, DateTimeKind::Unspecified);
    if (r.Take('Z'))
        return r.AtEnd() ? Build(f, DateTimeKind::Utc) : std::nullopt;
    int sign = r.Take('+') ? 1 : (r.Take('-') ? -1 : 0);
    if (sign == 0)
        return std::nullopt;
    auto offsetHours = r.Digits(2);
    if (!offsetHours)
        return std::nullopt;
    // The colon is optional: +0530 and +05:30 read alike.
    r.Take(':');
    auto offsetMinutes = r.Digits(2);
    if (!offsetMinutes || !r.AtEnd() || *offsetHours > 14 || *offsetMinutes > 59)
        return std::nullopt;
    // Utc only carries the fields here: they are still the clock reading at the text's offset.
    auto local = Build(f, DateTimeKind::Utc);
    if (!local)
        return std::nullopt;
    // 12:00 at +02:00 is 120 minutes ahead, which gives 10:00 UTC.
    std::int64_t offset = (*offsetHours * 60 + *offsetMinutes) * sign * TimeSpan::ticksPerMinute;
    std::int64_t utc = local->Ticks() - offset;
    // Tested here so that a date near either end yields an empty result instead of the
    // constructor's exception.
    if (utc < 0 || utc > maxTicks)
        return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::Parse(std::string_view text)
{
    if (auto value = TryParse(text))
        return *value;
    throw FormatError("not a date-time: \"" + std::string(text) + "\"");
}

} // namespace engine
