/*
 * Asks the server whether the game is open or this version is accepted, and turns an answer or a
 * failure into at most one callback. A result goes to OnSuccess with its flag, even when the flag
 * is false; OnUnanswered is for when no verdict came and the error router put nothing on screen.
 */
#include "game/shell/version_validator.h"

#include "engine/device/device_services.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "protocol/functions/shell.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

std::string VersionValidator::ApplicationVersion()
{
    // Gives empty text when the world has no device services.
    if (auto* device = engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return device->Application().Version();
    return {};
}

void VersionValidator::ValidateCurrentVersion(const std::string& CurrentVersion, VersionValidatorType Type,
                                              std::function<void(bool)> OnSuccess, std::function<void()> OnUnanswered)
{
    using tavorin::protocol::functions::CheckApplicationVersion;
    // Both handlers need OnUnanswered, so each keeps its own copy and only OnSuccess is moved.
    backend::Execute<CheckApplicationVersion>(
        {Type == VersionValidatorType::Maintenance ? "Maintenance" : "CMD", CurrentVersion}, true,
        [OnSuccess = std::move(OnSuccess),
         OnUnanswered](const backend::FunctionAnswer<CheckApplicationVersion>& result) {
            if (!result.Result) {
                spdlog::warn("CheckApplicationVersion answered without a result");
                if (OnUnanswered)
                    OnUnanswered();
                return;
            }
            spdlog::info("==========Test{}", result.Result->Flag ? "True" : "False");
            if (OnSuccess)
                OnSuccess(result.Result->Flag);
        },
        [OnUnanswered](const backend::BackendError& error) {
            Social::NetworkMethods::CheckNetworkError(error);
            // For these codes the router's own message is the player's way on; calling
            // OnUnanswered too would answer one failure twice.
            bool shown = error.Is(tavorin::protocol::ErrorCode::ConnectionError) ||
                         error.Is(tavorin::protocol::ErrorCode::Maintenance) ||
                         error.Is(tavorin::protocol::ErrorCode::ServiceUnavailable);
            if (!shown && OnUnanswered)
                OnUnanswered();
        });
}

} // namespace Brelvik::Tavorin
