#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/units/char_event_linkage.h"
#include "scenes/battle_view/stage_templates.h"
#include "scenes/kit/world_sprite.h"

#include <algorithm>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <memory>
#include <utility>

namespace scenes {

namespace {

using engine::Node;
namespace anim = engine::anim;
namespace render = engine::render;

// The pair stands on a dais at the right end of the enemies' row, drawn over the near scenery (order -10) and under
// every enemy (order 0 and up). How far right depends on the screen's shape: the gong's frame ends just inside the
// stage's right edge, so a wave of three (a wide enemy at its right end included) stays clear of the keeper on a
// narrow phone and the frame is not cut on a tall one; on wide screens it keeps near the row.
constexpr glm::vec3 gongPlace{4.8f, 0, 6};
constexpr float farthestGong = 6;
// The frame's right edge from the keeper's feet, before scaling, and where it may reach across the view (0..1).
constexpr float frameReach = 2.4f;
constexpr float frameEdge = 0.99f;
constexpr float gongScale = 0.7f;
// The frame's middle from the keeper's feet; the mallet lands left of the disc's middle.
constexpr float gongOffset = 1.65f;
constexpr float discTop = 1.44f;
constexpr glm::vec3 hitPoint{-0.24f, 1.01f, -0.02f};

// The keeper's rest pose: the arm hangs a little forward, the mallet in line with it, head down.
constexpr float bodyHeight = 0.36f;
constexpr float armRest = 20;
constexpr float malletRest = 195;

// The strike. The keeper first squares up while the turn banner passes over the stage, then the
// charge starts with the wind-up, the swing leaves the top of the arc and the blow lands.
constexpr float chargeAt = 0.7f;
constexpr float windUpEnd = chargeAt + 0.45f;
constexpr float swingAt = chargeAt + 0.55f;
constexpr float connectAt = chargeAt + 0.68f;
constexpr float attackLength = chargeAt + 1.4f;

enum Order : int {
    daisOrder = -9,
    frameOrder = -8,
    discOrder = -7,
    backLegOrder = -7,
    frontLegOrder = -6,
    bodyOrder = -5,
    armOrder = -4,
    malletOrder = -3,
    trailOrder = -2,
    hitOrder = -1,
};

anim::Curve Keys(std::initializer_list<std::pair<float, float>> keys)
{
    anim::Curve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey(time, value);
    return curve;
}

anim::Track Turn(std::string path, anim::Curve degrees)
{
    anim::Track track;
    track.path = std::move(path);
    track.property = anim::TrackProperty::LocalRotation;
    track.curves = {anim::Curve(), anim::Curve(), std::move(degrees)};
    return track;
}

anim::Track Rise(std::string path, anim::Curve height)
{
    anim::Track track;
    track.path = std::move(path);
    track.property = anim::TrackProperty::LocalPosition;
    track.curves = {anim::Curve(), std::move(height), anim::Curve()};
    return track;
}

anim::Track Stretch(std::string path, anim::Curve x, anim::Curve y)
{
    anim::Track track;
    track.path = std::move(path);
    track.property = anim::TrackProperty::LocalScale;
    track.curves = {std::move(x), std::move(y), anim::Curve()};
    return track;
}

std::shared_ptr<anim::Clip> NewClip(const char* name, float length, bool loop)
{
    auto clip = std::make_shared<anim::Clip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

/// Every keeper clip poses every part, so a clip that follows another starts from its own pose.
void RestOthers(anim::Clip& clip)
{
    auto posed = [&clip](const std::string& path, anim::TrackProperty property) {
        for (const anim::Track& t : clip.tracks)
            if (t.path == path && t.property == property)
                return true;
        return false;
    };
    using P = anim::TrackProperty;
    const std::pair<const char*, float> turns[] = {
        {"Body", 0}, {"Body/Arm", armRest}, {"Body/Arm/Mallet", malletRest}, {"LegFront", 0}, {"LegBack", 0}};
    for (const auto& [path, degrees] : turns)
        if (!posed(path, P::LocalRotation))
            clip.tracks.push_back(Turn(path, Keys({{0, degrees}})));
    if (!posed("Body", P::LocalPosition))
        clip.tracks.push_back(Rise("Body", Keys({{0, bodyHeight}})));
    if (!posed("Body", P::LocalScale))
        clip.tracks.push_back(Stretch("Body", Keys({{0, 1}}), Keys({{0, 1}})));
}

void Then(anim::Clip& clip, const char* next)
{
    clip.AddEvent({clip.length, next, {}});
}

/// The rest pose, held: a clip that ends at once leaves nothing to do on the frames between waves.
std::shared_ptr<const anim::Clip> KeeperIdle()
{
    auto clip = NewClip("Idle", 0, false);
    RestOthers(*clip);
    return clip;
}

/// Marching on the spot while the scenery glides on to the next wave.
std::shared_ptr<const anim::Clip> KeeperMove()
{
    auto clip = NewClip("Move", 1.2f, false);
    const float up = bodyHeight + 0.07f;
    clip->tracks.push_back(Rise("Body", Keys({{0, bodyHeight},
                                              {0.15f, up},
                                              {0.3f, bodyHeight},
                                              {0.45f, up},
                                              {0.6f, bodyHeight},
                                              {0.75f, up},
                                              {0.9f, bodyHeight},
                                              {1.05f, up},
                                              {1.2f, bodyHeight}})));
    clip->tracks.push_back(Turn("LegFront", Keys({{0, 0}, {0.3f, 24}, {0.6f, -20}, {0.9f, 24}, {1.2f, 0}})));
    clip->tracks.push_back(Turn("LegBack", Keys({{0, 0}, {0.3f, -20}, {0.6f, 24}, {0.9f, -20}, {1.2f, 0}})));
    clip->tracks.push_back(
        Turn("Body/Arm", Keys({{0, armRest}, {0.3f, 2}, {0.6f, armRest + 18}, {0.9f, 2}, {1.2f, armRest}})));
    clip->tracks.push_back(Turn("Body", Keys({{0, 0}, {0.2f, -4}, {1, -4}, {1.2f, 0}})));
    RestOthers(*clip);
    Then(*clip, "PlayAnimState_Idle");
    return clip;
}

/// The strike, keyed with the receivers' events: the charge gathers on the mallet as the keeper
/// winds up, the swing trails from the top of the arc and the blow lands on the gong.
std::shared_ptr<const anim::Clip> KeeperAttack()
{
    auto clip = NewClip("Attack", attackLength, false);
    const float settle = attackLength - 0.1f;
    clip->tracks.push_back(Turn("Body", Keys({{0, 0},
                                              {0.35f, -3},
                                              {chargeAt, 0},
                                              {windUpEnd, 7},
                                              {swingAt, 7},
                                              {connectAt, -9},
                                              {connectAt + 0.12f, -9},
                                              {settle, 0}})));
    clip->tracks.push_back(Turn("Body/Arm", Keys({{0, armRest},
                                                  {0.35f, armRest + 12},
                                                  {chargeAt, armRest},
                                                  {windUpEnd, -125},
                                                  {swingAt, -130},
                                                  {connectAt, 80},
                                                  {connectAt + 0.17f, 62},
                                                  {settle, armRest}})));
    clip->tracks.push_back(Turn(
        "Body/Arm/Mallet",
        Keys({{0, malletRest}, {chargeAt, malletRest}, {windUpEnd, 150}, {swingAt, 150}, {connectAt, malletRest}})));
    clip->tracks.push_back(
        Turn("LegFront", Keys({{0, 0}, {chargeAt, 0}, {windUpEnd, -6}, {connectAt, 12}, {settle, 0}})));
    clip->tracks.push_back(Rise("Body", Keys({{0, bodyHeight}, {0.35f, bodyHeight - 0.03f}, {chargeAt, bodyHeight}})));
    RestOthers(*clip);
    clip->AddEvent({chargeAt, "Event_OnAttackStart", {}});
    clip->AddEvent({swingAt, "Event_OnAttackSwing", {}});
    clip->AddEvent({connectAt, "Event_OnAttackConnected", {}});
    Then(*clip, "PlayAnimState_Idle");
    return clip;
}

std::shared_ptr<const anim::Clip> GongIdle()
{
    auto clip = NewClip("Idle", 0, false);
    clip->tracks.push_back(Turn("Disc", Keys({{0, 0}})));
    clip->tracks.push_back(Stretch("Disc", Keys({{0, 1}}), Keys({{0, 1}})));
    clip->tracks.push_back(Turn("Frame", Keys({{0, 0}})));
    return clip;
}

/// The disc rings: it squashes under the blow and swings out on its ropes, the frame shudders.
std::shared_ptr<const anim::Clip> GongHurt()
{
    auto clip = NewClip("Hurt", 1.1f, false);
    clip->tracks.push_back(
        Turn("Disc", Keys({{0, 0}, {0.08f, -9}, {0.3f, 6}, {0.55f, -3.5f}, {0.8f, 1.5f}, {1.1f, 0}})));
    clip->tracks.push_back(Stretch("Disc", Keys({{0, 1}, {0.06f, 0.9f}, {0.18f, 1.05f}, {0.35f, 1}}),
                                   Keys({{0, 1}, {0.06f, 1.06f}, {0.18f, 0.97f}, {0.35f, 1}})));
    clip->tracks.push_back(Turn("Frame", Keys({{0, 0}, {0.08f, -1.5f}, {0.2f, 1}, {0.4f, 0}})));
    Then(*clip, "PlayAnimState_Idle");
    return clip;
}

Node& Part(Node& parent, std::string name, std::string_view art, glm::vec3 position, glm::vec2 size, glm::vec2 pivot,
           int order)
{
    Node& node = kit::WorldSprite(parent, std::move(name), art, position, size, order);
    node.Get<render::SpriteRenderer>()->pivot = pivot;
    return node;
}

/// Particles that never draw from the battle's generator, so the gong leaves a seeded battle as it was.
render::ParticleSystem& Particles(Node& node, std::string_view art, int order, std::uint64_t seed)
{
    auto& particles = node.Add<render::ParticleSystem>();
    particles.playOnAwake = false;
    particles.autoRandomSeed = false;
    particles.randomSeed = seed;
    particles.sprite = render::Textures::Sprite(art);
    particles.blend = render::Blend::Additive;
    particles.orderInLayer = order;
    return particles;
}

/// Motes that gather on the mallet's head and ride with it until the swing.
render::ParticleSystem& Charge(Node& head)
{
    auto& charge = Particles(head.AddChild("ChargeFX"), "art/battle_view/victory_spark", trailOrder, 11);
    charge.worldSpace = false;
    charge.duration = 1;
    charge.rateOverTime = 60;
    charge.startLifetime = 0.3f;
    charge.startSpeed = -1.1f;
    charge.startSize = {0.14f, 0.26f};
    charge.shape = render::ParticleSystem::Shape::Circle;
    charge.radius = 0.38f;
    charge.startColor = engine::Color::Hex(0xFFD25A);
    charge.startColorMax = engine::Color::Hex(0xFFF6D8);
    charge.sizeOverLifetime = render::Curve::Linear(0.6f, 1.2f);
    return charge;
}

/// A bright trail left in the air along the mallet's arc.
render::ParticleSystem& Swing(Node& head)
{
    auto& swing = Particles(head.AddChild("SwingFX"), "art/battle_view/orb_glow", trailOrder, 12);
    swing.loop = false;
    swing.duration = 0.14f;
    swing.rateOverTime = 180;
    swing.startLifetime = 0.24f;
    swing.startSpeed = 0.1f;
    swing.startSize = {0.14f, 0.22f};
    swing.shape = render::ParticleSystem::Shape::Point;
    swing.startColor = engine::Color::Hex(0xFFF3C4, 0.9f);
    swing.sizeOverLifetime = render::Curve::Linear(1, 0);
    return swing;
}

/// Sparks that burst from the disc where the blow lands.
render::ParticleSystem& Hit(Node& gong)
{
    Node& node = gong.AddChild("HitFX");
    node.SetLocalPosition(hitPoint);
    auto& hit = Particles(node, "art/battle_view/hit_spark", hitOrder, 13);
    hit.loop = false;
    hit.duration = 0.3f;
    hit.rateOverTime = 0;
    hit.bursts = {{0, 26, 1, 0.01f}};
    hit.startLifetime = {0.3f, 0.55f};
    hit.startSpeed = {1.6f, 3.2f};
    hit.startSize = {0.1f, 0.22f};
    hit.shape = render::ParticleSystem::Shape::Circle;
    hit.radius = 0.05f;
    hit.gravityModifier = 0.25f;
    hit.startColor = engine::Color::Hex(0xFFD27A);
    hit.startColorMax = engine::Color::Hex(0xFFFFFF);
    hit.sizeOverLifetime = render::Curve::Linear(1, 0);
    return hit;
}

CharAnimController& Clips(Node& node, std::initializer_list<std::shared_ptr<const anim::Clip>> clips)
{
    auto& player = node.Add<anim::ClipPlayer>();
    for (const auto& clip : clips)
        player.AddClip(clip);
    player.Play("Idle");
    auto& controller = node.Add<CharAnimController>();
    controller._animator = &player;
    return controller;
}

/// The gong on its frame; its clips are the target's.
CharAnimController& BuildGong(Node& gong)
{
    gong.SetLocalPosition({gongOffset, 0, 0});
    Part(gong, "Frame", "art/battle_view/props/gong_frame", {0, 0, 0}, {1.5f, 1.875f}, {0.5f, 0}, frameOrder);
    // The disc hangs from its ropes, so it turns about its top.
    Part(gong, "Disc", "art/battle_view/props/gong", {0, discTop, -0.01f}, {0.86f, 0.86f}, {0.5f, 1}, discOrder);
    return Clips(gong, {GongIdle(), GongHurt()});
}

/// The keeper, facing the gong, with the mallet in its front hand.
Node& BuildKeeper(Node& keeper, render::ParticleSystem& hit)
{
    constexpr const char* leg = "art/battle_view/props/gong_keeper/leg";
    Part(keeper, "LegBack", leg, {-0.13f, 0.44f, 0.01f}, {0.26f, 0.42f}, {0.5f, 0.95f}, backLegOrder);
    Part(keeper, "LegFront", leg, {0.1f, 0.44f, 0}, {0.26f, 0.42f}, {0.5f, 0.95f}, frontLegOrder);
    Node& body = Part(keeper, "Body", "art/battle_view/props/gong_keeper/body", {0, bodyHeight, 0}, {0.98f, 1.4f},
                      {0.5f, 0.02f}, bodyOrder);
    Node& arm = Part(body, "Arm", "art/battle_view/props/gong_keeper/arm", {0.07f, 0.66f, -0.01f}, {0.28f, 0.7f},
                     {0.5f, 0.93f}, armOrder);
    Node& mallet = Part(arm, "Mallet", "art/battle_view/props/gong_keeper/mallet", {0, -0.55f, -0.01f}, {0.3f, 1.0f},
                        {0.5f, 0.06f}, malletOrder);
    Node& head = mallet.AddChild("Head");
    head.SetLocalPosition({0, 0.79f, -0.01f});

    Clips(keeper, {KeeperIdle(), KeeperMove(), KeeperAttack()});
    auto& effects = keeper.Add<CharEffectHandler>();
    effects._attackChargeFX = &Charge(head);
    effects._attackSwingFX = &Swing(head);
    effects._attackHitFX = &hit;
    keeper.Add<CharEventLinkage>()._charEffectHandler = &effects;
    return keeper;
}

/// Keeps the gong at the right end of what the stage camera shows, for the screen it is on.
class WaveGongPlacement : public engine::Component {
protected:
    void Update() override
    {
        const engine::Screen& screen = engine::World::Current().Screen();
        const engine::render::Camera* camera = engine::render::Camera::Main();
        if (!camera || (screen.width == placedFor.x && screen.height == placedFor.y))
            return;
        placedFor = {screen.width, screen.height};
        const float depth = gongPlace.z - camera->Node().Position().z;
        const glm::vec3 edge = camera->ViewportToWorldPoint({frameEdge, 0.5f, depth});
        const float scale = Node().LocalScale().x;
        glm::vec3 place = gongPlace;
        place.x = std::min(farthestGong, edge.x - frameReach * scale);
        Node().SetLocalPosition(place);
    }

private:
    glm::ivec2 placedFor{0, 0};
};

} // namespace

void BuildWaveGong(Node& stage, EntityContainerActiveEntities& active)
{
    Node& root = stage.AddChild("WaveGong");
    root.SetLocalPosition(gongPlace);
    root.Add<WaveGongPlacement>();
    root.SetLocalScale({gongScale, gongScale, 1});
    Part(root, "Dais", "art/battle_view/props/gong_dais", {0.95f, 0.04f, 0.02f}, {3.4f, 0.6f}, {0.5f, 0.9f}, daisOrder);
    Node& gong = root.AddChild("Gong");
    CharAnimController& gongClips = BuildGong(gong);
    Node& keeper = BuildKeeper(root.AddChild("Keeper"), Hit(gong));
    active.activeAttacker = &keeper;
    active.activeTarget = &gong;
    active.activeTargetAnimator = &gongClips;
}

} // namespace scenes
