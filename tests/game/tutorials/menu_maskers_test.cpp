/*
 * Checks how a tutorial limits a menu to chosen elements, by refusing clicks on the others and by
 * a mask with holes, and runs the flow actions that drive this. Elements are named by stencil
 * parameters: TouchMasker holds those that may be used, while UserInterfaceVisualMasker places
 * stencils on elements, which become the holes of MenuMaskGraphic. These sets are reached through
 * static calls, so a test that changes its mind clears them before going on. MenuStage supplies
 * the canvas, the spawner and a log of clicks that passed, and further tests cover parameter
 * equality and a tutorial started through its loader.
 */
#include "engine/flow/action_factory.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/level_data.h"
#include "game/tutorials/actions/menu_tutorial_actions.h"
#include "game/tutorials/extension_methods.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/stencil_holes.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/framework/user_interface_stencils.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/framework/world_stencils.h"
#include "game/tutorials/pickable_widgets.h"
#include "game/tutorials/rect_fetcher.h"
#include "game/world_map/level_select_camera_ortho.h"
#include "scenes/kit/kit.h"
#include "test_content_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KTR::Tutorials;
namespace ui = engine::ui;

// Ties the template registered in SetUp to the spawner on the canvas, which looks it up by this
// name.
constexpr const char* stencilTemplate = "TestMenuStencil";

