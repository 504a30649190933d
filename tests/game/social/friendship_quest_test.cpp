/*
 * Checks the friendship quest from its packed statistics up to its panels. A quest's open flag,
 * type and difficulty travel in one integer and its expiry in two more, while milestones and
 * scores travel as raid group data. FriendshipQuestDetails reads these forms through Configure,
 * which returns false for a quest it cannot show, and the progress panel draws from the details.
 * Tests that need scenes or a backend use the fixture; the others work on plain values. The server
 * time and the stub are static state, so the order of steps matters there.
 */
#include "../store/store_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/devtools/debug_panel_options.h"
#include "game/social/catalog_item_display.h"
#include "game/social/friends_raid_api.h"
#include "game/social/friendship_quest_details.h"
#include "game/social/friendship_quest_list.h"
#include "game/social/friendship_quest_panels.h"
#include "game/social/friendship_quest_stub.h"
#include "scenes/social/quest_scenes.h"

#include <gtest/gtest.h>

using namespace Brelvik::Tavorin::FriendshipQuest;
using Brelvik::Social::StatisticModel;
using Brelvik::Social::StatisticValue;
using Brelvik::Social::Friends::FriendInfo;
using Brelvik::Social::Friends::Raid::FriendsRaidAPI;
using Brelvik::Social::Friends::Raid::FriendsRaidExtensions;
using Brelvik::Social::Friends::Raid::RaidGroup;

namespace {

// Field widths, lowest bits first: the open flag takes one bit, then type and difficulty take four
// each.
constexpr std::array<int, 3> bits = FriendshipQuestAPI::BIT_SIZES;

// Makes a group with the given texts by key: the milestone list under Rewards and scores under
// player keys.
RaidGroup Group(std::vector<std::pair<std::string, std::string>> entries)
{
    RaidGroup group;
    for (auto& [key, value] : entries)
        group.Data.Set(key, {value, "", ""});
    return group;
}

// The milestones are listed as 50, 10, 25, so a reader that did not sort them would fail the
// checks below.
const std::string rewards50_10_25 = R"([{"targetScore":50,"rewardId":"c","iconKey":""},)"
                                    R"({"targetScore":10,"rewardId":"a","iconKey":""},)"
                                    R"({"targetScore":25,"rewardId":"b","iconKey":""}])";

} // namespace

TEST(FriendshipQuest, PacksTypeAndDifficultyAndReadsThemBack)
{
    struct Case {
        FriendshipQuestType type;
        FriendshipQuestDifficulty difficulty;
        std::int32_t packed;
    };
    // The packed value is flag + type * 2 + difficulty * 32. A Normal HeroPowerup gives 1 + 1 * 2
    // + 1 * 32 = 35, and a Hard WeaponEnhance gives 1 + 2 * 2 + 2 * 32 = 69.
    for (auto [type, difficulty, packed] : {Case{FriendshipQuestType::HeroFragment, FriendshipQuestDifficulty::Easy, 1},
                                            Case{FriendshipQuestType::HeroPowerup, FriendshipQuestDifficulty::Normal, 35},
                                            Case{FriendshipQuestType::HeroPowerup, FriendshipQuestDifficulty::Hard, 67},
                                            Case{FriendshipQuestType::WeaponEnhance, FriendshipQuestDifficulty::Hard, 69}}) {
        EXPECT_EQ(FriendshipQuestAPI::Pack(type, difficulty), packed);
        FriendshipQuestDetails details;
        ASSERT_TRUE(details.Configure(std::vector<StatisticValue>{{"FriendRaid", packed, 0},
                                                                  {"FriendRaidTime0", 0, 0},
                                                                  {"FriendRaidTime1", 1, 0}}));
        EXPECT_EQ(details.questType, type);
        EXPECT_EQ(details.questDifficulty, difficulty);
    }
}

TEST(FriendshipQuest, TellsWhoIsRaiding)
{
    EXPECT_FALSE(FriendsRaidExtensions::IsRaiding(std::vector<StatisticModel>{}, bits));
    EXPECT_FALSE(FriendsRaidExtensions::IsRaiding(std::vector<StatisticValue>{}, bits));
    // 3 is open under {1, 4, 4} but not as one whole field.
    const std::vector<StatisticModel> three{{"xpTotalKey", 900, 0}, {"FriendRaid", 3, 0}};
    // Split by the widths, 3 has its lowest bit set, so the quest is open with type 1 and
    // difficulty 0. Without widths the whole value is judged at once, and 3 does not count as
    // open.
    EXPECT_TRUE(FriendsRaidExtensions::IsRaiding(three, bits));
    EXPECT_FALSE(FriendsRaidExtensions::IsRaiding(three));
    // The own statistics read is judged by its first entry only.
    EXPECT_FALSE(
        FriendsRaidExtensions::IsRaiding(std::vector<StatisticValue>{{"FriendRaidTime0", 4, 0}, {"FriendRaid", 1, 0}}));

    FriendInfo open{"open", "Open", std::nullopt, backend::PlayerProfileModel{"open", "", "", three}};
    FriendInfo closed{"closed", "Closed", std::nullopt,
                      backend::PlayerProfileModel{"closed", "", "", {{"FriendRaid", 0, 0}}}};
    FriendInfo none{"none", "None", std::nullopt, std::nullopt};
    // A friend counts only with a profile whose packed value has the open bit: closed has 0 there,
    // and none has no profile at all.
    auto raiding = FriendsRaidExtensions::FriendsRaiding({closed, open, none}, bits);
    ASSERT_EQ(raiding.size(), 1u);
    EXPECT_EQ(raiding[0].FriendPlayerId, "open");
}

