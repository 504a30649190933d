/*
 * Runs friend links, support heroes, leaderboards, account lookup and the view of another player's
 * base against a Backend created inside each test. Players are told apart by the token that Login
 * returns. A friendship has a link on either side, so a change made with one token is read back
 * with both. Waiting periods are crossed by adding seconds to backend.now instead of sleeping, and
 * function calls that must fail are handed to backend.Refusal.
 */
#include "backend_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <set>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

// Gives the links as the holder of the token sees them, from friend id to tags. Callers index the
// returned map directly: an id without a link yields an empty array there, so a comparison with
// expected tags fails instead of throwing. An empty array can therefore mean an untagged friend or
// no link, and contains is the way to ask whether a link exists.
std::map<std::string, json::array> LinksOf(Backend& backend, const std::string& token)
{
    std::map<std::string, json::array> links;
    auto answer = backend.Call("GetFriends", json::object{}, token).Value();
    for (const auto& entry : answer.at("Friends").as_array())
        links[std::string(entry.at("FriendPlayerId").as_string())] = entry.at("Tags").as_array();
    return links;
}

// Searches the profile's list for the name and returns the first match, or -1 when the statistic
// is absent. That is why the callers' checks for at least 0 or above 0 also prove that the
// statistic is there.
std::int64_t Statistic(const json::value& profile, std::string_view name)
{
    for (const auto& stat : profile.at("Statistics").as_array())
        if (stat.at("Name").as_string() == name)
            return stat.at("Value").as_int64();
    return -1;
}

TEST(Social, NewAccountFindsSeededFriendsAndSupportAllies)
{
    Backend backend;
    auto token = backend.Login("newcomer");
    auto links = LinksOf(backend, token);
    ASSERT_EQ(links.size(), 5u);
    // A link without tags counts as an accepted friend. Of the five links three are of this kind,
    // and the other two carry tags.
    int accepted = 0;
    for (const auto& [id, tags] : links)
        accepted += tags.empty() ? 1 : 0;
    EXPECT_EQ(accepted, 3);

    // Every seeded friend lends a hero of the catalog through the two support statistics.
    const json::object statistics{{"ShowDisplayName", true}, {"ShowStatistics", true}, {"ShowAvatarUrl", true}};
    auto friends =
        backend.Call("GetFriends", {{"ProfileConstraints", statistics}}, token).Value().at("Friends").as_array();
    for (const auto& entry : friends) {
        const auto& profile = entry.at("Profile");
        EXPECT_FALSE(profile.at("DisplayName").as_string().empty());
        auto id = Statistic(profile, "SupportCharacterId");
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 3);
        // The bits from 28 upward hold a small number of at most 5, packed above the rest of the
        // value. For example 5 + (2 << 28) is 536870917, and shifting it right by 28 gives 2
        // again.
        EXPECT_LE(Statistic(profile, "SupportCharacterData") >> 28, 5);
        EXPECT_GT(Statistic(profile, "xpTotalKey"), 0);
        auto party = backend.Call("GetPlayerData",
                                  {{"Keys", {"partyDataKey"}}, {"PlayerId", entry.at("FriendPlayerId")}}, token);
        EXPECT_TRUE(party.Value().at("Data").as_object().contains("partyDataKey"));
    }

    // Strangers come from the leaderboard around the player, who has no experience yet.
    auto board = backend.Call(
        "GetLeaderboardAroundPlayer",
        {{"StatisticName", "xpTotalKey"}, {"MaxResultsCount", 10}, {"ProfileConstraints", statistics}}, token);
    ASSERT_TRUE(board.Ok());
    auto rows = board.Value().at("Leaderboard").as_array();
    ASSERT_EQ(rows.size(), 10u);
    auto me = backend.PlayerId(token);
    // The newcomer has no experience and so comes last of the ten rows, which means that the
    // window is filled from above him.
    EXPECT_EQ(rows.back().at("PlayerId").as_string(), me);
    std::set<std::string> strangers;
    // The newcomer's own row and the players he already has a link with are left out, so what
    // remains are players he could still send a request to.
    for (const auto& row : rows)
        if (row.at("PlayerId").as_string() != me && !links.contains(std::string(row.at("PlayerId").as_string())))
            strangers.insert(std::string(row.at("PlayerId").as_string()));
    EXPECT_GE(strangers.size(), 5u);
    EXPECT_GT(Statistic(rows.front().at("Profile"), "xpTotalKey"), 0);

    // The seeded world is the same in every database, and reopening does not seed it twice.
    Backend other;
    auto otherLinks = LinksOf(other, other.Login("someone"));
    for (const auto& [id, tags] : links)
        EXPECT_TRUE(otherLinks.contains(id)) << id;
    // The token from before the reopening is still used after it. The limit of 100 lies well above
    // the expected 41 rows, so that extra rows from a second seeding would show in the count
    // instead of being cut off.
    backend.Open();
    EXPECT_EQ(backend.Call("GetLeaderboard", {{"StatisticName", "xpTotalKey"}, {"MaxResultsCount", 100}}, token)
                  .Value()
                  .at("Leaderboard")
                  .as_array()
                  .size(),
              41u);
}

