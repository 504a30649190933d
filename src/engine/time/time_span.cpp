/*
 * Builds, adds, prints and parses spans held as one signed count of ticks. The part constructors
 * and the arithmetic work in 128 bits and narrow through Checked, while the From functions round a
 * double through FromUnits; both throw when the result does not fit. TryParse reports that
 * failure, like malformed text, as an empty result. ToString splits the unsigned magnitude into
 * parts, and only the standard formats put the sign back.
 */
#include "engine/time/time_span.h"

#include "engine/text/format.h"
#include "engine/time/format_literal.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Wide enough that sums of in-range parts cannot overflow before the range check.
__extension__ typedef __int128 Wide;

// The upper bound is 2^63, because a double cannot hold INT64_MAX exactly, so equality is already
// out of range. The lower bound, -2^63, is exact and allowed. NaN fails both comparisons and needs
// its own test. FromSeconds(1.5) gives 15,000,000 ticks.
TimeSpan FromUnits(double value, double ticksPerUnit)
{
    double ticks = std::round(value * ticksPerUnit);
    if (std::isnan(ticks) || ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18)
        throw std::overflow_error("a time span is out of range");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t Checked(Wide ticks)
{
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw std::overflow_error("a time span is out of range");
    return static_cast<std::int64_t>(ticks);
}

std::string Padded(std::int64_t value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

/// The first `count` of the seven fraction digits; trimmed of trailing zeros when `trim`.
std::string Fraction(std::int64_t fractionTicks, int count, bool trim)
{
    // Padding to seven digits first keeps the leading zeros that give each digit its place: 5,000
    // ticks become "0005000", so a count of 3 yields "000" and a trimmed count of 7 yields "0005".
    // Digits past the count are cut, not rounded.
    std::string digits = Padded(fractionTicks, 7).substr(0, static_cast<std::size_t>(count));
    if (trim)
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    return digits;
}

// Negates in unsigned arithmetic because INT64_MIN has no positive counterpart in 64 signed bits;
// its magnitude, 2^63, fits here.
std::uint64_t Magnitude(std::int64_t ticks)
{
    return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Each part is widened before multiplying, since a large int day count already exceeds 64 bits
// once turned into ticks. Only the total is checked, so parts of opposite sign may cancel: 1 hour
// and -30 minutes make 18,000,000,000 ticks.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(Checked((static_cast<Wide>(days) * 86400 + static_cast<Wide>(hours) * 3600 +
                     static_cast<Wide>(minutes) * 60 + seconds) *
                        ticksPerSecond +
                    static_cast<Wide>(milliseconds) * ticksPerMillisecond))
{
}

