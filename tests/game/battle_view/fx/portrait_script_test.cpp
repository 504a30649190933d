#include "engine/render/particle_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/portrait_script.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

constexpr float frame = 1.0f / 60;

// A frame twice as wide as it is tall, with its four sparks.
TEST(PortraitScriptTest, TheFirstSparkKeepsOneOnScreenSpeedOnTheShortAndTheLongSides)
{
    engine::ResetFaultCount();
    engine::World world;
    engine::Node& node = world.CreateNode("Frame");
    node.SetLocalScale({2, 1, 1});
    auto& frameSparks = node.Add<PortraitScript>();
    frameSparks.speed = 0.3f;
    frameSparks.sizeMultiplier = 2;
    frameSparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    for (int i = 0; i < 4; ++i)
        node.AddChild("Spark" + std::to_string(i)).Add<engine::render::ParticleSystem>();
    world.Tick(frame);
    ASSERT_EQ(frameSparks.effects.size(), 4u);
    EXPECT_FALSE(frameSparks.longerY);
    EXPECT_FLOAT_EQ(frameSparks.ratio, 2);
    EXPECT_FLOAT_EQ(frameSparks.effects[0]->sizeOverLifetime.Evaluate(0), 2);

    // Screen units the first spark covers in one frame, with the target it had.
    auto stride = [&] {
        const int heading = frameSparks.target;
        const glm::vec3 before = frameSparks.effects[0]->Node().LocalPosition();
        world.Tick(frame);
        const glm::vec3 moved = (frameSparks.effects[0]->Node().LocalPosition() - before) * node.LocalScale();
        return std::pair{heading, glm::length(moved)};
    };
    std::vector<int> sides;
    float shortest = 1e9f, longest = 0;
    int cornersChecked = 0;
    for (int i = 0; i < 600; ++i) {
        const auto [heading, length] = stride();
        if (frameSparks.target != heading) {
            // Each spark reaches its own corner in the same frame, a corner apart.
            // (The first spark turns within 0.01 of its corner.)
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_LT(glm::length(frameSparks.effects[k]->Node().LocalPosition() -
                                      frameSparks.vertices[(static_cast<std::size_t>(heading) + k) % 4]),
                          0.011f);
            ++cornersChecked;
        }
        // A stride that ends on a corner is cut short; the others show the pace.
        if (length > 0 && frameSparks.target == heading) {
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
            if (sides.empty() || sides.back() != heading)
                sides.push_back(heading);
        }
    }
    EXPECT_GE(sides.size(), 4u) << "the spark went round every side";
    EXPECT_NEAR(shortest, longest, 1e-4f);
    EXPECT_NEAR(longest, 2 * 0.3f * frame, 1e-4f);
    EXPECT_GE(cornersChecked, 4);
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
