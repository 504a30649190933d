#include "backend_fixture.h"

#include <algorithm>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t unixEpochSeconds = 62'135'596'800;

/// The two signed halves of the ticks of a moment in Unix seconds, as the game sends an expiry.
json::object Expiry(std::int64_t seconds)
{
    const auto ticks = static_cast<std::uint64_t>((seconds + unixEpochSeconds) * ticksPerSecond);
    return {{"A", static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks))},
            {"B", static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks >> 32))}};
}

/// The easy shard hunt as the game's template lists it: raid data 1 + 0 x 2 + 0 x 32.
json::array EasyFragmentRewards()
{
    return {{{"targetScore", 1}, {"rewardId", "Gift_FriendQuest_Fragment_Bronze"}, {"iconKey", "fragment_bronze"}},
            {{"targetScore", 2}, {"rewardId", "Gift_FriendQuest_Fragment_Silver"}, {"iconKey", "fragment_silver"}},
            {{"targetScore", 3}, {"rewardId", "Gift_FriendQuest_Fragment_Gold"}, {"iconKey", "fragment_gold"}}};
}

struct Raids : ::testing::Test {
    Backend backend;
    std::string creator = backend.Login("raid-creator");
    std::string guest = backend.Login("raid-guest");
    std::string stranger = backend.Login("raid-stranger");
    std::string creatorId = backend.PlayerId(creator);
    std::string guestId = backend.PlayerId(guest);
    std::string strangerId = backend.PlayerId(stranger);

    void SetUp() override
    {
        json::object request{{"FriendId", creatorId},
                             {"RequesterTag", "Requester|Acquaintance"},
                             {"RequesteeTag", "Requestee|Acquaintance"}};
        backend.Function(guest, "SendFriendRequest", request);
        backend.Function(creator, "AcceptFriendRequest", {{"FriendId", guestId}});
    }

    json::value Open(json::array rewards, std::int64_t raidData = 1)
    {
        return backend.Function(creator, "OpenRaid",
                                {{"FriendIds", {guestId, strangerId}},
                                 {"Rewards", std::move(rewards)},
                                 {"RaidData", raidData},
                                 {"Expiration", Expiry(backend.now + 3 * 60 * 60)}});
    }
    json::value Raid(const std::string& token, const std::string& name, json::object more = {})
    {
        more["SharedGroupId"] = creatorId;
        return backend.Function(token, name, more);
    }
    tavorin::protocol::Answer Group(const std::string& token, const std::string& id)
    {
        return backend.Call("GetSharedGroupData", {{"SharedGroupId", id}, {"GetMembers", true}}, token);
    }
    int Gifts(const std::string& token, std::string_view itemId)
    {
        auto inventory = backend.Call("GetInventory", json::object{}, token).Value().at("Inventory").as_array();
        return static_cast<int>(std::ranges::count_if(
            inventory, [itemId](const json::value& item) { return item.at("ItemId").as_string() == itemId; }));
    }
    std::int64_t Statistic(const std::string& token, const std::string& name)
    {
        auto stats = backend.Call("GetStatistics", {{"StatisticNames", {name}}}, token).Value().at("Statistics");
        return stats.as_array().empty() ? -1 : stats.as_array()[0].at("Value").as_int64();
    }
};

TEST_F(Raids, EveryAccountHasAnEmptyGroupOnlyItsMembersRead)
{
    auto own = Group(stranger, strangerId);
    ASSERT_TRUE(own.Ok());
    EXPECT_TRUE(own.Value().at("Data").as_object().empty());
    EXPECT_EQ(own.Value().at("Members"), json::array{strangerId});
    EXPECT_EQ(Group(stranger, creatorId).Error().code, 1018);
    EXPECT_EQ(Group(stranger, "no-such-group").Error().code, 1018);
}

TEST_F(Raids, OpenRefusesWhatNoTemplateOffers)
{
    auto wrong = EasyFragmentRewards();
    wrong[0].as_object()["rewardId"] = "Gems_Pack_1200";
    backend.Refusal(Open(wrong));
    backend.Refusal(Open(EasyFragmentRewards(), 35));
    backend.Refusal(backend.Function(creator, "OpenRaid",
                                     {{"FriendIds", json::array{}},
                                      {"Rewards", EasyFragmentRewards()},
                                      {"RaidData", 1},
                                      {"Expiration", Expiry(backend.now + 30 * 60 * 60)}}));
    EXPECT_TRUE(Open(EasyFragmentRewards()).as_object().contains("Result"));
    // One open quest at a time.
    backend.Refusal(Open(EasyFragmentRewards()));
    // The open flag and the quest are the server's to write; the expiry halves are the developer tools'.
    EXPECT_FALSE(
        backend.Call("UpdateStatistics", {{"Statistics", {{{"StatisticName", "FriendRaid"}, {"Value", 0}}}}}, creator)
            .Ok());
    EXPECT_TRUE(backend
                    .Call("UpdateStatistics", {{"Statistics", {{{"StatisticName", "FriendRaidTime0"}, {"Value", -5}}}}},
                          creator)
                    .Ok());
}

