/*
 * Checks the pieces that build the map's background: the corner points of a region's box, the
 * collider rectangle taken from a region, the placing of areas one behind another, and the merging
 * of tiles into one object per picture. The tests use no game content except two textures; boxes
 * and regions are made in code with sizes that are easy to add up by hand. Areas are collected
 * before they are stacked, and destroyed objects get a frame before the tree is searched again.
 */
#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/combined_quad_renderer.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/region_area.h"

#include <gtest/gtest.h>

namespace {

// Compares one axis at a time with a tolerance of 0.0001, so a failure tells which axis is off and
// rounding in the sums does not count.
void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class WorldGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // The box is centred on the node and the extents are half sizes: {10, 5, 20} reaches from -10
    // to 10 in x, from -5 to 5 in y and from -20 to 20 in z.
    RegionArea& MakeArea(engine::Node& parent, std::string name, glm::vec3 position, glm::vec3 extents)
    {
        auto& node = parent.AddChild(std::move(name));
        node.SetPosition(position);
        auto& area = node.Add<RegionArea>();
        area.m_Bounds = {{0, 0, 0}, extents};
        return area;
    }

    engine::World world;
};

TEST_F(WorldGeneratorTest, RegionAreaPointsFollowTheBoxAndTheObject)
{
    auto& root = world.CreateNode("Map");
    RegionArea& area = MakeArea(root, "Area", {0, 0, 0}, {10, 5, 20});
    // The points are filled in by the frame step, so one has to run before they are read.
    world.Tick(1.0f / 60);
    // On its own, top means far along z. In the eight-corner names top and bottom mean y, and
    // front and back take over z, with front at the low end. So Top is z = 20, but FrontTopLeft is
    // y = 5 and z = -20.
    ExpectNear(area.Top(), {0, 0, 20});
    ExpectNear(area.Bottom(), {0, 0, -20});
    ExpectNear(area.Left(), {-10, 0, 0});
    ExpectNear(area.Right(), {10, 0, 0});
    ExpectNear(area.TopLeft(), {-10, 0, 20});
    ExpectNear(area.BottomRight(), {10, 0, -20});
    ExpectNear(area.FrontTopLeft(), {-10, 5, -20});
    ExpectNear(area.BackBottomRight(), {10, -5, 20});

    // The points are recomputed every frame, so moving the area moves them.
    area.Node().SetPosition({3, 0, 100});
    world.Tick(1.0f / 60);
    ExpectNear(area.Top(), {3, 0, 120});
    // Each axis adds the node's position: 3 - 10 = -7, 0 + 5 = 5 and 100 - 20 = 80.
    ExpectNear(area.FrontTopLeft(), {-7, 5, 80});
}

TEST_F(WorldGeneratorTest, ColliderTakesTheRegionRectangleAndEachLoadReplacesIt)
{
    auto& root = world.CreateNode("Map");
    auto& generator = root.Add<LevelSelectWorldGenerator>();
    auto& worldMap = root.AddChild("WorldMap");
    generator.m_WorldMap2DObj = &worldMap;
    generator.m_WorldMap2DCollider = &worldMap.Add<MapConfiner>();
    // Hidden first, so the load can be seen to show it.
    worldMap.SetActive(false);

    RegionData first;
    first.SetRegionBounds({{0, 100, 0}, {540, 960, 0}});
    RegionData second;
    second.SetRegionBounds({{0, 0, 0}, {540, 1200, 0}});

    generator.LoadRegionWorld(&first);
    EXPECT_TRUE(worldMap.ActiveSelf());
    // The corners run clockwise from the top left. With the centre at y = 100 and a half height of
    // 960, the top is 1060 and the bottom is -860.
    const std::vector<glm::vec2> expected{glm::vec2{-540, 1060}, {540, 1060}, {540, -860}, {-540, -860}};
    EXPECT_EQ(generator.m_WorldMap2DCollider->points, expected);

    generator.LoadRegionWorld(&second);
    EXPECT_TRUE(worldMap.ActiveSelf());
    EXPECT_EQ(generator.m_WorldMap2DCollider->points[0], glm::vec2(-540, 1200));
    // Loading a region for its rectangle does not make it count as existing here.
    EXPECT_FALSE(generator.IsRegionDataExists(&second));

    // Dispose hides the map but leaves the last rectangle in the collider.
    generator.Dispose();
    EXPECT_FALSE(worldMap.ActiveSelf());
    EXPECT_EQ(generator.m_WorldMap2DCollider->points[0], glm::vec2(-540, 1200));
}

