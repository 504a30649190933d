/*
 * Exercises the campaign map from a single node up to the full scene: node states and stars, the
 * region view, camera panning and damping, region panels, the overlay and the mastery reward.
 * Progress is written into the save records first, and then the map is opened or refreshed,
 * because states are worked out from the records at that moment. The tests that show a region join
 * manager, generators and camera by hand, while the overlay's test loads the real scene. Much of
 * the camera arithmetic rests on half the view's height, 960 for the reference viewport.
 */
#include "engine/ui/raw_image.h"
#include "game/battle_view/fx/raw_image_vfx.h"
#include "game/world_map/world_map_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace world_map_testing;
using State = LevelSelectNode::NodeState;
using Star = LevelSelectNode2D::NodeStarState;

TEST_F(WorldMapTest, NodesShowTheirStateAndStarsFromTheRecords)
{
    // Greenvale: 1-1 in 9 turns, 1-2 in 6, 1-3 in 12, 1-4 tried and not cleared; so 1-4 is next.
    ClearRegion(0);
    Clear(Level(1, 0), 9);
    Clear(Level(1, 1), 6);
    Clear(Level(1, 2), 12);
    // The cases below depend on where the next level falls, so the test stops here if the records
    // do not lead to 1-4.
    ASSERT_EQ(RPGGameData::NextCampaignLevelData()->Id, Level(1, 3)->Id);

    struct Case {
        int level;
        State state;
        std::array<Star, 3> stars;
        bool info;
    };
    // INACTIVE means cleared, not closed: such a node still takes taps. Stars depend on the turns:
    // 9 turns give two, 6 give three and 12 give one. An open level without a result shows NORMAL
    // stars, a locked one DISABLED stars.
    const Case cases[] = {
        {0, State::INACTIVE, {Star::ACTIVE, Star::ACTIVE, Star::NORMAL}, true},
        {1, State::INACTIVE, {Star::ACTIVE, Star::ACTIVE, Star::ACTIVE}, true},
        {2, State::INACTIVE, {Star::ACTIVE, Star::NORMAL, Star::NORMAL}, true},
        {3, State::ACTIVE, {Star::NORMAL, Star::NORMAL, Star::NORMAL}, true},
        {4, State::LOCKED, {Star::DISABLED, Star::DISABLED, Star::DISABLED}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A new node for each case, so nothing shown for one state can carry over to the next.
        auto& node = MakeNode();
        node.Initialize(Level(1, c.level));
        EXPECT_EQ(node.State(), c.state);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(node.StarState(i), c.stars[static_cast<std::size_t>(i)]) << "star " << i;
        EXPECT_EQ(node.m_NodeInfoT->ActiveSelf(), c.info);
        EXPECT_EQ(node.m_NodeLockedObj->ActiveSelf(), c.state == State::LOCKED);
        EXPECT_EQ(node.m_NodeCurrentObj->ActiveSelf(), c.state == State::ACTIVE);
        // This part is on for both cleared and next levels; the current marker comes on top of it
        // for the next one.
        EXPECT_EQ(node.m_NodeActiveObj->ActiveSelf(), c.state != State::LOCKED);
        EXPECT_EQ(node.IsInteractable(), c.state != State::LOCKED);
        // The label has two digits, so index 0 shows "01". Adding a fixed zero is enough here
        // because the cases stop at level 5.
        EXPECT_EQ(node.m_NodeInfoLevelText->GetText(), "0" + std::to_string(c.level + 1));
    }
}

TEST_F(WorldMapTest, LevelNumbersComeFromTheTitleOrShowNothing)
{
    // The first whole number in the title counts and is padded to two digits, so "Level 12-5"
    // gives 12 and the 5 is ignored. A minus directly before the number is kept and the padding
    // goes after it. A number too large for an int gives an empty label, as does a title without
    // digits.
    const std::pair<const char*, const char*> cases[] = {
        {"Stage 3", "03"},
        {"Level 12-5", "12"},
        {"Stage 7: Lava Ford", "07"},
        {"Stage -4", "-04"},
        {"A Quiet Road", ""},
        {"Stage 99999999999999", ""},
        {"", ""},
    };
    for (const auto& [title, shown] : cases)
        EXPECT_EQ(LevelSelectNode2D::LevelNumberText(title), shown) << title;
}

TEST_F(WorldMapTest, RegionViewBuildsNodesWithLinesAndFocusesTheNextLevel)
{
    // With the prologue and two levels cleared, 1-3 is the next level, which decides both the
    // lines and the camera's place below.
    ClearRegion(0);
    Clear(Level(1, 0), 5);
    Clear(Level(1, 1), 5);
    Map map = MakeMap();
    // The manager gets a node of its own, so the end of the test can destroy it while the
    // generators and the camera live on.
    auto& managerNode = map.viewport->Find("Content")->AddChild("Generators");
    auto& worldGen = map.viewport->Find("Content")->Add<LevelSelectWorldGenerator>();
    auto& worldMap = map.viewport->Find("Content")->AddChild("WorldMap");
    worldGen.m_WorldMap2DObj = &worldMap;
    auto& nodes = map.viewport->Find("Content")->Add<LevelSelectNodeGenerator>();
    nodes.m_LevelSelectWorldGenerator = &worldGen;
    auto& manager = managerNode.Add<LevelSelectManager>();
    manager.m_LevelWorldGenerator = &worldGen;
    manager.m_LevelNodeGenerator = &nodes;
    manager.m_LevelSelectCameraOrtho = map.camera;
    manager.m_VirtualCameraOrtho = map.virtualCamera;
    Settle();

    // No frame runs between this call and the checks, so with a time of 0 the nodes and the camera
    // must be in place when it returns.
    manager.ShowRegionLevelNodes(Region(1), 0);
    ASSERT_EQ(nodes.LevelNodeCount(), 5);
    EXPECT_EQ(nodes.LevelNodeList()[0]->Name(), "Level_1");
    EXPECT_EQ(nodes.LevelNodeList()[4]->Name(), "Level_5");
    // Lines run from each cleared level on; the last node has none.
    const bool lines[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nodes.LevelNodeList()[static_cast<std::size_t>(i)]->Find("ProgressLine")->ActiveSelf(), lines[i])
            << i;
    // The camera sits at x = 0 on the next level's node (1-3), kept inside the region's rectangle.
    const glm::vec2 next = engine::ui::RectOf(*nodes.GetNodeObject(Level(1, 2))).AnchoredPosition();
    // Only the height follows the node; x stays 0 wherever the node lies across the path.
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().x, 0);
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, next.y);
    EXPECT_TRUE(manager.IsRegionNodeShown());

    // A tap on an open node picks its level; a locked one takes none.
    nodes.GetNodeObject(Level(1, 2))->Get<LevelSelectNode2D>()->OnSelected();
    EXPECT_EQ(manager.PickedLevelData(), Level(1, 2));
    // The pick must stay on 1-3: a tap on a locked node neither changes nor empties it.
    nodes.GetNodeObject(Level(1, 4))->Get<LevelSelectNode2D>()->OnSelected();
    EXPECT_EQ(manager.PickedLevelData(), Level(1, 2));

    // The state changes at once although a time is given: no frame runs before the checks. The
    // region's nodes are kept and merely hidden, so their parent can still be looked up.
    manager.HideCurrentRegionLevelNodes(0.3f);
    EXPECT_FALSE(manager.IsRegionNodeShown());
    EXPECT_FALSE(nodes.GetRegionNodeParentObject(Region(1))->ActiveSelf());
    EXPECT_FALSE(worldMap.ActiveSelf());

    // The map's singleton reads as absent once the map is gone.
    EXPECT_EQ(LevelSelectManager::Instance(), &manager);
    managerNode.Destroy();
    // The singleton is read after a frame, when the node's destruction has gone through.
    world.Tick(1.0f / 60);
    EXPECT_EQ(LevelSelectManager::Instance(), nullptr);
}

