/*
 * Turns the ticks of the game clock into a countdown and a single run of onInterval once
 * nextEventTime has passed. Listening starts in OnEnable and ends in OnDisable, and other code
 * moves the target through the static OnSetNextEvent. Server time enters through OnServerTime,
 * which sets the clock, checks the interval at once and may fetch the inventory, whose recharge
 * time becomes the new target. The callbacks hold a Ref and test it, because the component may be
 * gone when an answer arrives.
 */
#include "game/store/custom_interval_event.h"

#include "engine/scene/statics.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/preset_event.h"
#include "game/store/energy_controller.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace HalvernCore::TimeManagement {

namespace {

struct IntervalEvents {
    backend::PresetEvent<backend::Ignore<const engine::DateTime&>, const engine::DateTime&> onSetNextEvent;
    backend::PresetEvent<backend::Ignore<engine::TimeSpan>, engine::TimeSpan> onUpdateCountdown;
};

// Shared by all instances: a time announced here reaches each enabled component.
engine::Static<IntervalEvents> events;

} // namespace

engine::Event<const engine::DateTime&>& CustomIntervalEvent::OnSetNextEvent()
{
    return events->onSetNextEvent.Event();
}

engine::Event<engine::TimeSpan>& CustomIntervalEvent::OnUpdateCountdown()
{
    return events->onUpdateCountdown.Event();
}

void CustomIntervalEvent::OnEnable()
{
    // Time spent disabled would look like a jump, so the first tick after enabling only records
    // the device time.
    lastDeviceTick.reset();
    TimeManager::OnUpdate().Add(this, &CustomIntervalEvent::WatchDeviceClock);
    TimeManager::OnUpdate().Add(this, &CustomIntervalEvent::CheckInterval);
    OnSetNextEvent().Add(this, &CustomIntervalEvent::SetNextTimeEvent);
}

void CustomIntervalEvent::OnDisable()
{
    TimeManager::OnUpdate().Remove(this, &CustomIntervalEvent::WatchDeviceClock);
    TimeManager::OnUpdate().Remove(this, &CustomIntervalEvent::CheckInterval);
    OnSetNextEvent().Remove(this, &CustomIntervalEvent::SetNextTimeEvent);
}

void CustomIntervalEvent::CheckInterval(const engine::DateTime& current)
{
    auto span = nextEventTime - current;
    OnUpdateCountdown().Raise(span);
    // At exactly zero the time has not passed: with a target of 12:00:00 the tick at 12:00:00
    // re-arms and the one at 12:00:01 fires. After that isCalled blocks the following ticks.
    if (span.Ticks() >= 0) {
        isCalled = false;
        return;
    }
    if (!isCalled) {
        isCalled = true;
        onInterval.Invoke();
    }
}

void CustomIntervalEvent::SetNextTimeEvent(const engine::DateTime& next)
{
    // A different time needs no reset here, as CheckInterval clears isCalled on the first tick
    // that finds the target still ahead.
    if (next == nextEventTime)
        isCalled = false;
    else
        nextEventTime = next;
}

void CustomIntervalEvent::CheckOnFocusInterval(const engine::DateTime& current)
{
    auto span = current - lastOnFocus;
    OnUpdateCountdown().Raise(span);
    if (span.Ticks() > 0)
        onInterval.Invoke();
}

void CustomIntervalEvent::WatchDeviceClock(const engine::DateTime&)
{
    auto device = engine::DeviceClock::UtcNow();
    // The absolute value catches a clock set back as well as one that ran ahead: 31 seconds either
    // way is a jump, exactly 30 is not.
    bool jumped = lastDeviceTick && std::abs((device - *lastDeviceTick).TotalSeconds()) > clockJump;
    lastDeviceTick = device;
    if (jumped)
        Resynchronise();
}

void CustomIntervalEvent::OnApplicationPause(bool paused)
{
    // The pause and the resume resynchronise themselves; the sleep between them is no jump.
    lastDeviceTick.reset();
    Resynchronise();
    if (!paused)
        HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime(
            [self = engine::Ref<CustomIntervalEvent>(this)](const engine::DateTime& time) {
                if (auto* live = self.Get())
                    live->lastOnFocus = time;
            });
}

void CustomIntervalEvent::Resynchronise()
{
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime(
        [self = engine::Ref<CustomIntervalEvent>(this)](const engine::DateTime& time) {
            if (auto* live = self.Get())
                live->OnServerTime(time);
        });
}

void CustomIntervalEvent::OnServerTime(const engine::DateTime& time)
{
    TimeManager::SyncTime(time);
    CheckInterval(time);
    spdlog::info("OnUpdate {}", time.ToString());
    using Brelvik::Social::InventoryAPI;
    auto sinceUpdate = engine::DeviceClock::UtcNow() - InventoryAPI::LastUpdateTime();
    // Recently updated balances are kept unless a refresh is due, which spares a second fetch when
    // a resume closely follows a pause.
    if (sinceUpdate.TotalMinutes() <= 1 && !InventoryAPI::ShouldRefresh())
        return;
    InventoryAPI::FetchInventory([self = engine::Ref<CustomIntervalEvent>(this)] {
        // The balances are stored even if the component has gone; only the new target needs it
        // alive.
        EnergyController::StoreCachedBalances();
        auto recharge = InventoryAPI::GetVirtualCurrencyRechargeTime("EN");
        if (auto* live = self.Get(); live && recharge)
            live->SetNextTimeEvent(recharge->RechargeTime);
    });
}

} // namespace HalvernCore::TimeManagement
