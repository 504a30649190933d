/*
 * Runs a game clock that moves one second per tick and drives interval events from it. Awake only
 * claims the single instance; ticking begins with EnableTimer. Each tick raises the update event
 * with the clock's time, and every enabled IntervalEvent compares that with its own last event
 * time. The time, the instance, the event and the per-key cache live in one static Clock, so the
 * cache can hand a rounded event time from one IntervalEvent to a later one with the same key.
 */
#include "game/backend/time_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/time/device_clock.h"
#include "game/backend/preset_event.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::TimeManagement {

namespace {

struct Clock {
    // The clock starts from the device's UTC time and keeps counting from there until SyncTime
    // replaces it.
    engine::DateTime time = engine::DeviceClock::UtcNow();
    engine::Ref<TimeManager> instance;
    backend::PresetEvent<backend::Ignore<const engine::DateTime&>, const engine::DateTime&> onUpdate;
    std::map<std::string, std::int64_t> intervalCache;
};

engine::Static<Clock> clock;

engine::TimeSpan Unit(IntervalType type)
{
    switch (type) {
    case IntervalType::Second:
        return engine::TimeSpan::FromSeconds(1);
    case IntervalType::Minute:
        return engine::TimeSpan::FromSeconds(60);
    case IntervalType::Hour:
        return engine::TimeSpan::FromSeconds(3600);
    case IntervalType::Day:
        return engine::TimeSpan::FromSeconds(86400);
    case IntervalType::Week:
        return engine::TimeSpan::FromSeconds(7 * 86400);
    }
    // Reached only by a value outside the enum, which counts as seconds here just as in
    // IntervalValue.
    return engine::TimeSpan::FromSeconds(1);
}

} // namespace

double IntervalUtility::IntervalValue(engine::TimeSpan span, IntervalType type)
{
    double seconds = span.TotalSeconds();
    switch (type) {
    case IntervalType::Second:
        return seconds;
    case IntervalType::Minute:
        return seconds / 60;
    case IntervalType::Hour:
        return seconds / 3600;
    case IntervalType::Day:
        return seconds / 86400;
    case IntervalType::Week:
        return seconds / 86400 / 7;
    }
    return seconds;
}

engine::DateTime IntervalUtility::RoundUp(const engine::DateTime& time, engine::TimeSpan span)
{
    std::int64_t step = span.Ticks();
    // A zero step would divide by zero below, and a negative one has no next multiple to go up to.
    if (step <= 0)
        return time;
    // Integer division drops the remainder, so adding step - 1 first rounds up: with a step of 10,
    // 21 becomes 30 and 20 stays 20.
    std::int64_t ticks = (time.Ticks() + step - 1) / step * step;
    return engine::DateTime(std::min(ticks, engine::DateTime::maxTicks), time.Kind());
}

engine::DateTime IntervalUtility::RoundedDateTime(const engine::DateTime& time, IntervalType type)
{
    auto unit = Unit(type);
    // Subtracting a unit here would go below tick 0, so times inside the first unit end at tick 0.
    if (time.Ticks() < unit.Ticks())
        return engine::DateTime(0, time.Kind());
    // Going back one unit and then rounding up gives the boundary before the time: by minute,
    // 10:05:30 goes to 10:04:30 and up to 10:05:00, while 10:05:00 itself gives 10:04:00.
    return RoundUp(time - unit, unit);
}

void IntervalUtility::Cache(const engine::DateTime& time, const std::string& key)
{
    clock->intervalCache[key] = time.Ticks();
}

std::int64_t IntervalUtility::CacheValueRaw(const std::string& key)
{
    // The lookup inserts a missing key, so HasKey is true for it afterwards even though nothing
    // was cached.
    return clock->intervalCache[key];
}

engine::DateTime IntervalUtility::CacheValue(const std::string& key)
{
    return engine::DateTime(CacheValueRaw(key));
}

bool IntervalUtility::HasKey(const std::string& key)
{
    return clock->intervalCache.contains(key);
}

std::map<std::string, std::int64_t>& IntervalUtility::IntervalCache()
{
    return clock->intervalCache;
}

bool IntervalUtility::Matches(IntervalEventSettings a, IntervalEventSettings b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) > 0;
}

void IntervalEvent::Init()
{
    lastEventTime = IntervalUtility::CacheValue(key);
}

void IntervalEvent::OnEnable()
{
    TimeManager::OnUpdate().Add(this, &IntervalEvent::CheckInterval);
}

void IntervalEvent::OnDisable()
{
    TimeManager::OnUpdate().Remove(this, &IntervalEvent::CheckInterval);
}

void IntervalEvent::CheckInterval(const engine::DateTime& current)
{
    // For a key never remembered, Init leaves the last time at tick 0, so the next check fires at
    // once for any ordinary interval.
    if (IntervalUtility::IntervalValue(current - lastEventTime, intervalType) < intervalValue)
        return;
    onInterval.Invoke();
    // Without this flag the last time stays put, so once the interval has passed the event is
    // raised at every tick until UpdateLastEventTime is called from elsewhere.
    if (IntervalUtility::Matches(settings, IntervalEventSettings::UpdatePerInterval))
        UpdateLastEventTime();
}

void IntervalEvent::UpdateLastEventTime()
{
    lastEventTime = TimeManager::Time().SpecifyKind(engine::DateTimeKind::Unspecified);
    // This component keeps the exact time; one that starts later with the same key gets the
    // earlier, rounded time, so its first interval ends up to one roundTo unit sooner.
    IntervalUtility::Cache(IntervalUtility::RoundedDateTime(lastEventTime, roundTo), key);
}

TimeManager* TimeManager::Instance()
{
    return clock->instance.Get();
}

engine::DateTime TimeManager::Time()
{
    return clock->time;
}

std::string TimeManager::TimeDisplay()
{
    return clock->time.ToString();
}

void TimeManager::SyncTime(const engine::DateTime& time)
{
    clock->time = time;
}

engine::Event<const engine::DateTime&>& TimeManager::OnUpdate()
{
    return clock->onUpdate.Event();
}

void TimeManager::Awake()
{
    if (clock->instance && clock->instance.Get() != this) {
        spdlog::error("{} already exists. Removing latest instance.", "TimeManager");
        Node().Destroy();
        return;
    }
    clock->instance = this;
}

void TimeManager::OnDestroy()
{
    if (clock->instance.Get() == this)
        clock->instance = nullptr;
}

void TimeManager::EnableTimer()
{
    // A second routine would advance the shared clock as well, making it run at double speed.
    if (timeTask.Running()) {
        spdlog::error("Attempted to run a running TimeManager.");
        return;
    }
    timeTask = StartRoutine(Tick());
}

void TimeManager::DisableTimer()
{
    if (!timeTask.Running()) {
        spdlog::error("Attempted to disable idle TimeManager.");
        return;
    }
    timeTask.Stop();
}

engine::Routine TimeManager::Tick()
{
    while (true) {
        OnUpdate().Raise(clock->time);
        co_await engine::RealSeconds{1};
        // The time is read again after the wait, so a SyncTime made meanwhile is built on and not
        // overwritten: synced to 12:00:00, the next tick gives 12:00:01.
        clock->time = clock->time.AddSeconds(1);
    }
}

} // namespace HalvernCore::TimeManagement
