#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

struct ConsumeEnergyArguments {
    /// The level's id in decimal.
    std::string LevelKey;
};
BOOST_DESCRIBE_STRUCT(ConsumeEnergyArguments, (), (LevelKey))

struct ConsumeEnergyResult {
    /// False when the player had too little energy; nothing was spent then.
    bool Success = false;
};
BOOST_DESCRIBE_STRUCT(ConsumeEnergyResult, (), (Success))

/// Spends a level's energy cost, from Energy first and PurchasedEnergy for the rest.
struct ConsumeEnergy : Function<ConsumeEnergyArguments, ConsumeEnergyResult> {
    static constexpr std::string_view name = "ConsumeEnergy";
};

/// A limited item's tally in its current period.
struct PurchaseLimit {
    std::string ItemId;
    /// The limit's period.
    std::string Type;
    std::int64_t CurrentTally = 0;
    std::int64_t MaxLimit = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseLimit, (), (ItemId, Type, CurrentTally, MaxLimit))

/// Every limited item with the caller's tally, 0 included.
struct GetPurchaseLimits : Function<Nothing, std::vector<PurchaseLimit>> {
    static constexpr std::string_view name = "GetPurchaseLimits";
};

/// Whether a gem pack's first-purchase bonus was paid.
struct GemBonusState {
    /// The pack's product id.
    std::string id;
    bool value = false;
};
BOOST_DESCRIBE_STRUCT(GemBonusState, (), (id, value))

/// One entry per gem pack with a first-purchase bonus.
struct GetCurrentRewards : Function<Nothing, std::vector<GemBonusState>> {
    static constexpr std::string_view name = "GetCurrentRewards";
};

struct InitializeBonusGemsArguments {
    /// The gem pack's product id.
    std::string itemKey;
};
BOOST_DESCRIBE_STRUCT(InitializeBonusGemsArguments, (), (itemKey))

/// Pays a bought gem pack's bonus once; answers the pack as one granted instance.
struct InitializeBonusGems : Function<InitializeBonusGemsArguments, std::vector<boost::json::object>> {
    static constexpr std::string_view name = "InitializeBonusGems";
};

struct PurchaseGachaArguments {
    /// The recruitment's catalog id, or the ticket's when paid with one.
    std::string ItemId;
    /// "Currency", "Ticket" or "Free".
    std::string Type;
};
BOOST_DESCRIBE_STRUCT(PurchaseGachaArguments, (), (ItemId, Type))

struct PurchaseGachaResult {
    /// The granted instances, pull by pull, as the inventory lists them.
    std::vector<boost::json::object> GachaItems;
    /// Each drawn fragment's id with its amounts pull by pull, [count, ...], the ids in the order first drawn.
    boost::json::object GachaFragments;
};
BOOST_DESCRIBE_STRUCT(PurchaseGachaResult, (), (GachaItems, GachaFragments))

/// One recruitment, paid with its currency price, with a ticket or, once per period, for free.
struct PurchaseGacha : Function<PurchaseGachaArguments, PurchaseGachaResult> {
    static constexpr std::string_view name = "PurchaseGacha";
};

/// The catalog item a purchase names.
struct ItemArguments {
    std::string ItemId;
};
BOOST_DESCRIBE_STRUCT(ItemArguments, (), (ItemId))

/// An energy refill for its gem price. Answers {"Cost": gems spent} followed by each added currency's code
/// with its amount, so the members are not fixed.
struct PurchaseEnergy : Function<ItemArguments, boost::json::object> {
    static constexpr std::string_view name = "PurchaseEnergy";
};

struct BulkPurchaseArguments {
    std::string ItemId;
    /// Units to buy, 1 to 999.
    std::int64_t Qty = 0;
};
BOOST_DESCRIBE_STRUCT(BulkPurchaseArguments, (), (ItemId, Qty))

/// What a counted purchase granted and the item's tally after it.
struct LimitedPurchaseResult {
    std::vector<boost::json::object> ItemInstances;
    /// The item's limit, when it has one.
    std::vector<PurchaseLimit> Data;
};
BOOST_DESCRIBE_STRUCT(LimitedPurchaseResult, (), (ItemInstances, Data))

/// A quantity of one material at its unit price.
struct BulkPurchase : Function<BulkPurchaseArguments, LimitedPurchaseResult> {
    static constexpr std::string_view name = "BulkPurchase";
};

struct PurchaseWithLimitsArguments {
    std::string ItemId;
    /// "VirtualCurrency", "RealWorld" (a validated receipt is counted) or "Free".
    std::string PurchaseLimitType;
};
BOOST_DESCRIBE_STRUCT(PurchaseWithLimitsArguments, (), (ItemId, PurchaseLimitType))

/// A limited item bought, counted or given once per period.
struct PurchaseWithLimits : Function<PurchaseWithLimitsArguments, LimitedPurchaseResult> {
    static constexpr std::string_view name = "PurchaseWithLimits";
};

} // namespace tavorin::protocol::functions
