/*
 * Drives drags with simulated mouse and finger input, one world tick per step. A drag here needs
 * the pointer pressed first and Register called next; the element then moves under the manager's
 * node, follows the pointer, and goes back to its old parent when released. Further tests cover a
 * lost parent, a drag measured through a named camera and the pause during a scene change. Each
 * test ends by requiring that no engine fault was counted.
 */
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/drag_companions.h"
#include "game/core/input/draggable_object.h"
#include "game/core/input/draggable_object_manager.h"
#include "game/shell/scene_transition.h"

#include <gtest/gtest.h>

namespace {

class DraggableObjectTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Feeds one frame of mouse input and ticks. An edge of +1 presses, -1 releases and 0 just
    // moves, with the button left as it was. NewFrame comes first so that a press or release
    // belongs to this frame alone.
    void Frame(glm::vec2 at, int edge)
    {
        auto& input = world.Input();
        input.NewFrame();
        input.MouseMoved(at);
        if (edge != 0)
            input.MouseButton(0, edge > 0, at);
        world.Tick(frame);
    }

    engine::World world;
};

/// Remembers what was dropped on a container.
struct Slot : engine::Component {
    int drops = 0;
    void Took(DraggableObject&) { ++drops; }
};

TEST_F(DraggableObjectTest, DragKeepsTheGrabPointAndDropsOnTheContainerBelow)
{
    auto& list = world.CreateNode("List");
    auto& card = list.AddChild("Card");
    card.SetPosition({100, 100, 0});
    auto& draggable = card.Add<DraggableObject>();
    draggable.targetObject = engine::Ref<engine::Node>(&card);

    auto& target = world.CreateNode("Target");
    target.Add<engine::ui::RectTransform>().SetSize({100, 100});
    target.SetPosition({400, 400, 0});
    auto& slot = target.Add<Slot>();
    target.Add<DraggableDropContainer>().onDraggableObjectDrop.Add(&slot, &Slot::Took);

    Frame({110, 90}, +1);
    draggable.Register();
    EXPECT_EQ(card.Parent(), &DraggableObjectManager::Instance().Node());
    Frame({410, 390}, 0);
    // The grab at (110, 90) differs from the card's position by (10, -10), and that gap is kept:
    // pointer (410, 390) puts the card at (400, 400).
    EXPECT_EQ(card.Position(), glm::vec3(400, 400, 0));
    Frame({410, 390}, -1);
    EXPECT_EQ(slot.drops, 1);
    EXPECT_EQ(card.Parent(), &list);
    EXPECT_EQ(draggable.CurrentStatus(), DraggableObject::Status::None);
}

TEST_F(DraggableObjectTest, ElementWhoseParentDiedGoesWithItAndASecondFingerEndsTheDrag)
{
    auto& list = world.CreateNode("List");
    auto& card = list.AddChild("Card");
    auto& draggable = card.Add<DraggableObject>();
    draggable.targetObject = engine::Ref<engine::Node>(&card);
    engine::Ref<engine::Node> held(&card);

    Frame({0, 0}, +1);
    draggable.Register();
    // By now the card hangs under the manager's node, so destroying the list does not take it
    // along; the drag has to deal with a parent that is gone. The Ref watches the node, as the
    // plain references to card and draggable may dangle from here on.
    list.Destroy();
    Frame({50, 50}, 0);
    world.Input().NewFrame();
    world.Input().FingerChanged(0, {50, 50}, engine::TouchPhase::Began);
    world.Input().FingerChanged(1, {80, 80}, engine::TouchPhase::Began);
    world.Tick(frame);
    // The fingers stay down: a second one ends the hold.
    world.Input().NewFrame();
    world.Tick(frame);
    world.Tick(frame);
    EXPECT_FALSE(held);
}

TEST_F(DraggableObjectTest, NamedDragCameraMovesTheElementInItsWorldAndAMissingOneLeavesItStill)
{
    auto& cameraNode = world.CreateNode("CardCamera");
    cameraNode.Add<engine::render::Camera>();
    cameraNode.Add<DraggableObjectCamera>().camID = "cards";
    // Registered when enabled, so the id set after Add takes effect on the next enable.
    cameraNode.SetActive(false);
    cameraNode.SetActive(true);

    for (const char* id : {"cards", "missing"}) {
        auto& list = world.CreateNode("List");
        auto& card = list.AddChild("Card");
        card.SetPosition({0, 0, 10});
        auto& draggable = card.Add<DraggableObject>();
        draggable.targetObject = engine::Ref<engine::Node>(&card);
        draggable.camID = id;
        const bool known = std::string(id) == "cards";
        EXPECT_EQ(draggable.CameraRef() != nullptr, known);

        Frame({540, 960}, +1);
        draggable.Register();
        // 192 pixels a unit: the camera shows 10 units of height on 1920 pixels.
        Frame({732, 960}, 0);
        // The pointer moved 732 - 540 = 192 pixels, which is one world unit through the known
        // camera. With the unknown id the card stays at 0, yet the release still ends the drag and
        // restores the parent.
        EXPECT_NEAR(card.Position().x, known ? 1.0f : 0.0f, 1e-3f) << id;
        EXPECT_FLOAT_EQ(card.Position().z, 10);
        Frame({732, 960}, -1);
        EXPECT_EQ(draggable.CurrentStatus(), DraggableObject::Status::None) << id;
        EXPECT_EQ(card.Parent(), &list);
    }
}

TEST_F(DraggableObjectTest, NoHoldIsBroadcastWhileTheSceneChanges)
{
    engine::RegisterTemplate(SceneTransition::RESOURCE_NAME, [](engine::Node& root) { root.Add<SceneTransition>(); });
    for (const char* name : {"DragFirst", "DragSecond"})
        engine::RegisterScene(name, [](engine::Scene& scene) { scene.AddRoot("Root"); });
    world.LoadScene("DragFirst");
    Frame({0, 0}, 0);
    auto& node = world.CreateNode("DraggableObjectManager");
    // The manager's node has to survive the load, or the checks after the change would touch a
    // destroyed manager.
    world.DontDestroyOnLoad(node);
    auto& manager = node.Add<DraggableObjectManager>();
    node.Add<DragDisableOnTransition>();
    int starts = 0;
    manager._onMouseHoldStarted.Add(&manager, [&starts](glm::vec3) { ++starts; });
    Frame({0, 0}, 0);

    SceneTransition::LoadScene("DragSecond", false, ProgressType::None, engine::LoadMode::Single, 0.1f);
    EXPECT_FALSE(manager.Enabled());
    Frame({10, 10}, +1); // a press during the change is not a hold
    Frame({10, 10}, -1);
    EXPECT_EQ(starts, 0);
    // Stops after 60 frames at the latest, so a transition that gets stuck fails the checks below
    // and does not hang the run.
    for (int i = 0; i < 60 && SceneTransition::Instance().currentStatus != SceneTransition::Status::Ready; ++i)
        Frame({10, 10}, 0);
    ASSERT_EQ(world.ActiveScene().Name(), "DragSecond");
    EXPECT_TRUE(manager.Enabled());
    Frame({10, 10}, +1);
    EXPECT_EQ(starts, 1);
}

} // namespace
