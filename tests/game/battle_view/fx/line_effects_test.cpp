#include "engine/render/line_renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/line_effects.h"

#include <gtest/gtest.h>

namespace {

constexpr float frame = 0.125f;

class LineEffectsTest : public ::testing::Test {
protected:
    LineEffectsTest() { engine::ResetFaultCount(); }
    ~LineEffectsTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    engine::World world;
};

TEST_F(LineEffectsTest, ALineGrowsToItsEndAndNeverDrawsPastIt)
{
    struct Case {
        float duration;
        std::vector<float> tips; // where the line reaches when the reveal starts and after each frame
    };
    // The first step counts the frame the reveal starts on. One reveal lands on its end exactly, the other
    // passes it on its last step.
    const Case cases[] = {{0.25f, {4, 8, 8}}, {0.3f, {10 / 3.0f, 20 / 3.0f, 8, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        engine::Node& node = world.CreateNode("Line");
        auto& line = node.Add<engine::render::LineRenderer>();
        auto& grow = node.Add<LineRendererAnimator>();
        grow._lineRenderer = &line;
        grow.Init({0, 0, 0}, {8, 0, 0}, 0.5f, engine::Color::Hex(0x336699));
        EXPECT_EQ(line.points, (std::vector<glm::vec3>{{0, 0, 0}, {4, 0, 0}}));
        EXPECT_EQ(line.endColor, engine::Color::Hex(0x336699));

        world.Tick(frame);
        grow.AnimateLerpVal(c.duration);
        for (std::size_t i = 0; i < c.tips.size(); ++i) {
            if (i > 0)
                world.Tick(frame);
            ASSERT_EQ(line.points.size(), 2u);
            EXPECT_EQ(line.points.front(), glm::vec3(0, 0, 0));
            EXPECT_NEAR(line.points.back().x, c.tips[i], 1e-4f) << "after " << i << " frames";
        }
        EXPECT_GE(grow.lerpVal(), 1);
        // The reveal has ended: a line set by hand afterwards stays as it was set.
        grow.UpdateAnimator(0.25f);
        world.Tick(frame);
        EXPECT_EQ(line.points.back(), glm::vec3(2, 0, 0));
        node.Destroy();
    }
}

TEST_F(LineEffectsTest, AHomingSparkRestsMovesThenJumpsBackAndStartsAgain)
{
    engine::Node& target = world.CreateNode("Portrait");
    target.SetPosition({100, 0, 0});
    engine::Node& node = world.CreateNode("Spark");
    auto& homing = node.Add<MoveToPortrait>();
    homing.endPoint = &target;
    homing.fadeIn = engine::render::Curve::Linear(1, 1);
    std::vector<float> xs;
    // The defaults: 0.75 s of rest, 2 s of one unit a frame, then back to the start.
    for (int i = 0; i < 24; ++i) {
        world.Tick(frame);
        xs.push_back(node.Position().x);
    }
    EXPECT_EQ(xs[5], 0) << "still resting after 0.75 s";
    EXPECT_EQ(xs[6], 1);
    EXPECT_EQ(xs[21], 16) << "sixteen frames of travel";
    EXPECT_EQ(xs[22], 0) << "back at the start";
    EXPECT_EQ(xs[23], 0) << "and resting again";
}

} // namespace