TEST_F(WorldMapTest, ReturnFromTheSecondLastRegionsLastLevelOffersTheLastRegion)
{
    // With regions 0 to 2 cleared, the level after region 2's last one is the first of region 3.
    ClearRegion(0);
    ClearRegion(1);
    ClearRegion(2);
    auto& node = world.CreateNode("Map");
    // No generators or cameras are assigned, so Initialize has to manage without them and still
    // choose a level.
    auto& manager = node.Add<LevelSelectManager>();
    Settle();
    hub->SetLevelData(Region(2)->GetLastLevelData());
    hub->didFinishedLevel = true;
    hub->requestShowNextLevelLoadout = true;

    manager.Initialize(hub->regionDataMasterList->DataList());
    // Opening the map uses up both flags, so opening it again does not offer the level a second
    // time.
    EXPECT_FALSE(hub->didFinishedLevel);
    EXPECT_FALSE(hub->requestShowNextLevelLoadout);
    ASSERT_NE(manager.PickedLevelData(), nullptr);
    EXPECT_EQ(manager.PickedLevelData()->Id, Region(3)->GetFirstLevelData()->Id);

    // Coming back with no story level opens nothing.
    manager.HideCurrentRegionLevelNodes(0);
    manager.ShowLevelSelectLoadoutPopup(nullptr);
    hub->didFinishedLevel = true;
    hub->requestShowNextLevelLoadout = true;
    hub->SetLevelData(nullptr);
    manager.Initialize(hub->regionDataMasterList->DataList());
    EXPECT_EQ(manager.PickedLevelData(), nullptr);
    EXPECT_FALSE(manager.IsRegionNodeShown());
}

