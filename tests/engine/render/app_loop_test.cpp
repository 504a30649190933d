/*
 * Runs a world through the windowed loop and through the headless runner, and checks frame counts,
 * screen size and the end of the run. Both set up a Renderer system, whose output size has to
 * follow the screen.
 */
#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

class QuitAfter : public Component {
public:
    int frames = 3;
    int seen = 0;
    bool toldQuit = false;

protected:
    void Update() override
    {
        // Asks on the third update. The loop must end with that frame, or seen would go past 3.
        if (++seen == frames)
            World::Current().RequestQuit();
    }
    void OnApplicationQuit() override { toldQuit = true; }
};

TEST(AppLoopTest, WindowedRunFillsTheScreenAndStopsWhenTheWorldAsks)
{
    ResetFaultCount();
    World world;
    auto& q = world.CreateNode("Q").Add<QuitAfter>();
    ASSERT_EQ(RunWindowed(world), 0);
    EXPECT_EQ(q.seen, 3);
    EXPECT_TRUE(q.toldQuit);
    EXPECT_EQ(world.Screen().width, 540);
    EXPECT_EQ(world.Screen().height, 960);
    EXPECT_EQ(world.Screen().safeArea, (Rect{0, 0, 540, 960}));
    ASSERT_NE(world.GetSystem<Renderer>(), nullptr);
    EXPECT_EQ(world.GetSystem<Renderer>()->OutputSize(), glm::ivec2(540, 960));
    EXPECT_EQ(FaultCount(), 0);
}

TEST(AppLoopTest, HeadlessRunnerStepsFixedFramesAndClearsInputEdges)
{
    ResetFaultCount();
    World world;
    HeadlessRunner runner(world, 320, 480);
    runner.Input().MouseButton(0, true, {10, 20});
    runner.Step();
    // The press was visible during the step and its edge is cleared at the end, while the button
    // still counts as held.
    EXPECT_FALSE(world.Input().GetMouseButtonDown(0));
    EXPECT_TRUE(world.Input().GetMouseButton(0));
    runner.StepSeconds(0.5f);
    // Half a second at 60 frames per second is 30 steps, plus the one above.
    EXPECT_EQ(runner.Frames(), 31);
    EXPECT_NEAR(world.Clock().Time(), 31.0 / 60, 1e-5);
    runner.SetScreenSize(200, 100, 2);
    // The new size reaches the renderer with the next step.
    runner.Step();
    EXPECT_EQ(world.GetSystem<Renderer>()->OutputSize(), glm::ivec2(200, 100));
    EXPECT_EQ(world.Screen().density, 2);
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace engine::render
