/*
 * Fetches the player's inventory from the backend and reports the outcome through one shared
 * event, with a null pointer standing for no answer. A successful fetch is stored before the event
 * goes out, so listeners can already read it from the gateway.
 */
#include "game/store/inventory_handler.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"

#include <spdlog/spdlog.h>

namespace {

// Kept outside any instance, so a reply that arrives after the gateway is gone can still be
// announced.
engine::Static<engine::Event<const InventoryHandler::InventoryResult*>> s_refreshed;

} // namespace

engine::Event<const InventoryHandler::InventoryResult*>& InventoryHandler::OnInventoryRefreshed()
{
    return *s_refreshed;
}

void InventoryHandler::Awake()
{
    Initialize();
}

void InventoryHandler::OnApplicationQuit()
{
    Dispose();
}

void InventoryHandler::Announce(const InventoryResult* answer)
{
    if (OnInventoryRefreshed().HasListeners())
        OnInventoryRefreshed().Raise(answer);
}

void InventoryHandler::GetInventory()
{
    // Logged out, listeners hear null before GetInventory returns, so they must be attached before
    // the call.
    if (!backend::BackendClient::IsClientLoggedIn()) {
        Announce(nullptr);
        return;
    }
    backend::Call<tavorin::protocol::calls::GetInventory>(
        {},
        [self = engine::Ref<InventoryHandler>(this)](const InventoryResult& answer) {
            // The list belongs to the gateway, but listeners hear the answer whether it is still there or not.
            if (auto* live = self.Get())
                live->inventoryItems = answer.Inventory;
            // Points at the callback's own parameter: listeners must copy what they want to keep.
            Announce(&answer);
        },
        [](const backend::BackendError& error) {
            spdlog::error("[InventoryHandler] {}", error.message);
            Announce(nullptr);
        });
}