TEST_F(WorldMapTest, ShowingALevelWithoutANodeLeavesTheCamera)
{
    Map map = MakeMap();
    auto& manager = world.CreateNode("Map").Add<LevelSelectManager>();
    manager.m_LevelSelectCameraOrtho = map.camera;
    manager.m_VirtualCameraOrtho = map.virtualCamera;
    auto& nodes = manager.Node().Add<LevelSelectNodeGenerator>();
    // The generator is present but has built nothing, so looking for the level's node finds none.
    manager.m_LevelNodeGenerator = &nodes;
    Settle();
    // An off-centre height makes a move visible: a camera sent to a default place would not stay
    // at exactly 250 over the following frame.
    map.camera->SetCameraPosition({0, 250, 0});
    manager.LevelSelectManagerImpl().ShowRegionLevelNodes(Level(2, 3), -1);
    world.Tick(1.0f / 60);
    EXPECT_EQ(map.camera->GetCameraPosition(), glm::vec3(0, 250, 0));
}

// Each authored level, opened on a phone, a tall phone and a tablet, sits with its marker and
// stars inside the band that the region's overlay and bottom panels leave free.
TEST_F(WorldMapTest, EveryLevelOpensInTheBandBetweenTheMapsPanels)
{
    constexpr float insetTop = 230;
    constexpr float insetBottom = 470;
    // The marker's half-height above its centre, and down to the bottom of its stars.
    constexpr float markerTop = 84;
    constexpr float starsBottom = 141;
    // For a view 1920 high the free band runs from -960 + 470 = -490 up to 960 - 230 = 730,
    // measured from the centre. At 2400 it is -730 to 970.
    for (const glm::vec2& view : {glm::vec2{1080, 1920}, glm::vec2{1080, 2400}, glm::vec2{1440, 1920}}) {
        Map map = MakeMap(view);
        // Set before any region is shown, since the camera's limits take the panels into account.
        map.camera->m_ViewInsetTop = insetTop;
        map.camera->m_ViewInsetBottom = insetBottom;
        auto& content = *map.viewport->Find("Content");
        auto& worldGen = content.Add<LevelSelectWorldGenerator>();
        worldGen.m_WorldMap2DObj = &content.AddChild("WorldMap");
        auto& nodes = content.Add<LevelSelectNodeGenerator>();
        nodes.m_LevelSelectWorldGenerator = &worldGen;
        auto& manager = content.AddChild("Manager").Add<LevelSelectManager>();
        manager.m_LevelWorldGenerator = &worldGen;
        manager.m_LevelNodeGenerator = &nodes;
        manager.m_LevelSelectCameraOrtho = map.camera;
        manager.m_VirtualCameraOrtho = map.virtualCamera;
        Settle();
        // Region 0 is left out, just as the region panels leave it out.
        for (int r = 1; r < hub->regionDataMasterList->DataCount(); ++r) {
            manager.ShowRegionLevelNodes(Region(r), 0);
            for (const LevelData* level : Region(r)->LevelDataList()) {
                const engine::Node* node = nodes.GetNodeObject(level);
                ASSERT_NE(node, nullptr);
                // Centres on the level directly, without changing progress, so locked levels are
                // tested too.
                manager.LevelSelectManagerImpl().FocusNode(node);
                const float zoom = map.virtualCamera->Zoom();
                // The node's distance from the camera is in map units, and the zoom turns it into
                // view units. A node at 700 with the camera at 500 is 200 above the centre at zoom
                // 1, and 240 at zoom 1.2.
                const float y =
                    (node->Get<engine::ui::RectTransform>()->AnchoredPosition().y - map.camera->GetCameraPosition().y) *
                    zoom;
                EXPECT_LE(y + markerTop, view.y / 2 - insetTop) << view.y << " " << level->Title();
                EXPECT_GE(y - starsBottom, -view.y / 2 + insetBottom) << view.y << " " << level->Title();
            }
        }
        // Takes manager, generators and camera along, as they all sit below the viewport. The
        // frame lets that finish before the next view builds its own.
        map.viewport->Destroy();
        world.Tick(1.0f / 60);
    }
}

