/*
 * Ticks a small engine world by hand and compares what the stage props did to their nodes,
 * materials and particle systems with values worked out from their settings. The tests each build
 * their own world, set component fields before the tick that should act on them, then read the
 * result back from the scene.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/stage_props.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

constexpr float frame = 0.1f;

TEST(StagePropsTest, PropsTurnBobAndGlideByTheirSettings)
{
    engine::World world;
    engine::Node& turner = world.CreateNode("Turner");
    turner.Add<Rotation>().RotationSpeed = 30;
    engine::Node& floater = world.CreateNode("Floater");
    floater.SetPosition({1, 2, 3});
    auto& bob = floater.Add<Floaters>();
    bob.speedUpDown = 2;
    bob.distanceUpDown = 0.5f;
    engine::Node& mover = world.CreateNode("Mover");
    auto& glide = mover.Add<ForwardMover>();
    glide.speed = 4;
    engine::Node& battery = world.CreateNode("Battery");
    battery.Add<ArenaBattery>().rotateSpeed = 90;

    // Five ticks of 0.1 s make half a second, so 30 degrees a second comes to 15 and 90 to 45.
    for (int i = 0; i < 5; ++i)
        world.Tick(frame);
    EXPECT_NEAR(turner.LocalEulerAngles().y, 15, 0.05f) << "30 degrees a second about its up axis";
    EXPECT_NEAR(battery.LocalEulerAngles().y, 45, 0.05f);
    // The bob follows the sine of the clock's time, so the expected height is worked out from the
    // same clock: at 0.5 s it is 2 + sin(1) * 0.5, about 2.42.
    const float t = static_cast<float>(world.Clock().Time());
    EXPECT_NEAR(floater.Position().y, 2 + std::sin(2 * t) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(floater.Position().x, 1);
    EXPECT_FLOAT_EQ(floater.Position().z, 3);
    EXPECT_EQ(mover.Position(), glm::vec3(0)) << "a mover waits for its start";

    // Once started it steps its speed each frame, whatever the frame's length.
    glide.start = true;
    world.Tick(frame);
    world.Tick(frame * 3);
    // Two steps of 4 make 8, although the second tick was three times as long.
    EXPECT_EQ(mover.Position(), glm::vec3(0, 0, 8));
}

TEST(StagePropsTest, SpriteGroupsTakeTheirAlphaAndLightsAlternateFromTheFirst)
{
    engine::World world;
    engine::Node& group = world.CreateNode("Group");
    auto& sprite = group.AddChild("Sprite").Add<engine::render::SpriteRenderer>();
    sprite.material.SetColor("_Color", engine::Color{0.2f, 0.4f, 0.6f, 1});
    group.Add<GroupSprites>()._alpha = 0.25f;
    world.Tick(frame);
    EXPECT_FLOAT_EQ(sprite.material.GetColor("_Color").a, 0.25f);
    EXPECT_FLOAT_EQ(sprite.material.GetColor("_Color").g, 0.4f) << "only the alpha changes";

    engine::Node& string = world.CreateNode("Lights");
    auto& lights = string.Add<ChristmasLight>();
    lights._colorEven = engine::Color{1, 0, 0, 1};
    lights._colorOdd = engine::Color{0, 0, 1, 1};
    std::vector<engine::Ref<engine::render::ParticleSystem>> bulbs;
    // Three bulbs show the alternation coming round again: indices 0 and 2 take the even colour, 1
    // the odd.
    for (int i = 0; i < 3; ++i)
        bulbs.emplace_back(&string.AddChild("Bulb").Add<engine::render::ParticleSystem>());
    lights.SetLights(bulbs);
    EXPECT_EQ(bulbs[0]->startColor, lights._colorEven);
    EXPECT_EQ(bulbs[1]->startColor, lights._colorOdd);
    EXPECT_EQ(bulbs[2]->startColor, lights._colorEven);
}

} // namespace
