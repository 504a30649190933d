#pragma once

#include "game/backend/backend_client.h"
#include "protocol/calls/inventory.h"
#include "protocol/functions/backend.h"

#include <boost/json/object.hpp>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace HalvernCore::Models::Response {

/// One item a server function granted or changed.
struct ItemInstanceData {
    bool Result = false;
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    int RemainingUses = 0;
    /// What the call that answered added to the instance's uses (a grant's count).
    int UsesIncrementedBy = 0;
    int UnitPrice = 0;
    std::vector<std::string> BundleContents;
    std::map<std::string, std::string> CustomData;

    static ItemInstanceData FromJson(const boost::json::value& value);
    static ItemInstanceData From(const tavorin::protocol::functions::ItemInstance& instance);
};

/// The answer of "ModifyItem" and of a consume.
struct ModifyItem {
    std::string ItemInstanceId;
    int RemainingUses = 0;
};

/// The answer of a currency move.
struct Currency {
    int BalanceChange = 0;
    int Balance = 0;
    std::string VirtualCurrency;
};

} // namespace HalvernCore::Models::Response

namespace HalvernCore::CloudInventoryUtility {

/// The inventory, currency and catalog gateway. All operations but Sell and MultiSell log "Client is not
/// logged in to Playfab." and do nothing while logged out. Success callbacks run only when the function
/// returned a value; script errors are logged by OnInternalError.
class CloudInventoryUtility {
public:
    using Items = std::vector<Models::Response::ItemInstanceData>;
    using FailCallback = std::function<void(const backend::BackendError&)>;
    using SoldCallback = std::function<void(const std::map<std::string, std::string>&)>;

    static void OnError(const backend::BackendError& error);
    static void OnInternalError(const backend::ExecuteFunctionResult& result);

    static void AddItem(const std::vector<std::string>& itemIds, std::function<void(const Items&)> itemData);
    /// An empty grant is logged and calls nothing back.
    static void AddItem(const std::string& itemId, std::function<void(const Models::Response::ItemInstanceData&)> item);
    /// One instance per entry (catalog item id -> custom data), in the given order.
    static void AddItem(const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& items,
                        std::function<void(const Items&)> itemResult);
    static void AddItem(const std::string& ItemId, const std::map<std::string, std::string>& customData,
                        std::function<void(const Models::Response::ItemInstanceData&)> item);
    static void ModifyItemAmount(const std::string& itemInstanceId, int quantity,
                                 std::function<void(const Models::Response::ModifyItem&)> itemData);
    /// The callback receives " " whatever the function returned.
    static void ModifyItemData(const std::string& itemInstanceId, const std::map<std::string, std::string>& itemData,
                               std::function<void(const std::string&)> callBack);
    static void RemoveItem(const std::string& itemInstanceId, int quantity,
                           std::function<void(const Models::Response::ModifyItem&)> itemData);
    static void Sell(const std::string& itemInstanceId, int qty, SoldCallback OnSuccess, FailCallback OnFail);
    static void MultiSell(const std::vector<std::string>& itemInstanceIds, SoldCallback OnSuccess, FailCallback OnFail);
    static void AddCurrency(const std::string& virtualCurrency, int amount,
                            std::function<void(const Models::Response::Currency&)> currencyData);
    static void RemoveCurrency(const std::string& virtualCurrency, int amount,
                               std::function<void(const Models::Response::Currency&)> currencyData);
    /// `inventoryEmpty` (with 0) when the inventory holds no item, whatever the balances. A failed read
    /// reaches OnError, then `onFail`.
    static void
    RetrieveCloudInventory(std::function<void(const tavorin::protocol::calls::GetInventoryResult&)> cloudInventory,
                           std::function<void(int)> inventoryEmpty, FailCallback onFail = {});
    /// Item id -> catalog item in catalog order; a later item of the same id replaces the earlier.
    static void RetrieveCatalog(std::function<void(const boost::json::object&)> CatalogData, FailCallback onFail = {});
    /// A failed call, or an answer without a result (a refusal), reaches `onFail` after the usual logging.
    static void GrantInitialItems(std::function<void(const std::vector<boost::json::object>&)> itemResult,
                                  FailCallback onFail = {});
};

} // namespace HalvernCore::CloudInventoryUtility