TEST(FriendshipQuest, ReadsMilestonesAndScoreOrSkipsAQuestItCannotShow)
{
    auto group = Group({{"Rewards", rewards50_10_25}, {"p1", "3"}, {"p2", "4"}});
    auto rewards = FriendsRaidExtensions::GetRewards(group);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[0].targetScore, 10);
    EXPECT_EQ((*rewards)[2].rewardId, "c");
    EXPECT_EQ(FriendsRaidExtensions::GetGoal(*rewards), 50);
    // The score is the sum of the players' entries, 3 + 4 = 7. The Rewards entry is not a score,
    // so a group without players has 0.
    EXPECT_EQ(FriendsRaidExtensions::GetCurrentScore(group), 7);
    EXPECT_EQ(FriendsRaidExtensions::GetCurrentScore(Group({{"Rewards", rewards50_10_25}})), 0);

    FriendshipQuestDetails details;
    EXPECT_TRUE(details.Configure(group));
    EXPECT_EQ(details.goal, 50);
    EXPECT_EQ(details.current, 7);
    // Each group breaks one need: no milestone list, an empty one, an object in place of a list,
    // and a score that is no number.
    for (const auto& broken : {Group({{"p1", "3"}}), Group({{"Rewards", "[]"}}), Group({{"Rewards", "{}"}}),
                               Group({{"Rewards", rewards50_10_25}, {"p1", "three"}})})
        EXPECT_FALSE(FriendshipQuestDetails{}.Configure(broken)) << broken.Data.begin()->second.Value;
}

TEST(FriendshipQuest, ExpiryHalvesJoinBackToTheSameTicks)
{
    // A moment whose tick count has bit 31 set: the low half goes negative.
    const std::int64_t expiry = (638'400'000'000'000'000LL & ~0xFFFFFFFFLL) | 0x80000123LL;
    // ExpiryHalves adds three hours to the server time, so starting three hours earlier lands on
    // the chosen expiry.
    const engine::DateTime serverTime(expiry - engine::TimeSpan::FromHours(3).Ticks(), engine::DateTimeKind::Utc);
    auto [low, high] = FriendsRaidAPI::ExpiryHalves(serverTime);
    // The low half 0x80000123 reads as -2147483357 in a signed 32-bit statistic. Joining must take
    // it as unsigned bits, or its sign would spill into the high half.
    EXPECT_LT(low, 0);
    EXPECT_EQ(FriendsRaidAPI::JoinHalves(low, high), expiry);

    // The last of each name counts; a quest without all three statistics cannot be shown.
    FriendshipQuestDetails details;
    EXPECT_TRUE(details.Configure(std::vector<StatisticModel>{
        {"FriendRaid", 1, 0}, {"FriendRaidTime0", low, 0}, {"FriendRaidTime1", high, 0}, {"FriendRaid", 69, 0}}));
    EXPECT_EQ(details.questType, FriendshipQuestType::WeaponEnhance);
    EXPECT_EQ(details.expiration.Ticks(), expiry);
    EXPECT_FALSE(FriendshipQuestDetails{}.Configure(
        std::vector<StatisticModel>{{"FriendRaid", 1, 0}, {"FriendRaidTime0", low, 0}}));
}

TEST(FriendshipQuest, DisplayTexts)
{
    EXPECT_EQ(FriendshipQuestExtensions::ToDisplayString(FriendshipQuestType::WeaponEnhance), " Weapon Enhance");
    const auto normal = FriendshipQuestExtensions::ToDisplayString(FriendshipQuestDifficulty::Normal);
    EXPECT_NE(normal.find("(Normal)"), std::string::npos);
    EXPECT_NE(normal.find("FFEB04"), std::string::npos) << normal;
    using engine::TimeSpan;
    EXPECT_EQ(FriendshipQuestExtensions::ToDisplayString(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5) +
                                                         TimeSpan::FromSeconds(9)),
              "02:05:09");
    // Only the hours within a day are shown, so 26 hours read as 02 and the whole day drops out.
    EXPECT_EQ(FriendshipQuestExtensions::ToDisplayString(TimeSpan::FromHours(26)), "02:00:00");

    FriendshipQuestDetails details;
    // An empty display name falls back to "Agent" and the first six characters of the id.
    details.Configure(FriendInfo{"ABCDEF123456", "", std::vector<std::string>{}, backend::PlayerProfileModel{}});
    EXPECT_EQ(details.creatorName, "Agent ABCDEF");

    EXPECT_EQ(Brelvik::Tavorin::CatalogItemDisplay::GroupItemIds({"A", "B", "A"}),
              (std::vector<std::pair<std::string, int>>{{"A", 2}, {"B", 1}}));
}

