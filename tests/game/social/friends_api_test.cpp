/*
 * Runs the friends API against the test backend, and its tag helpers without one. The networked
 * tests connect and log in first, start a call, then run frames until its callback has stored a
 * result, because a request is not answered inside the call. Cached friends and the device clock
 * offset outlive a single call, so the fixture resets the clock and the cache test depends on the
 * order of its steps.
 */
#include "../store/store_fixture.h"
#include "engine/time/device_clock.h"
#include "game/social/friends_api.h"

using namespace Brelvik::Social::Friends;

namespace {

struct Friends : StoreFixture {
    // The clock offset is static, so one left by the cache test would otherwise carry over into
    // the next test.
    void TearDown() override
    {
        engine::DeviceClock::SetOffset({});
        StoreFixture::TearDown();
    }
    // Turns the callback form into a plain return value. The lambda writes to a local, so the
    // frames must run before this returns; a fetch that does not answer fails the expectation and
    // yields an empty list.
    std::vector<FriendInfo> Fetch(FriendFetch fetch)
    {
        std::optional<std::vector<FriendInfo>> got;
        FriendsAPI::FetchFriends(fetch, [&](std::vector<FriendInfo> links) { got = std::move(links); });
        EXPECT_TRUE(Frames([&] { return got.has_value(); }));
        return got.value_or(std::vector<FriendInfo>{});
    }
};

FriendInfo Link(std::string id, std::optional<std::vector<std::string>> tags)
{
    return FriendInfo{std::move(id), {}, std::move(tags), {}};
}

TEST(FriendTagLines, FormAndReading)
{
    // The flags are joined with a bitwise or, which forgets operand order, so the order of the
    // names comes from Tagline.
    EXPECT_EQ(FriendExtensions::Tagline(FriendTags::Requester | FriendTags::Acquaintance), "Requester|Acquaintance");
    EXPECT_EQ(FriendExtensions::Tagline(FriendTags::Requestee | FriendTags::Requester), "Requestee|Requester");
    EXPECT_EQ(FriendExtensions::Tagline(FriendTags::None), "");
    // Appending to an empty line still puts the separator first; appending a part that is already
    // there changes nothing.
    EXPECT_EQ(FriendExtensions::AppendTag("", "Item"), "|Item");
    EXPECT_EQ(FriendExtensions::AppendTag("Requester", "Requester"), "Requester");
    EXPECT_EQ(FriendExtensions::RemoveTag("Requester|Acquaintance", "Acquaintance"), "Requester");
    EXPECT_FALSE(FriendExtensions::Flagged("Requesters|x", "Requester")) << "parts match exactly";

    // No tags, an empty list and a lone Requester all count as accepted. A line that pairs
    // Requester or Requestee with Acquaintance is a pending request, and the lone Acquaintance
    // fits neither group.
    const std::vector<FriendInfo> links{
        Link("none", std::nullopt),
        Link("empty", std::vector<std::string>{}),
        Link("onlyRequester", std::vector<std::string>{"Requester"}),
        Link("sent", std::vector<std::string>{"Requestee|Acquaintance"}),
        Link("received", std::vector<std::string>{"Acquaintance|Requester"}),
        Link("odd", std::vector<std::string>{"Acquaintance"}),
    };
    auto ids = [](const std::vector<FriendInfo>& list) {
        std::vector<std::string> out;
        for (const auto& link : list)
            out.push_back(link.FriendPlayerId);
        return out;
    };
    EXPECT_EQ(ids(FriendExtensions::Filter(links, FriendFetch::Accepted)),
              (std::vector<std::string>{"none", "empty", "onlyRequester"}));
    EXPECT_EQ(ids(FriendExtensions::Filter(links, FriendFetch::Requesters | FriendFetch::Requestees)),
              (std::vector<std::string>{"sent", "received"}));
    EXPECT_EQ(ids(FriendExtensions::Filter(links, FriendFetch::All)).size(), links.size());
    EXPECT_TRUE(FriendExtensions::Flagged(links[4], FriendTags::Requester));
    EXPECT_FALSE(FriendExtensions::Flagged(links[0], FriendTags::Requester | FriendTags::Requestee));
}

TEST_F(Friends, CallersShareOneFetchAndAFreshCacheAnswersAtOnce)
{
    Connect();
    LogIn();
    std::vector<std::string> order;
    FriendsAPI::GetFriends(FriendFetch::Accepted, [&](std::vector<FriendInfo>) { order.push_back("first"); });
    FriendsAPI::GetFriends(FriendFetch::Accepted, [&](std::vector<FriendInfo>) { order.push_back("second"); });
    EXPECT_EQ(backend::BackendClient::Pending(), 1) << "one request for both";
    ASSERT_TRUE(Frames());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Fetch(FriendFetch::Accepted).empty()) << "a new account starts with friends";

