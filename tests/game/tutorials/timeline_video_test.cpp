/*
 * Plays cutscene timelines in simulated time and checks that a video keeps in step with them and
 * that cues and the finish event come at the right moments. The timeline sets the pace: the video
 * component follows its start offset, pauses and resumes. Run advances the world by seconds, and a
 * listener component collects the messages and finish calls.
 */
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/video_player.h"
#include "game/core/animation/animation_world.h"
#include "game/tutorials/sequences/animated_cutscene.h"
#include "game/tutorials/sequences/timeline_video_player.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TimelineVideoTest : public animation_test::AnimationWorldTest {};

// Counts the finish calls instead of setting a flag, so a second one would show.
struct Heard : engine::Component {
    std::vector<std::string> messages;
    int finished = 0;
    void Message(const std::string& message) { messages.push_back(message); }
    void Finished() { ++finished; }
};

TEST_F(TimelineVideoTest, TheFilmStartsWhereTheTimelineStartsHoldsWhileItIsPausedAndPlaysOnWithIt)
{
    auto& node = world.CreateNode("Cutscene");
    auto& timeline = node.Add<KTR::CutsceneTimeline>();
    timeline.length = 10;
    timeline.initialTime = 0.5f;
    auto& video = node.Add<engine::ui::VideoPlayer>();
    // Two seconds of film, looping.
    video.frames.assign(16, "frame");
    // Sixteen frames at this rate last 2 s, which is where the film wraps.
    video.frameRate = 8;
    video.isLooping = true;
    video.playOnAwake = false;
    auto& inStep = node.Add<KTR::TimelineVideoPlayer>();
    inStep._timeline = &timeline;
    inStep._video = &video;

    Run(1);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_NEAR(timeline.Time(), 1.5, 0.02);
    // The film may lag or lead by up to two frames while playing; once paused it has to match the
    // timeline exactly.
    EXPECT_NEAR(video.Time(), timeline.Time(), 2 * frame);

    timeline.Pause();
    Run(1);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_NEAR(timeline.Time(), 1.5, 0.02) << "a paused timeline keeps its time";
    EXPECT_DOUBLE_EQ(video.Time(), timeline.Time()) << "the film holds on the timeline's frame";

    timeline.Resume();
    Run(1);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_NEAR(timeline.Time(), 2.5, 0.04);
    // The timeline stands at 2.5 s, and 2.5 minus one 2 s loop leaves 0.5 s.
    EXPECT_NEAR(video.Time(), 0.5, 0.05) << "the film has looped once with the timeline";
}

TEST_F(TimelineVideoTest, APausedTimelineFreezesItsMovesAndEndsOnceAfterItsTimeHasPlayed)
{
    auto& node = world.CreateNode("Cutscene");
    auto& picture = node.AddChild("Picture");
    auto& rect = engine::ui::RectOf(picture);
    auto& ears = node.Add<Heard>();
    KTR::AnimationEventDispatcher::OnDispatch().Add(&ears, &Heard::Message);
    KTR::AnimatedCutsceneFinishedEventRaiser::OnAnimatedCutsceneFinished().Add(&ears, &Heard::Finished);

    auto& timeline = node.Add<KTR::CutsceneTimeline>();
    // Starting at 0.5 s leaves 2.5 s to play. The two unpaused runs, 0.5 s and 2.1 s, add up to
    // 2.6 s, just enough to finish once.
    timeline.length = 3;
    timeline.initialTime = 0.5f;
    // Out of order on purpose: the timeline plays its cues by their times.
    timeline.cues.push_back({1, "late", nullptr, {}, 0});
    // This cue also begins before the start, yet its move is picked up midway: at 1 s of its 2 s
    // it stands at 100 of 200. The message cue at 0.2 s, by contrast, is never heard.
    timeline.cues.push_back({0, "move", &picture, {200, 0}, 2});
    timeline.cues.push_back({0.2f, "missed", nullptr, {}, 0});

    Run(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 2) << "started half a second in, the move is half done at 1 s";
    timeline.Pause();
    Run(5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 2);
    EXPECT_EQ(ears.finished, 0);
    timeline.Resume();
    Run(2.1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 200);
    EXPECT_EQ(ears.messages, std::vector<std::string>{"late"}) << "what came before the start is passed over";
    EXPECT_EQ(ears.finished, 1);
    // Time goes on past the end, which must not raise the finish event again.
    Run(1);
    EXPECT_EQ(ears.finished, 1);
}

} // namespace
