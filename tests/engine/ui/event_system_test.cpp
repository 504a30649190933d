/*
 * Drives the UI event system with simulated pointers, fingers and keys, and checks which handlers
 * fire and in what order. Mouse-style input goes through the fixture's helpers, while the finger,
 * key and wheel test writes raw input and runs the frames itself. Results are read from click
 * counters, from a component that logs its events, and from the event system of the fixture's
 * world.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using EventSystemTest = testing::UiFixture;

// Implements the whole set of pointer interfaces used here and appends a word per event, so one
// comparison of the log checks both which events came and their order.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    std::vector<std::string> log;
    // Sum of the deltas from begin and drag events, to be compared with the distance the pointer
    // travelled.
    glm::vec2 dragged{0};

    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    // The count is part of the entry, so a double tap ends in "click2" and separate taps in
    // "click1".
    void OnPointerClick(PointerEventData& d) override { log.push_back("click" + std::to_string(d.clickCount)); }
    void OnBeginDrag(PointerEventData& d) override
    {
        log.push_back("begin");
        dragged += d.delta;
    }
    void OnDrag(PointerEventData& d) override
    {
        log.push_back("drag");
        dragged += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
};

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedButton)
{
    Node& node = Box(*canvas, "Ok", {540, 960}, {200, 100});
    auto& button = node.Add<Button>();
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });

    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released beside it.
    Press({540, 960});
    EXPECT_EQ(EventSystem::Of(world).CurrentPressed(), &node);
    Release({900, 960});
    EXPECT_EQ(clicks, 1);

    // Pressed beside it, released on it.
    Press({900, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 1);

    // A press moved off and back without passing the drag threshold still clicks.
    Press({540, 960});
    Move({545, 962});
    Release({540, 960});
    EXPECT_EQ(clicks, 2);
    // A click from code runs the same handlers without any pointer and reports that it went
    // through.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, CoveredOrNonInteractableButtonsAreNotReached)
{
    Node& node = Box(*canvas, "Ok", {540, 960}, {200, 100});
    auto& button = node.Add<Button>();
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });

    // Added after the button on the same canvas, so it lies on top. It has no click handler, yet
    // it takes the tap and still counts as UI under the pointer.
    Node& cover = Box(*canvas, "Cover", {540, 960}, {400, 400});
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::Of(world).IsPointerOverUI());

    // A cover that lets pointers through.
    cover.Add<CanvasGroup>().SetBlocksRaycasts(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, above the button in the tree, so its setting reaches the
    // button from an ancestor. It stops taps and also calls to Click(), which then returns false.
    auto& group = canvas->Add<CanvasGroup>();
    group.SetInteractable(false);
    Tap({540, 960});
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
    Idle();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    group.SetInteractable(true);

    // Blockers and a switched-off ray caster stop everything.
    auto& events = EventSystem::Of(world);
    {
        // Input is blocked for as long as the guard lives. The closing brace ends that, and the
        // blocker count of 0 at the end of the test confirms it.
        InputGuard guard;
        Tap({540, 960});
        EXPECT_FALSE(events.IsPointerOverUI());
    }
    events.SetRaycasterEnabled(false);
    Tap({540, 960});
    events.SetRaycasterEnabled(true);
    EXPECT_EQ(clicks, 1);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events.BlockerCount(), 0);
}

TEST_F(EventSystemTest, DragStartsAfterTheThresholdAndCarriesEveryPixel)
{
    Node& panel = Box(*canvas, "Panel", {540, 960}, {600, 600});
    auto& rec = panel.Add<Recorder>();
    world.Screen().density = 2; // threshold 20 pixels

    Move({540, 960});
    Press({540, 960});
    // 15 pixels from the press is below the threshold of 20, so nothing new is logged. The next
    // move, to (570, 970), is about 32 pixels away and starts the drag.
    Move({555, 960});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"enter", "down"}));
    Move({570, 970});
    Move({580, 950});
    Release({600, 950});
    // A drag suppresses the click: the release gives "up" and then "end".
    EXPECT_EQ(rec.log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end"}));
    // The deltas must add up to the whole way from (540, 960) to (600, 950), including the 15
    // pixels moved before the drag began.
    EXPECT_EQ(rec.dragged, glm::vec2(60, -10));

    // Two quick taps count as a double click.
    rec.log.clear();
    Idle(30);
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_EQ(rec.log.back(), "click2");
    EXPECT_FALSE(EventSystem::Of(world).AnyPointerDownThisFrame());

    // Leaving the panel exits it.
    Move({10, 10});
    EXPECT_EQ(rec.log.back(), "exit");
    EXPECT_FALSE(EventSystem::Of(world).IsPointerOverUI());
}

TEST_F(EventSystemTest, FingersAreSeparatePointersAndBackKeyIsAnEvent)
{
    Node& a = Box(*canvas, "A", {200, 960}, {200, 200});
    Node& b = Box(*canvas, "B", {800, 960}, {200, 200});
    auto& ra = a.Add<Recorder>();
    auto& rb = b.Add<Recorder>();
    auto& input = world.Input();
    // NewFrame comes before each batch of raw input and Frame after it, so that press and release
    // land in separate frames.
    input.NewFrame();
    input.FingerChanged(3, {200, 960}, TouchPhase::Began);
    input.FingerChanged(4, {800, 960}, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(EventSystem::Of(world).AnyPointerDownThisFrame());
    input.NewFrame();
    // Finger 4 lifts while finger 3 is still down. Each node must get its own full sequence, and
    // the "exit" follows because a lifted finger no longer points at anything.
    input.FingerChanged(4, {800, 960}, TouchPhase::Ended);
    Frame();
    input.NewFrame();
    input.FingerChanged(3, {200, 960}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(ra.log, (std::vector<std::string>{"enter", "down", "up", "click1", "exit"}));
    EXPECT_EQ(rb.log, (std::vector<std::string>{"enter", "down", "up", "click1", "exit"}));

    int backs = 0;
    EventSystem::Of(world).backPressed.Add(&a, [&] { ++backs; });
    input.NewFrame();
    input.KeyChanged(Key::Escape, true);
    Frame();
    EXPECT_EQ(backs, 1);

    // The wheel over nothing that scrolls is a pinch.
    input.NewFrame();
    input.Wheel(2);
    Frame();
    // Two wheel steps give 0.2, so one step counts as 0.1 of pinch.
    EXPECT_FLOAT_EQ(EventSystem::Of(world).PinchDelta(), 0.2f);
}

} // namespace
} // namespace engine::ui
