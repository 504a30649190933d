#include "game/backend/server_time_follower.h"

#include "engine/time/device_clock.h"
#include "game/backend/server_time_utility.h"

namespace {

/// How far the device's clock may run ahead of the frames before the server's time is asked again.
constexpr double clockSlackSeconds = 10;

} // namespace

void ServerTimeFollower::Restart()
{
    deviceTimeAsked = engine::DeviceClock::UtcNow();
    frameSecondsSinceAsked = 0;
}

bool ServerTimeFollower::Step(double frameSeconds)
{
    frameSecondsSinceAsked += frameSeconds;
    const double deviceSeconds = (engine::DeviceClock::UtcNow() - deviceTimeAsked).TotalSeconds();
    if (deviceSeconds - frameSecondsSinceAsked <= clockSlackSeconds)
        return false;
    const bool asked = ServerTimeUtility::FetchedServerTime().has_value();
    if (asked)
        ServerTimeUtility::Instance().Try_UpdateServerTime();
    Restart();
    return asked;
}
