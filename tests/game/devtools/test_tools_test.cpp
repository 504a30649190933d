/*
 * Runs the tool over two children of one stage and checks that the node with an Animator ends up
 * under a new holder that has its old name and place, while the other node keeps its own.
 */
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/devtools/test_tools.h"

#include <gtest/gtest.h>

namespace {

// An animated object moves under a plain parent that takes its place and name; one without an animator stays.
TEST(AnimatorReformatTool, PutsAnimatedObjectsUnderAPlainParent)
{
    engine::World world;
    engine::Scene& scene = world.ActiveScene();
    engine::Node& stage = scene.AddRoot("Stage");
    stage.SetPosition({1, 0, 0});
    engine::Node& animated = stage.AddChild("Banner");
    animated.SetLocalPosition({2, 3, 0});
    // The animator starts disabled, so the Enabled check further down shows that the tool switched
    // it on.
    animated.Add<engine::anim::Animator>().SetEnabled(false);
    engine::Node& still = stage.AddChild("Rock");
    still.SetLocalPosition({4, 0, 0});

    auto& tool = stage.Add<AnimatorReformatTool>();
    tool.toReformat = {&animated, &still};
    tool.Run_Reformat();

    ASSERT_NE(animated.Parent(), &stage);
    engine::Node& holder = *animated.Parent();
    EXPECT_EQ(holder.Name(), "Banner");
    EXPECT_EQ(holder.Parent(), &stage);
    // The stage at (1, 0, 0) plus the local (2, 3, 0) gives (3, 3, 0) for holder and banner alike.
    EXPECT_EQ(holder.Position(), glm::vec3(3, 3, 0));
    EXPECT_EQ(animated.Name(), "Banner_ChildAnimator");
    EXPECT_EQ(animated.Position(), glm::vec3(3, 3, 0));
    EXPECT_TRUE(animated.Get<engine::anim::Animator>()->Enabled());

    EXPECT_EQ(still.Parent(), &stage);
    EXPECT_EQ(still.Name(), "Rock");
    EXPECT_EQ(still.Position(), glm::vec3(5, 0, 0));
}

} // namespace
