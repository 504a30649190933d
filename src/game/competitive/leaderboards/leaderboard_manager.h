#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/competitive/leaderboards/leaderboard_types.h"
#include "protocol/calls/statistics.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brelvik::Tavorin::Profile {
class ProfileAvatarCollection;
}

/// One row of a leaderboard as the screens show it.
struct LeaderboardEntry {
    std::string playfabId;
    std::string name;
    /// The profile avatar's master id, as the profile stores it.
    std::string avatarUrl;
    engine::Color avatarBackgroundColor = engine::Color::White();
    std::string avatar;
    int points = 0;
    /// 1 is first.
    int rank = 0;
    std::int64_t experience = 0;

    /// The account level of `experience`.
    int Level() const;
};

/// One cached page: the player's own rank and score in it, and its rows.
struct LeaderboardData {
    bool init = false;
    /// 0 when the player is not ranked.
    int rank = 0;
    int score = 0;
    std::int64_t experience = 0;
    std::vector<LeaderboardEntry> leaderboardEntries;
    /// When the period of these rows ends and the board starts over (universal seconds, as the backend said);
    /// 0 when it did not say.
    std::int64_t resetsAt = 0;
};

struct LeaderboardRewards {
    int Value = 0;
    std::string Type;
    std::string BundleId;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRewards, (), (Value, Type, BundleId))

/// The ranks from `Min` to `Max` (counted from 0, both in) and what each player among them gets.
struct LeaderboardTierRewards {
    int Min = 0;
    int Max = 0;
    LeaderboardRewards Reward;
};
BOOST_DESCRIBE_STRUCT(LeaderboardTierRewards, (), (Min, Max, Reward))

struct LeaderboardRankingRewards {
    std::string LeaderboardId;
    std::string RewardType;
    std::vector<LeaderboardTierRewards> TierRewards;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRankingRewards, (), (LeaderboardId, RewardType, TierRewards))

/// The game's leaderboards: the statistic of each type and timeframe, the pages fetched for each type, scope and
/// timeframe (cached until their period ends), the player's own rank and row, the requests in flight (so the screen
/// knows when to refresh), the blitz raid's score writes and the reward tiers of the title data "leaderboardRewards".
/// One persistent instance; the first to wake wins.
class LeaderboardManager : public engine::Component {
public:
    using TypeMap =
        std::map<LeaderboardType, std::map<LeaderboardScope, std::map<LeaderboardTimeframe, LeaderboardData>>>;
    using RewardMap = std::map<LeaderboardType, std::map<LeaderboardTimeframe, std::vector<LeaderboardTierRewards>>>;

    static constexpr const char* LEADERBOARD_PVP_DAILY_ID = "ArenaMMR_Daily";
    static constexpr const char* LEADERBOARD_PVP_WEEKLY_ID = "ArenaMMR_Weekly";
    static constexpr const char* LEADERBOARD_PVP_MONTHLY_ID = "ArenaMMR_Monthly";
    static constexpr const char* LEADERBOARD_BLITZ_RAID_DAILY_ID = "BlitzRaidScore_Daily";
    static constexpr const char* LEADERBOARD_BLITZ_RAID_WEEKLY_ID = "BlitzRaidScore_Weekly";
    static constexpr const char* LEADERBOARD_BLITZ_RAID_MONTHLY_ID = "BlitzRaidScore_Monthly";
    static constexpr const char* rewardsTitleKey = "leaderboardRewards";

    /// Set by the avatar injector; rows take their avatar pictures from what it returns.
    std::function<const Brelvik::Tavorin::Profile::ProfileAvatarCollection*()> profileAvatarCollectionFetcher;

    static LeaderboardManager* Instance();
    /// Makes the manager in the persistent scene when there is none.
    static LeaderboardManager& Ensure();
    /// Raised with the count of requests in flight every time it is set; 0 is the end of a load.
    static engine::Event<int>& OnLeaderboardLoadingCompleted();

    const Brelvik::Tavorin::Profile::ProfileAvatarCollection* ProfileAvatarCollection() const;
    const RewardMap& LeaderboardRewardMap() const { return m_LeaderboardRewardMap; }
    int LeaderboardLoadingCount() const { return m_LeaderboardLoadingCount; }
    bool IsLeaderboardLoading() const { return m_LeaderboardLoadingCount > 0; }
    const std::optional<LeaderboardEntry>& PlayerLeaderboardEntry() const { return m_PlayerLeaderboardEntry; }
    /// The statistic behind a type and timeframe.
    const std::string& StatisticName(LeaderboardType type, LeaderboardTimeframe timeframe) const;

    /// Both scopes of a type, every timeframe of a scope, or one page.
    void LoadLeaderboard(LeaderboardType type, bool force);
    void LoadLeaderboard(LeaderboardType type, LeaderboardScope scope, bool force);
    void LoadLeaderboard(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe, bool force);
    /// The player's global rank, friends rank, then the scope's page.
    void FetchRankings(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe);
    int GetPlayerRank(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe) const;
    /// The backend's time as the game knows it (universal seconds): the blitz raid's clock once it has synced,
    /// the device's before.
    static std::int64_t ServerNow();
    /// Whether a page's rows belong to a period that has ended: a load asks for them again.
    static bool HasReset(const LeaderboardData& page);
    const LeaderboardData* GetLeaderboardData(LeaderboardType type, LeaderboardScope scope,
                                              LeaderboardTimeframe timeframe) const;
    void SetPlayerLeaderboard(LeaderboardType type, LeaderboardTimeframe timeframe, int value);
    void SetPlayerLeaderboard(const std::string& leaderboardId, int value);
    /// Gives the player's row, and his entry in every requested page, the avatar of his profile.
    void SetPlayerAvatarDirty();
    /// Re-ranks a cached page after the player's value changed; false when the page does not hold him.
    bool SetAndSortLeaderboard(int value, LeaderboardData& data) const;
    /// Fills the reward tiers from the title data's text; a text that does not read leaves them as they were.
    void ParseLeaderboardRewards(std::string_view text);
    /// When both have points the higher comes first, otherwise the better rank.
    static bool SortLeaderboardEntries(const LeaderboardEntry& a, const LeaderboardEntry& b);

    void InitializeLeaderboard();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void SetLoadingCount(int count);
    void ChangeLoadingCount(int delta) { SetLoadingCount(m_LeaderboardLoadingCount + delta); }
    void FetchPlayerRank(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe);
    void FetchPage(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe);
    LeaderboardEntry EntryOf(const tavorin::protocol::calls::LeaderboardRow& row) const;
    void ShowAvatar(LeaderboardEntry& entry) const;

    TypeMap m_LeaderboardDataMap;
    RewardMap m_LeaderboardRewardMap;
    std::map<LeaderboardType, std::map<LeaderboardTimeframe, std::string>> m_LeaderboardIDMap;
    int m_LeaderboardLoadingCount = 0;
    int m_LeaderboardLoadingMax = 0;
    bool m_HasLoadedAllAvatars = false;
    std::optional<LeaderboardEntry> m_PlayerLeaderboardEntry;
};

namespace KTR {

/// Hands the leaderboards the avatar collection while it is enabled.
class LeaderboardProfileAvatarCollectionInjector : public engine::Component {
public:
    const Brelvik::Tavorin::Profile::ProfileAvatarCollection* profileAvatarCollection = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KTR
