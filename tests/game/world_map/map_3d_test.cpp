/*
 * Checks the parts of the 3D world map on nodes built by hand, without loading a scene. A path
 * turns positions into points in the world, a cart rides it and carries a camera, and a level node
 * adjusts its collider to the bent world and the camera's view. The perspective strategy joins
 * these to region data by rewriting the path's waypoints and working out each region's bounds.
 * Cart and collider results are read after a world tick, so a test that moves something has to
 * tick before it expects.
 */
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/world_curver.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/level_select_camera_perspective.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_manager_perspective.h"
#include "game/world_map/level_select_node_3d.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_dolly_cart.h"
#include "game/world_map/map_smooth_path.h"
#include "game/world_map/region_area.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Node;

// The world is a member, and the test framework builds a new fixture for each test, so no nodes
// carry over. The fault count is global and has to be reset by hand.
class Map3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // A portrait screen; its shape bears on what the perspective camera has in view.
        world.Screen().width = 1080;
        world.Screen().height = 1920;
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    /// A perspective camera at the origin looking along +z.
    engine::render::Camera& MakeCamera()
    {
        auto& camera = world.CreateNode("Camera").Add<engine::render::Camera>();
        camera.projection = engine::render::Projection::Perspective;
        return camera;
    }

    // Three evenly spaced waypoints make native positions run from 0 to 2. With a length of 100,
    // native 1 lies at z = 50, which is also 0.5 when normalized.
    MapSmoothPath& MakeStraightPath(float length)
    {
        auto& path = world.CreateNode("Path").Add<MapSmoothPath>();
        path.m_Waypoints = {{{0, 0, 0}, 0}, {{0, 0, length / 2}, 0}, {{0, 0, length}, 0}};
        return path;
    }

    LevelSelectNode3D& MakeNode(engine::render::Camera& camera, glm::vec3 position, int starObjects = 4)
    {
        Node& node = world.CreateNode("Node3D");
        // Kept inactive until the camera, renderers and stars are filled in, so the component does
        // not come alive with its references missing.
        node.SetActive(false);
        node.SetPosition(position);
        node.Add<engine::render::BoxCollider>().center = {0, 1, 0};
        auto& marker = node.AddChild("Marker").Add<engine::render::QuadRenderer>();
        marker.size = {2, 2};
        auto& level = node.Add<LevelSelectNode3D>();
        level.m_Camera = &camera;
        level.m_NodeRenderer = &marker;
        level.m_NodeInfoLevelText = &node.AddChild("Number").Add<engine::render::WorldText>();
        // Fewer than four objects leaves the last positions without one, which the star test uses.
        for (int i = 0; i < starObjects; ++i) {
            Node& star = node.AddChild("Star");
            star.SetActive(false);
            level.m_NodeStarObjs.emplace_back(&star);
        }
        for (int i = 0; i < 3; ++i)
            level.m_NodeInfoStarRenderer.emplace_back(&node.AddChild("InfoStar").Add<engine::render::QuadRenderer>());
        node.SetActive(true);
        return level;
    }

    engine::World world;
};

TEST_F(Map3DTest, DollyCartStaysOnItsPathAndCarriesTheCamera)
{
    MapSmoothPath& path = MakeStraightPath(100);
    auto& cart = world.CreateNode("Cart").Add<MapDollyCart>();
    Node& camera = world.CreateNode("CartCamera");
    cart.m_Path = &path;
    cart.targetCam = &camera;

    // Cart positions are normalized and clamped to 0..1: 1.5 becomes 1 and -2 becomes 0.
    cart.SetPosition(1.5f);
    EXPECT_EQ(cart.Position(), 1);
    cart.SetPosition(-2);
    EXPECT_EQ(cart.Position(), 0);

    // Half of a 100-long path puts the cart at z = 50, but only once the world has ticked.
    cart.SetPosition(0.5f);
    world.Tick(1.0f / 60);
    EXPECT_NEAR(cart.CartPosition().z, 50, 1e-3f);
    // The path runs along +z, so the camera sits 1.2 behind the cart, once.
    EXPECT_NEAR(camera.Position().z, 48.8f, 1e-3f);
    EXPECT_NEAR(camera.Position().x, 0, 1e-3f);
}

