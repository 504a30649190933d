#pragma once

#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The backend's own functions: rewards, currencies, items and inventory caps.

namespace tavorin::protocol::functions {

/// One item instance as the inventory lists it, with what the answering call did to it.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    std::string PurchaseDate;
    boost::json::object CustomData;
    std::vector<std::string> BundleContents;
    /// Set on counted items only.
    std::optional<std::int64_t> RemainingUses;
    std::optional<std::string> Expiration;
    /// What this call added to the instance's uses (a grant's count).
    std::optional<std::int64_t> UsesIncrementedBy;
    /// Set (true) on each entry of a grant of several items.
    std::optional<bool> Result;
};
BOOST_DESCRIBE_STRUCT(ItemInstance, (),
                      (ItemId, ItemInstanceId, ItemClass, DisplayName, PurchaseDate, CustomData, BundleContents,
                       RemainingUses, Expiration, UsesIncrementedBy, Result))

/// A change of one of the caller's balances.
struct CurrencyChange {
    std::string VirtualCurrency;
    std::int64_t BalanceChange = 0;
    std::int64_t Balance = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyChange, (), (VirtualCurrency, BalanceChange, Balance))

// --- rewards

/// What the game sends for a reward: the bundle to roll and where the reward comes from ("Campaign",
/// "RewardHub", "DailyMissions", "BlitzRaid" or "FriendshipQuest").
struct RewardArguments {
    /// The bundle's catalog id; at most one.
    std::vector<std::string> ItemIds;
    /// The game sends an empty bundle and an empty instance along; the service reads neither.
    boost::json::value BundleResult;
    boost::json::value InstanceData;
    std::string RewardType;
};
BOOST_DESCRIBE_STRUCT(RewardArguments, (), (ItemIds, BundleResult, InstanceData, RewardType))

/// The claim of the last preview: only the reward type counts.
struct ClaimRewardArguments {
    /// Sent empty and not read.
    boost::json::value ItemIds;
    boost::json::value BundleResult;
    boost::json::value InstanceData;
    std::string RewardType;
};
BOOST_DESCRIBE_STRUCT(ClaimRewardArguments, (), (ItemIds, BundleResult, InstanceData, RewardType))

/// A granted instance and the entry of its random table that was drawn (0 for fixed items).
struct GrantedItem {
    ItemInstance InstanceData;
    std::int64_t RandomIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GrantedItem, (), (InstanceData, RandomIndex))

/// What the player-level rises of a grant paid.
struct LevelRewardBundle {
    std::vector<GrantedItem> Items;
    std::map<std::string, std::int64_t> Currencies;
    std::int64_t Experience = 0;
};
BOOST_DESCRIBE_STRUCT(LevelRewardBundle, (), (Items, Currencies, Experience))

/// A granted reward: its items, currency code to amount, and player experience.
struct GrantedBundle {
    std::vector<GrantedItem> Items;
    std::map<std::string, std::int64_t> Currencies;
    std::int64_t Experience = 0;
    /// Present when the experience raised the player's level.
    std::optional<LevelRewardBundle> LevelRewards;
};
BOOST_DESCRIBE_STRUCT(GrantedBundle, (), (Items, Currencies, Experience, LevelRewards))

/// An item a preview will grant; no instance exists yet, so ItemInstanceId is empty.
struct PreviewInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    std::int64_t UsesIncrementedBy = 0;
    std::int64_t RemainingUses = 0;
    boost::json::object CustomData;
};
BOOST_DESCRIBE_STRUCT(PreviewInstance, (),
                      (ItemId, ItemInstanceId, ItemClass, DisplayName, UsesIncrementedBy, RemainingUses, CustomData))

struct PreviewItem {
    PreviewInstance InstanceData;
    std::int64_t RandomIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PreviewItem, (), (InstanceData, RandomIndex))

struct PreviewRewardResult {
    std::vector<PreviewItem> Items;
    std::map<std::string, std::int64_t> Currencies;
    std::int64_t Experience = 0;
    /// Always empty: level rewards are known at the grant.
    std::vector<std::string> LevelRewards;
};
BOOST_DESCRIBE_STRUCT(PreviewRewardResult, (), (Items, Currencies, Experience, LevelRewards))

/// Rolls a reward and remembers it as the player's last preview; grants nothing.
struct PreviewReward : Function<RewardArguments, PreviewRewardResult> {
    static constexpr std::string_view name = "PreviewReward";
};

/// Grants the last preview of the reward type once; no result when there is none.
struct GrantPreviewReward : Function<ClaimRewardArguments, GrantedBundle> {
    static constexpr std::string_view name = "GrantPreviewReward";
};

