/*
 * Adds one shared offset to the system clock's ticks since the Unix epoch. Now converts what
 * UtcNow returns, so SetOffset and Shift move both.
 */
#include "engine/time/device_clock.h"

#include "engine/scene/statics.h"

#include <chrono>

namespace engine {
namespace {

Static<TimeSpan> offset;

} // namespace

DateTime DeviceClock::UtcNow()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, so one second counts 10,000,000.
    auto hundreds = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    std::int64_t ticks = DateTime::unixEpochTicks + hundreds.count() + offset->Ticks();
    if (ticks < 0)
        ticks = 0;
    if (ticks > DateTime::maxTicks)
        ticks = DateTime::maxTicks;
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DeviceClock::Now()
{
    return UtcNow().ToLocalTime();
}

TimeSpan DeviceClock::Offset()
{
    return *offset;
}

void DeviceClock::SetOffset(TimeSpan value)
{
    offset = value;
}

void DeviceClock::Shift(TimeSpan delta)
{
    // A sum outside the span range throws and leaves the offset as it was.
    offset = *offset + delta;
}

} // namespace engine
