#pragma once

#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

/// An item instance as the inventory lists it ({"ItemId", "ItemInstanceId", "ItemClass", "CustomData", ...}). Its
/// members depend on the item and on what produced it (uses, expiry, bundle parent), and the server functions
/// answer the same objects, so it travels as an object.
using ItemInstance = boost::json::object;
/// A catalog entry as the content's catalog holds it.
using CatalogEntry = boost::json::object;

struct GetCatalogArguments {
    std::optional<std::string> CatalogVersion;
};
BOOST_DESCRIBE_STRUCT(GetCatalogArguments, (), (CatalogVersion))

struct GetCatalogResult {
    std::vector<CatalogEntry> Catalog;
};
BOOST_DESCRIBE_STRUCT(GetCatalogResult, (), (Catalog))

struct GetCatalog : Call<GetCatalogArguments, GetCatalogResult> {
    static constexpr std::string_view name = "GetCatalog";
};

/// Where a recharging currency stands: its cap at the player's level and when the next unit comes.
struct VirtualCurrencyRechargeTime {
    std::int64_t RechargeMax = 0;
    std::string RechargeTime;
    std::int64_t SecondsToRecharge = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualCurrencyRechargeTime, (), (RechargeMax, RechargeTime, SecondsToRecharge))

struct GetInventoryResult {
    std::vector<ItemInstance> Inventory;
    /// Balances by currency code, in the content's order.
    OrderedMap<std::int64_t> VirtualCurrency;
    /// Only the recharging currencies.
    OrderedMap<VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes;
};
BOOST_DESCRIBE_STRUCT(GetInventoryResult, (), (Inventory, VirtualCurrency, VirtualCurrencyRechargeTimes))

struct GetInventory : Call<Nothing, GetInventoryResult> {
    static constexpr std::string_view name = "GetInventory";
};

struct VirtualCurrencyArguments {
    /// The two-letter currency code.
    std::string VirtualCurrency;
    /// From 1 to 2^31 - 1.
    std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualCurrencyArguments, (), (VirtualCurrency, Amount))

struct VirtualCurrencyResult {
    std::string PlayerId;
    std::string VirtualCurrency;
    std::int64_t BalanceChange = 0;
    std::int64_t Balance = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualCurrencyResult, (), (PlayerId, VirtualCurrency, BalanceChange, Balance))

struct AddVirtualCurrency : Call<VirtualCurrencyArguments, VirtualCurrencyResult> {
    static constexpr std::string_view name = "AddVirtualCurrency";
};

/// Refused with InsufficientFunds rather than going below 0.
struct SubtractVirtualCurrency : Call<VirtualCurrencyArguments, VirtualCurrencyResult> {
    static constexpr std::string_view name = "SubtractVirtualCurrency";
};

struct ConsumeItemArguments {
    std::string ItemInstanceId;
    std::int64_t ConsumeCount = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeItemArguments, (), (ItemInstanceId, ConsumeCount))

struct ConsumeItemResult {
    std::string ItemInstanceId;
    std::int64_t RemainingUses = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeItemResult, (), (ItemInstanceId, RemainingUses))

/// Uses up an owned item; an item without uses is removed.
struct ConsumeItem : Call<ConsumeItemArguments, ConsumeItemResult> {
    static constexpr std::string_view name = "ConsumeItem";
};

struct UnlockContainerArguments {
    std::string ContainerItemInstanceId;
};
BOOST_DESCRIBE_STRUCT(UnlockContainerArguments, (), (ContainerItemInstanceId))

struct UnlockContainerItemArguments {
    /// The container's catalog id; one owned unit of it is opened.
    std::string ContainerItemId;
};
BOOST_DESCRIBE_STRUCT(UnlockContainerItemArguments, (), (ContainerItemId))

struct UnlockContainerResult {
    std::string UnlockedItemInstanceId;
    std::vector<ItemInstance> GrantedItems;
    OrderedMap<std::int64_t> VirtualCurrency;
};
BOOST_DESCRIBE_STRUCT(UnlockContainerResult, (), (UnlockedItemInstanceId, GrantedItems, VirtualCurrency))

struct UnlockContainer : Call<UnlockContainerArguments, UnlockContainerResult> {
    static constexpr std::string_view name = "UnlockContainer";
};

struct UnlockContainerItem : Call<UnlockContainerItemArguments, UnlockContainerResult> {
    static constexpr std::string_view name = "UnlockContainerItem";
};

} // namespace tavorin::protocol::calls
