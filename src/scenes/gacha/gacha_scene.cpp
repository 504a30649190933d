/*
 * Builds the gacha screen: a summon effect that charges and bursts, then a panel for the featured
 * item or a grid of several. The scene builder creates the nodes and hands them to
 * HeroesGachaCanvas through its fields; the panel, the buttons and the summons start hidden. Each
 * summon comes from one row of settings and runs two clips, one for poses and one for keyed calls,
 * which share the same charge time and so must change together. Summon nodes sit on a layer of
 * their own, which a separate camera films onto an image in the canvas.
 */
#include "scenes/gacha/gacha_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/fitting/canvas_space_camera.h"
#include "game/store/gacha_purchase_again_canvas.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/summon_effects.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

#include <glm/gtc/quaternion.hpp>

namespace scenes {

namespace {

using engine::Color;
using engine::Node;
using engine::anim::Curve;
using engine::anim::Track;
using engine::anim::TrackProperty;
using engine::render::ParticleSystem;
using engine::render::Textures;
namespace ui = engine::ui;

// The canvas listens for this id and every button of the scene is created with it, so the two must
// stay equal.
constexpr const char* gachaEvents = "gacha";
// Carried by the summon's nodes and the only layer in the effect camera's mask.
constexpr const char* fxLayer = "RPGLayer";
// Above the hero viewer (50), below the message boxes (90).
constexpr int gachaOrder = 70;
// Where the summon stands and the featured item shows, from the bottom of the screen.
constexpr float stageHeight = 1330;

/// How one of the five summons looks and how long it builds up.
struct SummonLook {
    // Names the summon's node, its pose clip and controller, and, with "Events" added, its event
    // clip.
    const char* name;
    const char* cover;
    glm::vec2 coverSize;
    Color glow;
    // The two ends of the colour range for motes and burst sparks; the swirl and the blast use
    // `sparkTo` alone.
    Color sparkFrom, sparkTo;
    // Seconds until the break. Both clips run 1.2 seconds past it, so 1.6 gives clips of 2.8
    // seconds. It must stay above about 0.42, or the fixed early keys and events would no longer
    // come before those scaled by the charge.
    float charge;
    // Strength of the second AddForce call, at 60% of the charge; the first one is 1 for every
    // summon.
    float force;
    // Start delay of the flash particle, counted from when that system is played and not from the
    // start of the summon.
    float flashDelay;
    // Sets both the number of ray nodes and the number of tracks that fade them.
    int rays;
    float motesRate;
};

// Adds the keys in the order given, so callers list their times ascending.
Curve Keys(std::initializer_list<std::pair<float, float>> keys)
{
    Curve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey(time, value);
    return curve;
}

// Repeats one curve for x, y and z, so a scaled picture keeps its proportions.
Track Uniform(std::string path, TrackProperty property, const Curve& curve)
{
    Track track;
    track.path = std::move(path);
    track.property = property;
    track.curves = {curve, curve, curve};
    return track;
}

Track Alpha(std::string path, const Curve& curve)
{
    Track track;
    track.path = std::move(path);
    track.property = TrackProperty::Alpha;
    track.binding = "Graphic.color";
    track.curves = {curve};
    return track;
}

// Turns about z only; the x and y curves stay empty. The speed follows from the length: -220
// degrees over a 2.8 second clip is about 79 degrees a second clockwise.
Track Spin(std::string path, float degrees, float length)
{
    Track track;
    track.path = std::move(path);
    track.property = TrackProperty::LocalRotation;
    track.curves = {Curve(), Curve(), Curve::Linear(0, 0, length, degrees)};
    return track;
}

/// A picture on a plain node: it stands where its node is put, `size` canvas units large.
ui::Image& Sprite(Node& parent, std::string name, std::string_view art, glm::vec2 size, Color color = Color::White())
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(Textures::Sprite(art));
    image.SetColor(color);
    // Effect pictures are decoration and must not catch taps meant for the buttons.
    image.SetRaycastTarget(false);
    return image;
}

ParticleSystem& Particles(Node& parent, std::string name)
{
    Node& node = parent.AddChild(std::move(name));
    auto& system = node.Add<ParticleSystem>();
    // Simulated in the node's own space, so particles already in flight move along when the
    // summoner shakes.
    system.worldSpace = false;
    system.sprite = Textures::Sprite("art/gacha/sparkle");
    system.blend = engine::render::Blend::Additive;
    return system;
}

// Replaces the alpha instead of multiplying it, so the colour's own alpha is lost.
Color Faded(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// How one summon moves: the cover grows and the glow swells while the sparks gather, then the light bursts.
std::shared_ptr<const engine::anim::Controller> Timeline(const SummonLook& look)
{
    const float c = look.charge;
    auto clip = std::make_shared<engine::anim::Clip>();
    clip->name = look.name;
    clip->length = c + 1.2f;
    clip->loop = false;
    // The flash has full alpha from time 0, yet nothing shows, because its parent Burst starts
    // inactive. It fades between charge + 0.1 and charge + 0.7: from 1.7 to 2.3 seconds for a
    // charge of 1.6.
    clip->tracks = {
        Uniform("Cover", TrackProperty::LocalScale, Keys({{0, 0.4f}, {0.35f, 1}, {c, 1.12f}, {c + 0.1f, 1.3f}})),
        Alpha("Glow", Keys({{0, 0}, {c * 0.5f, 0.5f}, {c, 0.95f}, {c + 0.15f, 1}, {c + 1.2f, 0.35f}})),
        Uniform("Glow", TrackProperty::LocalScale, Keys({{0, 0.6f}, {c, 1.15f}, {c + 0.3f, 1.6f}, {c + 1.2f, 1.2f}})),
        Spin("Circle", -220, clip->length),
        Alpha("Circle", Keys({{0, 0}, {0.4f, 0.7f}, {c, 1}, {c + 1.2f, 0.25f}})),
        Alpha("Summoner/Burst/Flash", Keys({{0, 1}, {c + 0.1f, 1}, {c + 0.7f, 0}})),
        Spin("Summoner/Burst/Rays", 40, clip->length),
    };
    // The paths repeat the "Ray0", "Ray1" names that BuildSummon gives the nodes; renaming one
    // side would leave the rays without their fade.
    for (int i = 0; i < look.rays; ++i)
        clip->tracks.push_back(Alpha("Summoner/Burst/Rays/Ray" + std::to_string(i),
                                     Keys({{0, 0}, {c + 0.1f, 0}, {c + 0.2f, 0.85f}, {c + 1.2f, 0.3f}})));
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = look.name;
    controller->AddState({"Summon", clip, 1, false});
    return controller;
}

/// The keyed calls of one summon, on the summoner's node where its animator answers them.
std::shared_ptr<const engine::anim::Controller> EventTimeline(const SummonLook& look)
{
    const float c = look.charge;
    auto clip = std::make_shared<engine::anim::Clip>();
    clip->name = std::string(look.name) + "Events";
    // Same length as the pose clip, so the two end together.
    clip->length = c + 1.2f;
    // Comes first so that a replay starts from a reset state before any force or noise is applied.
    clip->AddEvent({0, "Reset", {}});
    clip->AddEvent({0.05f, "AddForce", 1.0f});
    clip->AddEvent({0.25f, "StartNoise", {}});
    // For a charge of 2.0 and a force of 2.2 this falls at 1.2 seconds; the noise then stops at
    // 2.0, emission at 2.05, and the burst comes at 2.1.
    clip->AddEvent({c * 0.6f, "AddForce", look.force});
    clip->AddEvent({c, "StopNoise", {}});
    clip->AddEvent({c + 0.05f, "DisableEmit", {}});
    // Falls at the moment the flash and ray tracks of Timeline() begin to change. Moving one
    // without the other would put the burst out of step with its light.
    clip->AddEvent({c + 0.1f, "SummonFX", {}});
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = clip->name;
    controller->AddState({"Summon", clip, 1, false});
    return controller;
}

std::shared_ptr<const engine::anim::Controller> CrackController()
{
    auto closed = std::make_shared<engine::anim::Clip>();
    closed->name = "Closed";
    // An empty path addresses the node that carries the animator, here the crack picture itself.
    closed->tracks = {Alpha("", Keys({{0, 0}}))};
    auto open = std::make_shared<engine::anim::Clip>();
    open->name = "Open";
    open->length = 0.25f;
    // The crack is fully visible after 0.1 seconds but keeps growing until 0.25, from 0.9 to 1.1
    // of its size.
    open->tracks = {Alpha("", Keys({{0, 0}, {0.1f, 1}})),
                    Uniform("", TrackProperty::LocalScale, Keys({{0, 0.9f}, {0.25f, 1.1f}}))};
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = "Crack";
    controller->AddParameter("explode", engine::anim::ParameterType::Bool);
    controller->AddState({"Closed", closed, 1, false});
    controller->AddState({"Open", open, 1, false});
    // Opposite conditions on one flag let the crack close again once `explode` is cleared, which a
    // replayed summon depends on.
    controller->AddTransition({"Closed", "Open", {{"explode", engine::anim::Condition::Mode::If, 0}}, std::nullopt});
    controller->AddTransition({"Open", "Closed", {{"explode", engine::anim::Condition::Mode::IfNot, 0}}, std::nullopt});
    controller->defaultState = "Closed";
    return controller;
}

std::shared_ptr<const engine::anim::Controller> SpawnerController()
{
    auto idle = std::make_shared<engine::anim::Clip>();
    idle->name = "Idle";
    // Holds the halo at zero alpha, so it disappears whenever neither flag is set.
    idle->tracks = {Alpha("Halo", Keys({{0, 0}}))};
    // Makes a two second pulse that swells by 8%: a size of 1.1 peaks at 1.188. First and last
    // keys are equal, so the loop has no jump.
    auto glow = [](const char* name, float size) {
        auto clip = std::make_shared<engine::anim::Clip>();
        clip->name = name;
        clip->length = 2;
        clip->loop = true;
        clip->tracks = {Alpha("Halo", Keys({{0, 0.25f}, {1, 0.5f}, {2, 0.25f}})),
                        Uniform("Halo", TrackProperty::LocalScale, Keys({{0, size}, {1, size * 1.08f}, {2, size}}))};
        return clip;
    };
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = "GachaSpawner";
    controller->AddParameter("Hero", engine::anim::ParameterType::Bool);
    controller->AddParameter("Item", engine::anim::ParameterType::Bool);
    controller->AddState({"Idle", idle, 1, false});
    controller->AddState({"Hero", glow("Hero", 1.1f), 1, true});
    controller->AddState({"Item", glow("Item", 0.85f), 1, true});
    using Mode = engine::anim::Condition::Mode;
    // Hero and Item have no transition between them; going from one to the other passes through
    // Idle, once the first flag is cleared.
    controller->AddTransition({"Idle", "Hero", {{"Hero", Mode::If, 0}}, std::nullopt});
    controller->AddTransition({"Idle", "Item", {{"Item", Mode::If, 0}}, std::nullopt});
    controller->AddTransition({"Hero", "Idle", {{"Hero", Mode::IfNot, 0}}, std::nullopt});
    controller->AddTransition({"Item", "Idle", {{"Item", Mode::IfNot, 0}}, std::nullopt});
    controller->defaultState = "Idle";
    return controller;
}

/// One summon effect: a cover (crystal or chest) that shakes and cracks while sparks gather, then bursts in
/// light. Hidden until the manager starts it; each start replays it from the beginning.
GachaVFXObject& BuildSummon(Node& spawner, const SummonLook& look)
{
    Node& root = spawner.AddChild(look.name);
    auto& effect = root.Add<GachaVFXObject>();
    // Glow and circle hang on the root, outside the summoner, so they stay still while it shakes.
    // Both start at zero alpha and are faded in by the pose clip.
    Sprite(root, "Glow", "art/ui/glow", {900, 900}, Faded(look.glow, 0));
    Sprite(root, "Circle", "art/gacha/summon_circle", {760, 760}, Faded(look.glow, 0));

    // The summoner shakes; everything under it shakes with it.
    Node& summoner = root.AddChild("Summoner");
    auto& animator = summoner.Add<GachaEventAnimator>();
    animator._noiseMultiplier = 120;
    animator.chargeSound = "summon_charge";
    animator.burstSound = "summon_burst";

    auto& motes = Particles(summoner, "Motes");
    motes.Node().SetLocalPosition({0, -260, 0});
    motes.Node().SetLocalRotation(glm::quat(glm::vec3(glm::radians(-90.0f), 0, 0)));
    motes.shape = ParticleSystem::Shape::Box;
    motes.shapeScale = {520, 0, 0};
    motes.startSpeed = {90, 220};
    motes.startLifetime = {1.0f, 1.8f};
    motes.startSize = {14, 34};
    motes.rateOverTime = look.motesRate;
    motes.startColor = look.sparkFrom;
    motes.startColorMax = look.sparkTo;
    // Fades in over the first fifth of the lifetime and out towards the end, so motes neither pop
    // in nor vanish abruptly.
    motes.colorOverLifetime = {{{0, Color{1, 1, 1, 0}}, {0.2f, Color::White()}, {1, Color{1, 1, 1, 0}}}};
    auto& swirl = Particles(summoner, "Swirl");
    swirl.shape = ParticleSystem::Shape::Circle;
    swirl.radius = 420;
    // Negative speeds send the particles from the circle towards its centre. At 160 to 260 units a
    // second for 1.4 to 1.8 seconds they cover 224 to 468 units, so the fastest just cross the
    // centre of the 420 radius.
    swirl.startSpeed = {-260, -160};
    swirl.startLifetime = {1.4f, 1.8f};
    swirl.startSize = {10, 24};
    swirl.rateOverTime = look.motesRate * 0.8f;
    swirl.startColor = look.sparkTo;
    swirl.colorOverLifetime = {{{0, Color{1, 1, 1, 0}}, {0.3f, Color::White()}, {1, Color{1, 1, 1, 0.2f}}}};
    // Only the two systems that run during the charge are listed; the burst's own systems are kept
    // out.
    animator._particles = {&motes, &swirl};

    auto& cover = Sprite(summoner, "Cover", look.cover, look.coverSize);
    effect.spriteBox = &cover.Node();
    // A child of the cover and of equal size, so it follows the cover's scale and shaking. It
    // stays invisible until its controller enters Open.
    auto& crack = Sprite(cover.Node(), "Crack", "art/gacha/summon_crack", look.coverSize, Faded(Color::White(), 0));
    auto& crackAnim = crack.Node().Add<engine::anim::Animator>();
    crackAnim.SetController(CrackController());
    animator._crackAnim = {&crackAnim};

    // The burst: rays and a white flash at the break, the flash particle timing the moment of the reveal.
    Node& burst = summoner.AddChild("Burst");
    Node& rays = burst.AddChild("Rays");
    for (int i = 0; i < look.rays; ++i) {
        auto& ray = Sprite(rays, "Ray" + std::to_string(i), "art/gacha/light_ray", {220, 900}, Faded(look.glow, 0.8f));
        // Spreads the rays evenly: with eight of them, ray 2 stands at 90 degrees. The division is
        // never reached with zero rays, since the loop would not run.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(look.rays);
        ray.Node().SetLocalRotation(glm::quat(glm::vec3(0, 0, glm::radians(angle))));
        // Moves each ray outwards by half its 900 length along its own direction, so its inner end
        // stays on the centre. Ray 2 of eight lands at (-450, 0).
        ray.Node().SetLocalPosition(glm::quat(glm::vec3(0, 0, glm::radians(angle))) * glm::vec3(0, 450, 0));
    }
    auto& sparks = Particles(burst, "Sparks");
    sparks.loop = false;
    sparks.duration = 1;
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.radius = 30;
    // With no continuous rate, the burst entry is the only source: 90 sparks at time 0.
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 90, 1, 0.01f}};
    sparks.startSpeed = {400, 1100};
    sparks.startLifetime = {0.6f, 1.3f};
    sparks.startSize = {18, 48};
    sparks.startColor = look.sparkFrom;
    sparks.startColorMax = look.sparkTo;
    sparks.colorOverLifetime = {{{0, Color::White()}, {1, Color{1, 1, 1, 0}}}};
    auto& flashParticle = Particles(burst, "FlashParticle");
    flashParticle.loop = false;
    // Must not start by itself when Burst becomes active; it waits to be played and then for its
    // delay.
    flashParticle.playOnAwake = false;
    flashParticle.duration = 0.5f;
    flashParticle.startDelay = {look.flashDelay, look.flashDelay};
    flashParticle.rateOverTime = 0;
    // One motionless particle of 1600 units makes the flash. With a delay of 0.35 and a lifetime
    // of 0.6 it is gone 0.95 seconds after being played.
    flashParticle.bursts = {{0, 1, 1, 0.01f}};
    flashParticle.startSpeed = {0, 0};
    flashParticle.startLifetime = {0.6f, 0.6f};
    flashParticle.startSize = {1600, 1600};
    flashParticle.sprite = Textures::Sprite("art/ui/glow");
    flashParticle.colorOverLifetime = {{{0, Color::White()}, {1, Color{1, 1, 1, 0}}}};
    Sprite(burst, "Flash", "art/ui/glow", {2600, 2600}, Faded(Color::White(), 0));
    animator._summonFX = &burst;
    animator.flashParticle = &flashParticle;
    burst.SetActive(false);

