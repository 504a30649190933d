#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/time/date_time.h"
#include "game/core/events/serializable_event.h"

#include <cstdint>
#include <map>
#include <string>

namespace HalvernCore::TimeManagement {

enum class IntervalType { Second = 0, Minute = 1, Hour = 2, Day = 3, Week = 4 };

/// Whether an interval event's last time moves on at each event.
enum class IntervalEventSettings { None = 0, UpdatePerInterval = 1 };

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
    /// True when the two flag sets share a bit.
    static bool Matches(IntervalEventSettings a, IntervalEventSettings b);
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

/// Raises `onInterval` each time `intervalValue` units of `intervalType` have passed on the game clock since the
/// last event. The last time is remembered for the run under `key`, rounded down to a `roundTo` boundary, so a
/// component with the same key that starts later goes on from there.
class IntervalEvent : public engine::Component {
public:
    VexaEvents::SerializableEvent<> onInterval;
    IntervalType intervalType = IntervalType::Second;
    IntervalType roundTo = IntervalType::Second;
    double intervalValue = 1;
    std::string key = "test";
    IntervalEventSettings settings = IntervalEventSettings::UpdatePerInterval;

    /// Reads the remembered time of `key`; the minimum date for a key never remembered.
    void Init();
    void CheckInterval(const engine::DateTime& current);
    /// The clock's time becomes the last event time; the memory keeps it rounded down.
    void UpdateLastEventTime();

    const engine::DateTime& LastEventTime() const { return lastEventTime; }
    std::string LastEventTimeDisplay() const { return lastEventTime.ToString(); }
    const std::string& Key() const { return key; }

protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::DateTime lastEventTime;
};

} // namespace HalvernCore::TimeManagement
