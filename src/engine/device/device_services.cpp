#include "engine/device/device_services.h"

#include <stdexcept>

namespace engine::device {

DeviceServices::DeviceServices(KeyValueStore& store, DeviceSettings value)
    : settings(std::move(value)), answers(World::Current().Clock()), deviceId(store),
      gamesService(answers, "player-" + deviceId.Value()),
      socialLogin(answers, settings.socialLogin, "user-" + deviceId.Value())
{
    gamesService.Init();
    gamesService.SignIn(nullptr, {});
}

DeviceServices& DeviceServices::Current()
{
    auto* services = World::Current().GetSystem<DeviceServices>();
    if (!services)
        throw std::logic_error("the world has no device services");
    return *services;
}

} // namespace engine::device