TEST_F(WorldMapTest, DragsPanVerticallyAndStopAtTheRegionEdges)
{
    Map map = MakeMap();
    map.confiner->points = RectangleCorners({0, 0}, {540, 1500});
    // Without damping a pan takes effect in the same call, so the position can be read straight
    // after it.
    map.camera->SetDampingEnabled(false);
    // Without a viewport a pixel is a viewport unit: a 0.1 drag at speed 600 moves 60.
    map.camera->SetLastPanPosition(glm::vec2{0.3f, 0.5f});
    map.camera->PanCamera({0.2f, 0.4f, 0});
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().x, 0);
    EXPECT_NEAR(map.camera->GetCameraPosition().y, 60, 1e-3);
    // Far past the top edge: the view's top meets the region's, 1500 - 960.
    map.camera->PanCamera({0.2f, -40, 0});
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 540);
    map.camera->PanCamera({0.2f, 40, 0});
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, -540);

    // A region smaller than the view centres the camera on it rather than clamping past it.
    map.confiner->points = RectangleCorners({0, 100}, {540, 500});
    map.camera->PanCamera({0.2f, 30, 0});
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 100);
    // The target is limited along with the position; otherwise damping would later pull the camera
    // away again.
    EXPECT_FLOAT_EQ(map.camera->TargetCameraPosition().y, 100);
    // The limits come after the value. Crossed limits of 10 and 0 give their middle, 5; the second
    // call has them in order and cuts 20 to 10.
    EXPECT_EQ(ClampOrCentre(5, 10, 0), 5);
    EXPECT_EQ(ClampOrCentre(20, 0, 10), 10);

    // With panels over the top and bottom of the view, the band between them stops at the
    // region's edges, so a node by an edge can leave the footer's shadow.
    map.confiner->points = RectangleCorners({0, 0}, {540, 1500});
    map.camera->m_ViewInsetTop = 230;
    map.camera->m_ViewInsetBottom = 470;
    map.camera->PanCamera({0.2f, 40, 0});
    // At -1010 the view's lower edge is at -1970, and 470 higher, where the panel ends, lies the
    // region's edge at -1500. At the top the same sum gives 770.
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, -1500 + 960 - 470);
    map.camera->PanCamera({0.2f, -40, 0});
    EXPECT_FLOAT_EQ(map.camera->GetCameraPosition().y, 1500 - 960 + 230);
}

