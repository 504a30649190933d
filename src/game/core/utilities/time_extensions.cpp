/*
 * Turns durations, dates and seconds into clock text, converts between dates and Unix seconds, and
 * makes ids from random GUIDs. The clock texts all go through Split, which cuts a count of seconds
 * into padded strings that the format then places.
 */
#include "game/core/utilities/time_extensions.h"

#include "engine/text/encoding.h"
#include "engine/text/format.h"

#include <cmath>
#include <fmt/format.h>

namespace {

std::string TwoDigits(double part)
{
    // Cut toward zero, then a negative part reads as 0.
    const auto whole = static_cast<std::int64_t>(std::trunc(part));
    return fmt::format("{:02}", whole < 0 ? 0 : whole);
}

// The parts are already padded text, so a format only has to place them.
struct Clock {
    std::string hours, minutes, seconds;
};

Clock Split(double totalSeconds)
{
    // Hours come from the whole total, the rest from what is left of the last hour: 93784 seconds
    // leave 184, giving 26, 03 and 04.
    const double rest = std::fmod(totalSeconds, 3600.0);
    return {TwoDigits(totalSeconds / 3600.0), TwoDigits(rest / 60.0), TwoDigits(std::fmod(rest, 60.0))};
}

} // namespace

namespace TimeSpanExtension {

std::string ToHHMMSS(engine::TimeSpan span, std::string_view format)
{
    const Clock c = Split(span.TotalSeconds());
    return engine::Format(format, c.hours, c.minutes, c.seconds);
}

// Seconds are dropped, not rounded up: 3599 seconds read as 00:59.
std::string ToHHMM(engine::TimeSpan span, std::string_view format)
{
    const Clock c = Split(span.TotalSeconds());
    return engine::Format(format, c.hours, c.minutes);
}

} // namespace TimeSpanExtension

namespace DateTimeExtension {

engine::DateTime FromUnixTime(std::int64_t unixTime)
{
    return EPOCH_TIME.AddTicks(unixTime * engine::TimeSpan::ticksPerSecond);
}

std::int64_t ToUnixTime(const engine::DateTime& date)
{
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    const double seconds = (date.ToUniversalTime() - EPOCH_TIME).TotalSeconds();
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

std::string ToHHMMSS(const engine::DateTime& date)
{
    return TimeSpanExtension::ToHHMMSS(date.TimeOfDay());
}

} // namespace DateTimeExtension

namespace HalvernCore::Utilities::HVUtilities {

std::uint16_t GenerateUniqueGUID()
{
    return static_cast<std::uint16_t>(engine::Guid::New().HashCode() & 0xFFFF);
}

std::string GenerateUniqueBase64GUID()
{
    const engine::Guid guid = engine::Guid::New();
    const auto& bytes = guid.Bytes();
    return engine::Base64Encode(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

std::string ToHHMMSS(double seconds)
{
    return TimeSpanExtension::ToHHMMSS(engine::TimeSpan::FromSeconds(seconds));
}

} // namespace HalvernCore::Utilities::HVUtilities
