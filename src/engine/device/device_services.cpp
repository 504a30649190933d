#include "engine/device/device_services.h"

#include <stdexcept>

namespace engine::device {

DeviceServices::DeviceServices(KeyValueStore& store, DeviceSettings value, std::filesystem::path identityFolder)
    : settings(std::move(value)), answers(World::Current().Clock()), deviceId(store, std::move(identityFolder)),
      signInSheet(answers, deviceId.Value()),
      gamesService(answers, signInSheet, "player-" + deviceId.Value(), settings.signInKey),
      socialLogin(answers, signInSheet, settings.socialLogin, settings.signInKey), billing(answers, settings, store)
{
    gamesService.Init();
    gamesService.SignInSilently();
}

DeviceServices& DeviceServices::Current()
{
    auto* services = World::Current().GetSystem<DeviceServices>();
    if (!services)
        throw std::logic_error("the world has no device services");
    return *services;
}

} // namespace engine::device