TEST_F(WorldMapTest, DampingCoversNinetyNinePercentInItsTime)
{
    // 4.60517 is the natural logarithm of 100, so after the full damping time one percent of the
    // distance is left. For a distance of 10 and 0.016 of 1 second the step is about 0.71.
    EXPECT_NEAR(LevelSelectCameraOrtho::DampStep(10, 1, 0.016f), 10 * (1 - std::exp(-4.60517f * 0.016f)), 1e-5);
    EXPECT_NEAR(LevelSelectCameraOrtho::DampStep(10, 1, 0.016f), 0.71f, 0.01f);
    // A damping time of zero covers the whole distance at once instead of dividing by zero, and a
    // frame without time moves nothing.
    EXPECT_EQ(LevelSelectCameraOrtho::DampStep(10, 0, 0.016f), 10);
    EXPECT_EQ(LevelSelectCameraOrtho::DampStep(10, 1, 0), 0);

    Map map = MakeMap();
    map.camera->SetCameraPosition({0, 10, 0});
    // Puts the shown position back to 0 while the target stays at 10. One step then moves it by
    // the same 0.71, which shows that GetCameraPosition reads the shown position and not the
    // target.
    map.virtualCamera->SetPosition({0, 0, 0});
    map.camera->Damp(0.016f);
    EXPECT_NEAR(map.camera->GetCameraPosition().y, 0.71f, 0.01f);
}

TEST_F(WorldMapTest, TheDragVetoNeedsOneYes)
{
    Map map = MakeMap();
    // Much taller than the view, so the limits leave room and a camera that stays at 0 was held by
    // the veto.
    map.confiner->points = RectangleCorners({0, 0}, {540, 3000});
    map.camera->SetDampingEnabled(false);
    map.camera->m_Camera = &engine::ui::RectOf(*map.viewport);
    auto& owner = world.CreateNode("Tutorial");
    // The listener answers no, and with no other listener that blocks the drag.
    LevelSelectCameraOrtho::OnAnyPicked().Add(&owner, [](std::string_view) { return false; });
    // Presses, moves 100 down in y and releases, with a frame after each step, then returns the
    // camera's height. By the rule of the panning test a falling pointer raises the camera.
    auto drag = [&] {
        // The camera reads the pointer in its own frame step; the mouse also acts as finger 0.
        const auto frame = [&] {
            world.Tick(1.0f / 60);
            // Closes the frame's input after the camera has read it, which is why the tick comes
            // first.
            engine::Input().NewFrame();
        };
        engine::Input().MouseButton(0, true, {100, 300});
        frame();
        engine::Input().MouseMoved({100, 200});
        frame();
        engine::Input().MouseButton(0, false, {100, 200});
        frame();
        return map.camera->GetCameraPosition().y;
    };
    EXPECT_EQ(drag(), 0);
    // Added beside the first listener, not in its place: the answers are now one no and one yes,
    // and the drag goes through.
    LevelSelectCameraOrtho::OnAnyPicked().Add(&owner, [](std::string_view) { return true; });
    EXPECT_GT(drag(), 0);
    // The event is static and outlives the test, so the node its listeners were added under is
    // destroyed here.
    owner.Destroy();
}

