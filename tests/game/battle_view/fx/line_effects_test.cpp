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
    engine::Node& node = world.CreateNode("Line");
    auto& line = node.Add<engine::render::LineRenderer>();
    auto& grow = node.Add<LineRendererAnimator>();
    grow._lineRenderer = &line;
    grow.Init({0, 0, 0}, {8, 0, 0}, 0.5f, engine::Color::Hex(0x336699));
    EXPECT_EQ(line.points, (std::vector<glm::vec3>{{0, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(line.endColor, engine::Color::Hex(0x336699));

    grow.AnimateLerpVal(0.3f);
    EXPECT_EQ(line.points.back(), glm::vec3(0, 0, 0)) << "the reveal starts from nothing";
    for (int i = 0; i < 3; ++i)
        world.Tick(frame);
    EXPECT_GT(grow.lerpVal(), 1) << "the last step passes the end";
    EXPECT_EQ(line.points.back(), glm::vec3(8, 0, 0));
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
