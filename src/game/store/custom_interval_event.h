#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "game/backend/time_manager.h"
#include "game/core/events/serializable_event.h"

#include <optional>
#include <string>

namespace HalvernCore::TimeManagement {

/// Ticks the energy's next recharge time against the game clock: publishes the time left every second and runs
/// `onInterval` once per passed recharge time. On pause and again on resume it brings the clock and the balances
/// back to the server's, since the clock stands still while the application sleeps; so does a jump of the device's
/// own clock between two ticks (it slept without a pause, or its time was changed).
class CustomIntervalEvent : public engine::Component {
public:
    VexaEvents::SerializableEvent<> onInterval;
    /// Scene data; this component does not read it.
    IntervalType intervalType = IntervalType::Second;

    /// Announces a new next recharge time.
    static engine::Event<const engine::DateTime&>& OnSetNextEvent();
    /// The time left, every tick.
    static engine::Event<engine::TimeSpan>& OnUpdateCountdown();

    /// One tick of the game clock.
    void CheckInterval(const engine::DateTime& current);
    /// The same time announced again lets `onInterval` fire once more.
    void SetNextTimeEvent(const engine::DateTime& next);
    /// Publishes the time since the last resume and fires when it is positive; wired by scenes, if at all.
    void CheckOnFocusInterval(const engine::DateTime& current);

    const engine::DateTime& NextEventTime() const { return nextEventTime; }
    void SetNextEventTime(const engine::DateTime& value) { nextEventTime = value; }
    std::string nextEventTimeDisplay() const { return nextEventTime.ToString(); }
    const engine::DateTime& LastOnFocus() const { return lastOnFocus; }

    /// The steps of a pause, also run on resume: server time into the clock, then fresh balances when stale.
    void Resynchronise();
    /// One tick's look at the device's clock: a jump of more than `clockJump` since the last tick resynchronises.
    void WatchDeviceClock(const engine::DateTime& current);

    /// Two ticks lie a second apart; a device clock that moved further than this has jumped.
    static constexpr double clockJump = 30;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnServerTime(const engine::DateTime& time);

    engine::DateTime nextEventTime;
    bool isCalled = false;
    engine::DateTime lastOnFocus;
    std::optional<engine::DateTime> lastDeviceTick;
};

} // namespace HalvernCore::TimeManagement