    // The blast at the reveal itself, round the featured item.
    auto& blast = Particles(root, "Blast");
    blast.loop = false;
    blast.playOnAwake = false;
    blast.duration = 1;
    blast.shape = ParticleSystem::Shape::Circle;
    blast.radius = 120;
    blast.rateOverTime = 0;
    blast.bursts = {{0, 60, 1, 0.01f}};
    blast.startSpeed = {150, 500};
    blast.startLifetime = {1.0f, 2.0f};
    blast.startSize = {12, 30};
    blast.startColor = look.sparkTo;
    blast.colorOverLifetime = {{{0, Color::White()}, {1, Color{1, 1, 1, 0}}}};
    effect.particleBlast = &blast;

    // The event clip needs its animator on the summoner, beside the component that answers the
    // calls. The pose clip needs one on the root, from where its paths reach the glow and the
    // circle.
    auto& timeline = summoner.Add<engine::anim::Animator>();
    timeline.SetController(EventTimeline(look));
    auto& poses = root.Add<engine::anim::Animator>();
    poses.SetController(Timeline(look));
    effect.eventAnimator = &animator;
    effect.timeline = &timeline;
    effect.poseTimeline = &poses;
    root.SetActive(false);
    return effect;
}

void BuildSummons(Node& spot, HeroesGachaCanvas& screen)
{
    Node& spawner = spot.AddChild("GachaSpawner");
    auto& manager = spawner.Add<GachaVFXManager>();
    // The name must stay "Halo", since the spawner's clips address it by that path.
    Sprite(spawner, "Halo", "art/ui/glow", {1100, 1100}, Faded(theme::highlight, 0));
    auto& spawnerAnim = spawner.Add<engine::anim::Animator>();
    spawnerAnim.SetController(SpawnerController());
    manager._gachaSpawner = &spawnerAnim;

    const Color blue{0.55f, 0.78f, 1, 1};
    const Color gold{1, 0.8f, 0.3f, 1};
    // Values are matched to the fields by position, and charge, force and flash delay are
    // neighbouring floats, so swapping two of them still compiles.
    const SummonLook looks[] = {
        {"Hero4",
         "art/gacha/summon_crystal",
         {260, 390},
         blue,
         Color{0.6f, 0.85f, 1, 1},
         Color{1, 1, 1, 1},
         1.6f,
         1.6f,
         0.35f,
         6,
         28},
        {"Hero5",
         "art/gacha/summon_crystal_gold",
         {280, 420},
         gold,
         Color{1, 0.75f, 0.25f, 1},
         Color{1, 0.95f, 0.7f, 1},
         2.0f,
         2.2f,
         0.4f,
         8,
         40},
        {"Hero6",
         "art/gacha/summon_crystal_rainbow",
         {300, 450},
         Color{0.85f, 0.6f, 1, 1},
         Color{1, 0.5f, 0.9f, 1},
         Color{0.45f, 0.9f, 1, 1},
         2.6f,
         3.0f,
         0.45f,
         12,
         60},
        {"ItemNormal",
         "art/gacha/summon_chest",
         {380, 304},
         Color{0.7f, 1, 0.75f, 1},
         Color{0.7f, 1, 0.7f, 1},
         Color{1, 1, 1, 1},
         1.3f,
         1.4f,
         0.3f,
         5,
         22},
        {"ItemPremium",
         "art/gacha/summon_chest",
         {420, 336},
         gold,
         Color{1, 0.8f, 0.3f, 1},
         Color{1, 1, 0.8f, 1},
         1.8f,
         2.0f,
         0.35f,
         8,
         36},
    };
    // Rows are picked by index, so reordering the table means changing these lines too.
    manager.heroes4andBelowStars = &BuildSummon(spawner, looks[0]);
    manager.heroes5Stars = &BuildSummon(spawner, looks[1]);
    manager.heroes6Stars = &BuildSummon(spawner, looks[2]);
    manager.itemsNormal = &BuildSummon(spawner, looks[3]);
    manager.itemsPremium = &BuildSummon(spawner, looks[4]);
    screen.gachaVFXManager = &manager;
}

ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style)
{
    auto& label = kit::Label(parent, std::move(name), "", style);
    // The pivot is always the centre, so `position` gives the middle of the text box relative to
    // the anchor.
    ui::RectOf(label.Node()).Place(anchor, size, position, {0.5f, 0.5f});
    return label;
}