// A database seeded before the seeded players had pictures and titles of their own shows them after a restart,
// and keeps the rest of what it holds of them.
TEST(Social, SeededPlayersWearTheirPicturesInADatabaseSeededBefore)
{
    Backend backend;
    auto token = backend.Login("returning");
    const std::string seeded = "5EED000000000003";
    // The stored value is a text that itself holds JSON, so it has to be parsed once more after
    // the answer has been read. The lambda asks through the service each time and can therefore be
    // called again after the restart.
    const auto Stats = [&] {
        auto data = backend.Call("GetPlayerData", {{"Keys", {"accountStatsKey"}}, {"PlayerId", seeded}}, token);
        return json::parse(data.Value().at("Data").at("accountStatsKey").at("Value").as_string()).as_object();
    };
    const auto seededStats = Stats();
    // The service is let go before a second connection edits its database file, so the changed row
    // is first met by the start in Open below.
    backend.service.reset();
    {
        // The block closes this connection before the service opens the same file again.
        SQLite::Database sql((backend.dir / "tavorin.db").string(), SQLite::OPEN_READWRITE);
        // json_set replaces just the three named fields and leaves the rest of the record alone.
        // The picture and title stand for old values that the restart must put right. The
        // experience of 12345 stands for progress that it must keep, so a restart that rewrote the
        // whole record would fail the checks below.
        sql.exec("UPDATE player_data SET value = json_set(value, '$.displayPicIDKey', 'dp.default', "
                 "'$.displayTitleIDKey', 'title.default', '$.currentXPKey', 12345) "
                 "WHERE player_id = '5EED000000000003' AND key = 'accountStatsKey'");
    }
    backend.Open();
    auto kept = Stats();
    EXPECT_EQ(kept.at("displayPicIDKey"), seededStats.at("displayPicIDKey"));
    EXPECT_EQ(kept.at("displayTitleIDKey"), seededStats.at("displayTitleIDKey"));
    EXPECT_EQ(kept.at("currentXPKey").as_int64(), 12345);
    EXPECT_EQ(kept.at("displayNamekey"), seededStats.at("displayNamekey"));
}