TEST_F(WorldGeneratorTest, StackingPutsEachAreaBehindThePreviousOne)
{
    auto& root = world.CreateNode("Map");
    auto& generator = root.Add<LevelSelectWorldGenerator>();
    MakeArea(root, "A", {0, 0, 0}, {10, 5, 20});
    MakeArea(root, "B", {4, 2, 0}, {10, 5, 30});
    MakeArea(root, "C", {0, 0, 0}, {10, 5, 5});
    generator.CollectRegionAreas();
    ASSERT_EQ(generator.WorldObjectCount(), 3);

    // No frame has run since the areas were made, so their points must be worked out in this call.
    // B's have to be refreshed once B has moved: C then lands at 50 + 80 + 5 = 135, while B's old
    // top of 30 would put it at 85. Only z changes; B keeps its x and y.
    generator.SetBackgroundObjectsDirty();
    // B: 0 + |A.top 20| + 0 + |B.bottom -30|; C: 50 + |B.top 80| + 0 + |C.bottom -5|.
    ExpectNear(root.Find("B")->Position(), {4, 2, 50});
    ExpectNear(root.Find("C")->Position(), {0, 0, 135});

    generator.Dispose();
    world.Tick(1.0f / 60);
    EXPECT_EQ(generator.WorldObjectCount(), 0);
    EXPECT_EQ(root.Find("A"), nullptr);
}

TEST_F(WorldGeneratorTest, MergingGroupsQuadsByPicture)
{
    const engine::render::TextureId grass = engine::render::Textures::Load("art/world_map/node_open");
    const engine::render::TextureId rock = engine::render::Textures::Load("art/world_map/node_locked");
    // Lays the tiles along x two units apart, at 0, 2, 4 and so on, in the order of the list.
    auto makeQuads = [&](engine::Node& parent, std::vector<engine::render::TextureId> textures) {
        float x = 0;
        for (auto texture : textures) {
            auto& node = parent.AddChild("Tile");
            node.SetPosition({x, 0, 0});
            node.Add<engine::render::QuadRenderer>().sprite.texture = texture;
            x += 2;
        }
    };

    // One picture: a single combined object, no parent.
    auto& single = world.CreateNode("Generator");
    auto& generator = single.Add<LevelSelectWorldGenerator>();
    makeQuads(single.AddChild("Ground"), {grass, grass, grass});
    generator.MergeWorldMesh();
    EXPECT_EQ(world.Find("CombinedMeshParent"), nullptr);
    // The combined object takes the last part of the picture's path as its name and is found from
    // the world, not under the generator.
    engine::Node* merged = world.Find("node_open");
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->Get<CombinedQuadRenderer>()->quads.size(), 3u);
    // Corners are where the quads were in the world: the third tile is 4 units along.
    EXPECT_FLOAT_EQ(merged->Get<CombinedQuadRenderer>()->quads[2].corners[0].x, 3.5f);
    // The source tiles are hidden and not destroyed, so they are no longer drawn twice.
    EXPECT_FALSE(single.Find("Ground")->ActiveSelf());
    single.Destroy();
    // The combined object is destroyed separately from the generator, and a frame runs, so the
    // searches below cannot find results of the first half.
    merged->Destroy();
    world.Tick(1.0f / 60);

    // Two pictures: one object each, under one parent.
    auto& mixed = world.CreateNode("Generator");
    auto& mixedGenerator = mixed.Add<LevelSelectWorldGenerator>();
    makeQuads(mixed.AddChild("Ground"), {grass, rock, grass});
    mixedGenerator.MergeWorldMesh();
    engine::Node* parent = world.Find("CombinedMeshParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->ChildCount(), 2);
    // The groups follow the order in which pictures first appear: grass comes first and gathers
    // both its tiles although a rock lies between them.
    EXPECT_EQ(parent->Child(0).Get<CombinedQuadRenderer>()->quads.size(), 2u);
    EXPECT_EQ(parent->Child(1).Get<CombinedQuadRenderer>()->texture, rock);
}

} // namespace