/// A world with a screen-sized canvas, the menu maskers wired and a stencil spawner, and a record of
/// every click that passed the gate.
class MenuStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        RegisterMenuTutorialActions(engine::flow::Actions());
        engine::RegisterTemplate(stencilTemplate, [](engine::Node& root) {
            auto& stencil = root.Add<UserInterfaceStencil>();
            stencil.rectTransform = &ui::RectOf(root);
        });
        canvasNode = &world.CreateNode("Canvas");
        ui::RectOf(*canvasNode).SetSizeDelta({1080, 1920});
        canvasNode->Add<ui::Canvas>();
        canvasNode->Add<UserInterfaceStencilSpawner>().stencilTemplate = stencilTemplate;
        canvasNode->Add<MaskerEventHandler>();
        PickableButton::OnAnyClicked->Add(&owner, [this](const std::string& id) { clicked.push_back(id); });
        Frame();
    }
    // A fault anywhere in a test on this fixture fails it, even when all its own checks hold.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame() { world.Tick(1.0f / 60); }

    // The default position is the middle of the 1080 by 1920 canvas. Buttons may overlap there,
    // because Tap addresses a button directly and not through a hit test.
    PickableButton& Button(const std::string& name, glm::vec2 at = {540, 960})
    {
        // The cast is unchecked and relies on kit::Button making a PickableButton.
        auto& button = static_cast<PickableButton&>(kit::Button(*canvasNode, name, name));
        ui::RectOf(button.Node()).Place({0, 0}, {200, 100}, at);
        return button;
    }

    // Takes the pointer path, which asks the gate first. Click() is a click from code and does not
    // reach the log.
    void Tap(PickableButton& button)
    {
        ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    static StencilParameterPtr Ui(std::string id) { return std::make_shared<UserInterfaceStencilParameter>(id); }

    engine::World world;
    engine::Trackable owner;
    engine::Node* canvasNode = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(MenuStage, TheTouchGateLetsOnlyNamedElementsThrough)
{
    auto& go = Button("GoButton");
    auto& other = Button("OtherButton");
    auto& unnamed = Button("");
    Tap(go);
    Tap(unnamed);
    // With no gate on, even a button with an empty name passes, and it is logged as an empty
    // string.
    EXPECT_EQ(clicked, (std::vector<std::string>{"GoButton", ""}));

    clicked.clear();
    TouchMasker::ApplyTouchStencil(std::vector{Ui("GoButton")});
    Tap(other);
    Tap(unnamed);
    Tap(go);
    EXPECT_EQ(clicked, std::vector<std::string>{"GoButton"});
    // The map camera asks with no id, so it does not pan while the gate is on.
    EXPECT_FALSE(ExtensionMethods::PassesInvocationList<std::string_view>(LevelSelectCameraOrtho::OnAnyPicked(), ""));

    // Clearing removes the interface's parameters and opens the gate again.
    TouchMasker::ClearStencils();
    EXPECT_FALSE(TouchMasker::IsStenciled());
    clicked.clear();
    Tap(other);
    EXPECT_EQ(clicked, std::vector<std::string>{"OtherButton"});

    // A gate turned on with nothing in it blocks every gated input.
    TouchMasker::ApplyTouchStencil({});
    Tap(go);
    // The one entry is still the earlier "OtherButton"; the tap on go added nothing.
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(MenuStage, EachElementGetsOneStencilUntilTheStencilsAreCleared)
{
    auto& go = Button("GoButton");
    // The visual masker finds an element's rectangle by its id through RectFetcher, so the id must
    // be registered before Add. "Nowhere" below shows what happens otherwise.
    RectFetcher::Add("GoButton", ui::RectOf(go.Node()));
    UserInterfaceVisualMasker::Add(Ui("GoButton"));
    // Ui makes a new parameter object on each call, so this is recognised as a repeat by its id
    // and not by its address.
    UserInterfaceVisualMasker::Add(Ui("GoButton"));
    EXPECT_EQ(UserInterfaceVisualMasker::CachedStencilCount(), 1u);
    const auto first = UserInterfaceVisualMasker::CachedStencil("GoButton");
    ASSERT_TRUE(first);
    // The stencil hangs under the button itself rather than under the canvas.
    EXPECT_EQ(first->Node().Parent(), &go.Node());

    // An id nobody registered makes no stencil and stays out of the visual set.
    UserInterfaceVisualMasker::Add(Ui("Nowhere"));
    EXPECT_EQ(VisualMasker::Stencil().size(), 1u);

    VisualMasker::ClearStencils();
    EXPECT_EQ(UserInterfaceVisualMasker::CachedStencilCount(), 0u);
    EXPECT_FALSE(VisualMasker::IsStenciled());
    // The cache is empty at once, but the old handle is checked only after a frame, when the
    // stencil's node is gone and the handle reads as null.
    Frame();
    EXPECT_FALSE(first);
    // Clearing must not block the id for good: the same element gets a new stencil.
    UserInterfaceVisualMasker::Add(Ui("GoButton"));
    EXPECT_TRUE(UserInterfaceVisualMasker::CachedStencil("GoButton"));
}

TEST_F(MenuStage, TheMaskTakesPointersOnlyOutsideItsHoles)
{
    // A 200 by 100 button near one corner leaves the point (900, 1500), used below, well outside
    // its hole.
    auto& go = Button("GoButton", {100, 100});
    RectFetcher::Add("GoButton", ui::RectOf(go.Node()));
    engine::Node& maskNode = canvasNode->AddChild("Mask");
    ui::RectOf(maskNode).Stretch();
    auto& mask = maskNode.Add<MenuMaskGraphic>();
    mask.SetColor(engine::Color::Clear());
    Frame();
    EXPECT_FALSE(mask.HitTest({900, 1500})) << "a faded-out mask lets everything through";

    mask.SetColor({0, 0, 0, 0.7f});
    UserInterfaceVisualMasker::Add(Ui("GoButton"));
    // The holes are read after a tick, once the new stencil has reached the mask.
    Frame();
    const engine::Rect hole = ui::RectOf(go.Node()).WorldRect();
    ASSERT_EQ(mask.Holes().size(), 1u);
    EXPECT_FALSE(mask.HitTest(hole.Center()));
    EXPECT_TRUE(mask.HitTest({900, 1500}));

    VisualMasker::ClearStencils();
    Frame();
    // The same point that let pointers through is covered again once its stencil has been cleared.
    EXPECT_TRUE(mask.HitTest(hole.Center()));
}

TEST(WorldStencils, BuildingsMatchByDefinitionAndTheirIdsLastDigit)
{
    struct Case {
        const char* instanceId;
        int groupIndex;
    };
    // Only the last character counts: "goldMine.2" gives 2, while a letter at the end or an empty
    // id gives -1.
    for (const Case& c : {Case{"goldMine.2", 2}, Case{"goldMine.0", 0}, Case{"goldMine.b", -1}, Case{"", -1}})
        EXPECT_EQ(ExtensionMethods::GetGroupIndex(c.instanceId), c.groupIndex) << c.instanceId;

    const BaseBuildingStencilParameter two(nullptr, 2);
    EXPECT_TRUE(two.Equals(BaseBuildingStencilParameter(nullptr, 2)));
    EXPECT_FALSE(two.Equals(BaseBuildingStencilParameter(nullptr, 1)));
    // Equal parameters must hash alike, or a hashed set could hold the same building twice.
    EXPECT_EQ(two.GetHashCode(), BaseBuildingStencilParameter(nullptr, 2).GetHashCode());

    // Level nodes are named by the very definition object, not by what it holds.
    const LevelData first, second;
    // Both definitions are default-made and hold the same data, yet they count as two different
    // nodes.
    EXPECT_FALSE(LevelSelectStencilParameter(&first).Equals(LevelSelectStencilParameter(&second)));
    EXPECT_TRUE(LevelSelectStencilParameter(&first).Equals(LevelSelectStencilParameter(&first)));
    EXPECT_FALSE(LevelSelectStencilParameter(&first).Equals(RegionSelectStencilParameter(nullptr)));
}

TEST(WorldStencils, AllBaseCameraParametersAreOne)
{
    engine::World world;
    const BaseBuildingCameraStencilParameter a, b;
    EXPECT_TRUE(a.Equals(b));
    // These parameters carry no data, so they can share one fixed hash, in keeping with being
    // equal.
    EXPECT_EQ(a.GetHashCode(), 35791u);
    // The camera's masker subscribes before a stencil is added, so that it hears of the additions
    // below.
    BaseBuildingCameraTouchMasker::SubscribeToEvents();
    TouchMasker::AddStencil(std::make_shared<BaseBuildingCameraStencilParameter>());
    EXPECT_TRUE(BaseBuildingCameraTouchMasker::HandleOnPicked());
    // An equal parameter is not added a second time, so the set stays at one.
    TouchMasker::AddStencil(std::make_shared<BaseBuildingCameraStencilParameter>());
    EXPECT_EQ(TouchMasker::Stencil().size(), 1u);
    TouchMasker::ClearStencils();
    TouchMasker::AddStencil(std::make_shared<UserInterfaceStencilParameter>("Other"));
    EXPECT_FALSE(BaseBuildingCameraTouchMasker::HandleOnPicked()) << "the camera is gated while it is not named";
}

/// A tutorial that gates the screen to the cards tab's auto button and waits for it.
constexpr const char* waitFlow = R"({
  "name": "TestWaitForAuto",
  "start": "Gate",
  "states": {
    "Gate": {
      "actions": [{"action": "ApplyMenuTouchStencil", "stencilParameters": ["Stencil_CardsAutoFill"]}],
      "transitions": {"FINISHED": "Wait"}
    },
    "Wait": {
      "actions": [{"action": "WaitForButtonTapped", "stencilParameter": "Stencil_CardsAutoFill",
                   "onButtonPressedEvent": "Tapped"}],
      "transitions": {"Tapped": "Done"}
    },
    "Done": {}
  }
})";