TimeSpan TimeSpan::FromDays(double days)
{
    return FromUnits(days, static_cast<double>(ticksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours)
{
    return FromUnits(hours, static_cast<double>(ticksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromUnits(minutes, static_cast<double>(ticksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromUnits(seconds, static_cast<double>(ticksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return FromUnits(milliseconds, static_cast<double>(ticksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const
{
    // MinValue has no positive counterpart, so its negation throws std::overflow_error.
    return ticks < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const
{
    return TimeSpan(Checked(-static_cast<Wide>(ticks)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    return TimeSpan(Checked(static_cast<Wide>(ticks) + other.ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    return TimeSpan(Checked(static_cast<Wide>(ticks) - other.ticks));
}

std::string TimeSpan::ToString() const
{
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const
{
    // Splitting the magnitude keeps every part non-negative, so a minus sign can appear only once,
    // in front. For -1.5 hours the parts are 1 hour and 30 minutes.
    std::uint64_t magnitude = Magnitude(ticks);
    auto days = static_cast<std::int64_t>(magnitude / ticksPerDay);
    auto hours = static_cast<std::int64_t>(magnitude / ticksPerHour % 24);
    auto minutes = static_cast<std::int64_t>(magnitude / ticksPerMinute % 60);
    auto seconds = static_cast<std::int64_t>(magnitude / ticksPerSecond % 60);
    auto fraction = static_cast<std::int64_t>(magnitude % ticksPerSecond);
    std::string sign = ticks < 0 ? "-" : "";

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign;
        if (days > 0)
            out += std::to_string(days) + ".";
        out += Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (fraction > 0)
            out += "." + Padded(fraction, 7);
        return out;
    }
    if (format == "g") {
        std::string out = sign;
        if (days > 0)
            out += std::to_string(days) + ":";
        out += std::to_string(hours) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (fraction > 0)
            out += "." + Fraction(fraction, 7, true);
        return out;
    }
    if (format == "G")
        return sign + std::to_string(days) + ":" + Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" +
               Padded(seconds, 2) + "." + Padded(fraction, 7);
    // A lone pattern letter such as "d" passes as a custom format; any other single character
    // counts as an unknown standard format.
    if (format.size() == 1 && std::string_view("dhmsfF%").find(format[0]) == std::string_view::npos)
        throw FormatError("unknown time span format \"" + std::string(format) + "\"");

    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        const std::size_t run = detail::RepeatCount(format, i);
        int count = static_cast<int>(run);
        switch (c) {
        case 'd':
            // The run length is a minimum width for days: "ddd" prints 5 as "005", and a longer
            // number is never cut. Hours, minutes and seconds stop at two digits however long the
            // run is.
            out += Padded(days, count);
            break;
        case 'h':
            out += Padded(hours, count >= 2 ? 2 : 1);
            break;
        case 'm':
            out += Padded(minutes, count >= 2 ? 2 : 1);
            break;
        case 's':
            out += Padded(seconds, count >= 2 ? 2 : 1);
            break;
        case 'f':
            out += Fraction(fraction, count > 7 ? 7 : count, false);
            break;
        case 'F':
            out += Fraction(fraction, count > 7 ? 7 : count, true);
            break;
        default:
            // The literal helper returns the next index itself, so the run must not be added as
            // well. After a trailing backslash that index lies beyond the end, which the loop's <
            // test handles.
            i = detail::AppendFormatLiteral(format, i, out);
            continue;
        }
        i += run;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    std::size_t i = 0;
    // Reads up to maxDigits digits at i and moves i past them; with no digit there it returns
    // nothing. Further digits stay unread and make the next separator or end check fail, so
    // "1:234" is rejected after minutes 23. The limit also keeps value far from overflowing.
    auto number = [&](int maxDigits) -> std::optional<std::int64_t> {
        std::size_t start = i;
        std::int64_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && static_cast<int>(i - start) < maxDigits)
            value = value * 10 + (text[i++] - '0');
        if (i == start)
            return std::nullopt;
        return value;
    };
    auto first = number(8);
    if (!first)
        return std::nullopt;
    Wide total = 0;
    std::int64_t days = 0;
    std::int64_t hours = *first;
    // The first number is days when it stands alone or a '.' follows, and hours when a ':'
    // follows: "5" is five days, "5:00" is five hours.
    if (i == text.size()) {
        total = static_cast<Wide>(*first) * ticksPerDay;
    } else {
        if (text[i] == '.') {
            ++i;
            days = *first;
            auto h = number(2);
            if (!h)
                return std::nullopt;
            hours = *h;
        }
        if (i >= text.size() || text[i] != ':')
            return std::nullopt;
        ++i;
        auto minutes = number(2);
        if (!minutes)
            return std::nullopt;
        std::int64_t seconds = 0;
        std::int64_t fraction = 0;
        if (i < text.size() && text[i] == ':') {
            ++i;
            auto s = number(2);
            if (!s)
                return std::nullopt;
            seconds = *s;
            if (i < text.size() && text[i] == '.') {
                ++i;
                std::size_t start = i;
                auto f = number(7);
                if (!f)
                    return std::nullopt;
                fraction = *f;
                // Scales a short fraction to seven digits: ".5" reads as 5 and six multiplications
                // make it 5,000,000 ticks, half a second.
                for (std::size_t n = i - start; n < 7; ++n)
                    fraction *= 10;
            }
        }
        // Unlike the constructors, text must keep each part in its usual range, so "24:00" fails
        // while "1.00:00" reads as one day. Leftover characters fail too.
        if (i != text.size() || hours > 23 || *minutes > 59 || seconds > 59)
            return std::nullopt;
        total = ((static_cast<Wide>(days) * 24 + hours) * 60 + *minutes) * 60 * ticksPerSecond +
                seconds * ticksPerSecond + fraction;
    }
    // The sign goes on before the range check so that the text of MinValue, whose magnitude is one
    // above INT64_MAX, can be read back.
    if (negative)
        total = -total;
    if (total > INT64_MAX || total < INT64_MIN)
        return std::nullopt;
    return TimeSpan(static_cast<std::int64_t>(total));
}

} // namespace engine