// Follows one pair of accounts through the life of a request: sent, accepted, removed, sent again
// and rejected. The steps build on each other, because each one starts from the links that the
// step before left behind.
TEST(Social, FriendRequestsAcceptRejectAndRemove)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    auto aliceId = backend.PlayerId(alice);
    auto bobId = backend.PlayerId(bob);
    json::object request{
        {"FriendId", bobId}, {"RequesterTag", "Requester|Acquaintance"}, {"RequesteeTag", "Requestee|Acquaintance"}};
    EXPECT_TRUE(backend.Function(alice, "SendFriendRequest", request).at("Result").at("Sent").as_bool());
    // Each side's link carries the tag that describes the other player. Alice sent the request, so
    // her link to Bob says Requestee and his link to her says Requester. The part after the bar
    // marks the request as open, and accepting it removes that part on both sides.
    EXPECT_EQ(LinksOf(backend, alice)[bobId], json::array{"Requestee|Acquaintance"});
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester|Acquaintance"});

    // The sender cannot accept their own request; a second request leaves the links alone.
    backend.Refusal(backend.Function(alice, "AcceptFriendRequest", {{"FriendId", bobId}}));
    json::object back{
        {"FriendId", aliceId}, {"RequesterTag", "Requester|Acquaintance"}, {"RequesteeTag", "Requestee|Acquaintance"}};
    EXPECT_FALSE(backend.Function(bob, "SendFriendRequest", back).at("Result").at("Sent").as_bool());
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester|Acquaintance"});

    backend.Function(bob, "AcceptFriendRequest", {{"FriendId", aliceId}});
    EXPECT_EQ(LinksOf(backend, alice)[bobId], json::array{"Requestee"});
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester"});
    // Rejecting works on open requests alone. Once the request is accepted the function refuses,
    // and RemoveFriend is the way to end the friendship.
    backend.Refusal(backend.Function(bob, "RejectFriendRequest", {{"FriendId", aliceId}}));
    // A request to an accepted friend must not turn the friendship back into a request.
    EXPECT_FALSE(backend.Function(alice, "SendFriendRequest", request).at("Result").at("Sent").as_bool());
    EXPECT_EQ(LinksOf(backend, alice)[bobId], json::array{"Requestee"});

    // One call by either friend is enough to take away both links. The second call below finds no
    // link and is refused, not passed over as a success.
    backend.Function(alice, "RemoveFriend", {{"FriendId", bobId}});
    EXPECT_FALSE(LinksOf(backend, alice).contains(bobId));
    EXPECT_FALSE(LinksOf(backend, bob).contains(aliceId));
    backend.Refusal(backend.Function(alice, "RemoveFriend", {{"FriendId", bobId}}));

    backend.Function(alice, "SendFriendRequest", request);
    // Here the sender rejects her own request, which withdraws it and clears Bob's side too.
    // Accepting is different: the sender was refused that above.
    backend.Function(alice, "RejectFriendRequest", {{"FriendId", bobId}});
    EXPECT_FALSE(LinksOf(backend, bob).contains(aliceId));

    // In order: a request to oneself, an unknown player, a tag outside the accepted ones, a number
    // in place of a tag, and a list in place of the id with both tags left out. All of them must
    // be refused before a link is written.
    std::vector<json::object> hostile = {
        {{"FriendId", aliceId}, {"RequesterTag", "Requester"}, {"RequesteeTag", "Requestee"}},
        {{"FriendId", "NOSUCHPLAYER"}, {"RequesterTag", "Requester"}, {"RequesteeTag", "Requestee"}},
        {{"FriendId", bobId}, {"RequesterTag", "Requester|Boss"}, {"RequesteeTag", "Requestee"}},
        {{"FriendId", bobId}, {"RequesterTag", 4}, {"RequesteeTag", "Requestee"}},
        {{"FriendId", json::array{bobId}}},
    };
    for (const auto& parameter : hostile)
        backend.Refusal(backend.Function(alice, "SendFriendRequest", parameter));
    EXPECT_FALSE(LinksOf(backend, alice).contains(bobId));
}

