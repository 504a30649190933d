/*
 * Fills the manager's pages, kept by type, scope and timeframe, from asynchronous backend answers.
 * One fetch of the rankings starts a request for the player's global rank, one for his friends
 * rank and one for the page itself. Each of these raises the loading count by one, and its answer
 * or error lowers it again. The friends page then asks for pending friend links outside that count
 * and marks the menu dirty when they arrive. The callbacks hold a reference to the manager and do
 * nothing once it is gone.
 */
#include "game/competitive/leaderboards/leaderboard_manager.h"

// The leaderboard manager's requests: a ranking page around the top or the player, and the player's own rank.

#include "engine/time/date_time.h"
#include "game/backend/backend_calls.h"
#include "game/competitive/leaderboards/leaderboard.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "game/social/friends_api.h"
#include "game/social/profile_avatars.h"
#include "protocol/calls/friend_leaderboards.h"

#include <algorithm>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace calls = tavorin::protocol::calls;
using Brelvik::Tavorin::Profile::ProfileAvatarCollection;
namespace {

/// The value of the last profile statistic named "xpTotalKey", 0 without one.
std::int64_t Experience(const calls::LeaderboardRow& row)
{
    std::int64_t experience = 0;
    for (const auto& stat : row.Profile.Statistics)
        if (stat.Name == "xpTotalKey")
            experience = stat.Value;
    return experience;
}

// The remaining entries keep their order and the rank they already have. Of ranks 1, 2 and 3 where
// the second has 0 points, 1 and 3 are left.
void DropUnscored(std::vector<LeaderboardEntry>& entries)
{
    std::erase_if(entries, [](const LeaderboardEntry& entry) { return entry.points == 0; });
}

/// When the answer's period ends, in universal seconds; 0 when it does not say or cannot be read.
std::int64_t ResetsAt(const calls::GetLeaderboardResult& answer)
{
    if (!answer.NextReset)
        return 0;
    const auto at = engine::DateTime::TryParse(*answer.NextReset);
    return at ? at->ToUniversalTime().ToUnixSeconds() : 0;
}

} // namespace

// Both ranks are fetched whatever the scope, because the player's panel shows the two side by
// side; only the page depends on the scope. A rank answer writes experience, rank and score, a
// page answer the entries and the reset time, so they can arrive in any order without overwriting
// each other.
void LeaderboardManager::FetchRankings(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe)
{
    FetchPlayerRank(type, LeaderboardScope::GLOBAL, timeframe);
    FetchPlayerRank(type, LeaderboardScope::FRIENDS, timeframe);
    FetchPage(type, scope, timeframe);
}

// Takes the first row of the answer as the player's own. An empty answer leaves the values of an
// earlier fetch in place, but still counts as finished.
void LeaderboardManager::FetchPlayerRank(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe)
{
    const engine::Ref<LeaderboardManager> self(this);
    auto onRank = [self, type, scope, timeframe](const calls::GetLeaderboardResult& answer) {
        if (!self)
            return;
        // The count falls after the page holds the answer: at 0 the screen shows what the pages hold.
        if (!answer.Leaderboard.empty()) {
            const auto& row = answer.Leaderboard.front();
            LeaderboardData& page = self->m_LeaderboardDataMap[type][scope][timeframe];
            page.experience = Experience(row);
            // Positions start at 0 and ranks at 1: a score of 40 at position 0 gives rank 1. A
            // score below 1 gives rank 0 whatever the position, which RankOrdinal shows as "--".
            page.rank = row.StatValue >= 1 ? static_cast<int>(row.Position) + 1 : 0;
            page.score = static_cast<int>(row.StatValue);
        }
        self->ChangeLoadingCount(-1);
    };
    // A failure keeps the page as it was. The count must fall here too, or it would not return to
    // 0 and the screen would go on waiting.
    auto onError = [self](const backend::BackendError& error) {
        spdlog::error("{}", error.message);
        if (self)
            self->ChangeLoadingCount(-1);
    };
    const std::string& statistic = StatisticName(type, timeframe);
    const auto profile = HalvernCore::Leaderboard::Leaderboard::ProfileParts();
    if (scope == LeaderboardScope::GLOBAL)
        backend::Call<calls::GetLeaderboardAroundPlayer>({statistic, 1, profile}, onRank, onError);
    else
        backend::Call<calls::GetFriendLeaderboardAroundPlayer>({statistic, 1, false, profile}, onRank, onError);
    ChangeLoadingCount(1);
}