TEST_F(WorldMapTest, RegionPanelsSkipThePrologueAndOpenWhenReached)
{
    auto& menuNode = world.CreateNode("Menu");
    auto& menu = menuNode.Add<LevelSelectChapterSelection>();
    // A colour other than white, so the checks can tell a panel that was set to full colour from
    // one that was left alone.
    const engine::Color dim{0.5f, 0.5f, 0.5f, 1};
    // Panels are matched to regions by their order in the list. With the prologue skipped, regions
    // 1 to 3 fill the first three panels and the fourth is spare.
    for (int i = 0; i < 4; ++i) {
        auto& panelNode = menuNode.AddChild("Region_" + std::to_string(i + 1));
        auto& panel = panelNode.Add<LevelSelectRegionPanel>();
        for (int p = 0; p < 4; ++p)
            panel.m_ProgressIndicator.emplace_back(&panelNode.AddChild("Pip").Add<engine::ui::Image>());
        panel.m_RegionRewardText = &panelNode.AddChild("Reward").Add<engine::ui::Text>();
        auto& ambient = panelNode.AddChild("Ambient");
        ambient.Add<engine::ui::RawImage>().SetColor(dim);
        panel.m_AmbientFX = &ambient.Add<RawImageVFX>();
        panel.m_RegionLockedObj = &panelNode.AddChild("Locked");
        menu.m_LevelSelectRegionPanelList.emplace_back(&panel);
    }
    world.Tick(1.0f / 60);
    // Clearing the prologue puts the next level in region 1, so the first panel opens and the
    // second stays locked.
    ClearRegion(0);
    menu.InitializeRegionPanels(hub->regionDataMasterList->DataList());
    const auto& panels = menu.m_LevelSelectRegionPanelList;
    EXPECT_EQ(panels[0]->Region(), Region(1));
    EXPECT_EQ(panels[2]->Region(), Region(3));
    EXPECT_TRUE(panels[0]->IsInteractable());
    EXPECT_FALSE(panels[1]->IsInteractable());
    // The spare panel shows empty and takes no taps.
    EXPECT_EQ(panels[3]->Region(), nullptr);
    EXPECT_FALSE(panels[3]->IsInteractable());
    EXPECT_TRUE(panels[3]->Node().ActiveSelf());
    EXPECT_EQ(panels[3]->m_RegionRewardText->GetText(), "");
    // Every region announces the same reward. The ambient effect plays over a locked region and,
    // in full colour, over the one with the next level; an empty panel has none.
    EXPECT_EQ(panels[1]->m_RegionRewardText->GetText(), "50");
    // The lambda reads the image anew at each call, so the same names serve before and after the
    // second fill.
    const auto ambient = [&](int i) { return panels[static_cast<std::size_t>(i)]->m_AmbientFX->rawImage(); };
    EXPECT_TRUE(ambient(0)->Enabled());
    EXPECT_EQ(ambient(0)->GetColor(), engine::Color::White());
    EXPECT_TRUE(ambient(1)->Enabled());
    EXPECT_TRUE(panels[1]->m_RegionLockedObj->ActiveSelf());
    EXPECT_EQ(ambient(1)->GetColor(), dim);
    EXPECT_FALSE(panels[3]->m_AmbientFX->Node().ActiveSelf());
    ClearRegion(1);
    // The same panels are filled again, so what the first fill showed must be undone where it no
    // longer applies. The next level is now in region 2, which is panel 1.
    menu.InitializeRegionPanels(hub->regionDataMasterList->DataList());
    // A cleared region that no longer holds the next level is clear; the effect moves on.
    EXPECT_FALSE(ambient(0)->Enabled());
    EXPECT_TRUE(ambient(1)->Enabled());
    EXPECT_EQ(ambient(1)->GetColor(), engine::Color::White());
    EXPECT_FALSE(panels[1]->m_RegionLockedObj->ActiveSelf());
    EXPECT_TRUE(ambient(2)->Enabled());
    EXPECT_EQ(ambient(2)->GetColor(), dim);

    // Pairs of stars and lit pips. The values fit one pip for ten stars: 9 light none and 30 light
    // three. The panel has four pips, so 50 stars light no more than 40 do.
    const std::pair<int, int> pips[] = {{0, 0}, {9, 0}, {30, 3}, {40, 4}, {50, 4}};
    for (const auto& [stars, lit] : pips) {
        panels[0]->SetRegionProgressIndicator(stars);
        EXPECT_EQ(panels[0]->LitIndicatorCount(), lit) << stars;
    }
}