TEST(FriendshipQuest, ExpiryIsMeasuredAgainstTheLastServerTime)
{
    engine::World world;
    FriendshipQuestListPanel::ServerTime() = engine::DateTime(1'000'000'000, engine::DateTimeKind::Utc);
    const engine::DateTime later(1'000'000'000 + engine::TimeSpan::FromSeconds(61).Ticks(), engine::DateTimeKind::Utc);
    EXPECT_FALSE(FriendshipQuestListPanel::HasExpired(later));
    EXPECT_EQ(FriendshipQuestListPanel::ExpirationDisplay(later), "Expires in 00:01:01");
    EXPECT_TRUE(FriendshipQuestListPanel::HasExpired(FriendshipQuestListPanel::ServerTime().AddSeconds(-1)));
    // The debug switch wins over the clock: the same moment that was still ahead now counts as
    // expired.
    DebugPanelOptions::SetForceExpireQuestConfig(true);
    EXPECT_TRUE(FriendshipQuestListPanel::HasExpired(later));
}

struct FriendshipQuestScreen : StoreFixture {
    void SetUp() override
    {
        // The base set-up comes first because the scenes are registered on the world it provides.
        StoreFixture::SetUp();
        scenes::RegisterQuestScenes(*world);
    }
};

TEST_F(FriendshipQuestScreen, MarkersStandAtTheirShareOfTheGoal)
{
    auto& node = world->CreateNode("Progress");
    auto& panel = node.Add<FriendshipQuestProgressPanel>();
    panel.layout = &node.AddChild("Markers").Add<engine::ui::HorizontalLayoutGroup>();
    panel.layoutElementPrefab = "FriendshipQuestMilestone";
    FriendshipQuestDetails details;
    // Anchors are target / goal: 10 / 50 = 0.2, 25 / 50 = 0.5 and 50 / 50 = 1. The current score
    // of 25 shows the first two icons, so reaching a target exactly counts.
    details.questRewards = {{10, "a", ""}, {25, "b", ""}, {50, "c", ""}};
    details.current = 25;
    details.goal = 50;
    panel.OnRefresh(details);
    const auto& markers = panel.ListDisplayElements();
    ASSERT_EQ(markers.size(), 3u);
    const float expected[] = {0.2f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(markers[i]->Rect().AnchorMin().x, expected[i]);
        EXPECT_EQ(markers[i]->icon->Node().ActiveSelf(), i < 2);
    }
    // The label shows the target score itself with a percent sign, not the marker's share of the
    // goal, which would be 20.
    EXPECT_EQ(markers[0]->score->GetText(), "10%");
}

TEST_F(FriendshipQuestScreen, TheStubKeepsOneQuestAndCountsOnlyFriendshipQuestWins)
{
    Connect();
    LogIn("quest-stub-player");
    FriendshipQuestDetails first;
    first.creatorId = "first";
    FriendshipQuestDetails second;
    second.creatorId = "second";
    // A second creation returns the existing stub and replaces its details, so a reference taken
    // earlier stays valid and shows the new quest.
    auto& stub = FriendshipQuestStub::CreateStub(first);
    EXPECT_EQ(&FriendshipQuestStub::CreateStub(second), &stub);
    EXPECT_EQ(FriendshipQuestStub::Instance()->Details.creatorId, "second");

    int exited = 0;
    engine::Trackable owner;
    FriendshipQuestStub::OnExited().Add(&owner, [&exited] { ++exited; });
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::Story);
    EXPECT_EQ(exited, 0);
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::FriendQuest);
    EXPECT_EQ(exited, 1);
    // Leaving the result screen ends the stub, whatever the battle was.
    RPGMissionResultCanvasManager::onExitMission->Raise();
    // Frames run before the check, since the stub need not vanish inside the call that ends it.
    ASSERT_TRUE(Frames());
    EXPECT_EQ(FriendshipQuestStub::Instance(), nullptr);
}
