#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

/// One milestone of a friend raid: the raid score that reaches it and the catalog item it pays.
struct RaidRewardRecord {
    std::int64_t targetScore = 0;
    std::string rewardId;
    std::string iconKey;
};
BOOST_DESCRIBE_STRUCT(RaidRewardRecord, (), (targetScore, rewardId, iconKey))

/// The raid's expiry in ticks (100 ns since 0001-01-01 UTC), as its low (A) and high (B) 32 bits, each signed.
struct RaidExpiration {
    std::int64_t A = 0;
    std::int64_t B = 0;
};
BOOST_DESCRIBE_STRUCT(RaidExpiration, (), (A, B))

struct OpenRaidArguments {
    /// The accepted friends who may join.
    std::vector<std::string> FriendIds;
    std::vector<RaidRewardRecord> Rewards;
    /// Open flag (bit 0), quest type (bits 1-4) and difficulty (bits 5-8).
    std::int64_t RaidData = 0;
    RaidExpiration Expiration;
};
BOOST_DESCRIBE_STRUCT(OpenRaidArguments, (), (FriendIds, Rewards, RaidData, Expiration))

struct OpenRaidResult {
    /// Who may join: the creator first, then the invited friends.
    std::vector<std::string> Members;
};
BOOST_DESCRIBE_STRUCT(OpenRaidResult, (), (Members))

/// Opens the caller's raid in the shared group of his own id, for the friends named.
struct OpenRaid : Function<OpenRaidArguments, OpenRaidResult> {
    static constexpr std::string_view name = "OpenRaid";
};

/// A raid, named by its creator's player id.
struct SharedGroupArguments {
    std::string SharedGroupId;
};
BOOST_DESCRIBE_STRUCT(SharedGroupArguments, (), (SharedGroupId))

struct RaidContributionResult {
    /// The caller's contribution so far.
    std::int64_t Contribution = 0;
    /// The raid's score: every participant's contribution.
    std::int64_t Score = 0;
};
BOOST_DESCRIBE_STRUCT(RaidContributionResult, (), (Contribution, Score))

/// Makes the caller a participant of an open raid he was invited to.
struct EnterRaid : Function<SharedGroupArguments, RaidContributionResult> {
    static constexpr std::string_view name = "EnterRaid";
};

struct ExitRaidArguments {
    std::string SharedGroupId;
    /// The points of one won battle: always 1.
    std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(ExitRaidArguments, (), (SharedGroupId, Amount))

/// Adds a won battle's points to the caller's contribution.
struct ExitRaid : Function<ExitRaidArguments, RaidContributionResult> {
    static constexpr std::string_view name = "ExitRaid";
};

struct CloseRaidResult {
    /// The reward of the highest milestone reached; empty when none was.
    std::string RewardId;
    /// The participants whose inbox received it.
    std::vector<std::string> Rewarded;
};
BOOST_DESCRIBE_STRUCT(CloseRaidResult, (), (RewardId, Rewarded))

/// Ends an expired or complete raid: its participants get the highest reached milestone's reward as an inbox
/// gift, the group is emptied and the creator's open flag cleared.
struct CloseRaid : Function<SharedGroupArguments, CloseRaidResult> {
    static constexpr std::string_view name = "CloseRaid";
};

struct FlagInvalidFriendRaidResult {
    /// True when the creator's open flag was cleared.
    bool Cleared = false;
};
BOOST_DESCRIBE_STRUCT(FlagInvalidFriendRaidResult, (), (Cleared))

/// Clears the open flag of a raid whose group is already empty.
struct FlagInvalidFriendRaid : Function<SharedGroupArguments, FlagInvalidFriendRaidResult> {
    static constexpr std::string_view name = "FlagInvalidFriendRaid";
};

struct RewardFriendshipQuestArguments {
    /// "HeroFragment", "HeroPowerup" or "WeaponEnhance".
    std::string QuestType;
    /// "Easy", "Normal" or "Hard".
    std::string QuestDifficulty;
};
BOOST_DESCRIBE_STRUCT(RewardFriendshipQuestArguments, (), (QuestType, QuestDifficulty))

struct RewardFriendshipQuestResult {
    /// False: a quest's rewards reach the inbox when it closes, so this grants nothing itself.
    bool Granted = false;
};
BOOST_DESCRIBE_STRUCT(RewardFriendshipQuestResult, (), (Granted))

/// Notes a rewarded friendship quest in the player's events.
struct RewardFriendshipQuest : Function<RewardFriendshipQuestArguments, RewardFriendshipQuestResult> {
    static constexpr std::string_view name = "RewardFriendshipQuest";
};

} // namespace tavorin::protocol::functions
