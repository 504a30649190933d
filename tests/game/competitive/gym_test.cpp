/*
 * Checks the gym's badges and points, the party written into a ticket, and the matchmaking search
 * from sign-in to match or cancellation. The search tests build their panels in code and alternate
 * frames with short sleeps, since the service answers on its own thread. A match needs two
 * tickets, so one test signs in two players one after the other and lets the second meet the
 * ticket the first has left.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/ui/text.h"
#include "game/competitive/matchmaking/vrk_gym.h"
#include "game/data/save/party_save_data.h"
#include "game/data/save/saveable_party_data.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace gym = Trellick::Matchmaking;
using gym::GymBadge;
using gym::VrkGymExtensions;

TEST(GymRating, BadgesAndPointsFollowTheRatings)
{
    // Each pair of ratings sits on both sides of a limit: the higher badge begins exactly at 400,
    // 800, 1200 and 1600.
    const std::pair<int, GymBadge> badges[] = {
        {399, GymBadge::Bronze}, {400, GymBadge::Silver},    {799, GymBadge::Silver},    {800, GymBadge::Gold},
        {1199, GymBadge::Gold},  {1200, GymBadge::Platinum}, {1599, GymBadge::Platinum}, {1600, GymBadge::Champion}};
    for (auto [mmr, badge] : badges)
        EXPECT_EQ(VrkGymExtensions::ToBadge(mmr), badge) << mmr;

    // The first argument is the side whose points are asked for. Beating a higher badge brings 30
    // and losing to a lower one costs 30, against 15 in the other cases here. 900 and 1000 are
    // both Gold and so count as equals.
    const gym::VrkGymTicketData bronze{"b", "B", 100, {}}, gold{"g", "G", 900, {}}, otherGold{"o", "O", 1000, {}};
    EXPECT_EQ(VrkGymExtensions::WinPoints(bronze, gold), 30);
    EXPECT_EQ(VrkGymExtensions::WinPoints(gold, bronze), 15);
    EXPECT_EQ(VrkGymExtensions::LossPoints(gold, bronze), -30);
    EXPECT_EQ(VrkGymExtensions::LossPoints(bronze, gold), -15);
    EXPECT_EQ(VrkGymExtensions::LossPoints(gold, otherGold), -15);
}

struct GymSearch : heroes_testing::HeroesTest {
    // Builds a search with its two profiles and log under the canvas, which must be open already.
    // All parts are connected before the next frame runs, and the short interval keeps the status
    // checks quick.
    gym::VrkGymMatchmaking& Search(const std::string& name)
    {
        engine::Node& node = canvas->AddChild(name);
        auto& search = node.Add<gym::VrkGymMatchmaking>();
        search.ticketStatusFetchInterval = 0.1f;
        for (const char* side : {"Player", "Opponent"}) {
            engine::Node& panel = node.AddChild(side);
            auto& profile = panel.Add<gym::VrkGymProfile>();
            profile.playerNameDisplay = &panel.AddChild("Name").Add<engine::ui::Text>();
            profile.mmrDisplay = &panel.AddChild("Mmr").Add<engine::ui::Text>();
            (std::string(side) == "Player" ? search.playerProfile : search.opponentProfile) = &profile;
        }
        search.logContainer = &node.AddChild("Log").Add<engine::ui::Text>();
        return search;
    }
    /// Runs frames, whose routines the search waits in, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5)
    {
        // The limit is in simulated seconds, so 5 means about 300 frames. The condition is tested
        // before each frame and once more after the last.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done())
                return true;
            // The service answers on its own thread: give it a moment between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Run(1.0f / 60);
        }
        return done();
    }
};

TEST_F(GymSearch, ATicketCarriesTheSelectedPartyWithoutItsEmptySlots)
{
    Load({"Hero_Aster", "Hero_Ember"});
    Hero("Hero_Aster", "gym.hero.1", 300);
    Hero("Hero_Ember", "gym.hero.2", 500, 1);
    auto party = std::make_shared<SaveablePartyData>(0, "Gym");
    // Of the five slots two are empty and one names a hero the account does not have, which leaves
    // two heroes in slot order.
    party->saveableCharacters.idList = {"gym.hero.1", "", "gym.hero.2", "unknown", ""};
    Account().partySaveData.savedParties = {party};
    Account().partySaveData.SetCurrentPartyIndex(0);
    const auto heroes = VrkGymExtensions::ToSaveableCharacterData();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].MasterId, "Hero_Aster");
    EXPECT_EQ(heroes[0].XpTotal, 300);
    EXPECT_EQ(heroes[1].Awaken, 1);
    EXPECT_EQ(heroes[1].Tier, 0);
}

TEST_F(GymSearch, TheSecondPlayerOfAMatchStillSeesHimselfAsThePlayer)
{
    OpenCanvas("GymSearchTest");
    SignIn("gym-first");
    auto& first = Search("First");
    Run(0.1f);
    // The search must be ready before the player's starting statistic can be read.
    ASSERT_TRUE(RunUntil([&] { return first.Log() == "Ready"; }));
    EXPECT_EQ(first.StatisticValue, 100);
    first.FindMatch();
    ASSERT_TRUE(RunUntil([&] { return first.HasTicketId(); }));
    // Alone in the queue the ticket waits: no match id yet.
    ASSERT_TRUE(RunUntil([&] { return first.MatchStatus == "WaitingForMatch"; }));
    EXPECT_FALSE(first.HasMatch());
    // This ends the first search on the client, while its ticket remains in the queue as the
    // second player's opponent.
    first.Node().Destroy();
    Run(0.05f);

    // The second player signs in on the same device, and his entity replaces the first one's.
    using HalvernCore::Social::PlayfabSessionCore;
    const std::string firstId = PlayfabSessionCore::PlayfabId();
    PlayfabSessionCore::LoginCustom("gym-second", true);
    ASSERT_TRUE(Pump([&] {
        return PlayfabSessionCore::PlayfabId() != firstId && PlayfabSessionCore::PlayerProfile() &&
               PlayfabSessionCore::PlayerProfile()->PlayerId == PlayfabSessionCore::PlayfabId();
    }));
    // The matchmaker keeps an entity of its own, which has to be renewed after the login. Without
    // the wait the second search could still act for the first player.
    HalvernCore::Social::Matchmaking::MatchmakerCore::GetEntityToken();
    ASSERT_TRUE(Pump([&] {
        return HalvernCore::Social::Matchmaking::MatchmakerCore::EntityKey().Id == PlayfabSessionCore::PlayfabId();
    }));
    const std::string self = PlayfabSessionCore::PlayerProfile()->DisplayName;
    auto& second = Search("Second");
    std::string matchId;
    second.onMatch = [&matchId](const gym::VrkGymTicketData& a, const gym::VrkGymTicketData&, const std::string& id,
                                const std::string&) {
        // The match names the other player first, so the panels cannot simply follow that order.
        // The checks below make sure the second player still appears on his own side.
        EXPECT_NE(a.PlayFabId, HalvernCore::Social::PlayfabSessionCore::PlayfabId());
        matchId = id;
    };
    Run(0.1f);
    ASSERT_TRUE(RunUntil([&] { return second.Log() == "Ready"; }));
    second.FindMatch();
    ASSERT_TRUE(RunUntil([&] { return !matchId.empty(); }));
    EXPECT_EQ(second.playerProfile->PlayerName(), self);
    EXPECT_NE(second.opponentProfile->PlayerName(), self);
    // The opponent's rating is the 100 the first player started with.
    EXPECT_EQ(second.opponentProfile->Mmr(), 100);
    // Each search routine ends once its step is done.
    EXPECT_TRUE(RunUntil([&] { return !second.Searching(); }));
}

TEST_F(GymSearch, CancellingEmptiesTheTicketAndStopsTheSearch)
{
    OpenCanvas("GymCancelTest");
    SignIn("gym-cancel");
    auto& search = Search("Search");
    int cancelled = 0;
    search.onCancel = [&cancelled] { ++cancelled; };
    Run(0.1f);
    search.FindMatch();
    ASSERT_TRUE(RunUntil([&] { return search.HasTicketId(); }));
    // The callback and the end of the search come at once, but the ticket id is cleared only some
    // frames later.
    search.Cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(search.Searching());
    ASSERT_TRUE(RunUntil([&] { return !search.HasTicketId(); }));

    // A new ticket forgets the one before at once, before the service answers.
    search.MatchmakingTicketId = "stale";
    search.CreateMatchmakingTicket();
    EXPECT_FALSE(search.HasTicketId());
    ASSERT_TRUE(RunUntil([&] { return search.HasTicketId(); }));
    // Replacing a ticket does not count as cancelling, so the callback has still run only once.
    EXPECT_EQ(cancelled, 1);
}

} // namespace
