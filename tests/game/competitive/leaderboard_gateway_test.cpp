/*
 * Drives the leaderboard calls through the test backend as one logged-in player. The tests write a
 * score with SetLeaderboardStatistic, run frames until a callback fills a local, and only then
 * read rankings, the player's own row or the friend pages. Answers come while frames run and not
 * inside the call, so the locals captured by reference must live until the wait is over.
 */
#include "../store/store_fixture.h"
#include "game/backend/backend_calls.h"
#include "game/competitive/leaderboards/leaderboard.h"
#include "protocol/calls/friend_leaderboards.h"

using HalvernCore::Leaderboard::Leaderboard;
namespace calls = tavorin::protocol::calls;

namespace {

struct LeaderboardGateway : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        Connect();
        LogIn("gateway-player");
    }
};

TEST_F(LeaderboardGateway, OnlyTheLatestWriteHearsTheFirstAnswer)
{
    std::vector<std::string> heard;
    Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Daily", 500, [&] { heard.push_back("first"); }, {});
    // The same statistic is written again before a frame has run, so two requests are out at once.
    // Both go to the backend, but only the later callback is called: `heard` ends as {"second"},
    // not {"first", "second"}.
    Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Daily", 0, [&] { heard.push_back("second"); }, {});
    EXPECT_EQ(backend::BackendClient::Pending(), 2) << "both updates are sent";
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, std::vector<std::string>{"second"});

    // An optional tells "no answer yet" from an answered row, which a plain value could not do
    // here because the expected score is itself 0.
    std::optional<Leaderboard::Row> own;
    Leaderboard::GetPlayerLeaderboardStatistic("BlitzRaidScore_Daily", [&](const Leaderboard::Row& row) { own = row; },
                                               {});
    ASSERT_TRUE(Frames([&] { return own.has_value(); }));
    EXPECT_EQ(own->PlayerId, HalvernCore::Social::PlayfabSessionCore::PlayfabId());
    EXPECT_EQ(own->StatValue, 0) << "a write of 0 is stored like any other";
}

TEST_F(LeaderboardGateway, RankingsAnswerRowsAndAnEmptyPageOrARefusalFails)
{
    bool written = false;
    Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Weekly", 1234, [&] { written = true; }, {});
    ASSERT_TRUE(Frames([&] { return written; }));

    // Waiting for rows to be non-empty works because a page without rows goes to the failure
    // callback, as the next request shows.
    std::vector<Leaderboard::Row> rows;
    Leaderboard::RequestLeaderboard("BlitzRaidScore_Weekly", 0, 25,
                                    [&](const std::vector<Leaderboard::Row>& got) { rows = got; }, {});
    ASSERT_TRUE(Frames([&] { return !rows.empty(); }));
    EXPECT_EQ(rows.front().StatValue, 1234);
    EXPECT_EQ(rows.front().Position, 0);
    // Passes when at least one of the two profile fields is filled; it does not ask for both.
    EXPECT_FALSE(rows.front().Profile.DisplayName.empty() && rows.front().Profile.PlayerId.empty());

    // One counter serves three requests, so each wait names the next total: 1 for a page starting
    // at 100000, 2 for an unknown statistic, 3 for the refused write. The requests must stay in
    // sequence for the totals to hold.
    int failures = 0;
    bool fetched = false;
    Leaderboard::RequestLeaderboard(
        "BlitzRaidScore_Weekly", 100000, 25, [&](const std::vector<Leaderboard::Row>&) { fetched = true; },
        [&] { ++failures; });
    ASSERT_TRUE(Frames([&] { return failures == 1; }));
    Leaderboard::RequestLeaderboardAroundPlayer(
        "NoSuchStatistic", 5, [&](const std::vector<Leaderboard::Row>&) { fetched = true; }, [&] { ++failures; });
    ASSERT_TRUE(Frames([&] { return failures == 2; }));
    EXPECT_FALSE(fetched);
    // The arena reads the rating that only the backend writes.
    Leaderboard::SetLeaderboardStatistic("ArenaMMR_Monthly", 10, {}, [&] { ++failures; });
    ASSERT_TRUE(Frames([&] { return failures == 3; }));
}

TEST_F(LeaderboardGateway, FriendRankingHoldsThePlayerAndHisFriendsBestFirst)
{
    bool written = false;
    Leaderboard::SetLeaderboardStatistic("BlitzRaidScore_Monthly", 77, [&] { written = true; }, {});
    ASSERT_TRUE(Frames([&] { return written; }));
    std::optional<calls::GetFriendsResult> friends;
    backend::Call<calls::GetFriends>({}, [&](const calls::GetFriendsResult& got) { friends = got; }, {});
    // The three friend calls are out together and may answer in whatever order, so the wait asks
    // for all of them before a result is dereferenced.
    std::optional<calls::GetLeaderboardResult> page, own;
    backend::Call<calls::GetFriendLeaderboard>({"BlitzRaidScore_Monthly", 0, 25, false, Leaderboard::ProfileParts()},
                                               [&](const calls::GetLeaderboardResult& got) { page = got; }, {});
    backend::Call<calls::GetFriendLeaderboardAroundPlayer>({"BlitzRaidScore_Monthly", 1, false, std::nullopt},
                                                           [&](const calls::GetLeaderboardResult& got) { own = got; },
                                                           {});
    ASSERT_TRUE(Frames([&] { return friends && page && own; }));
    // The player ranks among his friends, hence the one extra row. With 25 rows asked for, this
    // holds up to 24 friends.
    ASSERT_EQ(page->Leaderboard.size(), friends->Friends.size() + 1);
    EXPECT_EQ(page->Leaderboard.front().PlayerId, HalvernCore::Social::PlayfabSessionCore::PlayfabId());
    // Starts at 1 because each row is compared with the one before it. Equal scores are allowed,
    // and Position counts from 0 like the index.
    for (std::size_t i = 1; i < page->Leaderboard.size(); ++i) {
        EXPECT_LE(page->Leaderboard[i].StatValue, page->Leaderboard[i - 1].StatValue);
        EXPECT_EQ(page->Leaderboard[i].Position, static_cast<std::int64_t>(i));
    }
    ASSERT_EQ(own->Leaderboard.size(), 1u);
    EXPECT_EQ(own->Leaderboard.front().StatValue, 77);
}

} // namespace
