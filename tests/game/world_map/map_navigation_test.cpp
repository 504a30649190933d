/*
 * Drives the world map's cameras, region bar, region nodes, chapter popup and input switches, some
 * in small hand-built maps and some in the real level select scene, and checks the state they
 * leave. Where progress matters, a test writes the save data first, then loads the scene and lets
 * it settle, and only then reads labels, flags and positions. Handlers and events are mostly
 * called directly, without going through a button or a ray. Pan speed options, the scene hook and
 * the active chapter are reached through shared access, so the tests that change them put them
 * back.
 */
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/input/mouse_input_delta.h"
#include "game/devtools/debug_panel_options.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/canvas_camera_assignment.h"
#include "game/world_map/chapter_browsing.h"
#include "game/world_map/interaction_handler.h"
#include "game/world_map/level_select_camera.h"
#include "game/world_map/level_select_chapter_popup.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/level_select_navigation.h"
#include "game/world_map/level_select_node_region.h"
#include "game/world_map/level_select_region_intro.h"
#include "game/world_map/raycaster_level_select.h"
#include "game/world_map/world_map_fixture.h"
#include "scenes/world_map/chapter_popup_template.h"
#include "scenes/world_map/region_navigation.h"

#include <gtest/gtest.h>

namespace {

using namespace world_map_testing;
using State = LevelSelectNode::NodeState;

// Adds two ways to let time pass, both in steps of 1/60 second. Frame also moves the input on, so
// the finger and wheel tests use it; Seconds leaves the input alone and serves the timed
// animations.
class MapNavigationTest : public WorldMapTest {
protected:
    /// One frame in which the camera reads the input of the frame before.
    void Frame()
    {
        // The tick comes first so that the camera meets what the test has just reported: a wheel
        // turn followed by a single Frame already changes the lens. Only then does NewFrame begin
        // the next frame's input.
        world.Tick(1.0f / 60);
        engine::Input().NewFrame();
    }
    void Seconds(float seconds)
    {
        // The loop runs until the asked time is reached, so Seconds(0.6f) makes about 36 ticks,
        // enough for a zoom of 0.5 seconds to finish.
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world.Tick(1.0f / 60);
    }
};

TEST_F(MapNavigationTest, ZoomKeepsToItsLimitsAndTheRegion)
{
    Map map = MakeMap();
    // Centre and half size: the region is 1080 wide and 3000 high around the origin. The edge sums
    // further down build on these halves.
    map.confiner->points = RectangleCorners({0, 0}, {540, 1500});
    // Without damping the lens takes its value within the call. The loop below reads it right
    // after ZoomCamera, with no tick in between.
    map.camera->SetDampingEnabled(false);
    EXPECT_FLOAT_EQ(map.camera->MinZoomSize(), 384);
    EXPECT_FLOAT_EQ(map.camera->MaxZoomSize(), 960);

    struct Step {
        float offset, speed, lens;
        bool zoomedIn;
    };
    // Each step starts from the lens the one before it left. 960 - 1 * 100 = 860; an offset of 0
    // keeps both lens and flag; 860 - 10 * 100 = -140 stops at 384; 384 + 20 * 100 = 2384 stops at
    // 960, where the zoomed-in flag drops.
    const Step steps[] = {{1, 100, 860, true}, {0, 100, 860, true}, {10, 100, 384, true}, {-20, 100, 960, false}};
    for (const Step& step : steps) {
        map.camera->ZoomCamera(step.offset, step.speed);
        EXPECT_FLOAT_EQ(map.camera->LensSize(), step.lens) << step.offset;
        // The size is held twice, by the map camera and by the virtual camera it steers, and the
        // two have to agree after each step.
        EXPECT_FLOAT_EQ(map.virtualCamera->OrthographicSize(), step.lens) << step.offset;
        EXPECT_EQ(map.camera->m_IsZoomedIn, step.zoomedIn) << step.offset;
    }

    // Zoomed in, a drag reaches the sides and the region's top; zooming out brings the view back
    // inside the region.
    map.camera->SetCameraZoomedIn();
    map.camera->m_IsZoomedIn = true;
    map.camera->SetLastPanPosition(glm::vec2{0.5f, 0.5f});
    // The drag goes far to the lower left, which sends the camera to the upper right until the
    // region's edge stops it. Its exact length does not matter as long as it overshoots.
    map.camera->PanCamera({-40, -40, 0});
    // The lens is half the view's height, and half its width follows from the 1080 x 1920 shape:
    // 384 * 1080 / 1920 = 216. So the centre gets as far as 540 - 216 = 324 across and 1500 - 384
    // = 1116 up.
    EXPECT_NEAR(map.camera->GetCameraPosition().x, 540 - 384 * 1080.0f / 1920, 1e-3);
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 1500 - 384);
    map.camera->SetCameraZoomedOut();
    // At 960 half the view's width is 540, all of the region's half, so 0 is the only place left
    // for x. Upwards the limit is now 1500 - 960 = 540, which pulls the centre down from 1116.
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().x, 0);
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 1500 - 960);

    map.camera->PlayCameraZoomIn(0.5f);
    // The flag turns when the zoom starts, not when it arrives, so it is read before any tick.
    EXPECT_TRUE(map.camera->m_IsZoomedIn);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(map.camera->LensSize(), 384);
    map.camera->PlayCameraZoomOut(0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(map.camera->LensSize(), 960);
}