/// One tile of a several-item result; its glow shows its rarity.
void BuildTile(Node& root)
{
    // Equal to the cell size of the result grid in BuildFeatured(); change both together.
    constexpr glm::vec2 size{176, 206};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    auto& tile = root.Add<GachaItem>();
    tile._frameRectPosition = &ui::RectOf(root);
    auto& vfx = root.Add<GachaItemVFX>();
    // Pairs the address of each glow field with its colour so that one loop can build and assign
    // all four. The names below follow the same order.
    const std::pair<engine::Ref<Node>*, Color> glows[] = {{&vfx._uncommonVFXInstance, Color::Hex(0x7ee000)},
                                                          {&vfx._rareVFXInstance, theme::rare},
                                                          {&vfx._epicVFXInstance, theme::epic},
                                                          {&vfx._legendaryVFXInstance, theme::legendary}};
    const char* names[] = {"UncommonGlow", "RareGlow", "EpicGlow", "LegendaryGlow"};
    for (std::size_t i = 0; i < 4; ++i) {
        Node& glow = root.AddChild(names[i]);
        // Negative insets push the glow 26 units past every edge, making it 228 by 258 round a 176
        // by 206 tile.
        ui::RectOf(glow).Stretch(-26, -26, -26, -26);
        auto& image = glow.Add<ui::Image>();
        image.SetSprite(Textures::Sprite("art/ui/glow"));
        image.SetColor(Faded(glows[i].second, 0.75f));
        image.SetRaycastTarget(false);
        auto& pulse = glow.Add<TweenCycleScale>();
        pulse.to = {1.1f, 1.1f, 1};
        pulse.duration = 0.5f;
        glow.SetActive(false);
        *glows[i].first = &glow;
    }
    auto& back = kit::Sliced(root, "art/ui/card_frame");
    tile.bg = &back;
    auto& button = root.Add<ui::Button>();
    button.targetGraphic = &back;
    tile.buttonItem = &button;
    Node& avatar = kit::Place(root, "Avatar", {0.5f, 1}, {130, 130}, {0, -76});
    tile.avatarSprite = &kit::Picture(avatar, "");
    // A fragment's picture is a little smaller and higher than a hero's, so its name's two lines stay under it.
    Node& fragment = kit::Place(root, "Fragment", {0.5f, 1}, {110, 110}, {0, -64});
    tile.fragmentIcon = &kit::Picture(fragment, "");
    // The amount stands in the picture's top corner, clear of the name under it.
    auto& count = Text(fragment, "Count", {1, 1}, {100, 50}, {-40, -24}, kit::TextStyle::Header);
    count.SetColor(theme::highlight);
    tile.itemCount = &count;
    // A new tile starts with its fragment part hidden and its avatar part active.
    fragment.SetActive(false);
    tile.fragmentDisplay = &fragment;
    // A name sits on the tile's bottom edge; a fragment's longer name, which has no stars above it, takes a
    // second line where the stars would be rather than shrinking past reading.
    auto& name = Text(root, "Name", {0.5f, 0}, {180, 80}, {0, 44}, kit::TextStyle::Small);
    name.SetWrap(true);
    // The name's box reaches from 4 to 84 units above the tile's bottom edge and the stars from 46
    // to 74. Bottom alignment keeps a single line clear of the stars.
    name.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Bottom);
    tile.avatarName = &name;
    Node& stars = kit::Row(root, "Stars", 0);
    ui::RectOf(stars).Place({0.5f, 0}, {166, 28}, {0, 60}, {0.5f, 0.5f});
    for (int i = 0; i < 6; ++i) {
        Node& star = stars.AddChild("Star" + std::to_string(i + 1));
        kit::PreferSize(star, {26, 26});
        kit::Picture(star, "art/icons/star");
        // All six stars start hidden and are stored from left to right.
        star.SetActive(false);
        tile.starRating.emplace_back(&star);
    }
}

