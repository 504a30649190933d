#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/time/date_time.h"

#include <cstdint>
#include <map>
#include <string>

namespace HalvernCore::TimeManagement {

enum class IntervalType { Second = 0, Minute = 1, Hour = 2, Day = 3, Week = 4 };

/// Interval arithmetic and a per-key memory, for the run only, of when an interval last fired.
class IntervalUtility {
public:
    /// The span in the unit; weeks are days divided by 7.
    static double IntervalValue(engine::TimeSpan span, IntervalType type);
    /// Up to the next multiple of the span; already a multiple stays; the kind is kept.
    static engine::DateTime RoundUp(const engine::DateTime& time, engine::TimeSpan span);
    /// The last unit boundary strictly before the time (week boundaries fall on Mondays).
    static engine::DateTime RoundedDateTime(const engine::DateTime& time, IntervalType type);
    static void Cache(const engine::DateTime& time, const std::string& key);
    /// A key never cached is entered with 0.
    static std::int64_t CacheValueRaw(const std::string& key);
    static engine::DateTime CacheValue(const std::string& key);
    static bool HasKey(const std::string& key);
    static std::map<std::string, std::int64_t>& IntervalCache();
};

/// A one-second clock, set from outside with SyncTime, that raises OnUpdate at every tick. It adds exactly one
/// second per tick, so it drifts behind real time until the next sync.
class TimeManager : public engine::Component {
public:
    static TimeManager* Instance();
    static engine::DateTime Time();
    static std::string TimeDisplay();
    static void SyncTime(const engine::DateTime& time);
    static engine::Event<const engine::DateTime&>& OnUpdate();

    void EnableTimer();
    void DisableTimer();
    bool Running() const { return timeTask.Running(); }

private:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine Tick();

    engine::RoutineHandle timeTask;
};

} // namespace HalvernCore::TimeManagement
