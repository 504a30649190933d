/*
 * Asks BackendClient for the login state on each call and warns when logged out.
 */
#include "game/backend/login_check.h"

#include "game/backend/backend_client.h"

#include <spdlog/spdlog.h>

namespace backend {

bool RequireLogin()
{
    if (BackendClient::IsClientLoggedIn())
        return true;
    spdlog::warn("Client is not logged in to Playfab.");
    return false;
}

} // namespace backend