// Publishes a support hero, tries values that must not be published, and then rewards a lender on
// both sides of the waiting period. The published pair of statistics is what other players see of
// the hero on offer.
TEST(Social, SupportHeroIsPublishedAndLendersAreThankedOncePerWindow)
{
    Backend backend;
    auto token = backend.Login("borrower");
    auto me = backend.PlayerId(token);
    // Each field repeats its own name as Key next to the Value. The data value packs 5 into the
    // low bits and 2 into the bits from 28 upward, 536870917 in all, which still fits a 32-bit
    // int.
    json::object publish{{"SupportCharacterId", {{"Key", "SupportCharacterId"}, {"Value", 2}}},
                         {"SupportCharacterData", {{"Key", "SupportCharacterData"}, {"Value", 5 + (2 << 28)}}}};
    backend.Function(token, "UpdateSupportCharacter", publish);
    auto stats =
        backend.Call("GetStatistics", {{"StatisticNames", {"SupportCharacterData", "SupportCharacterId"}}}, token);
    auto list = stats.Value().at("Statistics").as_array();
    ASSERT_EQ(list.size(), 2u);
    // The checks go by position, with the data before the id. This is the order of the names in
    // the request and also their alphabetical order.
    EXPECT_EQ(list[0].at("Value").as_int64(), 5 + (2 << 28));
    EXPECT_EQ(list[1].at("Value").as_int64(), 2);

    // The first two values lie just outside the hero ids 0 to 2. The third names another statistic
    // as Key, which would let a player set his own experience if the Key were followed. The last
    // puts 6 into the upper bits, one more than the highest value allowed there.
    for (auto [field, key, value] :
         {std::tuple{"SupportCharacterId", "SupportCharacterId", 3},
          std::tuple{"SupportCharacterId", "SupportCharacterId", -1}, std::tuple{"SupportCharacterId", "xpTotalKey", 0},
          std::tuple{"SupportCharacterData", "SupportCharacterData", 6 << 28}}) {
        // Starting from a copy of the valid request leaves one wrong field in each round, so the
        // refusal can come from that field alone.
        json::object bad = publish;
        bad[field] = {{"Key", key}, {"Value", value}};
        backend.Refusal(backend.Function(token, "UpdateSupportCharacter", bad));
    }

    // The lender is one of the seeded friends; the reward goes to them, once per 30 minutes.
    const json::object statistics{{"ShowDisplayName", true}, {"ShowStatistics", true}, {"ShowAvatarUrl", true}};
    auto friends =
        backend.Call("GetFriends", {{"ProfileConstraints", statistics}}, token).Value().at("Friends").as_array();
    std::string lender(friends.front().at("FriendPlayerId").as_string());
    EXPECT_TRUE(backend.Function(token, "RewardSupportCharacter", {{"RewardeeId", lender}})
                    .at("Result")
                    .at("Rewarded")
                    .as_bool());
    // A repeated reward inside the window is an ordinary answer with Rewarded false. Refusals are
    // kept for a wrong target, such as the player himself or an unknown id.
    EXPECT_FALSE(backend.Function(token, "RewardSupportCharacter", {{"RewardeeId", lender}})
                     .at("Result")
                     .at("Rewarded")
                     .as_bool());
    // 31 minutes are 1860 seconds, just past the 1800 of the window.
    backend.now += 31 * 60;
    EXPECT_TRUE(backend.Function(token, "RewardSupportCharacter", {{"RewardeeId", lender}})
                    .at("Result")
                    .at("Rewarded")
                    .as_bool());
    backend.Refusal(backend.Function(token, "RewardSupportCharacter", {{"RewardeeId", me}}));
    backend.Refusal(backend.Function(token, "RewardSupportCharacter", {{"RewardeeId", "NOSUCHPLAYER"}}));

    // The borrowing record is plain player data that the game writes and empties.
    auto saved = backend.Call("UpdatePlayerData", {{"Data", {{"supportCharactersUsed", "{}"}}}}, token);
    EXPECT_TRUE(saved.Ok());
}

