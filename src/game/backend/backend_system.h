#pragma once

#include "engine/scene/world.h"

#include <memory>

namespace tavorin::protocol {
class Transport;
}

namespace backend {

/// Hands the start-up transport to the backend client, connects the account records to the gateways, and runs the
/// answers that have come in at the start of every frame, before any component's update.
class BackendSystem final : public engine::System {
public:
    explicit BackendSystem(std::shared_ptr<tavorin::protocol::Transport> transport);

    void BeginFrame() override;
};

} // namespace backend