void BuildFeatured(Node& panel, HeroesGachaCanvas& screen)
{
    // Only a standing point, 300 below the stage centre, which puts the figure's origin at 1030.
    Node& figure = kit::Place(panel, "CharacterSpineContainer", {0.5f, 0}, {10, 10}, {0, stageHeight - 300});
    screen.characterSpineContainer = &figure;
    Node& picture = kit::Place(panel, "ItemImage", {0.5f, 0}, {520, 520}, {0, stageHeight});
    screen.itemImage = &kit::Picture(picture, "");
    picture.SetActive(false);

    auto& name = Text(panel, "FeaturedName", {0.5f, 0}, {960, 100}, {0, 960}, kit::TextStyle::Title);
    name.SetColor(theme::gold);
    screen.featuredItemName = &name;
    // Rows centre what they show: a hero of three stars shows three stars in the middle.
    Node& stars = kit::Row(panel, "StarRatings", 8);
    ui::RectOf(stars).Place({0.5f, 0}, {520, 64}, {0, 885}, {0.5f, 0.5f});
    for (int i = 0; i < 6; ++i) {
        Node& star = stars.AddChild("Star" + std::to_string(i + 1));
        kit::PreferSize(star, {60, 60});
        // Stores the pictures, not the nodes as the tiles do, and leaves them active. Six stars
        // with their gaps take 400 of the row's 520 units.
        screen.starRate.emplace_back(&kit::Picture(star, "art/icons/star"));
    }
    screen.starRatingsGroup = &stars;
    Node& affinity = kit::Place(panel, "Affinity", {0.5f, 0}, {600, 64}, {0, 815});
    auto& affinityText = kit::Label(affinity, "Text", "", kit::TextStyle::Header);
    affinityText.SetColor(theme::text);
    screen.affinityType = &affinityText;
    screen.affinityTypeGroup = &affinity;
    Node& stats = kit::Row(panel, "Stats", 16);
    ui::RectOf(stats).Place({0.5f, 0}, {700, 72}, {0, 742}, {0.5f, 0.5f});
    // Adds an icon and its value as neighbours in the row and returns the value's text for the
    // screen to fill. Two such pairs take 568 of the 700 units.
    auto stat = [&stats](const char* icon, const char* name, const char* art) -> ui::Text& {
        Node& iconNode = stats.AddChild(icon);
        kit::PreferSize(iconNode, {60, 60});
        kit::Picture(iconNode, art);
        auto& value = kit::Label(stats, name, "", kit::TextStyle::Header);
        value.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
        kit::PreferSize(value.Node(), {200, 64});
        return value;
    };
    screen.attackText = &stat("AttackIcon", "Attack", "art/icons/sword");
    screen.healthText = &stat("HealthIcon", "Health", "art/icons/heart");
    screen.statsGroup = &stats;

    Node& pack = kit::Place(panel, "PackTab", {0.5f, 0}, {1000, 440}, {0, 466});
    Node& tiles = pack.AddChild("Tiles");
    ui::RectOf(tiles).Stretch();
    auto& grid = tiles.Add<ui::GridLayoutGroup>();
    grid.SetCellSize({176, 206});
    grid.SetSpacing({12, 16});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five columns take 928 of the pack's 1000 units and two rows 428 of its 440, so ten tiles
    // fit.
    grid.SetConstraintCount(5);
    grid.SetChildAlignment(ui::Alignment::UpperCenter);
    screen.tileParent = &tiles;
    // A sibling of the tiles node, so the grid does not arrange it as another tile. It extends 10
    // units past a tile on each side.
    Node& selector = kit::Place(pack, "IndicatorSelector", {0.5f, 0.5f}, {196, 226});
    auto& frame = kit::Sliced(selector, "art/ui/card_frame");
    frame.SetColor(theme::highlight);
    frame.SetRaycastTarget(false);
    screen.indicatorSelector = &ui::RectOf(selector);
    screen.packTab = &pack;
    pack.SetActive(false);
    // Covers the same rectangle as the pack, but starts active while the pack starts hidden.
    Node& spacer = kit::Place(panel, "BottomSpace", {0.5f, 0}, {1000, 440}, {0, 466});
    screen.bottomSpace = &spacer;
}

void BuildGachaScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "GachaCanvas", gachaOrder);
    auto& screen = canvas.Add<HeroesGachaCanvas>();
    screen.listenEventIDList = {gachaEvents};
    canvas.Add<GachaPurchaseAgainCanvas>();

    Node& background = canvas.AddChild("GachaBG");
    ui::RectOf(background).Stretch();
    auto& backdrop = kit::Backdrop(background, "art/gacha/backdrop");
    // Takes the taps that miss the buttons, so they do not reach canvases below this one.
    backdrop.SetRaycastTarget(true);
    screen.gachaBG = &background;

    // The summon stands in the upper part; its sparks and the featured hero are filmed where they stand.
    Node& spot = kit::Place(canvas, "SummonSpot", {0.5f, 0}, {10, 10}, {0, stageHeight});
    BuildSummons(spot, screen);

    Node& lens = scene.AddRoot("RPGLayerCamera");
    auto& camera = lens.Add<engine::render::Camera>();
    // Restricts the camera to the summon's layer; its picture reaches the canvas through the raw
    // image below.
    camera.cullingMask = engine::render::Layers::Mask({fxLayer});
    lens.Add<CanvasSpaceCamera>();
    Node& film = canvas.AddChild("FXFilm");
    ui::RectOf(film).Stretch();
    auto& filmImage = film.Add<ui::RawImage>();
    filmImage.SetRaycastTarget(false);
    filmImage.SetSourceCamera(&camera);

    Node& panel = canvas.AddChild("GachaPanel");
    ui::RectOf(panel).Stretch();
    screen.gachaPanel = &panel;
    BuildFeatured(panel, screen);
    panel.SetActive(false);

    Node& buttons = kit::Row(canvas, "Buttons", 40);
    ui::RectOf(buttons).Place({0.5f, 0}, {960, 140}, {0, 130}, {0.5f, 0.5f});
    auto& close = kit::Button(buttons, "CloseButton", "Close", gachaEvents, kit::ButtonStyle::Secondary, {380, 136});
    screen.backButton = &close.Node();
    auto& again = kit::PrimaryButton(buttons, "BuyAgainButton", "Buy Again", gachaEvents, {420, 136});
    screen.buyAgainButton = &again.Node();
    // Both buttons start hidden, so the result cannot be closed or bought again while the summon
    // plays.
    close.Node().SetActive(false);
    again.Node().SetActive(false);
    // The back key leaves the result once its close button is there, never in the middle of the summon.
    social::ClickOnBack(canvas, close);

    auto& skip = kit::Button(canvas, "StopAnimationButton", "", gachaEvents, kit::ButtonStyle::Plain, {1080, 1920});
    // Overrides the size passed above, so a tap anywhere on the canvas counts as a skip.
    ui::RectOf(skip.Node()).Stretch();
    // Invisible but still present, so the button keeps a surface to receive taps.
    skip.Node().Get<ui::Image>()->SetColor(Color::Clear());
    auto& hint = Text(skip.Node(), "Hint", {0.5f, 0}, {900, 70}, {0, 200}, kit::TextStyle::Body);
    hint.SetText("Tap to skip");
    hint.SetColor(theme::textMuted);
    auto& blink = hint.Node().Add<TweenCycleAlpha>();
    // Keeps the hint's colour and lowers only its alpha, so the text fades without changing hue.
    blink.to = engine::Color(theme::textMuted.r, theme::textMuted.g, theme::textMuted.b, 0.35f);
    blink.duration = 0.8f;
    blink.ease = engine::anim::Ease::InOutSine;
    if (Node* caption = skip.Node().Find("Label"))
        caption->SetActive(false);
    screen.stopAnimationPanel = &skip.Node();
    skip.Node().SetActive(false);

    // Has to follow BuildSummons(), because the layer is passed down to the nodes that exist at
    // this moment.
    spot.SetLayer(engine::render::Layers::NameToLayer(fxLayer), true);
}

} // namespace

void RegisterGachaScene()
{
    // Registered apart from the scene, because the scene builder leaves the result grid empty.
    engine::RegisterTemplate("GachaTile", BuildTile);
    engine::RegisterScene(HeroesGachaCanvas::sceneName, BuildGachaScene);
}

} // namespace scenes
