#pragma once

#include "protocol/function.h"
#include "protocol/functions/backend.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Selling, upgrading and converting heroes and gear.

namespace tavorin::protocol::functions {

/// What a sale paid: currency code to the amount, as decimal text.
using SaleEarnings = std::map<std::string, std::string>;

struct SellArguments {
    std::string ItemInstanceId;
    /// Uses of a counted item to sell; 1 for any other item.
    std::int64_t Qty = 0;
};
BOOST_DESCRIBE_STRUCT(SellArguments, (), (ItemInstanceId, Qty))

struct Sell : Function<SellArguments, SaleEarnings> {
    static constexpr std::string_view name = "Sell";
};

struct MultiSellArguments {
    /// Item instance ids, each sold whole; at most 100, none twice.
    std::vector<std::string> ItemIds;
};
BOOST_DESCRIBE_STRUCT(MultiSellArguments, (), (ItemIds))

/// Sells every listed item, or none.
struct MultiSell : Function<MultiSellArguments, SaleEarnings> {
    static constexpr std::string_view name = "MultiSell";
};

/// The item to upgrade and the material stacks spent on it (stack instance id to count).
struct UpgradeArguments {
    std::string ItemInstanceId;
    /// Left out or null reads as no materials.
    std::optional<std::map<std::string, std::int64_t>> Requirements;
};
BOOST_DESCRIBE_STRUCT(UpgradeArguments, (), (ItemInstanceId, Requirements))

struct PowerupResult {
    /// The boost slot the roulette starts from.
    std::int64_t BoostIndex = 0;
    std::int64_t Cost = 0;
    /// The item's total experience after the power-up.
    std::int64_t Exp = 0;
};
BOOST_DESCRIBE_STRUCT(PowerupResult, (), (BoostIndex, Cost, Exp))

/// Spends chips for experience and leaves a boost to claim.
struct Powerup : Function<UpgradeArguments, PowerupResult> {
    static constexpr std::string_view name = "Powerup";
};

struct RollBoostArguments {
    /// What pays for the roll: "Gems" or "Ads" (the game may also send "Normal", which is refused).
    std::string Type;
};
BOOST_DESCRIBE_STRUCT(RollBoostArguments, (), (Type))

struct RollBoostResult {
    std::int64_t BoostIndex = 0;
    std::int64_t Exp = 0;
};
BOOST_DESCRIBE_STRUCT(RollBoostResult, (), (BoostIndex, Exp))

struct RollBoost : Function<RollBoostArguments, RollBoostResult> {
    static constexpr std::string_view name = "RollBoost";
};

struct ClaimBoostArguments {
    /// When given, a pending boost of another item is refused and kept. The game sends no arguments at all
    /// when it names no item.
    std::optional<std::string> ItemInstanceId;
};
BOOST_DESCRIBE_STRUCT(ClaimBoostArguments, (), (ItemInstanceId))

/// The item's total experience after an upgrade.
struct ExperienceResult {
    std::int64_t Exp = 0;
};
BOOST_DESCRIBE_STRUCT(ExperienceResult, (), (Exp))

struct ClaimBoost : Function<ClaimBoostArguments, ExperienceResult> {
    static constexpr std::string_view name = "ClaimBoost";
};

struct RankUp : Function<UpgradeArguments, ExperienceResult> {
    static constexpr std::string_view name = "RankUp";
};

struct AwakenResult {
    /// The new awaken level as decimal text.
    std::string AwakenKey;
};
BOOST_DESCRIBE_STRUCT(AwakenResult, (), (AwakenKey))

struct Awaken : Function<UpgradeArguments, AwakenResult> {
    static constexpr std::string_view name = "Awaken";
};

struct ConvertArguments {
    /// The hero to break up, or the fragment stack to make a hero of.
    std::string InstanceId;
};
BOOST_DESCRIBE_STRUCT(ConvertArguments, (), (InstanceId))

/// Answers the one fragment stack that grew.
struct ConvertToFragments : Function<ConvertArguments, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "ConvertToFragments";
};

struct ConvertToHeroes : Function<ConvertArguments, ItemInstance> {
    static constexpr std::string_view name = "ConvertToHeroes";
};

struct ConsumeSelectorTicketArguments {
    /// The ticket's instance id, or its catalog id for a stack.
    std::string TicketId;
    std::string SelectedItemId;
};
BOOST_DESCRIBE_STRUCT(ConsumeSelectorTicketArguments, (), (TicketId, SelectedItemId))

struct ConsumeSelectorTicket : Function<ConsumeSelectorTicketArguments, ItemInstance> {
    static constexpr std::string_view name = "ConsumeSelectorTicket";
};

} // namespace tavorin::protocol::functions
