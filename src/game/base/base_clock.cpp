/*
 * Gives the base a single source of time and converts it to and from the stored stamp form. Every
 * reading starts in Now, so stamps and the durations measured from them share the same source.
 */
#include "game/base/base_clock.h"

#include "engine/time/device_clock.h"
#include "game/backend/server_time_utility.h"

namespace BaseClock {

engine::DateTime Now()
{
    if (auto server = ServerTimeUtility::FetchedServerTime())
        return server->SpecifyKind(engine::DateTimeKind::Utc);
    return engine::DeviceClock::UtcNow();
}

UniversalDateTime NowStamp()
{
    return Stamp(Now());
}

UniversalDateTime Stamp(const engine::DateTime& time)
{
    UniversalDateTime stamp;
    // Only whole seconds are kept: 12:00:05.8 is stored as 12:00:05, so a stamp read back at once
    // through SecondsSince can already be 0.8 seconds old.
    stamp.year = time.Year();
    stamp.month = time.Month();
    stamp.day = time.Day();
    stamp.hours = time.Hour();
    stamp.minutes = time.Minute();
    stamp.seconds = time.Second();
    return stamp;
}

engine::DateTime FromStamp(const UniversalDateTime& stamp)
{
    // ToDateTime clamps the calendar fields; its seconds since the epoch carry over unchanged.
    const auto local = stamp.ToDateTime().time_since_epoch();
    return engine::DateTime::FromUnixSeconds(std::chrono::duration_cast<std::chrono::seconds>(local).count());
}

double SecondsSince(const UniversalDateTime& since)
{
    return (Now() - FromStamp(since)).TotalSeconds();
}

std::string StampText(const UniversalDateTime& stamp)
{
    return FromStamp(stamp).ToString();
}

} // namespace BaseClock
