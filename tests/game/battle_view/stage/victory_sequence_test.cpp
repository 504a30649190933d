/*
 * Plays the victory splash on a hand-driven clock and checks when, and how often, it opens the
 * result screen. The fixture builds the splash from two bare clips, two plain nodes and a burst,
 * and leaves it stopped. Play hooks the callback and starts it; from there it ends by timeout, by
 * a tap or by StopSequence, and the last of these leaves the callback uncalled.
 */
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input_state.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/victory_sequence.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr float frame = 1.0f / 60;
// Longer than delayBeforeLoop, so the time at which the result opens tells which of the two the
// three-second wait follows.
constexpr float popLength = 0.8f;
constexpr float delayBeforeLoop = 0.3f;

std::shared_ptr<const engine::anim::Clip> MakeClip(const char* name, float length, bool loop)
{
    auto clip = std::make_shared<engine::anim::Clip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

/// A splash with its clips, burst and overlay, counting how often it opened the result screen.
class VictorySequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Node& root = world.CreateNode("Victory");
        sequence = &root.Add<VictorySequence>();
        auto& clips = root.Add<engine::anim::ClipPlayer>();
        clips.AddClip(MakeClip(VictorySequence::popClip, popLength, false));
        clips.AddClip(MakeClip(VictorySequence::idleClip, 1, true));
        sequence->_animation = &clips;
        sequence->_delayBeforeLoop = delayBeforeLoop;
        overlay = &root.AddChild("Overlay");
        still = &root.AddChild("Still");
        auto& burst = root.AddChild("Burst").Add<engine::render::ParticleSystem>();
        burst.playOnAwake = false;
        burst.loop = false;
        sequence->_worldOverlay = overlay;
        sequence->_victorySequence_StaticObjects = still;
        sequence->_victorySequence_Burst = &burst;
        // Starting from the stopped state means that an overlay found active after Play was
        // switched on by PlaySequence.
        sequence->StopSequence();
    }

    void Play()
    {
        // Recording the clock's time gives both the number of calls and their moment.
        sequence->onAnyInput = [this] { opened.push_back(world.Clock().Time()); };
        sequence->PlaySequence();
    }

    void Run(double seconds)
    {
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until) {
            // Input is advanced before each tick, so a press made in one frame is not seen as new
            // in the next.
            world.Input().NewFrame();
            world.Tick(frame);
        }
    }

    void Tap()
    {
        // A press and its release take a frame each, so a tap lasts two ticks.
        world.Input().NewFrame();
        world.Input().MouseButton(0, true, {100, 100});
        world.Tick(frame);
        world.Input().NewFrame();
        world.Input().MouseButton(0, false, {100, 100});
        world.Tick(frame);
    }

    engine::World world;
    VictorySequence* sequence = nullptr;
    engine::Node* overlay = nullptr;
    engine::Node* still = nullptr;
    std::vector<double> opened;
};

TEST_F(VictorySequenceTest, WithoutInputTheResultOpensOnceThreeSecondsAfterThePopAnimation)
{
    Play();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_TRUE(still->ActiveSelf());
    EXPECT_TRUE(sequence->isCoroutineActive());

    // At 3.25 s the result must still be closed.
    Run(delayBeforeLoop + 3 - 0.05);
    EXPECT_TRUE(opened.empty());
    // This runs on to about 7 s, well past the expected 3.8 s, so a second opening would be
    // counted too.
    Run(popLength + 3);
    ASSERT_EQ(opened.size(), 1u);
    // The clock had not ticked before Play, so its time is also the time since the start: 0.8 + 3
    // = 3.8 s, give or take three frames.
    EXPECT_NEAR(opened.front(), popLength + 3, 3 * frame);
    EXPECT_FALSE(sequence->isCoroutineActive());
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(still->ActiveSelf());
}

TEST_F(VictorySequenceTest, TheFirstTapEndsTheSplashAndOpensTheResultOnceASecondDoesNothing)
{
    Play();
    Run(0.1);
    // At 0.1 s the pop clip is still running, so a tap need not wait for it to end.
    Tap();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(sequence->isCoroutineActive());
    Tap();
    // Five more seconds pass the 3.8 s timeout, which must have been dropped along with the
    // splash.
    Run(5);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(VictorySequenceTest, StoppingEndsTheSplashWithoutOpeningTheResult)
{
    Play();
    Run(0.5);
    sequence->StopSequence();
    Run(5);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(still->ActiveSelf());
}

} // namespace
