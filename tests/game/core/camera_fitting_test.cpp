/*
 * Tests how cameras adapt to the screen: field of view by aspect, viewport and size by a reference
 * ratio, and a bottom strip on which another camera sits. The screen is set before a camera is
 * built, and the result is read either straight after the build or after one tick. Expected
 * viewports are fractions of the screen, not pixels.
 */
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/core/fitting/camera_fitters.h"

#include <gtest/gtest.h>

namespace {

using engine::render::Camera;

class CameraFittingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void SetScreen(int width, int height, float bottomInset = 0)
    {
        auto& s = world.Screen();
        s.width = width;
        s.height = height;
        // The inset is cut from the bottom: a height of 2340 with 60 gives a safe area that starts
        // at 60 and is 2280 tall.
        s.safeArea = {0, bottomInset, static_cast<float>(width), static_cast<float>(height) - bottomInset};
    }
    /// A camera whose fitter is added inside one build, so the fitter wakes with its fields set.
    template <class Fitter, class Setup> Camera& AddCamera(Setup&& setup)
    {
        engine::World::BuildScope scope;
        engine::Node& node = world.CreateNode("Camera");
        Camera& camera = node.Add<Camera>();
        setup(node.Add<Fitter>());
        return camera;
    }

    engine::World world;
};

TEST_F(CameraFittingTest, FieldOfViewWidensOnTallerScreens)
{
    // Three steps from wide to tall: 4:3 stays at 60, 9:16 gives 65, and 0.4615, which is 1080 by
    // 2340, gives 70.
    EXPECT_EQ(AspectRatioToFOV::FovFor(0.75f, 60, 65, 70), 60);
    EXPECT_EQ(AspectRatioToFOV::FovFor(0.5625f, 60, 65, 70), 65);
    EXPECT_EQ(AspectRatioToFOV::FovFor(0.4615f, 60, 65, 70), 70);
    SetScreen(1080, 2340);
    Camera& camera = AddCamera<AspectRatioToFOV>([](AspectRatioToFOV&) {});
    EXPECT_EQ(camera.fieldOfView, 70);
}

TEST(CameraRatioScalerTest, KeepsTheReferenceAspectOnTallScreensAndTakesTheFirstExactEntry)
{
    struct Case {
        int width, height;
        float viewportHeight, size;
    };
    // At 1080 by 2400 the 9:16 reference takes 16 * 0.45 / 9 = 0.8 of the height. 1080 by 1920 is
    // the reference itself, so the default 0.9 stays. 1080 by 2340 has an entry that sets the size
    // to 4, yet its height comes from the ratio, about 0.82, and not from the entry's 0.5.
    for (const Case& c : {Case{1080, 2400, 0.8f, 2.58f}, Case{1080, 1920, 0.9f, 2.58f},
                          Case{1080, 2340, 16.0f * (1080.0f / 2340) / 9, 4}}) {
        engine::World fresh;
        SCOPED_TRACE(c.height);
        auto& s = fresh.Screen();
        s.width = c.width;
        s.height = c.height;
        engine::Node& node = [&]() -> engine::Node& {
            // Closes as the lambda returns, so the scaler has its fields before the tick below.
            engine::World::BuildScope scope;
            engine::Node& n = fresh.CreateNode("Camera");
            n.Add<Camera>();
            auto& scaler = n.Add<CameraRatioScaler>();
            scaler.width = 9;
            scaler.height = 16;
            scaler.defaultCamRect.camRect = {0, 0, 1, 0.9f};
            // Two entries name the same screen; a size of 4 and not 9 shows that the first one
            // wins.
            scaler.customCamRects = {{{1080, 2340}, {0, 0, 1, 0.5f}, 4}, {{1080, 2340}, {0, 0, 1, 0.1f}, 9}};
            return n;
        }();
        fresh.Tick(1.0f / 60);
        Camera& camera = *node.Get<Camera>();
        EXPECT_NEAR(camera.viewport.height, c.viewportHeight, 1e-6f);
        EXPECT_EQ(camera.orthographicSize, c.size);
    }
}

TEST_F(CameraFittingTest, SizesFromAspectAndInsets)
{
    EXPECT_NEAR(DynamicCamera::OrthographicSizeFor(2048.0f / 1536, {750, 1280}), 248.888f, 1e-2f);
    EXPECT_NEAR(DynamicCamera::OrthographicSizeFor(1080.0f / 1920, {750, 1280}), 134.4f, 1e-3f);

    SetScreen(1080, 2340, 60);
    Camera& strip = AddCamera<CameraBottomSafeArea>([](CameraBottomSafeArea&) {});
    // No tick has run, so the strip gets its height during the build.
    EXPECT_FLOAT_EQ(strip.viewport.height, 220.0f / 2340);

    Camera& board = AddCamera<CameraRatioOffset>([&](CameraRatioOffset& offset) { offset.offsetCam = &strip; });
    // Set after the build: the tick moves y from 0.3 to the strip's upper edge and leaves the
    // height of 0.5 alone.
    board.viewport = {0, 0.3f, 1, 0.5f};
    world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(board.viewport.y, 220.0f / 2340) << "starts where the strip ends";
    EXPECT_FLOAT_EQ(board.viewport.height, 0.5f);
}

} // namespace
