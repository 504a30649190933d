/*
 * Plays mouse, wheel and finger input through the UI fixture and checks what the game's input
 * components make of it: pointer deltas, zoom steps, clicks, holds and releases. Small listener
 * types or subclasses write down what they are told, and each table case clears that record before
 * its own press. A press counts differently by how many frames it lasts, where it ends and what UI
 * lies over it, so positions and frame counts are the real test data.
 */
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/ui/ui_fixture.h"
#include "game/core/input/gesture_listener.h"
#include "game/core/input/mouse_input_delta.h"
#include "game/core/input/raycaster.h"
#include "game/core/input/ui_touch_handler.h"
#include "game/core/input/zoomable_object.h"

#include <string>
#include <vector>

namespace {

using engine::GestureState;
using engine::TouchPhase;

class TouchInputTest : public engine::ui::testing::UiFixture {
protected:
    // Applies all changes between one NewFrame and one Frame, so several fingers can change within
    // the same frame.
    void Fingers(std::initializer_list<std::tuple<int, glm::vec2, TouchPhase>> changes)
    {
        world.Input().NewFrame();
        for (const auto& [id, p, phase] : changes)
            world.Input().FingerChanged(id, p, phase);
        Frame();
    }
    // Repeats the move at one point, so the pointer stays in place while frames pass.
    void Hold(glm::vec2 p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            Move(p);
    }
};

/// Writes down every pointer delta reported.
struct DeltaLog : engine::Component {
    std::vector<glm::vec2> deltas;
    void Heard(glm::vec2 d) { deltas.push_back(d); }
};

TEST_F(TouchInputTest, MouseDeltaOfANewPressMeasuresFromThatPress)
{
    auto& node = world.CreateNode("Map");
    auto& delta = node.Add<MouseInputDelta>();
    auto& log = node.Add<DeltaLog>();
    delta.onMouseDeltaChanged.Add(&log, &DeltaLog::Heard);
    Frame();

    Press({100, 100});
    Move({110, 100});
    Move({130, 100});
    Release({130, 100});
    ASSERT_FALSE(log.deltas.empty());
    // Deltas are per move: 130 - 110 = 20, not the 30 since the press. The release at the same
    // point adds no zero after it.
    EXPECT_EQ(log.deltas.back(), glm::vec2(20, 0));

    // Far away from where the last press ended: no jump.
    log.deltas.clear();
    Press({800, 1500});
    Move({805, 1500});
    ASSERT_FALSE(log.deltas.empty());
    // Measured from the old release the jump would be (670, 1400); no reported step may exceed the
    // 5 pixels really moved.
    for (const glm::vec2& d : log.deltas)
        EXPECT_LE(glm::length(d), 5.0f) << d.x << "," << d.y;
    EXPECT_EQ(log.deltas.back(), glm::vec2(5, 0));
}

/// What a camera of another subsystem would do: step the zoom on a pinch out and at the end of
/// a one-finger scale.
struct ZoomStepper : engine::Component {
    engine::Ref<ZoomableObject> target;
    std::vector<float> zooms;
    // Both callbacks step the same target, each on its own condition, so a gesture that met both
    // would skip a level.
    void Zoomed(float multiplier)
    {
        zooms.push_back(multiplier);
        if (multiplier > 1)
            target->NextZoomIndex();
    }
    void OneTouch(GestureState state, float, float)
    {
        if (state == GestureState::Ended)
            target->NextZoomIndex();
    }
};

TEST_F(TouchInputTest, OneFingerAndWheelZoomReachTheZoomableObject)
{
    // Apart from place and height the two boxes differ just in name, and the finger gets through
    // one of them, so the names matter here. The first covers y 0 to 600, the second 1300 to 1700;
    // the wheel is turned at 900, over neither.
    Box(*canvas, "PassThroughBackdrop", {540, 300}, {1080, 600});
    Box(*canvas, "NoPassPanel", {540, 1500}, {1080, 400});
    auto& base = world.CreateNode("Base");
    auto& zoom = base.Add<ZoomableObject>();
    zoom._zoomLevels = {glm::vec3(1), glm::vec3(1.5f), glm::vec3(2)};
    auto& listener = world.CreateNode("Gestures").Add<GestureListener>();
    auto& stepper = world.CreateNode("Camera").Add<ZoomStepper>();
    stepper.target = engine::Ref<ZoomableObject>(&zoom);
    listener.OnZoomGesture.Add(&stepper, &ZoomStepper::Zoomed);
    listener.OnOneTouchHoldGesture.Add(&stepper, &ZoomStepper::OneTouch);
    Frame();
    EXPECT_EQ(GestureListener::Instance(), &listener);

    world.Input().NewFrame();
    world.Input().MouseMoved({540, 900});
    world.Input().Wheel(1);
    Frame();
    EXPECT_EQ(zoom.ZoomIndex(), 1);
    EXPECT_EQ(base.LocalScale(), glm::vec3(1.5f));

    // A finger over the pass-through backdrop reaches the gestures.
    Fingers({{0, {540, 300}, TouchPhase::Began}});
    Fingers({{0, {540, 400}, TouchPhase::Moved}});
    Fingers({{0, {540, 400}, TouchPhase::Ended}});
    EXPECT_EQ(zoom.ZoomIndex(), 2);

    // One over the panel does not; the last level wraps to the first.
    Fingers({{0, {540, 1500}, TouchPhase::Began}});
    Fingers({{0, {540, 1600}, TouchPhase::Moved}});
    Fingers({{0, {540, 1600}, TouchPhase::Ended}});
    EXPECT_EQ(zoom.ZoomIndex(), 2);
    zoom.NextZoomIndex();
    EXPECT_EQ(base.LocalScale(), glm::vec3(1));
}

/// Records what a touch handler decides.
class Portrait : public UITouchHandler {
public:
    std::string heard;

protected:
    void Trigger_OnHeld() override { heard += "hold "; }
    void Trigger_OnClicked() override { heard += "click "; }
    void Trigger_Released() override { heard += "release "; }
};

TEST_F(TouchInputTest, UiTouchTellsClicksFromHoldsAndForgetsAPressThatLeaves)
{
    auto& portrait = Box(*canvas, "Portrait", {540, 960}, {200, 200}).Add<Portrait>();
    struct Case {
        int heldFrames;
        bool leaves;
        std::string expected;
    };
    // The box spans 440 to 640 by 860 to 1060, so (900, 1700) is outside and the press is
    // forgotten, without even a release. The step from click to hold lies between 3 and 30 held
    // frames.
    for (const Case& c : {Case{3, false, "click release "}, Case{30, false, "hold release "}, Case{3, true, ""}}) {
        portrait.heard.clear();
        Press({540, 960});
        Hold({540, 960}, c.heldFrames);
        if (c.leaves)
            Move({900, 1700});
        Release(c.leaves ? glm::vec2(900, 1700) : glm::vec2(540, 960));
        Frame();
        EXPECT_EQ(portrait.heard, c.expected) << c.heldFrames << (c.leaves ? " leaving" : "");
    }
}

/// A world raycaster that writes down its clicks and holds.
class MapPicker : public Raycaster {
public:
    std::string heard;

protected:
    void Trigger_OnClick() override { heard += "click "; }
    void Trigger_OnHeld() override { heard += "hold "; }
};

TEST_F(TouchInputTest, WorldTapsHoldsAndDragsOffAColliderAndPressesOverTheUi)
{
    auto& cameraNode = world.CreateNode("WorldCamera");
    auto& camera = cameraNode.Add<engine::render::Camera>();
    auto& building = world.CreateNode("Building");
    building.SetPosition({0, 0, 10});
    building.Add<engine::render::BoxCollider>();
    auto& picker = world.CreateNode("Picker").Add<MapPicker>();
    picker._raycastCamera = engine::Ref<engine::render::Camera>(&camera);
    Box(*canvas, "Hud", {540, 1800}, {1080, 240});
    Frame();

    const glm::vec2 onBuilding{540, 960};
    struct Case {
        int heldFrames;
        glm::vec2 press, release;
        bool interactable;
        std::string expected;
    };
    // The Hud covers y 1680 to 1920, so the press at 1800 lands on the UI. The third case ends at
    // (100, 300), off the collider, and the last repeats the plain tap with the picker switched
    // off; none of these may report anything.
    for (const Case& c : {Case{3, onBuilding, onBuilding, true, "click "},
                          Case{30, onBuilding, onBuilding, true, "hold "}, Case{3, onBuilding, {100, 300}, true, ""},
                          Case{3, {540, 1800}, {540, 1800}, true, ""}, Case{3, onBuilding, onBuilding, false, ""}}) {
        picker.heard.clear();
        picker.SetInteractable(c.interactable);
        Press(c.press);
        Hold(c.press, c.heldFrames);
        // One frame at the release point, so a drag is seen as a move before the button goes up.
        Hold(c.release, 1);
        Release(c.release);
        EXPECT_EQ(picker.heard, c.expected) << c.heldFrames << " at " << c.press.x << "," << c.press.y;
        EXPECT_EQ(picker.ActiveObject(), nullptr);
    }
}

} // namespace
