#include "engine/device/reachability.h"

#include <spdlog/spdlog.h>

namespace engine::device {

void Reachability::SetOnline(bool value)
{
    if (value == online)
        return;
    online = value;
    spdlog::info("network {}", online ? "online" : "offline");
    answers.Post(nullptr, [this, value] { changed.Raise(value); });
}

void Reachability::Check(const Trackable* owner, std::function<void(bool)> onResult)
{
    // The answer reflects the network when the check ends, as a real request would.
    answers.Post(owner, [this, onResult = std::move(onResult)] { onResult(online); });
}

} // namespace engine::device
