#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/inventory_keys.h"

#include <boost/json/object.hpp>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class InventorySaveData;
class CurrencyEffectSaveData;
class BaseBuildingSaveData;

/// Rebuilds the account's heroes, gear, materials, buildings, currency effects and slot limits from the
/// backend catalog and inventory, and grants the starter items to an account that owns nothing. The
/// rebuild of the account runs even when the component is gone by the time the answers come; only its
/// events need it.
class CloudInventoryController : public engine::Component {
public:
    /// Raised when a synchronisation has built the records.
    engine::Event<> OnSyncingFinish;
    /// Raised when the backend inventory holds no item (before any starter grant answers).
    engine::Event<> OnSyncingFailed;
    /// Raised right after OnSyncingFinish.
    engine::Event<> OnInventoryFetched;
    bool grantInitialItemsOnSyncFail = true;

    /// The account's records that a run rebuilds; set when a run starts.
    InventorySaveData* currentInventory = nullptr;
    CurrencyEffectSaveData* currencyEffectSaveData = nullptr;
    BaseBuildingSaveData* buildingData = nullptr;
    /// The last copy RetrieveLocalInventory made.
    std::shared_ptr<InventorySaveData> localInventory;

    /// Raised when a slot limit was set from a limit item.
    static engine::Static<engine::Event<LimitType>> EventLimitsUpdated;
    /// While a controller is enabled, raising this runs its RetrieveCloudInventory.
    static engine::Static<engine::Event<>> OnRetrieveInventory;

    /// One synchronisation. A failed read or grant raises the network-error event (its popup retries)
    /// and no finish event.
    void RetrieveCloudInventory();
    /// Asks for the starter items, builds the records from them and puts the first two heroes in the
    /// selected party, renamed "Default" and padded to five slots; the party is then uploaded.
    void GrantInitialItems();

    /// The currency master name of a code ("Gems" for "GM"); " " for any other text.
    static std::string KeyToVirtualCurrencyChecker(std::string_view code);
    /// The code of a currency master name; " " for any other name.
    static std::string VirtualCurrencyToKeyChecker(std::string_view masterName);
    /// Writes one custom-data entry of a backend item instance.
    static void SaveItemData(const std::string& instanceId, ItemCustomDataKeys key, const std::string& value);
    /// Moves a currency by master name; an amount of 0 or less sends nothing and calls nothing back.
    static void AddCurrency(const std::string& virtualCurrency, int amount,
                            std::function<void(const HalvernCore::Models::Response::Currency&)> OnResult);
    static void RemoveCurrency(const std::string& virtualCurrency, int amount,
                               std::function<void(const HalvernCore::Models::Response::Currency&)> OnResult);
    /// Applies a limit item: its remaining uses become the material, gear or hero limit (tested in that
    /// order on the item id).
    static void AssignLimits(const boost::json::object& item);
    /// A detached copy of the account's inventory (equipment not copied); the controller's currency
    /// effects then point at a new empty record.
    std::shared_ptr<InventorySaveData> RetrieveLocalInventory();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<CurrencyEffectSaveData> detachedEffects;
};