TEST_F(Raids, OnlyInvitedFriendsJoinAndTheCloseFillsEveryParticipantsInbox)
{
    auto opened = Open(EasyFragmentRewards());
    EXPECT_EQ(opened.at("Result").at("Members"), (json::array{creatorId, guestId}));
    EXPECT_EQ(Statistic(creator, "FriendRaid"), 1);
    EXPECT_EQ(Statistic(creator, "friendship_quests_started"), 1);

    // The stranger was named but is nobody's friend: he can neither read nor join the quest.
    EXPECT_EQ(Group(stranger, creatorId).Error().code, 1018);
    EXPECT_EQ(backend.Refusal(Raid(stranger, "EnterRaid")), "You were not invited to this quest.");
    backend.Refusal(Raid(stranger, "ExitRaid", {{"Amount", 1}}));
    backend.Refusal(Raid(stranger, "CloseRaid"));

    // A point only after entering, one a battle.
    backend.Refusal(Raid(guest, "ExitRaid", {{"Amount", 1}}));
    Raid(guest, "EnterRaid");
    Raid(creator, "EnterRaid");
    backend.Refusal(Raid(guest, "ExitRaid", {{"Amount", 2}}));
    Raid(guest, "ExitRaid", {{"Amount", 1}});
    EXPECT_EQ(Raid(guest, "ExitRaid", {{"Amount", 1}}).at("Result").at("Score"), 2);
    EXPECT_EQ(Statistic(guest, "friendship_quests_joined"), 1);
    EXPECT_EQ(Statistic(creator, "friendship_quests_joined"), -1);

    auto group = Group(guest, creatorId).Value();
    EXPECT_EQ(group.at("Data").at(guestId).at("Value"), "2");
    EXPECT_EQ(group.at("Data").at(creatorId).at("Value"), "0");

    // Short of the goal the quest runs until it expires.
    EXPECT_EQ(backend.Refusal(Raid(guest, "CloseRaid")), "This quest is still running.");
    backend.now += 3 * 60 * 60 + 1;
    backend.Refusal(Raid(guest, "EnterRaid"));
    auto closed = Raid(guest, "CloseRaid").at("Result");
    EXPECT_EQ(closed.at("RewardId"), "Gift_FriendQuest_Fragment_Silver");
    EXPECT_EQ(Gifts(guest, "Gift_FriendQuest_Fragment_Silver"), 1);
    EXPECT_EQ(Gifts(creator, "Gift_FriendQuest_Fragment_Silver"), 1);
    EXPECT_EQ(Gifts(stranger, "Gift_FriendQuest_Fragment_Silver"), 0);
    EXPECT_EQ(Statistic(creator, "friendship_quests_finished"), 1);
    EXPECT_EQ(Statistic(guest, "friendship_quests_finished"), 1);

    // Closed once: the group reads empty, the flag is down, and a second close pays nothing.
    EXPECT_TRUE(Group(guest, creatorId).Value().at("Data").as_object().empty());
    EXPECT_EQ(Statistic(creator, "FriendRaid"), 0);
    backend.Refusal(Raid(creator, "CloseRaid"));
    EXPECT_FALSE(Raid(guest, "FlagInvalidFriendRaid").at("Result").at("Cleared").as_bool());
    EXPECT_EQ(Gifts(creator, "Gift_FriendQuest_Fragment_Silver"), 1);
}

TEST_F(Raids, ACompleteQuestClosesEarlyWithItsTopMilestone)
{
    Open(EasyFragmentRewards());
    Raid(guest, "EnterRaid");
    for (int win = 0; win < 3; ++win)
        Raid(guest, "ExitRaid", {{"Amount", 1}});
    EXPECT_EQ(Raid(creator, "CloseRaid").at("Result").at("Rewarded"), json::array{guestId});
    EXPECT_EQ(Gifts(guest, "Gift_FriendQuest_Fragment_Gold"), 1);
    // The creator never entered, so he took no part and gets nothing.
    EXPECT_EQ(Gifts(creator, "Gift_FriendQuest_Fragment_Gold"), 0);
    // A new quest may be opened once the last one closed.
    EXPECT_TRUE(Open(EasyFragmentRewards()).as_object().contains("Result"));
}

} // namespace

namespace {

TEST_F(Raids, EveryNewcomerFindsASeededFriendsQuestToJoin)
{
    const json::object withStatistics{{"ShowDisplayName", true}, {"ShowStatistics", true}, {"ShowAvatarUrl", true}};
    auto friends =
        backend.Call("GetFriends", {{"ProfileConstraints", withStatistics}}, stranger).Value().at("Friends").as_array();
    std::string host;
    for (const auto& entry : friends)
        for (const auto& stat : entry.at("Profile").at("Statistics").as_array())
            if (stat.at("Name") == "FriendRaid" && (stat.at("Value").as_int64() & 1) == 1)
                host = std::string(entry.at("FriendPlayerId").as_string());
    ASSERT_FALSE(host.empty());
    EXPECT_TRUE(Group(stranger, host).Ok());
    EXPECT_TRUE(backend.Function(stranger, "EnterRaid", {{"SharedGroupId", host}}).as_object().contains("Result"));
    backend.Function(stranger, "ExitRaid", {{"SharedGroupId", host}, {"Amount", 1}});

    // Once it has expired, the next newcomer's arrival closes it for those who took part and opens a new one.
    backend.now += 3 * 60 * 60 + 1;
    auto newcomer = backend.Login("raid-newcomer");
    EXPECT_EQ(Gifts(stranger, "Gift_FriendQuest_Fragment_Bronze"), 1);
    auto fresh = Group(newcomer, host);
    ASSERT_TRUE(fresh.Ok());
    EXPECT_EQ(fresh.Value().at("Data").as_object().size(), 1u);
    EXPECT_TRUE(backend.Function(newcomer, "EnterRaid", {{"SharedGroupId", host}}).as_object().contains("Result"));
}

} // namespace
