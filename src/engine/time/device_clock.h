#pragma once

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace engine {

/// The device's real-world time: the system clock plus an offset that tests and the driver move
/// ("clock +SECONDS"). Game code reads wall-clock time only through it. The offset is process-wide
/// state and goes back to zero when the engine is torn down.
class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    static TimeSpan Offset();
    static void SetOffset(TimeSpan offset);
    /// Moves the device's time on by `delta` (back when negative).
    static void Shift(TimeSpan delta);
};

} // namespace engine
