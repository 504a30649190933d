#pragma once

#include "protocol/functions/backend.h"
#include "service/api/context.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

namespace tavorin::service {

/// Moves currency and items for one player inside the call's transaction. Balances never go below 0 or above
/// 2^31 - 1; recharging currencies are brought up to date before every read or change.
class Ledger {
public:
    explicit Ledger(Context& context) : context(context), playerId(context.playerId) {}
    /// Works on another player's balances and items inside the same transaction (a lender's reward).
    Ledger(Context& context, std::string playerId) : context(context), playerId(std::move(playerId)) {}

    /// The balance after recharge; unknown codes refuse the call.
    std::int64_t Balance(const std::string& code);
    /// Adds `amount` (may be negative); refuses with InsufficientFunds or on overflow. Returns the new balance.
    std::int64_t Change(const std::string& code, std::int64_t amount);
    /// The recharge record {"RechargeMax", "RechargeTime", "SecondsToRecharge"} of a recharging currency.
    boost::json::object RechargeRecord(const std::string& code);
    /// Cap of a recharging currency at the player's level.
    std::int64_t RechargeMax(const Currency& currency);

    /// Grants `count` of a catalog item: stackable items add uses to one instance, others get new instances.
    /// Returns the instance as the inventory lists it, with "UsesIncrementedBy" set to what this grant added.
    protocol::functions::ItemInstance Grant(const std::string& itemId, std::int64_t count,
                                            const boost::json::object& customData);
    /// The same as the instance's JSON.
    boost::json::object GrantItem(const std::string& itemId, std::int64_t count, const boost::json::object& customData);
    /// Opens one unit of an owned container: takes the unit, grants its items and currencies, and answers as the
    /// unlock call does ({"UnlockedItemInstanceId", "GrantedItems", "VirtualCurrency"}).
    boost::json::object OpenContainer(const storage::ItemRow& box, const CatalogItem& item);
    /// An owned item row as the inventory lists it.
    protocol::functions::ItemInstance Instance(const storage::ItemRow& row) const;
    /// The same as the instance's JSON.
    boost::json::object Describe(const storage::ItemRow& row) const;

private:
    const Currency& Find(const std::string& code);
    /// The balance after its recharge since it was last stored, written back; created at 0 when missing.
    storage::Balance Settle(const Currency& currency);

    Context& context;
    std::string playerId;
};

/// A random instance id of 16 hex digits.
std::string NewId();
/// A uniform draw in [0, bound).
std::uint32_t Draw(std::uint32_t bound);
/// The same with the call's dice, when the service has its own.
std::uint32_t Draw(const Context& context, std::uint32_t bound);

} // namespace tavorin::service
