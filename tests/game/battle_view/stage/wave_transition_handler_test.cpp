/*
 * Plays the wave curtain on a hand-driven clock and checks the order, the timing and the band
 * positions behind its reports. Play takes a listener, which the tests supply through Recorder; it
 * notes state, time and top band height together at the moment of the call. Some reports arrive
 * inside Play itself and the rest during later ticks, so the tests look at the list both before
 * and after running the clock. The label test calls its update directly and needs no ticks.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/stage/wave_transition_handler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using State = WaveTransitionHandler::WaveTransitionHandlerState;
constexpr float frame = 1.0f / 60;

/// A curtain with its two bands and labels, and what its listener heard, with the moment and
/// the top band's height at each report.
class WaveCurtainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Node& root = world.CreateNode("Curtain");
        engine::ui::RectOf(root);
        curtain = &root.Add<WaveTransitionHandler>();
        top = &engine::ui::RectOf(root.AddChild("Top"));
        bottom = &engine::ui::RectOf(root.AddChild("Bottom"));
        curtain->transitionTop = top;
        curtain->transitionBottom = bottom;
        curtain->bgTopOpenPos = {0, 0};
        // The closed and open places are 1000 apart, so a height of -1000 reads as fully shut and
        // 0 as fully open.
        curtain->bgTopClosedPos = {0, -1000};
        curtain->bgBottomOpenPos = {0, 0};
        curtain->bgBottomClosedPos = {0, 1000};
        // Closing and opening differ in length, so a wait that used the wrong one would show in
        // the times.
        curtain->closeTransitionDuration = 0.4f;
        curtain->openTransitionDuration = 0.8f;
        waveLabel = &root.AddChild("WaveLabel");
        finalLabel = &root.AddChild("FinalLabel");
        number = &waveLabel->AddChild("Number").Add<engine::ui::Text>();
        curtain->waveLabelContainer = waveLabel;
        curtain->finalWaveLabelContainer = finalLabel;
        curtain->_waveNumberDisplay = number;
    }

    struct Heard {
        State state;
        double time;
        float topY;
    };

    // The returned listener keeps a reference to the vector, which must therefore outlive the
    // curtain's use of it; the world must not tick once the vector is gone.
    WaveTransitionHandler::Listener Recorder(std::vector<Heard>& into)
    {
        return [this, &into](State s) { into.push_back({s, world.Clock().Time(), top->AnchoredPosition().y}); };
    }

    void Run(double seconds)
    {
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until)
            world.Tick(frame);
    }

    // Drops times and heights so that a whole sequence can be compared at once.
    static std::vector<State> States(const std::vector<Heard>& heard)
    {
        std::vector<State> out;
        for (const Heard& h : heard)
            out.push_back(h.state);
        return out;
    }

    engine::World world;
    WaveTransitionHandler* curtain = nullptr;
    engine::ui::RectTransform* top = nullptr;
    engine::ui::RectTransform* bottom = nullptr;
    engine::Node* waveLabel = nullptr;
    engine::Node* finalLabel = nullptr;
    engine::ui::Text* number = nullptr;
};

TEST_F(WaveCurtainTest, BetweenWavesTheWaveSpawnsBehindTheClosedCurtainAndTheTurnPassesOnceItIsOpen)
{
    std::vector<Heard> heard;
    curtain->Play(1, 3, true, 0, 1, Recorder(heard));
    // The closing is reported within Play, before any tick.
    ASSERT_EQ(States(heard), std::vector<State>{State::CloseStart});

    Run(3);
    // The state moves on before the finished step is reported: OpenStart comes ahead of CloseDone,
    // and Idle ahead of OpenDone. A listener that reads the state during CloseDone therefore finds
    // OpenStart.
    EXPECT_EQ(States(heard), (std::vector<State>{State::CloseStart, State::OpenStart, State::CloseDone, State::Idle,
                                                 State::OpenDone}));
    ASSERT_EQ(heard.size(), 5u);
    const Heard& closeDone = heard[2];
    const Heard& openDone = heard[4];
    // The wave is set up while the bands cover the screen, after the closing has run.
    EXPECT_NEAR(closeDone.time, 0.4, 2 * frame);
    EXPECT_FLOAT_EQ(closeDone.topY, -1000);
    // The opening waits its delay, then the state waits the authored duration.
    EXPECT_NEAR(openDone.time - closeDone.time, 1.0 + 0.8, 2 * frame);
    EXPECT_FLOAT_EQ(openDone.topY, 0);
    EXPECT_FLOAT_EQ(bottom->AnchoredPosition().y, 0);
    EXPECT_TRUE(curtain->isWaveTransitionIdle());
}

TEST_F(WaveCurtainTest, AtBattleStartTheFirstWaveSpawnsInsidePlayBehindBandsThatJumpedShut)
{
    std::vector<Heard> heard;
    curtain->Play(0, 3, false, 0, 1, Recorder(heard));
    // Without a closing there is no CloseStart, and both reports come before Play returns. The
    // caller must be ready to set up the first wave at that point.
    EXPECT_EQ(States(heard), (std::vector<State>{State::OpenStart, State::CloseDone}));
    EXPECT_FLOAT_EQ(heard.back().topY, -1000);
    EXPECT_EQ(curtain->TransitionState(), State::OpenStart);

    // The delay of 1 s leaves 0.6 s of the opening, while the state waits for the full 0.8 s.
    Run(1.6);
    // Over half a second of the opening has passed: the bands are out, the state still waits.
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, 0);
    EXPECT_EQ(heard.size(), 2u);
    // This brings the clock to 2 s, past the 1.8 s at which the opening ends.
    Run(0.4);
    EXPECT_EQ(States(heard), (std::vector<State>{State::OpenStart, State::CloseDone, State::Idle, State::OpenDone}));
}

TEST_F(WaveCurtainTest, PlayingAgainWhileClosingOnlyReplacesTheListener)
{
    std::vector<Heard> first, second;
    curtain->Play(1, 3, true, 0, 0, Recorder(first));
    Run(0.2);
    curtain->Play(1, 3, true, 0, 0, Recorder(second));
    // The clock now stands at 0.45 s: past the end of a closing begun at 0, but short of the 0.6 s
    // at which one restarted at 0.2 would end.
    Run(0.25);
    EXPECT_EQ(States(first), std::vector<State>{State::CloseStart});
    ASSERT_FALSE(second.empty());
    // The new listener gets no CloseStart of its own; it joins at the next report, and the old one
    // hears nothing more.
    EXPECT_EQ(second.front().state, State::OpenStart);
    // The running closing went on: it ended 0.4 s after the first Play, not after the second.
    EXPECT_NEAR(second.front().time, 0.4, 2 * frame);
}

TEST_F(WaveCurtainTest, TheLabelCountsWavesFromOneAndNamesTheLastOneFinal)
{
    struct Case {
        int wave, total;
        bool final;
        std::string text;
    };
    // Waves come in counted from 0, so wave 2 of 3 is the last and a battle of one wave is final
    // at once. The number shown is the wave plus one, padded to two digits behind eight spaces: 0
    // gives 01 and 9 gives 10.
    for (const Case& c : std::vector<Case>{{0, 1, true, ""},
                                           {0, 3, false, "        01"},
                                           {1, 3, false, "        02"},
                                           {2, 3, true, ""},
                                           {9, 12, false, "        10"}}) {
        // Cleared so that text left by the case before cannot pass for this one's.
        number->SetText("");
        curtain->UpdateWaveNumberDisplay(c.wave, c.total);
        SCOPED_TRACE(testing::Message() << c.wave << " of " << c.total);
        EXPECT_EQ(finalLabel->ActiveSelf(), c.final);
        EXPECT_EQ(waveLabel->ActiveSelf(), !c.final);
        // On the final wave the number's container is hidden, so its text is not checked.
        if (!c.final) {
            EXPECT_EQ(number->GetText(), c.text);
        }
    }
}

} // namespace
