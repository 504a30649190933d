#include "scenes/world_map/region_ambient_fx.h"

#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "game/battle_view/fx/portrait_script.h"

namespace scenes {
namespace {

using engine::Node;
using engine::render::ParticleSystem;

// The panel is 940 x 300 canvas units; the effect is built at a hundredth of that.
constexpr glm::vec2 frameSize{9.4f, 3.0f};
constexpr float sparkInset = 0.5f;

/// Puffs that rise anywhere across the panel, drift right and fade.
ParticleSystem& Mist(Node& parent, std::string name, float y, float speed, int order)
{
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition({0, y, 0});
    // The box emits along the node's +z: turned, that is the panel's right.
    node.SetLocalRotation(glm::quat(glm::vec3(0, glm::radians(90.0f), 0)));
    auto& mist = node.Add<ParticleSystem>();
    // Local space: the drift and the puffs scale with the panel on any screen.
    mist.worldSpace = false;
    mist.shape = ParticleSystem::Shape::Box;
    mist.shapeScale = {0, 1.0f, frameSize.x + 1};
    mist.startSpeed = {speed * 0.7f, speed * 1.3f};
    mist.startLifetime = {5, 8};
    mist.startSize = {2.4f, 3.6f};
    mist.startRotation = {-8, 8};
    mist.rateOverTime = 2.2f;
    mist.maxParticles = 24;
    mist.startColor = engine::Color{0.8f, 0.86f, 0.96f, 0.38f};
    mist.colorOverLifetime = {{{0, engine::Color{1, 1, 1, 0}},
                               {0.3f, engine::Color::White()},
                               {0.7f, engine::Color::White()},
                               {1, engine::Color{1, 1, 1, 0}}}};
    mist.sprite = engine::render::Textures::Sprite("art/world_map/mist");
    mist.orderInLayer = order;
    return mist;
}

void Spark(Node& frame, int index)
{
    Node& node = frame.AddChild("Spark" + std::to_string(index));
    // Undo the frame's stretch, so the sparks stay round.
    node.SetLocalScale({1 / (frameSize.x - sparkInset), 1 / (frameSize.y - sparkInset), 1});
    auto& spark = node.Add<ParticleSystem>();
    spark.worldSpace = false;
    spark.startSpeed = {0.05f, 0.25f};
    // Small glints that leave a fading trail round the frame: larger ones read as flat discs.
    spark.startSize = {0.1f, 0.2f};
    spark.startColor = engine::Color{1.0f, 0.62f, 0.15f, 1};
    spark.startColorMax = engine::Color{1.0f, 0.85f, 0.35f, 1};
    spark.blend = engine::render::Blend::Additive;
    spark.orderInLayer = 10;
}

void BuildRegionAmbientFX(Node& root)
{
    Node& camera = root.AddChild("FilmCamera");
    camera.SetLocalPosition({0, 0, -10});
    auto& film = camera.Add<engine::render::Camera>();
    film.orthographicSize = frameSize.y / 2;
    film.cullingMask = engine::render::Layers::Mask({"FilmedFX"});
    film.filmsIntoImage = true;

    Mist(root, "MistHigh", 0.6f, 0.45f, 0);
    Mist(root, "MistLow", -0.7f, 0.3f, 1);

    // Just inside the panel's edge, so the picture does not cut the sparks in half.
    Node& frame = root.AddChild("Frame");
    frame.SetLocalScale({frameSize.x - sparkInset, frameSize.y - sparkInset, 1});
    for (int i = 0; i < 4; ++i)
        Spark(frame, i);
    auto& sparks = frame.Add<PortraitScript>();
    // Round the frame's long side in two seconds.
    sparks.speed = 0.5f;
    sparks.duration = 1;
    sparks.startLifetime = 0.5f;
    sparks.emissionRate = 60;
    sparks.colorOverLifetime = {{{0, engine::Color{1, 0.9f, 0.55f, 1}}, {1, engine::Color{1, 0.55f, 0.15f, 0}}}};
    sparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0.1f);
    sparks.material = engine::render::Textures::Sprite("art/battle_view/orb_glow");

    root.SetLayer(engine::render::Layers::NameToLayer("FilmedFX"), true);
}

} // namespace

void RegisterRegionAmbientFX()
{
    engine::RegisterTemplate(regionAmbientFXName, BuildRegionAmbientFX);
}

} // namespace scenes
