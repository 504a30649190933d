#include "game/backend/server_time_utility.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"

#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<ServerTimeUtility>> instance;

} // namespace

ServerTimeUtility& ServerTimeUtility::Instance()
{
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

engine::DateTime ServerTimeUtility::_currentServerTime() const
{
    return _lastFetchedServerTime.AddSeconds(_realTimeSinceStartup_FromLastServerTime);
}
