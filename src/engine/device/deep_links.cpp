#include "engine/device/deep_links.h"

#include <spdlog/spdlog.h>

namespace engine::device {

void DeepLinks::StartSession(const Trackable* owner, std::function<void(const DeepLink&)> onLink)
{
    spdlog::info("deep-link session starts");
    answers.Post(owner, [link = std::exchange(launch, {}), onLink = std::move(onLink)] { onLink(link); });
}

} // namespace engine::device
