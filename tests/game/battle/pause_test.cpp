/*
 * Checks that the pause popup stops the game clock while it is open, reacts only to buttons raised
 * with its own event id and stays shut once the battle has ended. Clicks go through the shared
 * button event, not through real buttons, and listeners count the announced opens and closes.
 */
#include "battle_fixture.h"
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"

namespace battle_test {
namespace {

/// The pause popup over a running battle, with its opens and closes counted.
class PauseTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartBattle("TwoWaves");
        engine::Node& node = world.CreateNode("Pause");
        popup = &node.AddChild("Popup");
        pause = &node.Add<RPGPauseCanvasManager>();
        pause->popup = popup;
        RPGPauseCanvasManager::OnShow->Add(&node, [this] { ++shows; });
        RPGPauseCanvasManager::OnHide->Add(&node, [this] { ++hides; });
        // This tick runs before any check, and the first test expects the popup to be hidden by
        // then.
        world.Tick(frame);
    }
    void TearDown() override
    {
        // The clock is shared by all tests, so a test that stops while paused would leave the time
        // scale at 0 for the next one.
        engine::Time().SetTimeScale(1);
        BattleFixture::TearDown();
    }
    static void Click(const std::string& name, const std::string& events = RPGPauseCanvasManager::events)
    {
        UIListenerHandler::executeButtonClickEvt->Raise(name, events);
    }

    RPGPauseCanvasManager* pause = nullptr;
    engine::Node* popup = nullptr;
    int shows = 0, hides = 0;
};

TEST_F(PauseTest, ThePopupStopsTimeUntilResumedAndHearsOnlyItsOwnButtons)
{
    EXPECT_FALSE(popup->ActiveSelf());
    Click("PauseButton");
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time().TimeScale(), 0);
    EXPECT_EQ(shows, 1);

    // The result screen's buttons share names but not the event id.
    Click("ResumeButton", RPGMissionResultCanvasManager::events);
    EXPECT_TRUE(pause->IsOpen());

    for (const char* resume : {"ResumeButton", "Container"}) {
        SCOPED_TRACE(resume);
        // The popup is still open on the first pass and is reopened only on the second, which
        // makes two shows and two hides in all.
        if (!pause->IsOpen())
            Click("PauseButton");
        Click(resume);
        EXPECT_FALSE(pause->IsOpen());
        EXPECT_FALSE(popup->ActiveSelf());
        EXPECT_EQ(engine::Time().TimeScale(), 1);
    }
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 2) << "every close is announced";
}

TEST_F(PauseTest, AnEndedBattleDoesNotPause)
{
    // The defeat must be raised before the click, hence the explicit state check and the assertion
    // on its outcome.
    Kill(Heroes());
    gameState->CheckGameState();
    ASSERT_EQ(outcomes, std::vector<bool>{false});
    Click("PauseButton");
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(engine::Time().TimeScale(), 1);
    EXPECT_EQ(shows, 0);
}

} // namespace
} // namespace battle_test
