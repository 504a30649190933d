#pragma once

#include "engine/time/date_time.h"
#include "engine/time/device_clock.h"

// The clock the backend caches age their records by.
namespace Brelvik::Social::cache_clock {

inline engine::DateTime Now()
{
    return engine::DeviceClock::UtcNow();
}

inline double AgeSeconds(const engine::DateTime& since)
{
    return (Now() - since).TotalSeconds();
}

} // namespace Brelvik::Social::cache_clock
