/*
 * Hands the transport to the backend client before installing the cloud hooks, then runs arrived
 * answers at each BeginFrame.
 */
#include "game/backend/backend_system.h"

#include "game/backend/backend_client.h"
#include "game/backend/cloud_hooks.h"

namespace backend {

BackendSystem::BackendSystem(std::shared_ptr<tavorin::protocol::Transport> transport)
{
    BackendClient::SetTransport(std::move(transport));
    InstallCloudHooks();
}

void BackendSystem::BeginFrame()
{
    BackendClient::Deliver();
}

} // namespace backend
