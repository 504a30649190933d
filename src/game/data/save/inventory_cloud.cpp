/*
 * Forwards each inventory request to the handler installed on the shared instance, or logs a
 * warning when that handler is empty. Handlers are tested one by one, so some requests can work
 * while others are only logged.
 */
#include "game/data/save/inventory_cloud.h"

#include <spdlog/spdlog.h>

engine::Static<InventoryCloud> InventoryCloud::instance;

namespace {

void NotConnected(std::string_view request)
{
    spdlog::warn("[InventoryCloud] no backend connected; {} not sent", request);
}

} // namespace

void InventoryCloud::SendAddItems(const std::vector<std::string>& itemIds)
{
    if (instance->AddItems)
        instance->AddItems(itemIds);
    else
        NotConnected("AddItem");
}

void InventoryCloud::SendRemoveItem(const std::string& itemInstanceId, int quantity, Done done)
{
    // Without a handler `done` is dropped unrun, so a caller must not count on it for work that
    // has to happen. With one, the callback is moved on and belongs to the handler.
    if (instance->RemoveItem)
        instance->RemoveItem(itemInstanceId, quantity, std::move(done));
    else
        NotConnected("RemoveItem");
}

void InventoryCloud::SendAddCurrency(const std::string& masterID, int amount, Done done)
{
    if (instance->AddCurrency)
        instance->AddCurrency(masterID, amount, std::move(done));
    else
        NotConnected("AddCurrency");
}

void InventoryCloud::SendRemoveCurrency(const std::string& masterID, int amount, Done done)
{
    if (instance->RemoveCurrency)
        instance->RemoveCurrency(masterID, amount, std::move(done));
    else
        NotConnected("RemoveCurrency");
}
