#pragma once

#include "engine/scene/statics.h"

#include <functional>
#include <string>
#include <vector>

/// The backend requests that the owned containers make. The backend client layer installs them
/// when it starts; until then a request is logged and not sent, and its answer never comes.
struct InventoryCloud {
    using Done = std::function<void()>;

    /// Grants one item per entry (a master id may repeat); the answer is not awaited.
    std::function<void(const std::vector<std::string>& itemIds)> AddItems;
    /// Consumes `quantity` uses of an item instance; `done` runs when the backend agreed.
    std::function<void(const std::string& itemInstanceId, int quantity, Done done)> RemoveItem;
    /// Moves a virtual currency by master id; `done` runs when the backend agreed.
    std::function<void(const std::string& masterID, int amount, Done done)> AddCurrency;
    std::function<void(const std::string& masterID, int amount, Done done)> RemoveCurrency;

    static engine::Static<InventoryCloud> instance;

    static void SendAddItems(const std::vector<std::string>& itemIds);
    static void SendRemoveItem(const std::string& itemInstanceId, int quantity, Done done);
    static void SendAddCurrency(const std::string& masterID, int amount, Done done);
    static void SendRemoveCurrency(const std::string& masterID, int amount, Done done);
};