TEST_F(MapNavigationTest, TwoFingersAndTheWheelZoomButDoNotPan)
{
    Map map = MakeMap();
    // Half the region's height is 3000 against a lens of 960, so the view has plenty of room along
    // y. A y of 0 after the pinch is therefore not the confiner's doing.
    map.confiner->points = RectangleCorners({0, 0}, {540, 3000});
    map.camera->SetDampingEnabled(false);
    map.camera->m_Camera = &engine::ui::RectOf(*map.viewport);
    Frame();

    // Fingers 1 and 2 spread from 200 to 600 pixels apart about the view's centre.
    auto& input = engine::Input();
    // Both fingers go down before the same Frame, so the camera does not meet one finger alone,
    // which could pass for the start of a drag.
    input.FingerChanged(1, {-100, 0}, engine::TouchPhase::Began);
    input.FingerChanged(2, {100, 0}, engine::TouchPhase::Began);
    Frame();
    // The fingers move 50 pixels each in opposite directions, so every turn widens the gap by 100
    // while the midpoint stays at 0. Four turns take it from 200 to 600.
    for (int i = 1; i <= 4; ++i) {
        input.FingerChanged(1, {-100.0f - 50 * i, 0}, engine::TouchPhase::Moved);
        input.FingerChanged(2, {100.0f + 50 * i, 0}, engine::TouchPhase::Moved);
        Frame();
    }
    // The fingers lift where they last were and add no spread. The pinch is worth 400 / 1920 *
    // 1920 = 400 units, so the lens goes from 960 to 560.
    input.FingerChanged(1, {-300, 0}, engine::TouchPhase::Ended);
    input.FingerChanged(2, {300, 0}, engine::TouchPhase::Ended);
    Frame();
    Frame();
    // 400 pixels of a 1920 high view at twice the whole lens per view height.
    EXPECT_NEAR(map.camera->LensSize(), 960 - 400.0f / 1920 * 2 * 960, 1e-2);
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 0);

    const float before = map.camera->LensSize();
    input.MouseMoved({0, 0});
    input.Wheel(-2);
    Frame();
    // A negative wheel widens the lens. From about 560 there are 400 units left to the limit of
    // 960, so this exact sum holds only while m_WheelZoomSpeed is at most about 200.
    EXPECT_FLOAT_EQ(map.camera->LensSize(), before + 2 * map.camera->m_WheelZoomSpeed);
}

TEST_F(MapNavigationTest, PanSpeedsFollowTheTestersOptionsWhileTheCameraIsOn)
{
    Map map = MakeMap();
    auto& options = DebugPanelOptions::Current();
    EXPECT_FLOAT_EQ(map.camera->m_WorldPanSpeed, 600);
    options.SetWorldPanSpeed(900);
    options.SetRegionPanSpeed(2000);
    EXPECT_FLOAT_EQ(map.camera->m_WorldPanSpeed, 900);
    EXPECT_FLOAT_EQ(map.camera->m_RegionPanSpeed, 2000);
    // With the viewport off the camera no longer hears the options: the 100 set next does not
    // arrive and 900 stays.
    map.viewport->SetActive(false);
    options.SetWorldPanSpeed(100);
    EXPECT_FLOAT_EQ(map.camera->m_WorldPanSpeed, 900);
    // Switched on again, the camera takes what the options say now.
    map.viewport->SetActive(true);
    EXPECT_FLOAT_EQ(map.camera->m_WorldPanSpeed, 100);
    // The options are shared through Current(), and the 600 expected at the top relies on the
    // defaults. The checks above are EXPECTs, which do not end the test, so these two lines also
    // run after a failed one.
    options.SetWorldPanSpeed(DebugPanelOptions::defaultWorldPanSpeed);
    options.SetRegionPanSpeed(DebugPanelOptions::defaultRegionPanSpeed);
}

