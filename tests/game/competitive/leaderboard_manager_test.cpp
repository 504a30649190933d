/*
 * Checks the leaderboard rules from plain helpers up to a LeaderboardManager that loads pages from
 * the test backend. The backend tests share one path: Score logs a player in and waits for his
 * write, a manager is made and given frames until it has the player's own entry, and a load is
 * waited out through IsLeaderboardLoading before a page or rank is read. The service's time and
 * the device clock are shared state and have to move together, since the end of a period depends
 * on them.
 */
#include "../store/store_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/competitive/leaderboards/leaderboard.h"
#include "game/competitive/leaderboards/leaderboard_manager.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "test_content_dir.h"

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

using HalvernCore::Leaderboard::Leaderboard;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

TEST(LeaderboardText, RanksReadAsOrdinals)
{
    // The ending follows the last digit except where the last two are 11, 12 or 13: 21 gives
    // "21st", but 111 leaves 11 and gives "111th", while 101 leaves 1 and gives "101st". Zero and
    // negative ranks mean no rank and read "--".
    const std::pair<int, const char*> cases[] = {
        {0, "--"},    {-2, "--"},   {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},
        {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}, {112, "112th"}, {101, "101st"}};
    for (auto [rank, text] : cases)
        EXPECT_EQ(RankOrdinal(rank), text) << rank;
}

TEST(LeaderboardRewards, EveryLeaderboardOfTheTitleDataHasItsTiers)
{
    std::ifstream file(std::string(TAVORIN_CONTENT_DIR) + "/title/title_data.json");
    std::stringstream text;
    text << file.rdbuf();
    // If the file cannot be opened the text is empty and parse throws, so the test fails here
    // instead of going on without data.
    auto parsed = boost::json::parse(text.str());
    engine::World world;
    auto& manager = world.CreateNode("Leaderboards").Add<LeaderboardManager>();
    // The manager takes text, so the one subtree is turned back into a string. No backend is
    // involved, which is why a bare world is enough.
    manager.ParseLeaderboardRewards(boost::json::serialize(parsed.at("leaderboardRewards")));
    for (auto type : {LeaderboardType::BLITZ_RAID, LeaderboardType::PVP})
        for (auto timeframe :
             {LeaderboardTimeframe::DAILY, LeaderboardTimeframe::WEEKLY, LeaderboardTimeframe::MONTHLY})
            EXPECT_FALSE(manager.LeaderboardRewardMap().at(type).at(timeframe).empty());
    const auto& daily = manager.LeaderboardRewardMap().at(LeaderboardType::BLITZ_RAID).at(LeaderboardTimeframe::DAILY);
    // Both bounds are 0, so the first tier covers a single place. Tiers count from 0, whereas the
    // rank of a LeaderboardEntry counts from 1.
    EXPECT_EQ(daily.front().Min, 0);
    EXPECT_EQ(daily.front().Max, 0);

    // A text that does not read leaves the tiers as they were.
    manager.ParseLeaderboardRewards("[{\"LeaderboardId\": 3}]");
    // The text above is well-formed JSON, so it is refused for its contents. Had the map been
    // cleared first, at() would throw here.
    EXPECT_FALSE(manager.LeaderboardRewardMap().at(LeaderboardType::PVP).at(LeaderboardTimeframe::WEEKLY).empty());
}

// The function is a sort predicate: true means the first entry is listed before the second. With
// points on both sides the higher score wins, so 50 points at rank 3 precede 10 points at rank 1.
// When one side has 0 points the ranks decide, so rank 1 precedes rank 2 despite 0 against 50.
TEST(LeaderboardSort, ScoredEntriesByPointsTheRestByRank)
{
    auto entry = [](int points, int rank) {
        LeaderboardEntry e;
        e.points = points;
        e.rank = rank;
        return e;
    };
    EXPECT_TRUE(LeaderboardManager::SortLeaderboardEntries(entry(50, 3), entry(10, 1)));
    EXPECT_FALSE(LeaderboardManager::SortLeaderboardEntries(entry(10, 1), entry(50, 3)));
    EXPECT_TRUE(LeaderboardManager::SortLeaderboardEntries(entry(0, 1), entry(50, 2))) << "a zero falls back to rank";
}

