/*
 * Checks the arena's rank table, its opponent filter, the intro before a clash and the result
 * screen after one. The rank and filter tests work on plain values, while the others use the
 * shared heroes fixture. The intro is driven by simulated time alone. Two of the result tests end
 * a battle and pump until the report is answered, and the last checks that the arena part removes
 * itself from a battle of another kind. The result tests share one current match, so its player
 * ids are set anew before each of them.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/manager/battle_mode.h"
#include "game/competitive/arena/arena_clash.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/arena/arena_game_manager.h"
#include "game/competitive/arena/arena_result_screen.h"
#include "game/competitive/arena/arena_scene.h"
#include "scenes/competitive/arena_scenes.h"

#include <gtest/gtest.h>

namespace {

namespace arena = Brelvik::Tavorin::Arena;
using tavorin::protocol::calls::LeaderboardRow;

// The two lookups read one table in different ways. GetRankTitle(1100) gives Silver, whose band
// runs from 1100 to 1299, while GetRank(1100) starts at the last row, where Bronze's minimum of 0
// is already reached. A rating of 5000 lies above every band and still gets the title Gold. At -1
// no minimum is reached: the title is Bronze and the rank is the first row, Gold.
TEST(ArenaRanks, TitlesFollowTheTableOrderAndRanksScanFromTheEnd)
{
    arena::ArenaData data;
    data.arenaRanks = {{"Gold", 1300, 1499}, {"Silver", 1100, 1299}, {"Bronze", 0, 1099}};
    struct Case {
        int mmr;
        const char* title;
        const char* rank;
    };
    // Scanning from the end the first minimum reached is Bronze's, for any rating of 0 or more.
    for (const auto& [mmr, title, rank] : {Case{-1, "Bronze", "Gold"}, Case{0, "Bronze", "Bronze"},
                                           Case{1100, "Silver", "Bronze"}, Case{5000, "Gold", "Bronze"}}) {
        EXPECT_EQ(data.GetRankTitle(mmr), title) << mmr;
        EXPECT_EQ(data.GetRank(mmr)->title, rank) << mmr;
    }
    // With no rows the title still reads Bronze, but the rank is a null pointer, which a caller
    // has to check.
    data.arenaRanks.clear();
    EXPECT_EQ(data.GetRankTitle(1200), "Bronze");
    EXPECT_EQ(data.GetRank(1200), nullptr);
}

TEST(ArenaSearch, TheFilterDropsThePlayerAndEveryUnratedEntry)
{
    auto row = [](std::string id, std::int64_t value) { return LeaderboardRow{std::move(id), id, value, 0, {}}; };
    const std::vector<LeaderboardRow> page{row("a", 1200), row("me", 1000), row("b", 0), row("c", 0), row("d", 900)};
    // Only a and d survive, in page order: me is the player, and b and c have the value 0.
    auto kept = arena::ArenaScene::FilterOpponents(page, "me");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].PlayerId, "a");
    EXPECT_EQ(kept[1].PlayerId, "d");
    EXPECT_TRUE(arena::ArenaScene::FilterOpponents({row("me", 1000), row("b", 0)}, "me").empty());
}

struct ArenaScreens : heroes_testing::HeroesTest {
    // Builds opponents that share a master id but differ in instance id, so a filled slot can be
    // traced back to its place in the list.
    static PartyUtility::Models::Response::RetrieveMatchPartyData Heroes(int count)
    {
        PartyUtility::Models::Response::RetrieveMatchPartyData heroes;
        for (int i = 0; i < count; ++i) {
            PartyUtility::MatchPartyData entry;
            entry.Character.masterId = "Hero_Aster";
            entry.Character.instanceId = "opponent." + std::to_string(i);
            entry.Character.xpTotalKey = 100 * i;
            heroes.push_back(entry);
        }
        return heroes;
    }
};

TEST_F(ArenaScreens, AnOpponentPartyFillsAtMostFiveSlots)
{
    arena::ArenaParty party;
    // Six heroes meet five slots: opponent.4 is the last one in and opponent.5 is dropped.
    arena::FillOpponentParty(party, Heroes(6));
    EXPECT_EQ(party.HeroCount(), 5);
    EXPECT_EQ(party.slots.saveableCharacters[4]->instanceID, "opponent.4");
    // The same party is filled again with fewer heroes, so slots 3 and 4 must be emptied or the
    // earlier opponents would remain in them.
    arena::FillOpponentParty(party, Heroes(3));
    EXPECT_EQ(party.HeroCount(), 3);
    EXPECT_EQ(party.slots.saveableCharacters[3], nullptr);
    EXPECT_EQ(party.slots.saveableCharacters[4], nullptr);
}

TEST_F(ArenaScreens, TheIntroFinishesOnceWhenThePlayerRosterArrives)
{
    OpenCanvas("ArenaIntroTest");
    Load({"Hero_Aster"});
    auto& intro = canvas->AddChild("Intro").Add<arena::ArenaClash>();
    for (int i = 0; i < 5; ++i) {
        engine::Node& mask = canvas->AddChild("Mask" + std::to_string(i));
        // One node serves as both mask and avatar, so switching the mask off hides the image with
        // it.
        intro.playerCharacterAvatarMask.emplace_back(&mask);
        intro.playerCharacterAvatar.emplace_back(&mask.Add<engine::ui::Image>());
    }
    auto& roster = canvas->AddChild("Roster");
    intro.playerRoster = &engine::ui::RectOf(roster);
    intro.playerRosterStartPos = {-1000, 0};
    // The roster takes 0.5 seconds and the band below takes 2, which keeps the end of the intro
    // and the start of the marquee clearly apart.
    intro.playerRosterAnimDuration = 0.5f;
    auto& band = canvas->AddChild("Lines");
    intro.warningLinesTop = &engine::ui::RectOf(band);
    intro.warningLinesTopStartPos = {900, 0};
    intro.warningLinesTopMarqueeEndPos = {-900, 0};
    intro.warningLinesTopAnimDuration = 2;

    arena::ArenaParty party;
    arena::FillOpponentParty(party, Heroes(3));
    intro.InitPlayerParty(party);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(intro.playerCharacterAvatarMask[i]->ActiveSelf(), i < 3) << i;

    int finished = 0;
    intro.Play([&finished] { ++finished; });
    // At 0.4 seconds the roster is still on its way. At 0.6 it has arrived and the callback has
    // run, although the band is still moving in.
    Run(0.4f);
    EXPECT_EQ(finished, 0);
    Run(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(intro.willMarquee);
    // The band arrives later and then scrolls on towards its marquee end.
    Run(1.6f);
    EXPECT_TRUE(intro.willMarquee);
    // About 2.2 seconds have passed, beyond the band's 2. Half a second more takes it left of
    // zero, and the callback must not run again.
    Run(0.5f);
    EXPECT_LT(engine::ui::RectOf(band).AnchoredPosition().x, -1);
    EXPECT_EQ(finished, 1);
}

struct ArenaResult : heroes_testing::HeroesTest {
    arena::ArenaResultScreen* screen = nullptr;

    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterArenaScenes();
        OpenCanvas("ArenaResultTest");
        SignIn("arena-result-player");
        // The ids can be read only after signing in. Both sides get the signed-in player's id,
        // replacing whatever an earlier test left in the shared match.
        auto& match = arena::ArenaMatch::Current();
        match.player.playFabId = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
        match.opponent.playFabId = match.player.playFabId;
    }
    /// The arena's part of a battle scene, in an arena level or in a campaign one.
    void Place(bool arenaLevel)
    {
        const auto* data = arena::ArenaData::Instance();
        ASSERT_NE(data, nullptr);
        // The level has to be set before the part is instantiated, because the part decides by it
        // on creation whether to stay.
        RPGGameData::Instance().SetLevelData(arenaLevel ? data->levelData.Get() : nullptr);
        engine::Node& battle = world->Instantiate("ArenaBattle", canvas);
        screen = battle.Scene().Find("ArenaResultCanvas")->Find("ArenaResultScreen")->Get<arena::ArenaResultScreen>();
        ASSERT_NE(screen, nullptr);
    }
    std::string Text(const engine::Ref<engine::ui::Text>& text) const { return text->GetText(); }
    bool Shown(const engine::Ref<engine::ui::Button>& button) const { return button->Node().ActiveSelf(); }
};

TEST_F(ArenaResult, AWinAndALossShowTheirChangeAndTheRecord)
{
    Place(true);
    EXPECT_NE(arena::ArenaGameManager::Instance(), nullptr);
    // The battle's rules announce the end; the arena's part opens its result and reports it.
    ArenaBattleMode::onArenaGameOver->Raise(true, 4000);
    EXPECT_TRUE(screen->Node().ActiveInHierarchy());
    EXPECT_TRUE(screen->loadingImage->ActiveSelf());
    EXPECT_FALSE(Shown(screen->mainMenuButton));
    // The menu button is hidden while the report is under way, so its appearance marks the answer.
    ASSERT_TRUE(Pump([this] { return Shown(screen->mainMenuButton); }));
    // A gain of 16 that ends at 1016 means the rating before the match was 1000.
    EXPECT_EQ(Text(screen->mmrGainedText), "+16");
    EXPECT_EQ(Text(screen->mmrCurrentText), "1016");
    EXPECT_EQ(Text(screen->winText), "W 1");
    EXPECT_EQ(Text(screen->loseText), "L 0");
    EXPECT_EQ(Text(screen->winStreakText), "WIN STREAK 1");
    EXPECT_TRUE(Shown(screen->playAgainButton));
    EXPECT_EQ(arena::ArenaMatch::Current().player.mmrMonthly, 1016);

    // This result goes straight to the screen, without the event. It builds on the record of the
    // win, so the streak falls from 1 to 0.
    screen->ShowResultScreen(false, 1000);
    ASSERT_TRUE(Pump([this] { return Shown(screen->mainMenuButton); }));
    EXPECT_EQ(Text(screen->mmrGainedText), "-16");
    EXPECT_EQ(Text(screen->winStreakText), "WIN STREAK 0");
    EXPECT_EQ(Text(screen->loseText), "L 1");
    EXPECT_TRUE(screen->loseImage->ActiveSelf());
}

TEST_F(ArenaResult, AFailedReportOffersARetryAfterWhichPlayingAgainIsClosed)
{
    Place(true);
    // A report in someone else's name is refused.
    auto& match = arena::ArenaMatch::Current();
    // A copy is needed, since the next line overwrites the field it is read from.
    const std::string own = match.player.playFabId;
    match.player.playFabId = "someone-else";
    screen->ShowResultScreen(true, 4000);
    ASSERT_TRUE(Pump([this] { return Shown(screen->errorTryAgainButton); }));
    EXPECT_TRUE(Shown(screen->mainMenuButton));
    EXPECT_FALSE(Shown(screen->playAgainButton));
    EXPECT_FALSE(screen->loadingImage->ActiveSelf());

    match.player.playFabId = own;
    // The retry hides its own button at once, then reports the same win under the restored id.
    screen->OnClickErrorTryAgainButton();
    EXPECT_FALSE(Shown(screen->errorTryAgainButton));
    ASSERT_TRUE(Pump([this] { return Shown(screen->playAgainButton); }));
    EXPECT_EQ(Text(screen->mmrGainedText), "+16");
    // Being shown and being usable are separate: after a retry the button appears but takes no
    // press.
    EXPECT_FALSE(screen->playAgainButton->IsInteractable());
}

TEST_F(ArenaResult, TheArenaPartLeavesOtherBattles)
{
    // Outside an arena level the part and both its canvases go at the end of the frame.
    Place(false);
    // The instance is null right after creation, whereas the canvases need a frame to pass before
    // they are gone.
    EXPECT_EQ(arena::ArenaGameManager::Instance(), nullptr);
    Run(0.05f);
    EXPECT_EQ(canvas->Scene().Find("ArenaResultCanvas"), nullptr);
    EXPECT_EQ(canvas->Scene().Find("ArenaRPGCanvas"), nullptr);
}

} // namespace
