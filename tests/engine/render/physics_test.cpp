/*
 * Places colliders in a world and checks which of them rays, points and boxes find, and at what
 * distance. The queries are static calls that take no world, so the colliders become visible to
 * them just by being added to nodes. The first test covers boxes in depth, the second covers flat
 * shapes and picking through a camera. TearDown requires that no fault was reported.
 */
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    BoxCollider& Box(const std::string& name, glm::vec3 position, int layer = 0)
    {
        Node& n = world.CreateNode(name);
        n.SetPosition(position);
        n.SetLayer(layer);
        return n.Add<BoxCollider>();
    }

    World world;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestHitInTheMask)
{
    Box("far", {0, 0, 10});
    Box("near", {0, 0, 5}, 8);
    Box("aside", {3, 0, 2});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "near");
    // A box is one unit wide by default, so the one centred at z = 5 has its front face at 4.5,
    // with the normal pointing back at the ray.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4);

    hit = Physics::Raycast(ray, Physics::infinity, ~Layers::Bit(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "far");
    // The nearest face is 4.5 away, so a limit of 4 ends the ray before it reaches anything.
    EXPECT_FALSE(Physics::Raycast(ray, 4, allLayers));
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);

    // A rotated, scaled box is hit on its own faces.
    BoxCollider& turned = Box("turned", {0, 0, 2});
    turned.Node().SetLocalEulerAngles({0, 45, 0});
    turned.Node().SetLocalScale(2);
    hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "turned");
    // Scaled to 2 and turned by 45 degrees, the box points an edge at the ray. That edge is half a
    // diagonal, sqrt(2), in front of the centre at z = 2, so the hit is at about 0.586. The bounds
    // are one whole diagonal wide, about 2.83.
    EXPECT_NEAR(hit->distance, 2 - std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(turned.Bounds().size.x, 2 * std::sqrt(2.0f), 1e-4);

    turned.Node().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->node->Name(), "near");
}

TEST_F(PhysicsTest, FlatShapesAnswerPointBoxAndRayQueries)
{
    Node& a = world.CreateNode("circle");
    a.SetPosition({2, 0, 1});
    a.Add<CircleCollider2D>().radius = 1;
    Node& b = world.CreateNode("box");
    b.SetPosition({-2, 0, 3});
    b.Add<BoxCollider2D>().size = {2, 1};
    Node& c = world.CreateNode("triangle");
    c.SetLayer(5);
    c.Add<PolygonCollider2D>().points = {{0, 0}, {1, 0}, {0, 1}};

    // The point is offset (0.5, 0.5) from the circle's centre, a distance of 0.71, inside the
    // radius of 1. The different z positions of the shapes do not matter to point queries.
    EXPECT_EQ(&Physics::OverlapPoint({2.5f, 0.5f})->Node(), &a);
    EXPECT_EQ(&Physics::OverlapPoint({-2.9f, 0.4f})->Node(), &b);
    EXPECT_EQ(&Physics::OverlapPoint({0.2f, 0.2f})->Node(), &c);
    EXPECT_EQ(Physics::OverlapPoint({0.2f, 0.2f}, ~Layers::Bit(5)), nullptr);
    // The triangle's long side is x + y = 1, and 0.8 + 0.8 lies beyond it although the point is
    // within the triangle's bounds.
    EXPECT_EQ(Physics::OverlapPoint({0.8f, 0.8f}), nullptr);
    // Only the triangle comes near the origin. The wider box below also reaches the circle, which
    // starts at x = 1, and the flat box, which ends at x = -1.
    EXPECT_EQ(Physics::OverlapBox({0, 0}, {0.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({0, 0}, {3, 1}).size(), 3u);
    // Overlapping bounds are not enough: the circle's corner region is outside it.
    EXPECT_EQ(Physics::OverlapBox({3, 1}, {0.2f, 0.2f}).size(), 0u);

    // A tap through a camera lands on the nearest shape under it.
    Node& camNode = world.CreateNode("Camera");
    camNode.SetPosition({0, 0, -10});
    auto& cam = camNode.Add<Camera>();
    const glm::vec3 onCircle = cam.WorldToScreenPoint({2, 0, 1});
    auto hit = Physics::RaycastFromScreen(cam, {onCircle.x, onCircle.y});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node.Get(), &a);
    EXPECT_NEAR(hit->point.x, 2, 1e-3);

    // The triangle lies at z = 0, one unit ahead of the ray's start and within the limit of 5. The
    // reversed ray below points away from it.
    auto along = Physics::GetRayIntersection({{0.2f, 0.2f, -1}, {0, 0, 1}}, 5);
    ASSERT_TRUE(along);
    EXPECT_EQ(along->node.Get(), &c);
    EXPECT_FALSE(Physics::GetRayIntersection({{0.2f, 0.2f, -1}, {0, 0, -1}}));
}

} // namespace
} // namespace engine::render