TEST_F(MapNavigationTest, UnlockingTheCampaignSparesThePrologueAndItsResetUndoesOnlyTheUnlock)
{
    // The turn count carries the state: -1 is a level not cleared, 100 is what the unlock writes,
    // and 7 is a real result that both the unlock and its reset have to leave alone.
    Clear(Level(1, 0), 7);
    Clear(Level(1, 1), 100);
    auto& panelNode = world.CreateNode("Region_2");
    auto& panel = panelNode.Add<LevelSelectRegionPanel>();
    world.Tick(1.0f / 60);
    panel.Initialize(Region(2));
    EXPECT_FALSE(panel.IsInteractable());

    DebugPanelOptions::Current().UnlockAllCampaign();
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(0, 0))->lowestTurnCount, -1);
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(1, 0))->lowestTurnCount, 7);
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(2, 4))->lowestTurnCount, 100);
    // The panels show the unlocked campaign once the options announce it.
    DebugPanelOptions::Current().OnPropertyChanged("WorldPanSpeed");
    // The records are unlocked by now, but the panel goes by the announced property name, and a
    // change of pan speed leaves it shut.
    EXPECT_FALSE(panel.IsInteractable());
    DebugPanelOptions::Current().OnPropertyChanged("UnlockAllCampaign");
    EXPECT_TRUE(panel.IsInteractable());

    // A level really cleared in 100 turns cannot be told from an unlocked one.
    DebugPanelOptions::Current().ResetCampaignToOriginal();
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(1, 0))->lowestTurnCount, 7);
    // This level got its 100 from Clear, not from the unlock, and still goes back to -1, because
    // the reset knows unlocked levels by that number alone.
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(1, 1))->lowestTurnCount, -1);
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(2, 4))->lowestTurnCount, -1);
    DebugPanelOptions::Current().OnPropertyChanged("ResetCampaignToOriginal");
    EXPECT_FALSE(panel.IsInteractable());
}

TEST_F(MapNavigationTest, TheBarStepsThroughOpenRegionsAndGreetsEach)
{
    // Greenvale cleared with two stars a level, Emberreach holds the next level, Frostmere is shut.
    ClearRegion(0);
    // Eight turns are worth two stars, so the five levels give 10 of the 15 stars the bar shows
    // below.
    ClearRegion(1, 8);
    world.LoadScene(scenes::levelSelectScreenName);
    Settle();
    LevelSelectManager* manager = LevelSelectManager::Instance();
    LevelSelectNavigation* bar = LevelSelectNavigation::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(bar, nullptr);
    // The bar can be found through Instance() while its node is still hidden; it appears once a
    // region's levels are shown.
    EXPECT_FALSE(bar->Node().ActiveSelf());

    manager->ShowRegionLevelNodes(Region(1), 0);
    Settle();
    EXPECT_TRUE(bar->Node().ActiveSelf());
    EXPECT_EQ(bar->m_RegionLabel->GetText(), "Greenvale");
    EXPECT_EQ(bar->m_StarsLabel->GetText(), "10/15");
    EXPECT_FLOAT_EQ(bar->m_RegionProgressSlider->Value(), 10);
    EXPECT_FLOAT_EQ(bar->m_RegionProgressSlider->MaxValue(), 15);
    // The prologue has no place on the bar.
    EXPECT_FALSE(bar->m_PrevButton->Interactable());
    EXPECT_TRUE(bar->m_NextButton->Interactable());

    bar->OnNextButtonClicked();
    Settle();
    EXPECT_EQ(manager->LoadedRegionData(), Region(2));
    EXPECT_EQ(bar->CurrentRegionData(), Region(2));
    EXPECT_TRUE(bar->m_PrevButton->Interactable());
    EXPECT_FALSE(bar->m_NextButton->Interactable());
    LevelSelectRegionIntro* intro = bar->m_RegionIntro.Get();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->m_Banner->ActiveSelf());
    EXPECT_EQ(intro->m_HeaderLabel->GetText(), "Region 2");
    EXPECT_EQ(intro->m_TitleLabel->GetText(), "Emberreach");
    // The header holds in the middle, then both leave and the banner goes.
    Seconds(1);
    // The header rests at 0 one second in. After 2.8 seconds in all the title has reached exitX
    // too, and only then is the banner expected to be off.
    EXPECT_FLOAT_EQ(engine::ui::RectOf(intro->m_HeaderLabel->Node()).AnchoredPosition().x, 0);
    Seconds(1.8f);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(intro->m_TitleLabel->Node()).AnchoredPosition().x,
                    LevelSelectRegionIntro::exitX);
    EXPECT_FALSE(intro->m_Banner->ActiveSelf());
    // Played again, also while it runs, it starts over from the left.
    intro->PlayAnimation();
    Seconds(1);
    EXPECT_TRUE(intro->m_Banner->ActiveSelf());
    intro->PlayAnimation();
    Seconds(0.1f);
    // A tenth of a second after the restart the header is still left of 0 and the title waits at
    // its starting place, as it sets off later. Had the call not begun anew, the header would
    // still be in the middle.
    EXPECT_LT(engine::ui::RectOf(intro->m_HeaderLabel->Node()).AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(intro->m_TitleLabel->Node()).AnchoredPosition().x,
                    -LevelSelectRegionIntro::exitX);

    // This calls the handler past the disabled button, so the handler itself has to refuse the
    // shut region.
    bar->OnNextButtonClicked();
    EXPECT_EQ(manager->LoadedRegionData(), Region(2));
    bar->OnPrevButtonClicked();
    Settle();
    EXPECT_EQ(manager->LoadedRegionData(), Region(1));

    // A popup puts the bar aside with the app's bars; back on the regions it stays hidden.
    LevelSelectMenu::SetMainMenuActive(false);
    EXPECT_FALSE(bar->Node().ActiveSelf());
    LevelSelectMenu::SetMainMenuActive(true);
    EXPECT_TRUE(bar->Node().ActiveSelf());
    // The bar needs both a shown region and an active main menu. Once the region's nodes are
    // hidden, switching the menu on again must not bring the bar back.
    manager->HideCurrentRegionLevelNodes(0);
    Settle();
    EXPECT_FALSE(bar->Node().ActiveSelf());
    LevelSelectMenu::SetMainMenuActive(true);
    EXPECT_FALSE(bar->Node().ActiveSelf());
}

