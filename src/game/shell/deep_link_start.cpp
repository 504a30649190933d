/*
 * Opens the deep-link session and logs the outcome of each callback. Start registers the callback,
 * which passes the link's texts to OnLink; OnLink reports an error first and otherwise logs the
 * link only if HasControlParameters accepts its properties.
 */
#include "game/shell/deep_link_start.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace {

/// Control parameters are the "controlParams" members of the link properties.
bool HasControlParameters(const std::string& linkPropertiesJson)
{
    // With an error code, malformed JSON yields false instead of an exception. An empty
    // "controlParams" object also counts as none.
    std::error_code failure;
    auto properties = boost::json::parse(linkPropertiesJson, failure);
    const auto* object = !failure ? properties.if_object() : nullptr;
    const auto* control = object ? object->if_contains("controlParams") : nullptr;
    return control && control->is_object() && !control->get_object().empty();
}

} // namespace

void CorvaneInitialization::Start()
{
    spdlog::info("deep-link initialisation starts");
    // Done before the service lookup, so the node outlives scene loads even in a world without the
    // service.
    engine::World::Current().DontDestroyOnLoad(Node());
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    if (!services) {
        spdlog::warn("no deep-link service in this world");
        return;
    }
    services->DeepLinks().StartSession(this, [](const engine::device::DeepLink& link) {
        OnLink(link.contentJson, link.linkPropertiesJson, link.error);
    });
}

void CorvaneInitialization::OnLink(const std::string& contentJson, const std::string& linkPropertiesJson,
                                   const std::string& error)
{
    spdlog::info("deep-link session callback called");
    if (!error.empty()) {
        spdlog::error("deep link: {}", error);
        return;
    }
    if (HasControlParameters(linkPropertiesJson))
        spdlog::info("deep link {} {}", contentJson, linkPropertiesJson);
}