    FriendsAPI::GetFriends(FriendFetch::Accepted, [&](std::vector<FriendInfo>) { order.push_back("cached"); });
    EXPECT_EQ(order.back(), "cached") << "a fresh cache answers inside the call";
    // Sixty seconds on, the cached list is too old: the callback waits for a new answer, so the
    // last entry stays "cached" until frames run.
    engine::DeviceClock::SetOffset(engine::TimeSpan::FromSeconds(60));
    FriendsAPI::GetFriends(FriendFetch::Accepted, [&](std::vector<FriendInfo>) { order.push_back("stale"); });
    EXPECT_EQ(order.back(), "cached");
    ASSERT_TRUE(Frames());
    EXPECT_EQ(order.back(), "stale");
}

TEST_F(Friends, AFailedFetchLeavesNobodyWaitingAndTheNextOneFetches)
{
    Connect();
    LogIn();
    // Without a transport the fetch fails. The second call comes before any frame has run, so the
    // test covers a waiter as well as the caller that started the fetch.
    backend::BackendClient::SetTransport(nullptr);
    int answered = 0;
    FriendsAPI::FetchFriends(FriendFetch::All, [&](std::vector<FriendInfo>) { ++answered; });
    FriendsAPI::GetFriends(FriendFetch::All, [&](std::vector<FriendInfo>) { ++answered; });
    ASSERT_TRUE(Frames());
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(FriendsAPI::IsFetching());
    Connect();
    LogIn();
    EXPECT_FALSE(Fetch(FriendFetch::All).empty());
    EXPECT_EQ(answered, 0) << "the dropped waiter is not called by the later fetch";
}

TEST_F(Friends, RequestsSearchAndLookUps)
{
    Connect();
    LogIn();
    auto friends = Fetch(FriendFetch::All);
    std::optional<std::vector<PlayerLeaderboardEntry>> rows;
    // Ten rows are asked for, but at most nine may come back: the player's own row is left out,
    // and so are those of existing friends.
    FriendsAPI::GetSearchList(
        friends, [](const auto&) { return true; }, [&](auto found) { rows = std::move(found); }, 10, "xpTotalKey");
    ASSERT_TRUE(Frames([&] { return rows.has_value(); }));
    ASSERT_FALSE(rows->empty());
    EXPECT_LE(rows->size(), 9u);
    for (const auto& row : *rows) {
        EXPECT_NE(row.PlayFabId, HalvernCore::Social::PlayfabSessionCore::PlayfabId());
        EXPECT_EQ(std::ranges::count(friends, row.PlayFabId, &FriendInfo::FriendPlayerId), 0);
    }

    // A request to a stranger shows as sent; withdrawing it removes it.
    const auto stranger = rows->front();
    bool sent = false;
    FriendsAPI::SendFriendRequest(stranger.PlayFabId, [&](const auto&) { sent = true; });
    ASSERT_TRUE(Frames([&] { return sent; }));
    // The outer optional tells whether the callback ran, the inner one whether a link was found.
    // Resetting the outer one before the next search keeps the old answer from ending the wait at
    // once.
    std::optional<std::optional<FriendInfo>> match;
    FriendsAPI::FindFriend(FriendFetch::Requestees, stranger.PlayFabId, [&](auto link) { match = link; });
    ASSERT_TRUE(Frames([&] { return match.has_value(); }));
    ASSERT_TRUE(match->has_value());
    bool withdrawn = false;
    FriendsAPI::RejectFriendRequest(stranger.PlayFabId, [&](const auto&) { withdrawn = true; });
    ASSERT_TRUE(Frames([&] { return withdrawn; }));
    match.reset();
    FriendsAPI::FindFriend(FriendFetch::All, stranger.PlayFabId, [&](auto link) { match = link; });
    ASSERT_TRUE(Frames([&] { return match.has_value(); }));
    EXPECT_FALSE(match->has_value());

    std::string found;
    bool missing = false;
    FriendsAPI::FindProfileViaName(
        stranger.DisplayName, [&](const auto& result) { found = result.PlayerProfile.PlayerId; },
        [&] { missing = true; });
    ASSERT_TRUE(Frames([&] { return !found.empty(); }));
    EXPECT_EQ(found, stranger.PlayFabId);
    // A name nobody has goes to the second callback, and found keeps the earlier id, which shows
    // that the first one did not run.
    FriendsAPI::FindProfileViaName(
        "Nobody By This Name", [&](const auto&) { found = "wrong"; }, [&] { missing = true; });
    ASSERT_TRUE(Frames([&] { return missing; }));
    EXPECT_EQ(found, stranger.PlayFabId);
}

} // namespace
