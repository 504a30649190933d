/*
 * Feeds finger and wheel input into the world of a UI fixture, one frame at a time, and checks
 * what four gesture recognisers report. A Recorder on one node owns them and appends every update
 * to a single list, which the tests filter by gesture name. The list keeps growing during a test,
 * so tests that make several gestures clear it in between.
 */
#include "engine/input/gestures.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_fixture.h"

#include <numbers>

namespace engine {
namespace {

struct Step {
    std::string gesture;
    GestureState state;
    float value; // scale multiplier, rotation or 0
    glm::vec2 delta;
    // Floats are compared exactly, so whole steps are only compared where the expected value comes
    // out exact.
    bool operator==(const Step&) const = default;
};

// Owns one recogniser of each kind and writes down every update, as the game's listener does.
class Recorder : public Component {
public:
    std::vector<Step> updates;
    TapGesture* tap = nullptr;
    PinchGesture* pinch = nullptr;
    RotateGesture* rotate = nullptr;
    OneFingerScaleGesture* oneFinger = nullptr;

    std::vector<Step> Of(const std::string& name) const
    {
        std::vector<Step> out;
        for (const Step& u : updates)
            if (u.gesture == name)
                out.push_back(u);
        return out;
    }

protected:
    void Awake() override
    {
        tap = &Node().Add<TapGesture>();
        pinch = &Node().Add<PinchGesture>();
        rotate = &Node().Add<RotateGesture>();
        oneFinger = &Node().Add<OneFingerScaleGesture>();
        // The list type is spelled out because the four pointers have different types, from which
        // no common type would be deduced.
        for (Gesture* g : std::initializer_list<Gesture*>{tap, pinch, rotate, oneFinger})
            g->stateUpdated.Add(this, &Recorder::On);
    }

private:
    void On(Gesture& g)
    {
        // The tap has no value of its own, so it is the case left over when no other recogniser
        // matches.
        float value = 0;
        std::string name = "tap";
        if (&g == pinch) {
            name = "pinch";
            value = pinch->ScaleMultiplier();
        } else if (&g == rotate) {
            name = "rotate";
            value = rotate->RotationDelta();
        } else if (&g == oneFinger) {
            name = "one";
            value = oneFinger->ScaleMultiplier();
        }
        // Copied during the callback, because the recogniser's state and values belong to this
        // update and change with the next.
        updates.push_back({name, g.State(), value, g.Delta()});
    }
};

class GesturesTest : public ui::testing::UiFixture {
protected:
    GesturesTest() { recorder = &world.CreateNode("Gestures").Add<Recorder>(); }

    // One frame in which the given fingers change.
    void Fingers(std::initializer_list<std::tuple<int, glm::vec2, TouchPhase>> changes)
    {
        // The order matters: a new frame is opened, the changes are put into it, and then the
        // world runs. With an empty list the frame still passes, which lets time go by while
        // fingers rest.
        world.Input().NewFrame();
        for (const auto& [id, p, phase] : changes)
            world.Input().FingerChanged(id, p, phase);
        Frame();
    }