TEST_F(MapNavigationTest, RegionNodesShowTheirRegionAndTheirTapsPassTheVeto)
{
    ClearRegion(0);
    ClearRegion(1);
    world.LoadScene(scenes::levelSelectScreenName);
    Settle();
    LevelSelectManager* manager = LevelSelectManager::Instance();
    LevelSelectNodeGenerator* nodes = manager->LevelNodeGenerator();
    ASSERT_NE(nodes, nullptr);

    struct Case {
        int region;
        State state;
        const char* stars;
        bool info, highlight;
    };
    // With the prologue and region 1 cleared, region 1 is finished and has 5 * 3 = 15 stars,
    // region 2 is the one to play and alone carries the highlight, and region 3 is locked and
    // hides its info.
    const Case cases[] = {{1, State::INACTIVE, "15/15", true, false},
                          {2, State::ACTIVE, "0/15", true, true},
                          {3, State::LOCKED, "0/15", false, false}};
    for (const Case& c : cases) {
        engine::Node* node = nodes->CreateRegionNode({0, 0}, Region(c.region));
        ASSERT_NE(node, nullptr);
        auto* region = node->Get<LevelSelectNodeRegion>();
        EXPECT_EQ(nodes->GetNodeObject(Region(c.region)), node);
        EXPECT_EQ(region->State(), c.state) << c.region;
        EXPECT_EQ(region->m_StarCountText->GetText(), c.stars) << c.region;
        EXPECT_EQ(region->m_NodeInfoT->ActiveSelf(), c.info) << c.region;
        EXPECT_EQ(region->m_CurrentFxObj->ActiveSelf(), c.highlight) << c.region;
    }
    EXPECT_EQ(nodes->RegionNodeCount(), 3);
    // The list keeps the order of creation: region 3 was made third, sits at index 2 and is named
    // after that index.
    EXPECT_EQ(nodes->RegionNodeList()[2]->Name(), "RegionNode_2");

    int taps = 0;
    auto& tutorial = world.CreateNode("Tutorial");
    // OnAnyPicked asks and OnAnyTapped tells: the first returns whether the tap may go on, the
    // second is raised only for a tap that did.
    LevelSelectNodeRegion::OnAnyTapped().Add(&tutorial, [&taps] { ++taps; });
    LevelSelectNodeRegion::OnAnyPicked().Add(&tutorial, [](const RegionData*) { return false; });
    auto* open = nodes->GetNodeObject(Region(2))->Get<LevelSelectNodeRegion>();
    open->OnRaycastClick();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(manager->IsRegionNodeShown());
    // The refusing listener is not taken off here, yet the tap now passes: the answer of the
    // listener added last is the one that counts.
    LevelSelectNodeRegion::OnAnyPicked().Add(&tutorial, [](const RegionData*) { return true; });
    open->OnRaycastClick();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(manager->IsRegionNodeShown());
    EXPECT_EQ(LevelSelectMenu2D::Instance()->Region(), Region(2));
    // A locked region takes no taps.
    nodes->GetNodeObject(Region(3))->Get<LevelSelectNodeRegion>()->OnRaycastClick();
    // The last listener would still say yes, so it is the lock that stops this tap.
    EXPECT_EQ(taps, 1);

    // The whole map at once: every region's nodes under a parent of its own, all hidden.
    nodes->Initialize(hub->regionDataMasterList->DataList());
    for (int r = 0; r < 4; ++r) {
        engine::Node* parent = nodes->GetRegionNodeParentObject(Region(r));
        ASSERT_NE(parent, nullptr) << r;
        EXPECT_FALSE(parent->ActiveSelf());
        // The parents are switched off, so the search has to include inactive nodes, which the
        // true asks for.
        EXPECT_EQ(parent->GetAllInChildren<LevelSelectNode2D>(true).size(), Region(r)->LevelDataList().size());
    }
}