// The lookup goes by display name, and a name that nobody has gives the error AccountNotFound
// instead of an empty account.
TEST(Social, AccountsAreFoundByName)
{
    Backend backend;
    auto token = backend.Login("seeker");
    auto found = backend.Call("GetAccountInfo", {{"TitleDisplayName", "Mirelle"}}, token);
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(found.Value().at("AccountInfo").at("TitleInfo").at("DisplayName").as_string(), "Mirelle");
    EXPECT_TRUE(backend.Call("GetAccountInfo", {{"TitleDisplayName", "Nobody At All"}}, token)
                    .Error()
                    .Is(tavorin::protocol::ErrorCode::AccountNotFound));
}

// The seeded players are ordinary accounts: they answer requests through the same functions, after a while, and
// each as the population file says (Tomasz accepts, Caspar rejects).
TEST(Social, SeededPlayersAnswerRequestsAfterAWhile)
{
    Backend backend;
    auto token = backend.Login("newcomer");
    // Seeded players are looked up by name, so the test does not depend on their ids.
    auto id = [&](const char* name) {
        return std::string(backend.Call("GetAccountInfo", {{"TitleDisplayName", name}}, token)
                               .Value()
                               .at("AccountInfo")
                               .at("PlayerId")
                               .as_string());
    };
    const auto accepting = id("Tomasz");
    const auto rejecting = id("Caspar");
    for (const auto& other : {accepting, rejecting})
        backend.Function(token, "SendFriendRequest",
                         {{"FriendId", other},
                          {"RequesterTag", "Requester|Acquaintance"},
                          {"RequesteeTag", "Requestee|Acquaintance"}});
    // Ten seconds after sending, the request must still be open. The next step brings the total to
    // 25 seconds, by which time both answers must have arrived, so the delay has to lie between
    // these two points.
    backend.now += 10;
    EXPECT_EQ(LinksOf(backend, token)[accepting], json::array{"Requestee|Acquaintance"});
    backend.now += 15;
    auto links = LinksOf(backend, token);
    // Nothing but GetFriends is called after the clock has moved, so reading the list must be
    // enough to show the answers. Acceptance shortens the tag, while rejection removes the link
    // altogether.
    EXPECT_EQ(links[accepting], json::array{"Requestee"});
    EXPECT_FALSE(links.contains(rejecting));
}

