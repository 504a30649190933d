#include "game/backend/backend_system.h"

#include "game/backend/backend_client.h"

namespace backend {

BackendSystem::BackendSystem(std::shared_ptr<tavorin::protocol::Transport> transport)
{
    BackendClient::SetTransport(std::move(transport));
}

void BackendSystem::BeginFrame()
{
    BackendClient::Deliver();
}

} // namespace backend