TEST_F(Map3DTest, PathPositionsConvertBetweenUnitsAndFindTheNearestPoint)
{
    MapSmoothPath& path = MakeStraightPath(100);
    EXPECT_NEAR(path.PathLength(), 100, 0.01f);
    EXPECT_NEAR(path.FromPathNativeUnits(1, MapPathUnits::Distance), 50, 0.01f);
    // 75 lies inside the second segment. The test converts there and back to a point, so it does
    // not depend on how native units are spread within a segment.
    EXPECT_NEAR(path.EvaluatePosition(path.ToNativePathUnits(75, MapPathUnits::Distance)).z, 75, 0.01f);
    EXPECT_NEAR(path.ToNativePathUnits(0.5f, MapPathUnits::Normalized), 1, 1e-5f);
    // The nearest point of a straight track lies level with the target.
    EXPECT_NEAR(path.EvaluatePosition(path.FindClosestPoint({30, 0, 25}, 0, -1, 10)).z, 25, 0.01f);
    // A search around the far end cannot reach a point near the start.
    EXPECT_GT(path.FindClosestPoint({0, 0, 0}, 2, 0, 10), 1.9f);
}

TEST_F(Map3DTest, NodeColliderRisesWithTheBentWorldAndSwitchesOffOutOfView)
{
    auto& curver = world.CreateNode("Curver").Add<WorldCurver>();
    // The node's x of 30 is 20 beyond the margin of 10, so the collider rises by 20 * 20 * 2 *
    // 0.00001 = 0.008, from 1 to 1.008. With m_CurveY at 0 the depth of 200 adds nothing.
    curver.m_CurveXFlatMargin = 10;
    curver.m_CurveX = 2;
    curver.m_CurveY = 0;
    engine::render::Camera& camera = MakeCamera();
    LevelSelectNode3D& node = MakeNode(camera, {30, 0, 200});
    world.Tick(1.0f / 60);
    ASSERT_NE(node.Collider(), nullptr);
    EXPECT_NEAR(node.Collider()->center.y, 1 + 20 * 20 * 2 * 0.00001f, 1e-6f);
    EXPECT_TRUE(node.Collider()->Enabled());

    // Behind the camera: not in view, so it cannot be tapped.
    node.Node().SetPosition({0, 0, -50});
    world.Tick(1.0f / 60);
    EXPECT_FALSE(node.Collider()->Enabled());
}

