#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

/// One dungeon in one difficulty.
struct DungeonRecord {
    /// The dungeon's id and the difficulty, "id.Hard".
    std::string DungeonID;
    std::string DungeonType;
    std::string DungeonName;
    /// The pass currency a start spends, by name.
    std::string KeyObject;
    std::int64_t KeyCost = 0;
    std::string Description;
    std::string Schedule;
    bool ShowSchedule = false;
    bool ShowEnemyIntel = false;
    std::string LootShowType;
    std::string LevelData;
    std::string RewardID;
};
BOOST_DESCRIBE_STRUCT(DungeonRecord, (),
                      (DungeonID, DungeonType, DungeonName, KeyObject, KeyCost, Description, Schedule, ShowSchedule,
                       ShowEnemyIntel, LootShowType, LevelData, RewardID))

/// One dungeon in its four difficulties.
struct DungeonDifficulties {
    DungeonRecord Easy;
    DungeonRecord Normal;
    DungeonRecord Hard;
    DungeonRecord Extreme;
};
BOOST_DESCRIBE_STRUCT(DungeonDifficulties, (), (Easy, Normal, Hard, Extreme))

/// Today's dungeons by the server's day.
struct TodaysDungeons {
    DungeonDifficulties RuridozoRush;
    DungeonDifficulties Exp;
    std::vector<DungeonDifficulties> Affinity;
};
BOOST_DESCRIBE_STRUCT(TodaysDungeons, (), (RuridozoRush, Exp, Affinity))

struct RetrieveDungeonData : Function<Nothing, TodaysDungeons> {
    static constexpr std::string_view name = "RetrieveDungeonData";
};

struct ConsumeDungeonPassesArguments {
    /// The pass's name, as the dungeon's KeyObject gives it.
    std::string Type;
};
BOOST_DESCRIBE_STRUCT(ConsumeDungeonPassesArguments, (), (Type))

struct ConsumeDungeonPassesResult {
    /// The pass's currency code.
    std::string VirtualCurrency;
    std::int64_t BalanceChange = 0;
    std::int64_t Balance = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeDungeonPassesResult, (), (VirtualCurrency, BalanceChange, Balance))

/// Spends one start's passes; a refusal's message is shown to the player.
struct ConsumeDungeonPasses : Function<ConsumeDungeonPassesArguments, ConsumeDungeonPassesResult> {
    static constexpr std::string_view name = "ConsumeDungeonPasses";
};

/// One container of the level-reward track.
struct LevelRewardState {
    std::string ItemId;
    bool IsGranted = false;
    bool IsClaimed = false;
};
BOOST_DESCRIBE_STRUCT(LevelRewardState, (), (ItemId, IsGranted, IsClaimed))

/// One step of the track: the free and the premium container, and the account level that reaches them.
struct LevelRewardStep {
    LevelRewardState NormalItem;
    LevelRewardState PremiumItem;
    std::int64_t Requirement = 0;
};
BOOST_DESCRIBE_STRUCT(LevelRewardStep, (), (NormalItem, PremiumItem, Requirement))

struct LevelRewardTrack {
    std::vector<LevelRewardStep> Rewards;
    bool IsPremium = false;
};
BOOST_DESCRIBE_STRUCT(LevelRewardTrack, (), (Rewards, IsPremium))

/// The track, after granting the containers the player's level has reached.
struct FetchPlayerLevelRewards : Function<Nothing, LevelRewardTrack> {
    static constexpr std::string_view name = "FetchPlayerLevelRewards";
};

/// Unlocks the premium row with the bought premium item; answers the track.
struct PurchaseLevelRewards : Function<Nothing, LevelRewardTrack> {
    static constexpr std::string_view name = "PurchaseLevelRewards";
};

struct ClaimLevelRewardsArguments {
    std::string ItemInstanceId;
    std::string ItemId;
};
BOOST_DESCRIBE_STRUCT(ClaimLevelRewardsArguments, (), (ItemInstanceId, ItemId))

/// Opens a granted container of the track, once; answers as a container's unlock does
/// ({"UnlockedItemInstanceId", "GrantedItems", "VirtualCurrency"}).
struct ClaimLevelRewards : Function<ClaimLevelRewardsArguments, boost::json::object> {
    static constexpr std::string_view name = "ClaimLevelRewards";
};

} // namespace tavorin::protocol::functions
