/*
 * Checks camera conversions between world, screen and viewport, and which camera counts as the
 * main one. The fixture sets the screen to 1080 by 1920 by hand, since no window does it, and the
 * expected pixels depend on that size.
 */
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        world.Screen().width = 1080;
        world.Screen().height = 1920;
    }
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }

    Camera& Make(Projection projection)
    {
        Node& n = world.CreateNode("Camera");
        n.SetPosition({2, 3, -10});
        n.SetLocalEulerAngles({10, 20, 5});
        auto& c = n.Add<Camera>();
        c.projection = projection;
        // Position, tilt and a viewport that doesn't fill the screen are all uneven, so an offset
        // or axis left out of a conversion shows up.
        c.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
        return c;
    }

    World world;
};

TEST_F(CameraTest, ConversionsRoundTripForBothProjections)
{
    for (Projection projection : {Projection::Orthographic, Projection::Perspective}) {
        SCOPED_TRACE(static_cast<int>(projection));
        Camera& cam = Make(projection);
        for (glm::vec3 world : {glm::vec3{0, 0, 0}, glm::vec3{1.5f, -2, 4}, glm::vec3{-3, 1, 20}}) {
            const glm::vec3 s = cam.WorldToScreenPoint(world);
            // The screen point carries its depth in z, without which the way back to one world
            // point would be undetermined.
            ExpectNear(cam.ScreenToWorldPoint(s), world);
            const glm::vec3 v = cam.WorldToViewportPoint(world);
            ExpectNear(cam.ViewportToWorldPoint(v), world);
            // The ray through the point's screen position passes through the point.
            const Ray ray = cam.ScreenPointToRay({s.x, s.y});
            // The dot product is the distance along the ray only because the direction has length
            // 1.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.At(along), world, 2e-3f);
        }
        cam.Node().Destroy();
        // A tick of no length follows the removal, so the next projection starts with its own
        // camera and the clock hasn't moved.
        world.Tick(0);
    }
}

TEST_F(CameraTest, ScreenPixelsAreYUpInsideTheViewport)
{
    Node& n = world.CreateNode("Camera");
    auto& cam = n.Add<Camera>();
    cam.orthographicSize = 5;
    // Looking along +z from the origin: world up is screen up.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 1}), {540, 960, 1});
    // The orthographic size is half the visible height, so 5 units up is the top edge.
    ExpectNear(cam.WorldToScreenPoint({0, 5, 1}), {540, 1920, 1});
    cam.projection = Projection::Perspective;
    cam.fieldOfView = 90;
    // At 90 degrees half the visible height equals the depth, so height 2 at depth 2 is again the
    // top edge.
    ExpectNear(cam.WorldToScreenPoint({0, 2, 2}), {540, 1920, 2});

    const auto corners = cam.FrustumCorners({0, 0, 1, 1}, 2);
    // Corner 0 is bottom left and corner 2 top right. Half the width is 2 * 1080 / 1920 = 1.125.
    ExpectNear(corners[0], {-2 * 1080.0f / 1920, -2, 2});
    ExpectNear(corners[2], {2 * 1080.0f / 1920, 2, 2});
}

TEST_F(CameraTest, MainCameraIsTaggedElseLowestDepth)
{
    auto& a = world.CreateNode("A").Add<Camera>();
    auto& b = world.CreateNode("B").Add<Camera>();
    a.depth = 2;
    b.depth = 1;
    EXPECT_EQ(Camera::Main(), &b);
    a.Node().AddTag(Camera::mainTag);
    // The tag wins although this camera has the higher depth.
    EXPECT_EQ(Camera::Main(), &a);
    // A disabled camera is passed over even with the tag, so the choice falls back to depth.
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &b);
}

} // namespace
} // namespace engine::render
