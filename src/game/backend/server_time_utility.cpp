/*
 * Holds the server's clock between fetches by adding frame time to the last answer. A request
 * begun by Try_UpdateServerTime ends in OnGetServerTime, which stores the answer and zeroes the
 * elapsed count; Update grows that count, and a reading is the stored time plus the count. The
 * single instance sits in a static reference that Awake fills and OnDestroy clears.
 * PlayfabTimeSync shares none of this state: it sends its own request and passes the parsed time
 * to its event.
 */
#include "game/backend/server_time_utility.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/network_utility.h"
#include "game/backend/network_utility.h"
#include "protocol/calls/events.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<ServerTimeUtility>> instance;

} // namespace

ServerTimeUtility& ServerTimeUtility::Instance()
{
    // The return below dereferences the reference, so Awake must have filled it by the time Add
    // returns.
    if (!*instance) {
        auto& world = engine::World::Current();
        auto& node = world.CreateNode("ServerTimeUtility");
        world.DontDestroyOnLoad(node);
        node.Add<ServerTimeUtility>();
    }
    return *instance->Get();
}

void ServerTimeUtility::Awake()
{
    if (*instance && instance->Get() != this) {
        Node().Destroy();
        return;
    }
    *instance = engine::Ref<ServerTimeUtility>(this);
}

void ServerTimeUtility::OnDestroy()
{
    // A duplicate that Awake destroys comes through here too; the comparison keeps it from
    // clearing the reference to the surviving instance.
    if (instance->Get() == this)
        *instance = nullptr;
}

void ServerTimeUtility::Update()
{
    _realTimeSinceStartup_FromLastServerTime += engine::Time().DeltaTime();
}

void ServerTimeUtility::Try_UpdateServerTime()
{
    // The answer may come after this object is gone; the instance that then exists takes it.
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime(
        [](const engine::DateTime& time) { ServerTimeUtility::Instance().OnGetServerTime(time); });
    spdlog::info("[Try_UpdateServerTime] ");
}

void ServerTimeUtility::OnGetServerTime(const engine::DateTime& serverTime)
{
    spdlog::info("[OnGetServerTime] {}", serverTime.ToString());
    _didFetchServerTime = true;
    _lastFetchedServerTime = serverTime;
    // The count restarts with each new base, or seconds already contained in the answer would be
    // added again: a base of 12:00:00 and 5 seconds of frames reads 12:00:05.
    _realTimeSinceStartup_FromLastServerTime = 0;
}

engine::DateTime ServerTimeUtility::currentServerTime() const
{
    if (!_didFetchServerTime) {
        spdlog::error("[Server Time Was Never properly Initialized] [Returning Local Time]");
        return engine::DeviceClock::Now();
    }
    return _currentServerTime();
}

std::optional<engine::DateTime> ServerTimeUtility::FetchedServerTime()
{
    const ServerTimeUtility* live = instance->Get();
    if (live == nullptr || !live->_didFetchServerTime)
        return std::nullopt;
    return live->_currentServerTime();
}

engine::DateTime ServerTimeUtility::_currentServerTime() const
{
    return _lastFetchedServerTime.AddSeconds(_realTimeSinceStartup_FromLastServerTime);
}

void PlayfabTimeSync::SyncServerTime()
{
    // The request goes out even when the check finds no network: its own failure is what gets logged.
    HalvernCore::Utilities::NetworkUtility::VerifyNetwork();
    const engine::Ref<PlayfabTimeSync> self(this);
    backend::Call<tavorin::protocol::calls::GetServerTime>(
        {},
        [self](const tavorin::protocol::calls::GetServerTimeResult& result) {
            // The component may be destroyed while the request is under way, so the reference is
            // resolved again when the answer arrives.
            auto* live = self.Get();
            if (live == nullptr)
                return;
            auto time = engine::DateTime::TryParse(result.Time);
            if (!time) {
                spdlog::error("the server time cannot be read");
                return;
            }
            live->onSync.Invoke(*time);
        },
        [self](const backend::BackendError& error) {
            if (self.Get() != nullptr)
                spdlog::error("{}", error.message);
        });
}