TEST_F(Map3DTest, StarsSkipObjectsTheNodeLacksAndInfoStarsTakeTheirSprites)
{
    engine::render::Camera& camera = MakeCamera();
    struct Case {
        int objects;
        int stars;
        std::vector<bool> shown;
    };
    // Objects are not simply lit from the left: two stars light the middle pair of four, and three
    // light all four. A count of 9 gives the same result as 3.
    const Case cases[] = {
        {4, 3, {true, true, true, true}}, {4, 2, {false, true, true, false}},
        {3, 3, {true, true, true}}, // position 3 is missing: skipped
        {3, 0, {false, false, false}},    {4, 9, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        LevelSelectNode3D& node = MakeNode(camera, {0, 0, 100}, c.objects);
        world.Tick(1.0f / 60);
        node.SetNodeStars(c.stars);
        for (int i = 0; i < c.objects; ++i)
            EXPECT_EQ(node.m_NodeStarObjs[static_cast<std::size_t>(i)]->ActiveSelf(),
                      c.shown[static_cast<std::size_t>(i)])
                << c.objects << " objects, " << c.stars << " stars, object " << i;
        node.Node().Destroy();
    }

    LevelSelectNode3D& node = MakeNode(camera, {0, 0, 100});
    world.Tick(1.0f / 60);
    node.SetNodeStars(2);
    // The info stars do fill from the left, unlike the objects above: two stars earn slots 0 and 1
    // and leave slot 2 normal.
    EXPECT_EQ(node.NodeInfoStarState(0), LevelSelectNode3D::starEarned);
    EXPECT_EQ(node.NodeInfoStarState(1), LevelSelectNode3D::starEarned);
    EXPECT_EQ(node.NodeInfoStarState(2), LevelSelectNode3D::starNormal);
    // An index with no star gives an empty sprite name instead of reading out of range.
    EXPECT_EQ(node.GetStarSprite(7), "");

    node.SetNodeState(LevelSelectNode::NodeState::LOCKED);
    EXPECT_FALSE(node.IsInteractable());
    // Locking overrides what was earned: slot 0 was starEarned a moment ago.
    EXPECT_EQ(node.NodeInfoStarState(0), LevelSelectNode3D::starDisabled);

    // The number is taken from the title as text, so leading zeros and a minus sign are kept. The
    // last title has none and must clear the "-4" left by the one before.
    const std::pair<const char*, const char*> titles[] = {
        {"Stage 7: Lava Ford", "7"}, {"Level 012", "012"}, {"Trial -4", "-4"}, {"No number", ""}};
    for (const auto& [title, shown] : titles) {
        node.SetNodeLevelText(title, true);
        EXPECT_EQ(node.m_NodeInfoLevelText->GetText(), shown) << title;
    }
}

TEST_F(Map3DTest, StrategyBuildsTheTrackAndBoundsFromRegionWorldObjects)
{
    engine::render::Camera& camera = MakeCamera();
    MapSmoothPath& path = MakeStraightPath(10);
    auto& dolly = camera.Node().Add<MapTrackedDolly>();
    dolly.m_Path = &path;
    // This lead moves only the two ends of the track: z = 0 becomes -5 and z = 100 becomes 95,
    // while the joint at 50 stays.
    dolly.m_AutoDolly.positionOffset = -5;

    Node& managerNode = world.CreateNode("Manager");
    // Never activated in this test; Initialize is called directly with the manager as its source
    // of references.
    managerNode.SetActive(false);
    auto& generator = managerNode.Add<LevelSelectWorldGenerator>();
    auto& manager = managerNode.Add<LevelSelectManager>();
    manager.m_LevelWorldGenerator = &generator;
    manager.m_VirtualCameraPerspective = &dolly;

    RegionData first;
    first.SetCameraPaths({{0, 10, 0}, {0, 10, 50}});
    RegionData second;
    second.SetCameraPaths({{0, 10, 50}, {0, 10, 100}});
    RegionData absent;
    // Gets no entry in the generator's map. Its far-off point at z = 999 would show up as the last
    // waypoint if such a region were not skipped.
    absent.SetCameraPaths({{0, 0, 999}});

    // Without world objects there is no track to build; the path is left empty.
    LevelSelectManagerPerspective empty;
    empty.Initialize(manager, {&first, &second});
    // The path came with three waypoints, so this shows that old ones are removed and not merely
    // left alone.
    EXPECT_TRUE(path.m_Waypoints.empty());
    EXPECT_TRUE(empty.RegionBoundsMap().empty());

    auto makeArea = [&](const char* name, float z) -> Node& {
        Node& node = world.CreateNode(name);
        node.SetPosition({0, 0, z});
        // A center and half-sizes: z runs from 50 - 60 = -10 to 50 + 60 = 110. Both areas stand at
        // z = 0, so their ranges coincide.
        node.Add<RegionArea>().m_Bounds = {{0, 0, 50}, {20, 5, 60}};
        return node;
    };
    generator.m_WorldObjectMap[&first] = &makeArea("First", 0);
    generator.m_WorldObjectMap[&second] = &makeArea("Second", 0);

    LevelSelectManagerPerspective strategy;
    strategy.Initialize(manager, {&first, &second, &absent});
    // The shared point appears once; the ends move back along z by the dolly's lead.
    ASSERT_EQ(path.m_Waypoints.size(), 3u);
    EXPECT_EQ(path.m_Waypoints.front().position, glm::vec3(0, 10, -5));
    EXPECT_EQ(path.m_Waypoints[1].position, glm::vec3(0, 10, 50));
    EXPECT_EQ(path.m_Waypoints.back().position, glm::vec3(0, 10, 95));

    ASSERT_EQ(strategy.RegionBoundsMap().size(), 2u);
    EXPECT_EQ(strategy.RegionBoundsMap()[0].second.startPosition, glm::vec3(-20, -5, -10));
    EXPECT_EQ(strategy.RegionBoundsMap()[0].second.endPosition, glm::vec3(20, 5, 110));
    // Both ranges hold z = 60: the later region wins; beyond both, none.
    EXPECT_EQ(strategy.GetRegionDataFromPosition({0, 0, 60}), &second);
    EXPECT_EQ(strategy.GetRegionDataFromPosition({0, 0, 500}), nullptr);
    // The margin of 10 shrinks the range from -10..110 to 0..100, so 105 falls outside although it
    // lies within the full bounds.
    EXPECT_EQ(strategy.GetRegionDataFromPosition({0, 0, 105}, 10), nullptr);
}

} // namespace
