#include "backend_fixture.h"

#include <boost/json.hpp>
#include <map>
#include <set>
#include <string>

namespace tavorin::test {

namespace json = boost::json;

namespace {

// The game names no bundle for the hub: it sends one blank id.
const json::object hubPreview{{"ItemIds", {" "}}, {"RewardType", "RewardHub"}};
const json::object hubClaim{{"ItemIds", json::array{}}, {"RewardType", "RewardHub"}};

struct RewardsHub : StartedPlayers {
    RewardsHub() : StartedPlayers("watcher", "stranger") {}

    /// Previews and grants one hub reward; whether the grant paid.
    bool Watch()
    {
        backend.Function(token, "PreviewReward", hubPreview);
        return backend.Function(token, "GrantPreviewReward", hubClaim).as_object().contains("Result");
    }

    /// Building item id to instance id.
    std::map<std::string, std::string> Buildings(const std::string& who)
    {
        std::map<std::string, std::string> buildings;
        const auto inventory = Inventory(who);
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemClass").as_string() == "building")
                buildings.emplace(item.at("ItemId").as_string(), item.at("ItemInstanceId").as_string());
        return buildings;
    }
};

} // namespace

TEST_F(RewardsHub, TheBackendDrawsTheHubRewardAndPaysItOncePerWatchUpToTheDailyLimit)
{
    const auto gold = backend.Balance(token, "GO");
    auto preview = backend.Function(token, "PreviewReward", hubPreview);
    ASSERT_TRUE(preview.as_object().contains("Result"));
    EXPECT_EQ(preview.at("Result").at("Currencies").at("GO").as_int64(), 250);
    EXPECT_EQ(preview.at("Result").at("Items").as_array().size(), 1u) << "one draw from the hub's table";
    EXPECT_EQ(backend.Balance(token, "GO"), gold) << "a preview pays nothing";

    EXPECT_TRUE(backend.Function(token, "GrantPreviewReward", hubClaim).as_object().contains("Result"));
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 250);
    EXPECT_FALSE(backend.Function(token, "GrantPreviewReward", hubClaim).as_object().contains("Result"))
        << "one preview pays once";

    for (int watch = 2; watch <= 5; ++watch)
        EXPECT_TRUE(Watch()) << "watch " << watch;
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 5 * 250);
    auto spent = backend.Function(token, "PreviewReward", hubPreview);
    EXPECT_TRUE(spent.at("Result").at("Items").as_array().empty()) << "past the limit nothing is drawn";
    EXPECT_FALSE(Watch());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 5 * 250);

    // A preview drawn before the last watch of the day cannot be claimed after it.
    backend.now += 86400;
    token = backend.Login("watcher");
    other = backend.Login("stranger");
    backend.Function(token, "PreviewReward", hubPreview);
    for (int watch = 1; watch <= 4; ++watch)
        EXPECT_TRUE(Watch()) << "the next day, watch " << watch;
    EXPECT_TRUE(Watch());
    EXPECT_FALSE(Watch());
    // The stranger's day is untouched by the watcher's.
    backend.Function(other, "PreviewReward", hubPreview);
    EXPECT_TRUE(backend.Function(other, "GrantPreviewReward", hubClaim).as_object().contains("Result"));
}

TEST_F(RewardsHub, AnOlderAccountGainsTheBuildingsItLacksWhenItLogsInAndKeepsTheOnesItHas)
{
    auto before = Buildings(token);
    ASSERT_TRUE(before.contains("Building_RewardsHub"));
    ASSERT_TRUE(before.contains("Building_Watchtower"));
    // An account made before the newest buildings: they are not in its inventory.
    for (const std::string id : {"Building_RewardsHub", "Building_Watchtower", "Building_DungeonGate"}) {
        auto gone = backend.Call("ConsumeItem", {{"ItemInstanceId", before.at(id)}, {"ConsumeCount", 1}}, token);
        ASSERT_TRUE(gone.Ok()) << id;
    }
    ASSERT_EQ(Buildings(token).size(), before.size() - 3);

    const auto again = backend.Login("watcher");
    auto after = Buildings(again);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [id, instance] : before) {
        ASSERT_TRUE(after.contains(id)) << id;
        const bool dropped = id == "Building_RewardsHub" || id == "Building_Watchtower" || id == "Building_DungeonGate";
        if (!dropped) {
            EXPECT_EQ(after.at(id), instance) << id << " was replaced";
        }
    }
    auto restored = FindItem(again, "Building_RewardsHub");
    EXPECT_EQ(restored.at("CustomData").at("upgradeLevel").as_string(), "1");
    EXPECT_EQ(restored.at("CustomData").at("generatedInstanceID").as_string(), "rewardsHub.0");

    // Logging in again adds nothing more.
    EXPECT_EQ(Buildings(backend.Login("watcher")).size(), before.size());
    // A new account is given its village by its starter grant only.
    const auto fresh = backend.Login("newcomer");
    EXPECT_TRUE(Buildings(fresh).empty());
    EXPECT_TRUE(Buildings(backend.Login("newcomer")).empty());
}

} // namespace tavorin::test