// Connects but logs no one in; the tests choose their players through Score.
struct Leaderboards : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        // The device's clock reads the service's time, as a phone's does the backend's.
        engine::DeviceClock::SetOffset(engine::DateTime::FromUnixSeconds(now->load()) - engine::DeviceClock::UtcNow());
        Connect();
    }

    // Moves the service's time and the device clock by the same amount. Moving just one would
    // leave the backend and the manager in different periods.
    void PassSeconds(std::int64_t seconds)
    {
        now->fetch_add(seconds);
        engine::DeviceClock::Shift(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
    }

    // Leaves `player` logged in, so the last call in a test decides whose entry and rank the
    // manager reads. A failed ASSERT here returns from this helper only; the calling test goes on.
    void Score(const std::string& player, int points)
    {
        LogIn(player);
        bool written = false;
        Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Daily", points, [&] { written = true; }, {});
        ASSERT_TRUE(Frames([&] { return written; }));
    }
};

TEST_F(Leaderboards, PagesDropUnscoredPlayersRankTheRestAndAreCachedOnceLoaded)
{
    Score("board-low", 300);
    Score("board-none", 0);
    Score("board-high", 500);
    // Taken after the last Score, so this is the id of board-high, the player expected at the top.
    const std::string self = PlayfabSessionCore::PlayfabId();
    // Made as the game makes it, with the avatar collection beside it.
    auto& manager = LeaderboardManager::Ensure();
    ASSERT_TRUE(Frames([&] { return manager.PlayerLeaderboardEntry().has_value(); }));
    std::vector<int> counts;
    // The handler is given the number of answers still out, so a finished load ends with a 0.
    LeaderboardManager::OnLeaderboardLoadingCompleted().Add(&manager, [&](int count) { counts.push_back(count); });

    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, false);
    EXPECT_TRUE(manager.IsLeaderboardLoading());
    // Loading again while the first answers are out asks again.
    const int before = backend::BackendClient::Pending();
    // Not forced, yet it sends requests, because nothing has been loaded that could answer it.
    // Loading ends only when the answers of both loads are in.
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, false);
    EXPECT_GT(backend::BackendClient::Pending(), before);
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    EXPECT_EQ(counts.back(), 0);

    const auto* page =
        manager.GetLeaderboardData(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY);
    ASSERT_NE(page, nullptr);
    // Ranks are given after the drop: three players wrote a score, two rows remain, and they hold
    // ranks 1 and 2 without a gap.
    ASSERT_EQ(page->leaderboardEntries.size(), 2u) << "the player with 0 points is not listed";
    EXPECT_EQ(page->leaderboardEntries[0].points, 500);
    EXPECT_EQ(page->leaderboardEntries[0].playfabId, self);
    EXPECT_EQ(page->leaderboardEntries[0].rank, 1);
    EXPECT_EQ(page->leaderboardEntries[1].points, 300);
    EXPECT_EQ(page->leaderboardEntries[1].rank, 2);
    EXPECT_FALSE(page->leaderboardEntries[1].avatar.empty()) << "an unknown avatar shows the collection's first";
    EXPECT_EQ(manager.GetPlayerRank(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY),
              1);
    // Only the GLOBAL page has been loaded by this test, yet the friends' rank is known too: the
    // player's rank does not need a load of the FRIENDS page.
    EXPECT_EQ(
        manager.GetPlayerRank(LeaderboardType::BLITZ_RAID, LeaderboardScope::FRIENDS, LeaderboardTimeframe::DAILY), 1)
        << "among his friends too";
    // The PVP board has no score of his, and 0 stands for no rank.
    EXPECT_EQ(manager.GetPlayerRank(LeaderboardType::PVP, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY), 0);

    // Cleared so that the next check sees only what the cached load reports. No frame runs in
    // between, so the handler is called with 0 inside LoadLeaderboard itself.
    counts.clear();
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, false);
    EXPECT_EQ(backend::BackendClient::Pending(), 0) << "a loaded page answers from the cache";
    EXPECT_EQ(counts, std::vector<int>{0});
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, true);
    EXPECT_GT(backend::BackendClient::Pending(), 0) << "a forced load asks again";
    // Lets the answers arrive while `counts` still exists, since the handler holds it by
    // reference.
    ASSERT_TRUE(Frames());
}

