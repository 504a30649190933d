#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "game/social/friends_raid_api.h"

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::FriendshipQuest {

enum class FriendshipQuestType : std::int32_t { HeroFragment = 0, HeroPowerup = 1, WeaponEnhance = 2 };
BOOST_DESCRIBE_ENUM(FriendshipQuestType, HeroFragment, HeroPowerup, WeaponEnhance)

enum class FriendshipQuestDifficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };
BOOST_DESCRIBE_ENUM(FriendshipQuestDifficulty, Easy, Normal, Hard)

using Social::Friends::Raid::RaidGroup;
using Social::Friends::Raid::RaidReward;

/// One quest template's milestones, authored per type and difficulty.
class FriendshipQuestRewards : public engine::assets::DataAsset {
public:
    FriendshipQuestType questType = FriendshipQuestType::HeroFragment;
    FriendshipQuestDifficulty questDifficulty = FriendshipQuestDifficulty::Easy;
    std::vector<RaidReward> rewards;

    const std::vector<RaidReward>& Rewards() const { return rewards; }

    BOOST_DESCRIBE_CLASS(FriendshipQuestRewards, (engine::assets::DataAsset), (questType, questDifficulty, rewards), (),
                         ())
};

/// One quest as the screens and the battle stub pass it around. Each Configure fills part of it and says whether
/// it could: a raid without milestones, a contribution that is not a number or a missing statistic cannot be
/// shown, and the caller skips that quest.
class FriendshipQuestDetails {
public:
    FriendshipQuestType questType = FriendshipQuestType::HeroFragment;
    FriendshipQuestDifficulty questDifficulty = FriendshipQuestDifficulty::Easy;
    std::vector<RaidReward> questRewards;
    std::int32_t current = 0;
    std::int32_t goal = 0;
    std::string creatorId;
    std::string creatorName;
    /// On the backend's server clock.
    engine::DateTime expiration;

    /// Milestones, score and goal from the raid's group.
    bool Configure(const RaidGroup& group);
    /// Type, difficulty and expiry from the creator's statistics (the last of each name counts).
    bool Configure(const std::vector<Social::StatisticValue>& statistics);
    bool Configure(const std::vector<Social::StatisticModel>& profileStatistics);
    /// A friend's quest: his id and display name, then his profile statistics.
    bool Configure(const Social::Friends::FriendInfo& friendInfo);
    /// The player's own quest: his id and the name "You".
    void ConfigureSelf();

private:
    bool ConfigureStatistics(std::optional<std::int32_t> raid, std::optional<std::int32_t> low,
                             std::optional<std::int32_t> high);
};

/// The display texts and arithmetic of quests.
class FriendshipQuestExtensions {
public:
    /// "(Easy)" in green, "(Normal)" in yellow, "(Hard)" in red.
    static std::string ToDisplayString(FriendshipQuestDifficulty difficulty);
    /// The name with a blank before every capital: " Hero Fragment".
    static std::string ToDisplayString(FriendshipQuestType type);
    /// "hh:mm:ss" of the span; days are not shown.
    static std::string ToDisplayString(engine::TimeSpan span);
    static engine::TimeSpan Interval(std::int64_t startTicks, std::int64_t endTicks);
    static std::int32_t Hash(FriendshipQuestType type, FriendshipQuestDifficulty difficulty);
    static std::int32_t Hash(FriendshipQuestDifficulty difficulty, FriendshipQuestType type);
};

/// The quest screen's entry points, the reward function and the debug expiry.
class FriendshipQuestAPI {
public:
    static constexpr std::array<int, 3> BIT_SIZES{1, 4, 4};
    static constexpr const char* EVENT_NAME = "player_rewarded_friendship_quest";
    static constexpr const char* sceneName = "FriendshipQuest";
    static constexpr const char* labelSize = "32";
    static constexpr const char* labelFont = "Orbitron-Bold SDF";

    /// Loads the quest screen over the scenes loaded; once.
    static void ShowScreen();
    static void HideScreen();
    /// Calls "RewardFriendshipQuest" with the quest's type and difficulty by name.
    static void GrantReward(const FriendshipQuestDetails& details, std::function<void()> onSuccess);
    /// Moves the player's own open quest to expire `seconds` from server time.
    static void ExpireQuest(int seconds);
    static std::string DifficultyLabel(FriendshipQuestDifficulty difficulty, const std::string& size,
                                       const std::string& font);
    static engine::Color DifficultyColor(FriendshipQuestDifficulty difficulty);
    /// {open, type, difficulty} packed under BIT_SIZES: 1 + type x 2 + difficulty x 32.
    static std::int32_t Pack(FriendshipQuestType type, FriendshipQuestDifficulty difficulty);
};

} // namespace Brelvik::Tavorin::FriendshipQuest