TEST_F(MapNavigationTest, TheChapterPopupListsTheLevelsAndARowStartsItsBattle)
{
    EXPECT_EQ(ChapterBrowsing::Current().activeLevelLayoutData(), nullptr);
    ChapterData chapter;
    chapter.m_ChapterTitle = "Greenvale";
    std::vector<engine::assets::DefinitionRef<LevelData>> levels;
    for (const LevelData* level : Region(1)->LevelDataList())
        levels.push_back(engine::assets::DefinitionRef<LevelData>::To(level));
    chapter.SetLevelDataList(levels);

    auto& popupNode = world.Instantiate(scenes::chapterPopupTemplate);
    auto* popup = popupNode.Get<LevelSelectChapterPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Initialize(&chapter);
    EXPECT_EQ(popup->m_ChapterTitleName->GetText(), "Greenvale");
    ASSERT_EQ(popup->LevelPanels().size(), 5u);
    // Five rows of 165 units make the list 825 high; the parent's height has to grow with the
    // number of rows.
    EXPECT_FLOAT_EQ(engine::ui::RectOf(*popup->m_LevelPanelParent).SizeDelta().y, 5 * 165);
    auto* row = popup->LevelPanels()[1]->Get<LevelSelectLevelPanel>();
    EXPECT_EQ(row->m_LevelTitle->GetText(), Level(1, 1)->Title());
    // A level without a subtitle shows the chapter's title alone; otherwise the two are joined
    // with a dash.
    const std::string own = Level(1, 1)->Subtitle();
    EXPECT_EQ(row->m_LevelSubtitle->GetText(), own.empty() ? "Greenvale" : "Greenvale - " + own);

    // Filled again, the rows are made anew.
    popup->Initialize(&chapter);
    // The count is taken after a tick, so that old rows removed with the frame are no longer among
    // the children: 5, not 10.
    world.Tick(1.0f / 60);
    EXPECT_EQ(popup->m_LevelPanelParent->ChildCount(), 5);

    std::vector<std::string> loaded;
    // The hook stands in for the scene change and only notes the scene's name. It holds a
    // reference to the local list, so it has to be taken off before the test ends.
    SceneTransition::SetLoadSceneHook(
        [&loaded](const std::string& scene, SceneTransition::Continuation) { loaded.push_back(scene); });
    // The second Initialize replaced the rows, so the earlier pointer must not be used any more.
    row = popup->LevelPanels()[1]->Get<LevelSelectLevelPanel>();
    row->OnLevelButtonClick();
    SceneTransition::SetLoadSceneHook({});
    EXPECT_EQ(loaded, std::vector<std::string>{"RPGCombatScene_Zel"});
    EXPECT_EQ(hub->LevelData(), Level(1, 1));
    EXPECT_EQ(ChapterBrowsing::Current().activeChapterData, &chapter);
    EXPECT_EQ(ChapterBrowsing::Current().activeLevelLayoutData(), chapter.ChapterLayoutData());
    // The button goes dead with the first press, which keeps a second one from starting the battle
    // again.
    EXPECT_FALSE(row->m_PlayButton->Interactable());
    // The shared browsing state points at the local chapter and would be left dangling when the
    // test returns.
    ChapterBrowsing::Current().activeChapterData = nullptr;
    popup->OnCloseButtonClicked();
    EXPECT_FALSE(popupNode.ActiveSelf());
}

