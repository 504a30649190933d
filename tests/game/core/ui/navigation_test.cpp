/*
 * Drives the navigation bar, its tab buttons, fading additive screens and a few small scene and
 * platform components through a real world, frame by frame. NavigationTest loads three tab
 * definitions and builds a bar by hand; its tests write the selected state to the RPGGameData
 * singleton, call UpdateNavigationButtons() and tick. AdditiveScreenTest reuses that world and
 * adds a helper for screens with a one-second fade. Animations advance as the world ticks, so a
 * check straight after a call sees the start of a fade, and one made after enough frames sees its
 * end.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/party_cloud_controller.h"
#include "game/core/ui/additive_screen.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/screen_buttons.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/scene_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <array>
#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;
using State = NavigationMenuState;
using Brelvik::Tavorin::AdditiveScreen;
using Brelvik::Tavorin::AdditiveScreenUnloader;

// A quarter second is exact in binary floating point, so four frames add up to a one-second
// animation without rounding and results can be compared with ==.
constexpr float frame = 0.25f;

/// Owns test listeners.
struct Owner : engine::Trackable {
    int count = 0;
};

/// A bar of three tabs of fixed sizes (no layout), so highlight moves can be read exactly.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("tabs.json", R"([
          {"type": "SceneData", "id": "Play", "menuState": "LevelSelect", "_displayName": "Play"},
          {"type": "SceneData", "id": "Cards", "menuState": "Deck", "_displayName": "Cards"},
          {"type": "SceneData", "id": "Shop", "menuState": "Shop", "_displayName": "Shop"}
        ])");
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        engine::RegisterScene("NavigationTestBase", [](engine::Scene& s) { s.AddRoot("Root"); });
        world.LoadScene("NavigationTestBase");
        world.Tick(frame);
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Builds a bar whose tabs sit 400 apart: Play at x 0 (300 wide), Cards at 400 (100 wide) and
    // Shop at 800 (200 wide), all at y -50. The start state is written before the component is
    // added, so the bar does not start from a state left by an earlier test.
    NavigationMenu& MakeBar(State start)
    {
        RPGGameData::Instance().navigationMenuState = start;
        engine::Node& root = world.CreateNode("Bar");
        auto& bar = root.Add<NavigationMenu>();
        engine::Node& highlight = root.AddChild("Highlight");
        bar._highlightRect = &ui::RectOf(highlight);
        bar._highlightRect->SetSizeDelta({0, 0});
        const char* ids[] = {"Play", "Cards", "Shop"};
        // The widest tab comes first, so moving on to a narrower one shows whether the highlight
        // shrinks.
        const float widths[] = {300, 100, 200};
        for (int i = 0; i < 3; ++i) {
            engine::Node& node = root.AddChild(std::string(ids[i]) + "Button");
            ui::RectOf(node).Place({0, 1}, {widths[i], 100}, {400.0f * static_cast<float>(i), -50});
            auto& button = node.Add<NavigationMenuButton>();
            button._navigationSceneData = definitions.Find<SceneData>(ids[i]);
            button._animData.duration = 1;
            button._layoutElement = &node.Add<ui::LayoutElement>();
            button._label = &node.AddChild("Label").Add<ui::Text>();
            bar._navigationMenuButtons.emplace_back(&button);
        }
        return bar;
    }

    // Puts the state into the shared hub data first, since UpdateNavigationButtons() takes no
    // argument and reads it from there. The default six frames cover 1.5 s, longer than the
    // one-second animation, so highlight and widths have settled on return.
    void Select(NavigationMenu& bar, State state, int frames = 6)
    {
        RPGGameData::Instance().navigationMenuState = state;
        bar.UpdateNavigationButtons();
        for (int i = 0; i < frames; ++i)
            world.Tick(frame);
    }

    engine::assets::DefinitionSet definitions;
    engine::World world;
};

TEST_F(NavigationTest, HighlightFollowsTheSelectedTabAndNeverShrinks)
{
    auto& bar = MakeBar(State::LevelSelect);
    Select(bar, State::LevelSelect);
    EXPECT_EQ(bar._highlightRect->SizeDelta(), glm::vec2(300, 100));
    EXPECT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(0, -50));

    // The narrower shop tab moves the highlight without shrinking it.
    Select(bar, State::Shop);
    EXPECT_EQ(bar._highlightRect->SizeDelta(), glm::vec2(300, 100));
    EXPECT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(800, -50));
    EXPECT_EQ(bar._navigationMenuButtons[2]->_label->GetText(), "Shop");
    // These are the widths asked of a layout for a selected and an unselected tab; they differ
    // from the 200 and 300 given in MakeBar() because no layout is there to apply them.
    EXPECT_EQ(bar._navigationMenuButtons[2]->_layoutElement->PreferredWidth(), 250);
    EXPECT_EQ(bar._navigationMenuButtons[0]->_layoutElement->PreferredWidth(), 75);

    // No section selected: no tab claims the highlight.
    Select(bar, State::None);
    EXPECT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(800, -50));
}

// A resized window makes the bar's layout move the buttons after the highlight has settled.
TEST_F(NavigationTest, ASettledHighlightStaysOnItsTabWhenTheLayoutMovesIt)
{
    auto& bar = MakeBar(State::LevelSelect);
    Select(bar, State::Deck);
    ASSERT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(400, -50));

    ui::RectOf(bar._navigationMenuButtons[1]->Node()).SetAnchoredPosition({520, -50});
    // One frame is enough, with no call to UpdateNavigationButtons(): the settled highlight is
    // realigned by the frame update, not by a selection.
    world.Tick(frame);
    EXPECT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(520, -50));

    // The next selection slides from where the highlight now is.
    Select(bar, State::Shop);
    EXPECT_EQ(bar._highlightRect->AnchoredPosition(), glm::vec2(800, -50));
}

TEST_F(NavigationTest, FinishedIsRaisedOnEveryStepOfTheSelectedTab)
{
    auto& bar = MakeBar(State::LevelSelect);
    // The bar gets a frame to start before the listener is added, so nothing raised during that
    // frame enters the count.
    world.Tick(frame);
    Owner steps;
    bar.onNavigationAnimationFinished.Add(&steps, [&steps] { ++steps.count; });
    Select(bar, State::Deck);
    // A one-second resize at quarter-second frames: four steps and the closing report, less the
    // first step, which runs when the resize starts, before the bar attaches to the tab.
    EXPECT_EQ(steps.count, 4);
}

TEST_F(NavigationTest, LeavingTheDeckTabChecksThePartiesOnce)
{
    Owner checks;
    PartyCloudController::OnCheckPartyData->Add(&checks, [&checks] { ++checks.count; });
    auto& bar = MakeBar(State::LevelSelect);
    Select(bar, State::Deck);
    EXPECT_EQ(checks.count, 0);
    // Entering the deck tab raised nothing; leaving it raises one check, and the later move from
    // Shop to LevelSelect, which does not involve the deck, adds none.
    Select(bar, State::Shop);
    EXPECT_EQ(checks.count, 1);
    Select(bar, State::LevelSelect);
    EXPECT_EQ(checks.count, 1);
    // After a selection previousState already holds the tab now selected, LevelSelect, and not
    // Shop, the one before it.
    EXPECT_EQ(bar.previousState, State::LevelSelect);
}

TEST_F(NavigationTest, AButtonClickWithoutABarOnlyLogs)
{
    engine::Node& node = world.CreateNode("LoneButton");
    auto& button = node.Add<NavigationMenuButton>();
    button.OnClicked();
    // Must hold even after earlier tests have built bars, so a bar has to give up the static
    // instance when its world goes.
    EXPECT_EQ(NavigationMenu::Instance(), nullptr);
}

class AdditiveScreenTest : public NavigationTest {
protected:
    // Returns an idle, transparent screen with a one-second fade. The node is inactive while the
    // component is added and configured, so the fields are in place when activation starts it.
    // With showOnStart off, the first fade is the one the test asks for.
    AdditiveScreen& MakeScreen(bool toggle = true)
    {
        engine::Node& node = world.CreateNode("Screen");
        node.SetActive(false);
        auto& screen = node.Add<AdditiveScreen>();
        screen.duration = 1;
        screen.showOnStart = false;
        screen.toggleInteractableOnAnimation = toggle;
        node.SetActive(true);
        // The screen has obtained its own canvasGroup by now. Alpha 0 gives a later Show() the
        // full fade to run.
        screen.canvasGroup->SetAlpha(0);
        world.Tick(frame);
        return screen;
    }
};

TEST_F(AdditiveScreenTest, FadesFromThePresentAlphaAndIsInteractableOnlyAfterAFade)
{
    auto& screen = MakeScreen();
    std::vector<std::string> events;
    Owner owner;
    screen.AddListener(AdditiveScreen::TransitionState::Play, &owner,
                       [&events](bool v) { events.push_back(v ? "play show" : "play hide"); });
    screen.AddListener(AdditiveScreen::TransitionState::Complete, &owner,
                       [&events](bool v) { events.push_back(v ? "done show" : "done hide"); });
    screen.Show();
    EXPECT_FALSE(screen.canvasGroup->Interactable());
    world.Tick(frame);
    world.Tick(frame);
    const float midway = screen.canvasGroup->Alpha();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);

    // Hidden while showing: back from where it stands, in the same duration.
    screen.Hide();
    world.Tick(frame);
    EXPECT_LT(screen.canvasGroup->Alpha(), midway);
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    EXPECT_EQ(screen.canvasGroup->Alpha(), 0);
    // Interaction comes back after a finished hide too: it follows the end of the fade, not
    // whether the screen is visible.
    EXPECT_TRUE(screen.canvasGroup->Interactable());
    // The interrupted show reports no completion: "done show" is absent because Hide() replaced
    // that fade before it ended.
    EXPECT_EQ(events, (std::vector<std::string>{"play show", "play hide", "done hide"}));

    // A fade toward the alpha the group already has completes at once.
    events.clear();
    screen.Hide();
    // No frame is ticked between the call and this check, so both events come from inside Hide().
    EXPECT_EQ(events, (std::vector<std::string>{"play hide", "done hide"}));
    screen.RemoveListener(AdditiveScreen::TransitionState::Play, &owner);
    screen.Show();
    // The list keeps its two entries: the Play listener is gone, and the Complete listener waits
    // for a fade that gets no frames here.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AdditiveScreenTest, WithoutTheToggleBothEventsLeaveItNonInteractable)
{
    auto& screen = MakeScreen(false);
    screen.Show();
    for (int i = 0; i < 8; ++i)
        world.Tick(frame);
    EXPECT_EQ(screen.canvasGroup->Alpha(), 1);
    EXPECT_FALSE(screen.canvasGroup->Interactable());
}

TEST_F(AdditiveScreenTest, UnloaderUnloadsOnlyAfterAHideCompletes)
{
    engine::RegisterScene("AdditiveTestScreen", [](engine::Scene& s) {
        engine::Node& root = s.AddRoot("Screen");
        auto& screen = root.Add<AdditiveScreen>();
        screen.duration = 0.5f;
        root.Add<AdditiveScreenUnloader>().sceneName = "AdditiveTestScreen";
    });
    world.LoadScene("AdditiveTestScreen", engine::LoadMode::Additive);
    // No Show() is called: with showOnStart left at its default the screen fades in by itself, and
    // 0.5 s ends well within these six frames.
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    ASSERT_NE(world.FindScene("AdditiveTestScreen"), nullptr);
    auto* screen = world.FindObjectOfType<AdditiveScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->canvasGroup->Alpha(), 1);
    EXPECT_TRUE(screen->canvasGroup->BlocksRaycasts());
    // A closing screen lets taps through to the one beneath; called back, it takes them again.
    screen->Hide();
    EXPECT_FALSE(screen->canvasGroup->BlocksRaycasts());
    // One frame is half of the 0.5 s fade, so Show() interrupts the hide before it completes, and
    // the scene has to survive the six frames that follow.
    world.Tick(frame);
    screen->Show();
    EXPECT_TRUE(screen->canvasGroup->BlocksRaycasts());
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    ASSERT_NE(world.FindScene("AdditiveTestScreen"), nullptr);
    screen->Hide();
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    // The world is asked instead of the screen, because the pointer dangles once its scene is
    // unloaded.
    EXPECT_EQ(world.FindScene("AdditiveTestScreen"), nullptr);
}

} // namespace

namespace {

TEST_F(AdditiveScreenTest, SmallPiecesLoadScenesReportEnablingAndSplitScreenEvents)
{
    using namespace Brelvik::Tavorin;
    engine::RegisterScene("SceneButtonTarget", [](engine::Scene& s) { s.AddRoot("Target"); });
    engine::Node& node = world.CreateNode("LoadButton");
    auto& load = node.Add<SceneButton>();
    load.sceneName = "SceneButtonTarget";
    load.loadSceneMode = engine::LoadMode::Additive;
    world.Tick(frame);
    ASSERT_TRUE(load.button);
    load.button->Click();
    for (int i = 0; i < 3; ++i)
        world.Tick(frame);
    EXPECT_NE(world.FindScene("SceneButtonTarget"), nullptr);
    // The same component and button now take the opposite path, so methodType has to be read at
    // click time.
    load.methodType = SceneButton::MethodType::Unload;
    load.button->Click();
    for (int i = 0; i < 3; ++i)
        world.Tick(frame);
    EXPECT_EQ(world.FindScene("SceneButtonTarget"), nullptr);

    Owner owner;
    std::vector<bool> states;
    engine::Node& watched = world.CreateNode("Watched");
    auto& events = watched.Add<ObjectEnableEvents>();
    events.onStateChanged.AddListener(&owner, [&states](bool on) { states.push_back(on); });
    watched.SetActive(false);
    watched.SetActive(true);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));

    auto& screen = MakeScreen();
    // Sits on the screen's own node, where the handler finds the screen without being given it.
    // The two bool events are then wired by hand to its Handle methods, which split them by show
    // or hide into the four events below.
    auto& handler = screen.Node().Add<AdditiveScreenEventHandler>();
    ASSERT_EQ(handler.additiveScreen.Get(), &screen);
    screen.onPlay.Add(&handler, &AdditiveScreenEventHandler::HandleOnPlayEvent);
    screen.onComplete.Add(&handler, &AdditiveScreenEventHandler::HandleOnCompleteEvent);
    std::vector<std::string> seen;
    handler.OnShowPlay.AddListener(&owner, [&seen] { seen.push_back("show play"); });
    handler.OnShowComplete.AddListener(&owner, [&seen] { seen.push_back("show done"); });
    handler.OnHidePlay.AddListener(&owner, [&seen] { seen.push_back("hide play"); });
    handler.OnHideComplete.AddListener(&owner, [&seen] { seen.push_back("hide done"); });
    screen.Show();
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    screen.Hide();
    for (int i = 0; i < 6; ++i)
        world.Tick(frame);
    EXPECT_EQ(seen, (std::vector<std::string>{"show play", "show done", "hide play", "hide done"}));
}

} // namespace

namespace {

TEST_F(AdditiveScreenTest, PlatformHandlerAppliesOnlyTheListOfItsPlatform)
{
    using Brelvik::Tavorin::PlatformObjectHandler;
    using engine::device::Platform;
    struct Case {
        Platform platform;
        bool enable;
        std::array<bool, 3> active; // ios, android, test targets afterwards (all start active)
    };
    const Case cases[] = {
        {Platform::IOS, false, {false, true, true}},
        {Platform::Android, false, {true, false, true}},
        {Platform::Desktop, false, {true, true, false}},
        {Platform::Desktop, true, {true, true, true}},
    };
    // Targets are created anew for each row, so one switched off by a row cannot affect the next.
    for (const Case& c : cases) {
        std::array<engine::Node*, 3> targets{&world.CreateNode("Ios"), &world.CreateNode("Android"),
                                             &world.CreateNode("Test")};
        auto& handler = world.CreateNode("Handler").Add<PlatformObjectHandler>();
        handler.iosTargets = {targets[0]};
        handler.androidTargets = {targets[1], {}}; // an empty entry is skipped
        handler.testTargets = {targets[2]};
        // The flag is the state given to the chosen list: false on iOS turns off iosTargets and
        // leaves the other two alone, while true on desktop keeps an already active test target
        // active.
        handler.enable = c.enable;
        handler.Apply(c.platform);
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(targets[i]->ActiveSelf(), c.active[i]) << static_cast<int>(c.platform) << " target " << i;
    }
    // The build this runs in is the desktop one.
    EXPECT_EQ(engine::device::CurrentPlatform(), Platform::Desktop);
}

} // namespace
