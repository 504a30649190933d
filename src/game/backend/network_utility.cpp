/*
 * Provides the shared default events for errors and results, each with a preset handler that logs,
 * and tells whether the device has a network. VerifyNetwork turns a missing network into the error
 * event of NetworkMethods.
 */
#include "game/backend/network_utility.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "game/backend/network_methods.h"
#include "game/backend/preset_event.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::Utilities {

namespace {

// Also logs the errors that HVErrorAction forwards here.
void LogReport(const tavorin::protocol::Error& error)
{
    spdlog::error("Backend error {} {}: {}", error.code, error.name, error.message);
}

void LogResult(const std::string& request, const std::string& result)
{
    spdlog::info("{}: successful response of type: {}.", request, result);
}

engine::Static<backend::PresetEvent<LogReport, const tavorin::protocol::Error&>> defaultError;
engine::Static<backend::PresetEvent<LogResult, const std::string&, const std::string&>> defaultResult;

} // namespace

engine::Event<const tavorin::protocol::Error&>& NetworkUtility::DefaultError()
{
    return defaultError->Event();
}

engine::Event<const std::string&, const std::string&>& NetworkUtility::DefaultResult()
{
    return defaultResult->Event();
}

// Without a world or its device services the answer is true, so the lack of a sensor is not
// reported as a lost connection. The world must be known to exist before Current is used.
bool NetworkUtility::IsNetworkReachable()
{
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return true;
    return engine::device::DeviceServices::Current().Reachability().Status() !=
           engine::device::NetworkReachability::NotReachable;
}

void NetworkUtility::VerifyNetwork()
{
    if (!IsNetworkReachable())
        Brelvik::Social::NetworkMethods::NotifyNetworkError();
}

} // namespace HalvernCore::Utilities