TEST_F(MenuStage, WaitForButtonTappedHearsOnlyItsElementsPassedClicks)
{
    ASSERT_TRUE(engine::flow::Templates().LoadText(waitFlow, "wait.json").empty());
    // The flow names its element "Stencil_CardsAutoFill", while the button it lets through is
    // called "AutoFillButton". The actions translate between the two, so renaming either side
    // breaks the match.
    auto& other = Button("EditButton");
    auto& autoFill = Button("AutoFillButton");
    auto& machine = world.CreateNode("Tutorial").Add<engine::flow::StateMachine>("TestWaitForAuto");
    // One frame is enough to apply the gate and move on to "Wait", since the gating action
    // finishes at once.
    Frame();
    EXPECT_EQ(machine.ActiveStateName(), "Wait");
    Tap(other);
    other.Click();
    EXPECT_EQ(machine.ActiveStateName(), "Wait") << "a refused click and a click from code raise nothing";
    // No frame follows this tap, so the machine changes state inside the click.
    Tap(autoFill);
    EXPECT_EQ(machine.ActiveStateName(), "Done");
}

TEST_F(MenuStage, TheMenuDirectorPlaysItsTemplateAndReportsTheEnd)
{
    ASSERT_TRUE(engine::flow::Templates()
                    .LoadFile(std::string(TAVORIN_CONTENT_DIR) + "/flows/tutorials/MenuTutorialDirector.json")
                    .empty());
    // A tutorial that gates with an empty list, waits 0.01 s and finishes its machine. It touches
    // no element, so the test needs no buttons.
    ASSERT_TRUE(engine::flow::Templates()
                    .LoadText(R"({"name": "TestShortTutorial", "start": "Gate", "states": {
                        "Gate": {"actions": [{"action": "ApplyMenuTouchStencil", "stencilParameters": []},
                                             {"action": "Wait", "seconds": 0.01}],
                                 "transitions": {"FINISHED": "End"}},
                        "End": {"actions": [{"action": "FinishMachine"}]}}})",
                              "short.json")
                    .empty());
    // The director holds a pointer to the state machine on its own node, so the machine is added
    // first.
    engine::RegisterTemplate("TestDirector", [](engine::Node& root) {
        auto& machine = root.Add<engine::flow::StateMachine>("MenuTutorialDirector");
        root.Add<MenuTutorialDirector>().flowdeckFsm = &machine;
    });
    // Each loader sets the class-wide template when it is made; the one made last wins.
    for (const char* name : {"TestDirector", "Later"})
        engine::RegisterTemplate(std::string("Loader") + name, [name](engine::Node& root) {
            root.Add<MenuTutorialLoader>().MenuDirectorTemplate = name;
        });
    world.Instantiate("LoaderTestDirector");
    world.Instantiate("LoaderLater");
    EXPECT_EQ(TutorialLoader::TutorialDirectorTemplate(), "Later");
    // Making this loader again puts "TestDirector" back as the class-wide template. StartTutorial
    // needs that, because "Later" is only a name here and no template was registered under it.
    world.Instantiate("LoaderTestDirector");

    int finished = 0;
    TutorialDirector* director =
        TutorialLoader::StartTutorial({"TestShortTutorial", nullptr}, [&finished] { ++finished; });
    ASSERT_NE(director, nullptr);
    // Starting must not finish the tutorial within the call, even though it is very short.
    EXPECT_EQ(finished, 0);
    // Five ticks are about 0.083 s, well past the 0.01 s wait, with frames to spare for starting
    // and finishing.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(TouchMasker::IsActive()) << "the template ran inside the director";
}

} // namespace