// Replaces the entries and the reset time of one page as a whole. The two scopes place their rows
// differently: the global list by position, the friends list closed up without gaps.
void LeaderboardManager::FetchPage(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe)
{
    const engine::Ref<LeaderboardManager> self(this);
    auto onError = [self](const backend::BackendError& error) {
        spdlog::error("{}", error.message);
        if (self)
            self->ChangeLoadingCount(-1);
    };
    const std::string& statistic = StatisticName(type, timeframe);
    const auto profile = HalvernCore::Leaderboard::Leaderboard::ProfileParts();
    if (scope == LeaderboardScope::GLOBAL) {
        backend::Call<calls::GetLeaderboard>(
            {statistic, 0, LEADERBOARD_MAX_COUNT, profile, std::nullopt},
            [self, type, timeframe](const calls::GetLeaderboardResult& answer) {
                if (!self)
                    return;
                std::vector<LeaderboardEntry> entries;
                for (const auto& row : answer.Leaderboard) {
                    // A negative position is raised to 0 before the cast; as an unsigned index it
                    // would become huge and the resize below would fail.
                    const auto at = static_cast<std::size_t>(std::max<std::int64_t>(0, row.Position));
                    // Rows may come in any order. With positions 2 and 0 the list grows to three
                    // entries at once, the second row fills index 0, and index 1 keeps a default
                    // entry.
                    if (entries.size() <= at)
                        entries.resize(at + 1);
                    entries[at] = self->EntryOf(row);
                }
                DropUnscored(entries);
                LeaderboardData& page = self->m_LeaderboardDataMap[type][LeaderboardScope::GLOBAL][timeframe];
                page.leaderboardEntries = std::move(entries);
                page.resetsAt = ResetsAt(answer);
                self->ChangeLoadingCount(-1);
            },
            onError);
    } else {
        spdlog::info("Fetching leaderboard");
        backend::Call<calls::GetFriendLeaderboard>(
            {statistic, 0, LEADERBOARD_MAX_COUNT, false, profile},
            [self, type, timeframe](const calls::GetLeaderboardResult& answer) {
                if (!self)
                    return;
                std::vector<LeaderboardEntry> entries;
                for (const auto& row : answer.Leaderboard) {
                    const auto at = static_cast<std::size_t>(std::max<std::int64_t>(0, row.Position));
                    // A position beyond the end is appended instead of leaving a gap: positions 0
                    // and 4 end up at indexes 0 and 1. A position already filled is overwritten by
                    // the later row.
                    if (at < entries.size())
                        entries[at] = self->EntryOf(row);
                    else
                        entries.push_back(self->EntryOf(row));
                }
                DropUnscored(entries);
                LeaderboardData& page = self->m_LeaderboardDataMap[type][LeaderboardScope::FRIENDS][timeframe];
                page.leaderboardEntries = std::move(entries);
                page.resetsAt = ResetsAt(answer);
                // The loading ends before the pending links are known, so the page can be shown
                // for a while with those players still in it.
                self->ChangeLoadingCount(-1);
                // Players with a request still pending either way are not friends yet.
                using namespace Brelvik::Social::Friends;
                FriendsAPI::GetFriends(
                    FriendFetch::Requesters | FriendFetch::Requestees,
                    [self, type, timeframe](std::vector<FriendInfo> pending) {
                        if (!self)
                            return;
                        // The page is looked up again because another fetch may have replaced its
                        // entries while this request was under way.
                        auto& rows =
                            self->m_LeaderboardDataMap[type][LeaderboardScope::FRIENDS][timeframe].leaderboardEntries;
                        std::erase_if(rows, [&](const LeaderboardEntry& entry) {
                            return std::ranges::any_of(pending, [&](const FriendInfo& link) {
                                return link.FriendPlayerId == entry.playfabId;
                            });
                        });
                        // Ranks are counted anew from the order of the rows, even when nobody was
                        // removed. If the second of three goes, ranks 1 and 3 become 1 and 2.
                        int rank = 1;
                        for (auto& entry : rows)
                            entry.rank = rank++;
                        // This comes after the loading has ended: the shown page is redrawn without them.
                        if (LeaderboardMenu* menu = LeaderboardMenu::Instance())
                            menu->SetDirty();
                    });
            },
            onError);
    }
    ChangeLoadingCount(1);
}

// Builds the entry for a row of either scope. The rank is the position plus one, so the first row,
// at position 0, has rank 1.
LeaderboardEntry LeaderboardManager::EntryOf(const calls::LeaderboardRow& row) const
{
    LeaderboardEntry entry;
    entry.playfabId = row.PlayerId;
    entry.name = row.DisplayName;
    entry.points = static_cast<int>(row.StatValue);
    entry.rank = static_cast<int>(row.Position) + 1;
    entry.experience = Experience(row);
    entry.avatarUrl = row.Profile.AvatarUrl;
    // Has to follow the avatar address, which the lookup reads from the entry.
    ShowAvatar(entry);
    return entry;
}

// Without a collection, or with an empty one, the entry keeps its default avatar and background
// colour. Otherwise it gets the key of the head sprite, not the picture itself.
void LeaderboardManager::ShowAvatar(LeaderboardEntry& entry) const
{
    const auto* collection = ProfileAvatarCollection();
    if (!collection || collection->profileAvatarDataDictionary.empty())
        return;
    const auto& avatar = collection->FetchProfileAvatarData(entry.avatarUrl);
    entry.avatar = avatar.headSprite.key;
    entry.avatarBackgroundColor = avatar.color.ToColor();
}

// Reading ------------------------------------------------------------------------------------------