    Recorder* recorder = nullptr;
};

TEST_F(GesturesTest, TwoFingerPinchAndRotateReachListeners)
{
    Fingers({{1, {400, 900}, TouchPhase::Began}, {2, {600, 900}, TouchPhase::Began}});
    // The spread grows from 200 to 300 pixels along the same line, so the pinch reports 1.5 and
    // the rotation nothing.
    Fingers({{2, {700, 900}, TouchPhase::Moved}});
    // A quarter turn counter-clockwise of the second finger about the first.
    Fingers({{2, {400, 1200}, TouchPhase::Moved}});
    Fingers({{2, {400, 1200}, TouchPhase::Ended}});

    const auto pinch = recorder->Of("pinch");
    ASSERT_EQ(pinch.size(), 3u) << "300 apart before and after the turn: no change to report";
    EXPECT_EQ(pinch[0].state, GestureState::Began);
    EXPECT_EQ(pinch[1].state, GestureState::Changed);
    EXPECT_FLOAT_EQ(pinch[1].value, 1.5f);
    EXPECT_EQ(pinch[2].state, GestureState::Ended);

    const auto rotate = recorder->Of("rotate");
    ASSERT_EQ(rotate.size(), 3u) << "the spread alone turns nothing";
    // The second finger goes from the right of the first to straight above it, which is a positive
    // quarter turn in radians.
    EXPECT_NEAR(rotate[1].value, std::numbers::pi / 2, 1e-4);
    EXPECT_EQ(rotate[2].state, GestureState::Ended);
    EXPECT_TRUE(recorder->Of("tap").empty());
}

TEST_F(GesturesTest, WheelPinchesOnTheDesktop)
{
    world.Input().NewFrame();
    world.Input().MouseMoved({540, 960});
    world.Input().Wheel(2);
    Frame();
    // Two steps of the wheel make 0.2, which the pinch reports as the multiplier 1.2. One step
    // back later gives 0.9.
    ASSERT_NEAR(ui::EventSystem::Of(world).PinchDelta(), 0.2f, 1e-6);
    world.Input().NewFrame();
    world.Input().Wheel(-1);
    Frame();
    // A wheel has no release, so the pinch ends only when frames pass without a turn.
    Idle();
    Idle();
    const auto pinch = recorder->Of("pinch");
    ASSERT_EQ(pinch.size(), 3u);
    EXPECT_EQ(pinch[0], (Step{"pinch", GestureState::Began, 1.2f, {0, 0}}));
    EXPECT_EQ(pinch[1].state, GestureState::Changed);
    EXPECT_FLOAT_EQ(pinch[1].value, 0.9f);
    EXPECT_EQ(pinch[2].state, GestureState::Ended);
}

TEST_F(GesturesTest, TapAndOneFingerDrag)
{
    Fingers({{1, {300, 300}, TouchPhase::Began}});
    Fingers({{1, {305, 300}, TouchPhase::Ended}});
    ASSERT_EQ(recorder->Of("tap").size(), 1u);
    // A drift of 5 pixels is still a tap. It is reported once, on release, with the distance moved
    // and no Began before it.
    EXPECT_EQ(recorder->Of("tap")[0], (Step{"tap", GestureState::Ended, 0, {5, 0}}));

    // Held too long: a drag, not a tap.
    recorder->updates.clear();
    Fingers({{1, {300, 300}, TouchPhase::Began}});
    Fingers({{1, {300, 400}, TouchPhase::Moved}});
    // Frames without a change let time run on while the finger is held. They add no updates, so
    // the drag still has three.
    for (int i = 0; i < 40; ++i)
        Fingers({});
    Fingers({{1, {300, 400}, TouchPhase::Ended}});
    EXPECT_TRUE(recorder->Of("tap").empty());
    const auto one = recorder->Of("one");
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].state, GestureState::Began);
    EXPECT_EQ(one[1], (Step{"one", GestureState::Changed, 1.5f, {0, 100}}));
    EXPECT_EQ(one[2].state, GestureState::Ended);
}

TEST_F(GesturesTest, UiCapturesTouchesUnlessTheHookLetsThemPass)
{
    Box(*canvas, "Panel", {200, 200}, {200, 200});
    Box(*canvas, "PassThroughBackdrop", {600, 200}, {200, 200});
    Box(*canvas, "NoPassBlocker", {600, 600}, {200, 200});
    // Presses and releases at one point in two frames. The list is cleared first, so the result
    // counts the taps of this call alone.
    auto taps = [&](glm::vec2 p) {
        recorder->updates.clear();
        Fingers({{1, p, TouchPhase::Began}});
        Fingers({{1, p, TouchPhase::Ended}});
        return recorder->Of("tap").size();
    };
    EXPECT_EQ(taps({200, 200}), 0u) << "UI captures by default";
    EXPECT_EQ(taps({600, 200}), 0u) << "no hook installed yet";
    EXPECT_EQ(taps({900, 1500}), 1u) << "nothing under the finger";

    // From here the name of the box decides: a tap on PassThroughBackdrop now gets through, while
    // the other two boxes go on capturing.
    GestureHost::Of(world).SetCaptureHook(recorder, &GestureHost::CaptureByNamePrefix);
    EXPECT_EQ(taps({600, 200}), 1u);
    EXPECT_EQ(taps({600, 600}), 0u);
    EXPECT_EQ(taps({200, 200}), 0u) << "other names keep the default";
}

} // namespace
} // namespace engine