/// Rolls and grants a bundle at once; an unknown bundle grants nothing and still answers.
struct GrantReward : Function<RewardArguments, GrantedBundle> {
    static constexpr std::string_view name = "GrantReward";
};

// --- currencies

struct CurrencyArguments {
    /// From 1 to 2^31 - 1.
    std::int64_t Amount = 0;
    /// The two-letter currency code.
    std::string VirtualCurrency;
};
BOOST_DESCRIBE_STRUCT(CurrencyArguments, (), (Amount, VirtualCurrency))

struct AddCurrency : Function<CurrencyArguments, CurrencyChange> {
    static constexpr std::string_view name = "AddCurrency";
};

struct RemoveCurrency : Function<CurrencyArguments, CurrencyChange> {
    static constexpr std::string_view name = "RemoveCurrency";
};

// --- items

struct AddItemArguments {
    /// Catalog ids, one instance (or one use of a counted item) each; at most 50.
    std::vector<std::string> ItemIds;
};
BOOST_DESCRIBE_STRUCT(AddItemArguments, (), (ItemIds))

/// Grants items in the given order; every entry of the answer has Result set.
struct AddItem : Function<AddItemArguments, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddItem";
};

/// One item of an AddItemData grant with its custom data (short keys to texts).
struct ItemDataEntry {
    std::string ItemId;
    std::optional<boost::json::object> Data;
};
BOOST_DESCRIBE_STRUCT(ItemDataEntry, (), (ItemId, Data))

struct AddItemDataArguments {
    /// A list of ItemDataEntry, at most 50 (`Entries` writes it). The service reads it entry by entry, so that
    /// a bad entry is refused in its own words.
    boost::json::value Items;

    static AddItemDataArguments Entries(const std::vector<ItemDataEntry>& entries) { return {ToJson(entries)}; }
};
BOOST_DESCRIBE_STRUCT(AddItemDataArguments, (), (Items))

/// Grants one instance per entry, each with its own custom data, in the given order.
struct AddItemData : Function<AddItemDataArguments, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddItemData";
};

struct ModifyItemArguments {
    std::string ItemInstanceId;
    /// Negative to take uses.
    std::int64_t UsesToAdd = 0;
};
BOOST_DESCRIBE_STRUCT(ModifyItemArguments, (), (ItemInstanceId, UsesToAdd))

struct ModifyItemResult {
    std::string ItemInstanceId;
    std::int64_t RemainingUses = 0;
};
BOOST_DESCRIBE_STRUCT(ModifyItemResult, (), (ItemInstanceId, RemainingUses))

/// Changes the uses of one of the caller's counted items.
struct ModifyItem : Function<ModifyItemArguments, ModifyItemResult> {
    static constexpr std::string_view name = "ModifyItem";
};

struct ModifyItemDataArguments {
    std::string ItemInstanceId;
    /// Short keys to texts, merged into the item's custom data.
    boost::json::object Data;
};
BOOST_DESCRIBE_STRUCT(ModifyItemDataArguments, (), (ItemInstanceId, Data))

struct ModifyItemDataResult {
    std::string ItemInstanceId;
    /// The whole custom data after the merge.
    boost::json::object CustomData;
};
BOOST_DESCRIBE_STRUCT(ModifyItemDataResult, (), (ItemInstanceId, CustomData))

struct ModifyItemData : Function<ModifyItemDataArguments, ModifyItemDataResult> {
    static constexpr std::string_view name = "ModifyItemData";
};

// --- inventory caps

/// The absolute cap of each inventory.
struct InventoryHardLimits {
    std::int64_t Material = 0;
    std::int64_t Gear = 0;
    std::int64_t Character = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryHardLimits, (), (Material, Gear, Character))

/// Takes no arguments: the game sends none.
struct FetchInventoryHardLimit : Function<Nothing, InventoryHardLimits> {
    static constexpr std::string_view name = "FetchInventoryHardLimit";
};

struct PurchaseInventorySlotArguments {
    /// "Material", "Gear" or "Character".
    std::string LimitType;
};
BOOST_DESCRIBE_STRUCT(PurchaseInventorySlotArguments, (), (LimitType))

/// Raises one inventory's cap for gems; answers the cap item ("Limit_<type>Cap").
struct PurchaseInventorySlot : Function<PurchaseInventorySlotArguments, ItemInstance> {
    static constexpr std::string_view name = "PurchaseInventorySlot";
};

} // namespace tavorin::protocol::functions