// A player answers only the requests sent to him, reads only what others share, and a request to a friend or to
// someone who already asked leaves every link as it was.
TEST(Social, PlayersCannotTouchOthersLinksOrPrivateData)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    auto carol = backend.Login("carol");
    auto aliceId = backend.PlayerId(alice);
    auto bobId = backend.PlayerId(bob);
    auto request = [](const std::string& to) {
        return json::object{
            {"FriendId", to}, {"RequesterTag", "Requester|Acquaintance"}, {"RequesteeTag", "Requestee|Acquaintance"}};
    };
    backend.Function(alice, "SendFriendRequest", request(bobId));
    // Carol has no link with Alice, whose request went to Bob. Each of these functions must refuse
    // her, and the two links between Alice and Bob are compared afterwards to show that her calls
    // did not reach them.
    for (const char* answer : {"AcceptFriendRequest", "RejectFriendRequest", "RemoveFriend", "AddFriend"})
        backend.Refusal(backend.Function(carol, answer, {{"FriendId", aliceId}}));
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester|Acquaintance"});
    EXPECT_EQ(LinksOf(backend, alice)[bobId], json::array{"Requestee|Acquaintance"});

    // A request to someone who already asked, or to a friend, changes neither link.
    backend.Function(bob, "SendFriendRequest", request(aliceId));
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester|Acquaintance"});
    backend.Function(bob, "AcceptFriendRequest", {{"FriendId", aliceId}});
    // Both directions are tried after the acceptance. If either request were written, the
    // shortened tags checked below would turn back into those of an open request.
    backend.Function(bob, "SendFriendRequest", request(aliceId));
    backend.Function(alice, "SendFriendRequest", request(bobId));
    EXPECT_EQ(LinksOf(backend, alice)[bobId], json::array{"Requestee"});
    EXPECT_EQ(LinksOf(backend, bob)[aliceId], json::array{"Requester"});

    // Private data stays with its owner, friend or not; only what the game shares is read.
    ASSERT_TRUE(backend.Call("UpdatePlayerData", {{"Data", {{"secretKey", "mine"}}}}, alice).Ok());
    // Bob is a friend by now and Carol a stranger, and both get the same result: the call succeeds
    // and the private key is left out of Data. A reader therefore cannot tell a private key from
    // one that was never written.
    for (const auto& reader : {bob, carol}) {
        auto read = backend.Call("GetPlayerData", {{"Keys", {"secretKey"}}, {"PlayerId", aliceId}}, reader);
        ASSERT_TRUE(read.Ok());
        EXPECT_TRUE(read.Value().at("Data").as_object().empty());
    }
    // Without a PlayerId the call reads the caller's own data, where the key does appear.
    auto own = backend.Call("GetPlayerData", {{"Keys", {"secretKey"}}}, alice);
    EXPECT_TRUE(own.Value().at("Data").as_object().contains("secretKey"));
    // Statistics are read and written for the caller alone.
    backend.Function(alice, "UpdateSupportCharacter",
                     {{"SupportCharacterId", {{"Key", "SupportCharacterId"}, {"Value", 1}}},
                      {"SupportCharacterData", {{"Key", "SupportCharacterData"}, {"Value", 7}}}});
    // Bob has published no support hero, so his answer is an empty list. Alice's value of 1 must
    // not turn up in it, and a statistic without a value is left out, not reported as 0.
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", {"SupportCharacterId"}}}, bob);
    EXPECT_TRUE(stats.Value().at("Statistics").as_array().empty());
}

} // namespace

namespace {

// A profile shows another player's base: his buildings and their levels, never more of his items.
TEST(Social, AnyPlayerReadsTheBuildingLevelsOfAnotherBase)
{
    Backend backend;
    auto token = backend.Login("visitor");
    auto host = backend.Login("host");
    backend.Function(host, "GrantInitialItems");
    // Turns the answer into a map from instance id to the pair of master id and level. Two entries
    // with the same instance id would fall together, so the size checks below also prove that the
    // ids are distinct.
    auto levels = [&](const json::value& answer) {
        std::map<std::string, std::pair<std::string, std::int64_t>> found;
        for (const auto& building : answer.at("Result").as_array())
            found[std::string(building.at("instanceId").as_string())] = {
                std::string(building.at("masterId").as_string()), building.at("upgradeLevel").as_int64()};
        return found;
    };
    // A new player has the starter's thirteen buildings at level 1, heroes and gear left out.
    auto newcomer = levels(backend.Function(token, "RetrieveBaseBuildings", {{"PlayfabId", backend.PlayerId(host)}}));
    ASSERT_EQ(newcomer.size(), 13u);
    EXPECT_EQ(newcomer.at("goldMine.0"), std::make_pair(std::string("Building_GoldMine"), std::int64_t{1}));

    // A seeded player's base stands at the level his content gives it.
    auto friends = LinksOf(backend, token);
    // This account has sent no requests, so its links are the seeded ones, and the first in id
    // order serves as the example.
    const std::string seeded = friends.begin()->first;
    auto base = levels(backend.Function(token, "RetrieveBaseBuildings", {{"PlayfabId", seeded}}));
    ASSERT_EQ(base.size(), 13u);
    for (const auto& [id, building] : base)
        EXPECT_GE(building.second, 1) << id;

    // An unknown player is refused with a text that is not empty, instead of being answered with
    // an empty base.
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "RetrieveBaseBuildings", {{"PlayfabId", "nobody"}})).empty());
}

} // namespace
