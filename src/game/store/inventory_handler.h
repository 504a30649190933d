#pragma once

#include "engine/events/multicast.h"
#include "game/core/utilities/singleton.h"
#include "protocol/calls/inventory.h"

#include <optional>
#include <vector>

/// The older inventory gateway: fetches the player's backend inventory and announces every refresh, with the
/// answer or, logged out or after an error, with none. The item list keeps the last successful fetch.
class InventoryHandler : public HalvernCore::Utilities::Singleton::Singleton<InventoryHandler> {
public:
    using InventoryResult = tavorin::protocol::calls::GetInventoryResult;
    using ItemInstances = std::vector<tavorin::protocol::calls::ItemInstance>;

    /// Raised after every fetch: the answer, or none.
    static engine::Event<const InventoryResult*>& OnInventoryRefreshed();

    std::optional<ItemInstances> inventoryItems;

    void GetInventory();
    const std::optional<ItemInstances>& GetItemsList() const { return inventoryItems; }

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    static void Announce(const InventoryResult* answer);
};