namespace {

TEST_F(MenuStage, TheMaskFadesToItsTintAndTakesPointersOnlyWhileShown)
{
    engine::RegisterTemplate("TestMask", [](engine::Node& root) {
        ui::RectOf(root).Stretch();
        auto& graphic = root.Add<MenuMaskGraphic>();
        graphic.SetColor(engine::Color::Clear());
        auto& mask = root.Add<MenuMask>();
        // The alpha to reach is the tint's 0.8 times the intensity of 0.5, which gives 0.4.
        mask.maskSettings.Tint = {0, 0, 0, 0.8f};
        mask.maskSettings.MaskMaterial = &graphic;
        mask.maskSettings.Intensity = 0.5f;
    });
    engine::Node& maskNode = world.Instantiate("TestMask", canvasNode);
    auto& graphic = maskNode.Require<MenuMaskGraphic>();
    auto& mask = maskNode.Require<MenuMask>();
    // Asked for the moment it is made, as the visual masker does.
    mask.Play();
    // Forty ticks are about 0.67 s. The template sets no duration, so the mask's default has to
    // fit within that.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_NEAR(graphic.GetColor().a, 0.4f, 1e-3f) << "half the intensity ends at half the tint";
    EXPECT_TRUE(graphic.HitTest({900, 1500}));
    mask.PlayReverse();
    // One frame into the fade out is enough; the test does not wait for the alpha to reach zero.
    Frame();
    EXPECT_FALSE(graphic.HitTest({900, 1500})) << "a mask on its way out lets pointers through";
}

} // namespace