// A board starts over when its period ends: a load then asks again, and the last period's rows and the player's
// ranks are gone in both scopes, as the new period has no one on it yet.
TEST_F(Leaderboards, APageOfAPeriodThatHasEndedIsAskedForAgain)
{
    Score("board-yesterday", 400);
    auto& manager = LeaderboardManager::Ensure();
    ASSERT_TRUE(Frames([&] { return manager.PlayerLeaderboardEntry().has_value(); }));
    constexpr auto type = LeaderboardType::BLITZ_RAID;
    constexpr auto daily = LeaderboardTimeframe::DAILY;
    manager.LoadLeaderboard(type, LeaderboardScope::GLOBAL, daily, false);
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    // The pointer is kept over the second load and read again below, so a reload must refill the
    // same page object and not put another in its place.
    const auto* page = manager.GetLeaderboardData(type, LeaderboardScope::GLOBAL, daily);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->leaderboardEntries.size(), 1u);
    // The end lies after now and at most one day ahead, in seconds like the service's time.
    EXPECT_GT(page->resetsAt, now->load());
    EXPECT_LE(page->resetsAt, now->load() + 86400);
    EXPECT_FALSE(LeaderboardManager::HasReset(*page));

    // By the check above no more than 86400 seconds were left, so this reaches the end of the
    // period at whatever time of day the test starts.
    PassSeconds(86400);
    EXPECT_TRUE(LeaderboardManager::HasReset(*page));
    manager.LoadLeaderboard(type, LeaderboardScope::GLOBAL, daily, false);
    EXPECT_GT(backend::BackendClient::Pending(), 0) << "the ended period is not answered from the cache";
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    EXPECT_TRUE(page->leaderboardEntries.empty());
    EXPECT_EQ(manager.GetPlayerRank(type, LeaderboardScope::GLOBAL, daily), 0);
    EXPECT_EQ(manager.GetPlayerRank(type, LeaderboardScope::FRIENDS, daily), 0);
    EXPECT_FALSE(LeaderboardManager::HasReset(*page)) << "the new period ends a day later";

    // The new period's page is cached again.
    manager.LoadLeaderboard(type, LeaderboardScope::GLOBAL, daily, false);
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    ASSERT_TRUE(Frames());
}

// The screen redraws when the count of answers out falls to 0: by then the page holds the last answer's rows.
TEST_F(Leaderboards, TheEndOfLoadingFindsThePageFilled)
{
    Score("board-solo", 200);
    auto& manager = world->CreateNode("Leaderboards").Add<LeaderboardManager>();
    ASSERT_TRUE(Frames([&] { return manager.PlayerLeaderboardEntry().has_value(); }));
    // Holds the row count of the WEEKLY page at each moment when no answer is out. Before that
    // page has been loaded there may be no page at all, hence the null check in the handler.
    std::vector<std::size_t> shown;
    LeaderboardManager::OnLeaderboardLoadingCompleted().Add(&manager, [&](int count) {
        const auto* page = manager.GetLeaderboardData(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL,
                                                      LeaderboardTimeframe::WEEKLY);
        if (count == 0 && page)
            shown.push_back(page->leaderboardEntries.size());
    });
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, false);
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    // Drops whatever the DAILY load noted, so that only the WEEKLY load is judged.
    shown.clear();
    Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Weekly", 200, {}, {});
    // The write has no callbacks, so frames are run here to have it answered before the page that
    // should list it is asked for.
    ASSERT_TRUE(Frames());
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::WEEKLY, false);
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    // One entry means the count reached 0 once, and its value 1 means the row was already in the
    // page. A 0 here would mean the handler ran before the rows were stored.
    EXPECT_EQ(shown, std::vector<std::size_t>{1});
}

TEST_F(Leaderboards, ARankWithoutPointsIsNone)
{
    // A write of 0 is stored by the backend like any other, so the player has a row there; the
    // manager must still answer 0, the same as for no rank.
    Score("board-idle", 0);
    auto& manager = world->CreateNode("Leaderboards").Add<LeaderboardManager>();
    ASSERT_TRUE(Frames([&] { return manager.PlayerLeaderboardEntry().has_value(); }));
    manager.LoadLeaderboard(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY, false);
    ASSERT_TRUE(Frames([&] { return !manager.IsLeaderboardLoading(); }));
    EXPECT_EQ(manager.GetPlayerRank(LeaderboardType::BLITZ_RAID, LeaderboardScope::GLOBAL, LeaderboardTimeframe::DAILY),
              0);
}

} // namespace
