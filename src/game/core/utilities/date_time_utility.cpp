#include "game/core/utilities/date_time_utility.h"

#include "engine/time/device_clock.h"

void DateTimeUtility::Awake()
{
    Set(engine::DeviceClock::UtcNow());
}
