/*
 * Adds glowing particles to hero cards and shows them inside the user interface. AddCardViewerFX
 * puts two emitters under a card on a render layer of their own; AddCardFXLayer creates a camera
 * that sees only that layer and a raw image that displays what it films. The shared layer name is
 * the only link between the two halves.
 */
#include "scenes/heroes/card_fx.h"

#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/fx/card_viewer_vfx.h"
#include "game/core/fitting/canvas_space_camera.h"

namespace scenes {
namespace {

using engine::Node;
using engine::render::ParticleSystem;

constexpr const char* cardFXLayer = "CardModelViewer";

/// A system under `fx` that emits upwards from a strip `width` wide at `y`; hidden until shown.
ParticleSystem& Rising(Node& fx, std::string name, float y, float width)
{
    Node& node = fx.AddChild(std::move(name));
    node.SetLocalPosition({0, y, 0});
    // The box emits along +z; turned about x it emits up the card.
    node.SetLocalRotation(glm::quat(glm::vec3(glm::radians(-90.0f), 0, 0)));
    auto& system = node.Add<ParticleSystem>();
    // Local space: the motes keep their size in card units on any screen.
    system.worldSpace = false;
    system.shape = ParticleSystem::Shape::Box;
    system.shapeScale = {width, 0, 0};
    system.sprite = engine::render::Textures::Sprite("art/battle_view/orb_glow");
    system.blend = engine::render::Blend::Additive;
    node.SetActive(false);
    return system;
}

} // namespace

void AddCardViewerFX(Node& card)
{
    Node& fx = card.AddChild("CardFX");
    auto& motes = Rising(fx, "Motes", -190, 260);
    // At 40 to 90 units a second for 2.5 to 4 seconds, a mote climbs between 100 and 360 units
    // from its start at y = -190.
    motes.startSpeed = {40, 90};
    motes.startLifetime = {2.5f, 4};
    motes.startSize = {8, 20};
    motes.rateOverTime = 9;
    motes.startColor = engine::Color{1.0f, 0.85f, 0.45f, 0.9f};
    motes.startColorMax = engine::Color{1.0f, 0.98f, 0.85f, 0.9f};
    // Fades each mote in over the first fifth of its life and out over the last quarter, so none
    // pops in or out.
    motes.colorOverLifetime = {{{0, engine::Color{1, 1, 1, 0}},
                                {0.2f, engine::Color::White()},
                                {0.75f, engine::Color::White()},
                                {1, engine::Color{1, 1, 1, 0}}}};
    motes.sizeOverLifetime = engine::render::Curve::Linear(1, 0.4f);

    auto& glow = Rising(fx, "Glow", -150, 200);
    glow.startSpeed = {10, 25};
    glow.startLifetime = {3, 4.5f};
    glow.startSize = {90, 150};
    glow.rateOverTime = 1.2f;
    // At 1.2 a second and at most 4.5 seconds of life about five glows are alive at once, so the
    // cap of 8 is rarely felt.
    glow.maxParticles = 8;
    glow.startColor = engine::Color{1.0f, 0.75f, 0.4f, 0.22f};
    glow.colorOverLifetime = {
        {{0, engine::Color{1, 1, 1, 0}}, {0.4f, engine::Color::White()}, {1, engine::Color{1, 1, 1, 0}}}};
    // Draws the wide glows behind the motes.
    glow.orderInLayer = -1;

    fx.Add<CardViewerVFX>();
    // Runs last because it also moves the children: an emitter added afterwards would stay off the
    // layer, and the camera would miss it.
    fx.SetLayer(engine::render::Layers::NameToLayer(cardFXLayer), true);
}

void AddCardFXLayer(engine::Scene& scene, Node& layerParent)
{
    // Outside the canvas, so its scale never reaches the camera.
    Node& lens = scene.AddRoot("SafeAreaCamera");
    lens.AddTag("SafeAreaCamera");
    auto& camera = lens.Add<engine::render::Camera>();
    camera.cullingMask = engine::render::Layers::Mask({cardFXLayer});
    lens.Add<CanvasSpaceCamera>();

    Node& layer = layerParent.AddChild("CardFXLayer");
    layer.AddTag("FX");
    engine::ui::RectOf(layer).Stretch();
    auto& film = layer.Add<engine::ui::RawImage>();
    // The picture lies over the carousel, so it must let swipes and taps through.
    film.SetRaycastTarget(false);
    film.SetSourceCamera(&camera);
}

} // namespace scenes
