/*
 * Turns a duration into four stored integers and back, and renders it as text or JSON. Split does
 * the breaking down, for the constructor and for the texts that show a normalised span. ToTimeSpan
 * does the adding up, and totalSeconds and those texts start from it. The component, MS and DH
 * texts and the JSON read the stored fields as they are.
 */
#include "game/data/save/universal_time_span.h"

#include "game/data/save/record_json.h"
#include "game/data/save/universal_date_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace {

struct Parts {
    long long days, hours, minutes, seconds;
};

// Integer division truncates toward zero and the remainder takes the sign of the total. So 93784
// gives 1, 2, 3, 4 and -10 gives 0, 0, 0, -10.
Parts Split(long long totalSeconds)
{
    return {totalSeconds / 86400, totalSeconds % 86400 / 3600, totalSeconds % 3600 / 60, totalSeconds % 60};
}

} // namespace

UniversalTimeSpan::UniversalTimeSpan(Ticks baseTimeSpan)
{
    auto parts = Split(std::chrono::duration_cast<std::chrono::seconds>(baseTimeSpan).count());
    // Only the days can exceed an int; the other parts are remainders below 24 or 60 in size.
    days = static_cast<int>(
        std::clamp<long long>(parts.days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    hours = static_cast<int>(parts.hours);
    minutes = static_cast<int>(parts.minutes);
    seconds = static_cast<int>(parts.seconds);
}

std::chrono::seconds UniversalTimeSpan::ToTimeSpan() const
{
    // Each factor is widened before multiplying, because 25000 days of 86400 seconds already
    // overflow 32 bits.
    return std::chrono::seconds(static_cast<long long>(days) * 86400 + static_cast<long long>(hours) * 3600 +
                                static_cast<long long>(minutes) * 60 + seconds);
}

int UniversalTimeSpan::totalSeconds() const
{
    return static_cast<int>(
        std::clamp<long long>(ToTimeSpan().count(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string UniversalTimeSpan::ToString() const
{
    auto total = ToTimeSpan().count();
    // The sign is taken off before splitting, so it appears once in front and not on each part.
    auto parts = Split(std::llabs(total));
    std::string text = total < 0 ? "-" : "";
    if (parts.days != 0)
        text += fmt::format("{}.", parts.days);
    return text + fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string UniversalTimeSpan::ToString(int maxComponentsToDisplay) const
{
    // These are the stored fields, so an authored span of 90 minutes shows "M:90" here.
    const std::array<UniversalTimeComponentString, 4> components{{
        {"D:", days},
        {"H:", hours},
        {"M:", minutes},
        {"S:", seconds},
    }};
    std::string text;
    int shown = 0;
    for (const auto& component : components) {
        // Negative parts are skipped along with zero ones and don't count towards the limit.
        if (component.val <= 0)
            continue;
        text += component.displayString() + " ";
        if (++shown >= maxComponentsToDisplay)
            break;
    }
    return text;
}

std::string UniversalTimeSpan::ToSentenceString() const
{
    // Adding up first makes 90 stored minutes read "1Hour, 30Minutes, ". A negative total gives no
    // part of 1 or more, hence the empty text.
    auto parts = Split(ToTimeSpan().count());
    struct Unit {
        long long value;
        const char* singular;
        const char* plural;
    };
    const std::array<Unit, 4> units{{
        {parts.days, "Day, ", "Days, "},
        {parts.hours, "Hour, ", "Hours, "},
        {parts.minutes, "Minute, ", "Minutes, "},
        {parts.seconds, "Second, ", "Seconds, "},
    }};
    std::string text;
    for (const auto& unit : units)
        if (unit.value >= 1)
            text += std::to_string(unit.value) + (unit.value == 1 ? unit.singular : unit.plural);
    return text;
}

std::string UniversalTimeSpan::ToString_MS() const
{
    return PaddedPair(minutes, seconds);
}

std::string UniversalTimeSpan::ToString_DH() const
{
    return fmt::format("{}D {}H", days, hours);
}

boost::json::object UniversalTimeSpan::ToJSON() const
{
    boost::json::object node;
    node[daysKey] = days;
    node[hoursKey] = hours;
    node[minutesKey] = minutes;
    node[secondsKey] = seconds;
    return node;
}

void UniversalTimeSpan::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    days = RecordJson::Int(node, daysKey);
    hours = RecordJson::Int(node, hoursKey);
    minutes = RecordJson::Int(node, minutesKey);
    seconds = RecordJson::Int(node, secondsKey);
}

UniversalTimeComponentString::UniversalTimeComponentString(std::string identifierString, int val)
    : identifierString(std::move(identifierString)), val(val)
{
}

std::string UniversalTimeComponentString::displayString() const
{
    return identifierString + std::to_string(val);
}