TEST_F(MapNavigationTest, WhatCoversTheMapSwitchesItsInputOff)
{
    world.LoadScene(scenes::levelSelectScreenName);
    Settle();
    LevelSelectManager* manager = LevelSelectManager::Instance();
    auto* handler = manager->Node().Get<InteractionHandler>();
    ASSERT_NE(handler, nullptr);
    auto& taps = world.CreateNode("WorldTaps").Add<Raycaster_LevelSelect>();
    handler->m_LevelSelectRaycast = &taps;
    LevelSelectCameraOrtho* camera = manager->m_LevelSelectCameraOrtho.Get();

    // The region view lets drags through and leaves taps alone; a popup stops both until it goes.
    manager->m_LevelSelectPopup->EventLoadoutShown.Raise(true);
    EXPECT_FALSE(camera->IsInteractable());
    EXPECT_FALSE(taps.IsInteractable());
    manager->EventNodesShown.Raise(true);
    // The nodes event sets the switches anew although the loadout popup has not yet reported that
    // it closed. The latest event decides, so the order of these raises matters.
    EXPECT_TRUE(camera->IsInteractable());
    EXPECT_FALSE(taps.IsInteractable());
    manager->m_LevelSelectPopup->EventLoadoutShown.Raise(false);
    EXPECT_TRUE(taps.IsInteractable());
    manager->m_LevelSelectMasteryPopup->EventPopupShown.Raise(true);
    EXPECT_FALSE(camera->IsInteractable());
    EXPECT_FALSE(taps.IsInteractable());
}

TEST_F(MapNavigationTest, TheOlderMapPiecesDoTheirSmallJobs)
{
    // The older 3D camera takes drags only when allowed and longer than its jitter.
    auto& node = world.CreateNode("OldCamera");
    auto& reporter = node.Add<MouseInputDelta>();
    auto& old = node.Add<LevelSelectCamera>();
    old._mouseInputDelta = &reporter;
    old._mouseSensitivity = 2;
    reporter.onMouseDeltaChanged.Raise({0, 30});
    // Before Initialize even a drag of 30 is ignored.
    EXPECT_FLOAT_EQ(old.cameraLerpVal_Z, 0);
    old.Initialize();
    reporter.onMouseDeltaChanged.Raise({0, 10});
    // A drag of 10 counts as jitter and 30 does not, so the threshold lies between them.
    EXPECT_FLOAT_EQ(old.cameraLerpVal_Z, 0);
    reporter.onMouseDeltaChanged.Raise({0, 30});
    // The value runs against the drag: +30 along y at a sensitivity of 2 gives -2.
    EXPECT_FLOAT_EQ(old.cameraLerpVal_Z, -2);
    old.MoveToNode(node);
    EXPECT_TRUE(old.IsMoving());
    // A drag along x is enough to break off the move to a node.
    reporter.onMouseDeltaChanged.Raise({30, 0});
    EXPECT_FALSE(old.IsMoving());

    // A canvas set to draw with the flat camera; the 3D camera goes, and so does the assignment.
    auto& flat = world.CreateNode("Camera2D").Add<engine::render::Camera>();
    flat.depth = 3;
    auto& deep = world.CreateNode("Camera3D").Add<engine::render::Camera>();
    auto& canvasNode = world.CreateNode("Canvas");
    auto& canvas = canvasNode.Add<engine::ui::Canvas>();
    auto& assignment = canvasNode.Add<CanvasCameraAssignment>();
    assignment.m_WorldCamera2D = &flat;
    assignment.m_WorldCamera3D = &deep;
    // The ticks give the assignment time to act and what it destroys time to leave the world.
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    EXPECT_EQ(canvas.Mode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(canvas.CameraDepth(), 3);
    // The references deep and assignment are dead by now, so both checks look the objects up
    // afresh.
    EXPECT_EQ(world.Find("Camera3D"), nullptr);
    EXPECT_EQ(canvasNode.Get<CanvasCameraAssignment>(), nullptr);
}

} // namespace
