#include "game/shell/version_validator.h"

#include "engine/device/device_services.h"
#include "engine/scene/world.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

std::string VersionValidator::ApplicationVersion()
{
    if (auto* device = engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return device->Application().Version();
    return {};
}

void VersionValidator::ValidateCurrentVersion(const std::string& CurrentVersion, VersionValidatorType Type,
                                              std::function<void(bool)> OnSuccess, std::function<void()> OnUnanswered)
{
    ValidateCurrentVersionRequest request{Type == VersionValidatorType::Maintenance ? "Maintenance" : "CMD",
                                          CurrentVersion};
    boost::json::object argument{{"Type", request.Type}, {"Version", request.Version}};
    backend::BackendClient::ExecuteFunction(
        "CheckApplicationVersion", boost::json::value(std::move(argument)), true,
        [OnSuccess = std::move(OnSuccess), OnUnanswered](const backend::ExecuteFunctionResult& result) {
            const auto* answer = result.FunctionResult ? result.FunctionResult->if_object() : nullptr;
            if (!answer) {
                spdlog::warn("CheckApplicationVersion answered without a result");
                if (OnUnanswered)
                    OnUnanswered();
                return;
            }
            ValidateCurrentVersionResponse response;
            if (const auto* flag = answer->if_contains("Flag"); flag && flag->is_bool())
                response.Flag = flag->get_bool();
            spdlog::info("==========Test{}", response.Flag ? "True" : "False");
            if (OnSuccess)
                OnSuccess(response.Flag);
        },
        [OnUnanswered](const backend::BackendError& error) {
            Social::NetworkMethods::CheckNetworkError(error);
            bool shown = error.Is(tavorin::protocol::ErrorCode::ConnectionError) ||
                         error.Is(tavorin::protocol::ErrorCode::Maintenance) ||
                         error.Is(tavorin::protocol::ErrorCode::ServiceUnavailable);
            if (!shown && OnUnanswered)
                OnUnanswered();
        });
}

} // namespace Brelvik::Tavorin
