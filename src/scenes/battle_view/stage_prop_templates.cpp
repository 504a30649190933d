#include "scenes/battle_view/stage_prop_templates.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/stage/animated_texture.h"
#include "game/battle_view/stage/stage_props.h"
#include "game/data/definitions/battle_environment_data.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/kit/world_sprite.h"

#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

namespace {

using engine::Node;
using engine::render::ParticleSystem;
using Prop = BattleEnvironmentData::Prop;

// Places on a layer's picture, in its own units: the layers are centred on their node, and the
// near layer's grass, where it shows above the board, lies about this far below its centre.
constexpr float nearGround = -3.2f;
constexpr float middleGround = -9.5f;
// The far layer is this wide: a sky copy spans it.
constexpr float farWidth = 81;

/// A particle system whose look never draws from the battle's random sequence.
ParticleSystem& OwnSeeded(ParticleSystem& system, std::uint64_t seed)
{
    system.autoRandomSeed = false;
    system.randomSeed = seed;
    return system;
}

// Thin high clouds that wrap round the stage and turn slowly across the top of the far hills.
void BuildSky(Node& root)
{
    root.SetLocalPosition({0, 6.5f, -0.5f});
    auto material = std::make_shared<engine::render::SharedMaterial>();
    material->values.SetFloat("_Rotation", 0);
    auto& sky = root.Add<Arena_Sky>();
    sky.material = material;
    sky.speed = 2;
    auto& panorama = root.Add<SkyPanorama>();
    panorama.material = material;
    panorama.width = farWidth;
    for (int i = 0; i < 2; ++i) {
        Node& half = root.AddChild(fmt::format("Sky{}", i));
        auto& quad = half.Add<engine::render::QuadRenderer>();
        quad.sprite = engine::render::Textures::Sprite("art/battle_view/props/sky_band");
        quad.size = {farWidth, farWidth / 4};
        quad.orderInLayer = -29;
        quad.sharedMaterial = material;
    }
}

// A string of lanterns across the top of the near layer, hung between two posts at its ends, warm
// and red by turns.
void BuildLanterns(Node& root)
{
    constexpr std::array<float, 2> posts{-14, 13};
    constexpr float postHeight = 7;
    constexpr float top = nearGround + postHeight - 0.4f;
    constexpr int lights = 11;
    constexpr float sag = 1.4f;
    for (std::size_t i = 0; i < posts.size(); ++i)
        kit::WorldSprite(root, fmt::format("Post{}", i), "art/battle_view/props/lantern_post",
                         {posts[i], nearGround + postHeight / 2, -0.3f}, {postHeight * 48 / 320, postHeight}, -9);
    const auto at = [&](float t) {
        return glm::vec3{posts[0] + (posts[1] - posts[0]) * t, top - sag * 4 * t * (1 - t), -0.4f};
    };
    Node& ropeNode = root.AddChild("Rope");
    auto& rope = ropeNode.Add<engine::render::LineRenderer>();
    rope.useWorldSpace = false;
    rope.startWidth = rope.endWidth = 0.06f;
    rope.startColor = rope.endColor = engine::Color{0.22f, 0.16f, 0.12f, 1};
    rope.orderInLayer = -8;
    constexpr int ropeSteps = 16;
    for (int s = 0; s <= ropeSteps; ++s)
        rope.points.push_back(at(static_cast<float>(s) / ropeSteps));
    std::vector<engine::Ref<ParticleSystem>> glows;
    for (int l = 0; l < lights; ++l) {
        Node& lamp = root.AddChild(fmt::format("Light{}", l));
        lamp.SetLocalPosition(at((static_cast<float>(l) + 0.5f) / lights) + glm::vec3{0, -0.3f, -0.1f});
        // Each lamp glows steadily, breathing a little as its glows overlap.
        auto& glow = OwnSeeded(Glow(lamp, 0.7f, -7), 40 + static_cast<std::uint64_t>(l));
        glow.blend = engine::render::Blend::Alpha;
        glow.loop = true;
        glow.duration = 1;
        glow.startLifetime = {1.2f, 1.6f};
        glow.startSpeed = 0;
        glow.startSize = {0.8f, 1};
        glow.rateOverTime = 3.5f;
        glow.shape = ParticleSystem::Shape::Point;
        glow.colorOverLifetime = {{{0, engine::Color::White().WithAlpha(0)},
                                   {0.3f, engine::Color::White()},
                                   {1, engine::Color::White().WithAlpha(0)}}};
        glow.Play();
        glow.Simulate(2);
        glows.emplace_back(&glow);
    }
    auto& string = root.Add<ChristmasLight>();
    string._colorEven = engine::Color{1, 0.72f, 0.2f, 1};
    string._colorOdd = engine::Color{0.95f, 0.3f, 0.25f, 1};
    string.SetLights(std::move(glows));
}

// Iron braziers along the near layer's ground, their flames a flickering sheet over a glow that
// lights the ground round them.
void BuildBraziers(Node& root)
{
    constexpr std::array<float, 3> places{-10.5f, 0.5f, 11.5f};
    for (std::size_t i = 0; i < places.size(); ++i) {
        Node& brazier = kit::WorldSprite(root, fmt::format("Brazier{}", i), "art/battle_view/props/brazier",
                                         {places[i], nearGround + 0.8f, -0.3f}, {1.28f, 1.6f}, -8);
        Node& light = brazier.AddChild("Light");
        light.SetLocalPosition({0, 0.9f, 0.05f});
        auto& pool = light.Add<engine::render::QuadRenderer>();
        pool.sprite = engine::render::Textures::Sprite("art/battle_view/orb_glow");
        pool.size = {4.5f, 4.5f};
        pool.color = engine::Color{1, 0.55f, 0.2f, 1};
        pool.blend = engine::render::Blend::Additive;
        pool.orderInLayer = -9;
        light.Add<ProjectorTweaker>()._tweakAlpha = 0.55f;
        Node& flame = brazier.AddChild("Flame");
        flame.SetLocalPosition({0, 0.78f, -0.02f});
        auto& sheet = flame.Add<engine::render::QuadRenderer>();
        sheet.sprite = engine::render::Textures::Sprite("art/battle_view/props/flame_sheet");
        sheet.size = {0.95f, 1.4f};
        sheet.pivot = {0.5f, 0};
        sheet.orderInLayer = -7;
        auto& frames = flame.Add<animatedTexture>();
        frames._uvTieX = 4;
        frames._uvTieY = 2;
        frames._fps = 12;
    }
}

/// Weather in rounds of the same look: a box of particles `size` large that drifts along `down`.
ParticleSystem& Weather(Node& root, glm::vec3 size, float towardsDegrees, std::uint64_t seed)
{
    // A box emits along its node's forward axis; the node turns that axis up or down.
    root.SetLocalRotation(glm::angleAxis(glm::radians(towardsDegrees), glm::vec3{1, 0, 0}));
    auto& system = OwnSeeded(Glow(root, 0.12f, -6), seed);
    system.shape = ParticleSystem::Shape::Box;
    system.shapeScale = size;
    system.loop = true;
    system.playOnAwake = false;
    system.maxParticles = 400;
    root.Add<ParticleFXLoop>()._particleFX = &system;
    return system;
}

// Sparks that rise from the ground across the field and fade as they climb.
void BuildEmbers(Node& root)
{
    root.SetLocalPosition({0, -0.5f, 6});
    // Turned to face up, the box's z is the world's height and its y the field's depth.
    auto& embers = Weather(root, {30, 16, 1}, -90, 71);
    embers.duration = 8;
    embers.rateOverTime = 14;
    embers.startLifetime = {3, 5.5f};
    embers.startSpeed = {0.6f, 1.4f};
    embers.startSize = {0.2f, 0.35f};
    embers.startColor = engine::Color{1, 0.55f, 0.15f, 1};
    embers.startColorMax = engine::Color{1, 0.85f, 0.35f, 1};
    embers.colorOverLifetime = {{{0, engine::Color::White().WithAlpha(0)},
                                 {0.15f, engine::Color::White()},
                                 {1, engine::Color::White().WithAlpha(0)}}};
}

// Snow that falls over the whole field.
void BuildSnow(Node& root)
{
    root.SetLocalPosition({0, 10, 6});
    auto& snow = Weather(root, {34, 26, 1}, 90, 73);
    snow.duration = 10;
    snow.rateOverTime = 45;
    snow.maxParticles = 500;
    snow.startLifetime = {7, 8};
    snow.startSpeed = {1.6f, 2.4f};
    snow.startSize = {0.22f, 0.4f};
    snow.blend = engine::render::Blend::Alpha;
    snow.startColor = engine::Color{1, 1, 1, 0.9f};
    snow.colorOverLifetime = {{{0, engine::Color::White().WithAlpha(0)},
                               {0.08f, engine::Color::White()},
                               {0.9f, engine::Color::White()},
                               {1, engine::Color::White().WithAlpha(0)}}};
}

// Banks of mist low over the middle layer's ground, faded together.
void BuildMist(Node& root)
{
    const std::array<glm::vec3, 4> banks{{{-20, middleGround + 1.5f, -0.3f},
                                          {-6, middleGround + 0.8f, -0.3f},
                                          {8, middleGround + 1.8f, -0.3f},
                                          {21, middleGround + 1.0f, -0.3f}}};
    for (std::size_t i = 0; i < banks.size(); ++i)
        kit::WorldSprite(root, fmt::format("Mist{}", i), "art/battle_view/props/mist", banks[i], {18, 5.6f}, -19);
    root.Add<GroupSprites>()._alpha = 0.55f;
}

// A flock that takes off over the field as the battle opens and flies off into the distance.
void BuildBirds(Node& root)
{
    root.SetLocalPosition({-1, 5.5f, 1});
    const std::array<glm::vec3, 5> flock{
        {{0, 0, 0}, {-1.1f, -0.4f, 0.6f}, {1.2f, -0.3f, 0.8f}, {-2.1f, -0.9f, 1.5f}, {2.3f, -0.8f, 1.7f}}};
    for (std::size_t i = 0; i < flock.size(); ++i) {
        Node& bird =
            kit::WorldSprite(root, fmt::format("Bird{}", i), "art/battle_view/props/bird", flock[i], {0.7f, 0.35f}, -4);
        bird.Get<engine::render::SpriteRenderer>()->billboard = true;
    }
    auto& flight = root.Add<ForwardMover>();
    flight.speed = 0.02f;
    flight.start = true;
}

void Register(Prop prop, void (*build)(Node&))
{
    engine::RegisterTemplate(BattleEnvironmentData::PropTemplate(prop), build);
}

} // namespace

void RegisterStagePropTemplates()
{
    Register(Prop::Sky, BuildSky);
    Register(Prop::Lanterns, BuildLanterns);
    Register(Prop::Braziers, BuildBraziers);
    Register(Prop::Embers, BuildEmbers);
    Register(Prop::Snow, BuildSnow);
    Register(Prop::Mist, BuildMist);
    Register(Prop::Birds, BuildBirds);
}

} // namespace scenes