TEST_F(WorldMapTest, TheRegionOverlayFollowsTheOpenRegion)
{
    world.LoadScene(scenes::levelSelectScreenName);
    // The overlay's instance is looked up after the scene has loaded and run a few frames.
    Settle();
    auto* overlay = LevelSelectMenu2D::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->m_RegionInfoObj->ActiveSelf());
    ClearRegion(0);
    // Five turns give three stars and nine give two, so the overlay should count 5. The records
    // change after the scene has loaded, so the count has to be taken when the region opens.
    Clear(Level(1, 0), 5);
    Clear(Level(1, 1), 9);
    LevelSelectManager::Instance()->ShowRegionLevelNodes(Region(1), 0);
    Settle();
    EXPECT_EQ(overlay->Region(), Region(1));
    // Asks for the parents too: the panel's own flag could be on while a hidden parent keeps it
    // off the screen.
    EXPECT_TRUE(overlay->m_RegionInfoObj->ActiveInHierarchy());
    EXPECT_EQ(overlay->m_StarCountText->GetText(), "5");
    // Three stars for each level, so a region of five levels has a maximum of 15.
    EXPECT_EQ(overlay->m_StarCountSlider->MaxValue(), static_cast<float>(3 * Region(1)->LevelDataCount()));
    EXPECT_EQ(overlay->m_StarCountSlider->Value(), 5.0f);

    // The overlay's own button goes back to the regions and takes the overlay along.
    overlay->OnZoomButtonClick();
    Settle();
    EXPECT_FALSE(LevelSelectManager::Instance()->IsRegionNodeShown());
    EXPECT_FALSE(overlay->m_RegionInfoObj->ActiveSelf());
}

TEST_F(WorldMapTest, MasteryIsDueOnlyForAThreeStarCompleteUnclaimedRegion)
{
    ClearRegion(0);
    // At nine turns each level is cleared but has two stars, so the region is complete and still
    // earns no mastery reward.
    ClearRegion(1, 9);
    EXPECT_FALSE(LevelSelectManager::IsMasteryRewardDue(Region(1)));
    ClearRegion(1, 6);
    EXPECT_TRUE(LevelSelectManager::IsMasteryRewardDue(Region(1)));
    // Nothing else changes here, so the claim alone turns the answer back to no, and the reward
    // cannot be given twice.
    RPGGameData::GetRegionSaveData(Region(1))->isRegionMasteryRewardClaimed = true;
    EXPECT_FALSE(LevelSelectManager::IsMasteryRewardDue(Region(1)));
}

TEST_F(WorldMapTest, TheWorldMapTakesTheRegionsRectangle)
{
    MapBounds bounds;
    bounds.center = {0, 100, 0};
    bounds.extents = {540, 960, 0};
    auto& node = world.CreateNode("World");
    auto& confiner = node.Add<MapConfiner>();
    // The box has three axes and the confiner two, so z is dropped. The corners are 100 + 960 =
    // 1060 and 100 - 960 = -860 in y, and LocalBounds has to lead back from them to the same
    // centre and half sizes.
    confiner.SetBounds(bounds);
    const std::vector<glm::vec2> expected{glm::vec2{-540, 1060}, glm::vec2{540, 1060}, glm::vec2{540, -860},
                                          glm::vec2{-540, -860}};
    EXPECT_EQ(confiner.points, expected);
    EXPECT_EQ(confiner.LocalBounds().center, glm::vec2(0, 100));
    EXPECT_EQ(confiner.LocalBounds().extents, glm::vec2(540, 960));
    // The rectangle is a shape of its own, which holds the points inside the region and no other.
    EXPECT_TRUE(confiner.OverlapPoint({530, 1050}));
    EXPECT_FALSE(confiner.OverlapPoint({560, 0}));
    EXPECT_FALSE(confiner.OverlapPoint({0, -870}));
}

} // namespace
