#include "scenes/battle_view/rig_templates.h"

#include "engine/animation/figure.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/color_changer.h"
#include "game/battle_view/fx/line_effects.h"
#include "game/battle_view/fx/particle_attractor.h"
#include "game/battle_view/fx/particle_world_instance_arc.h"
#include "game/battle_view/hud/pie_piece_spawner.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_instance_renderer.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/weapon_prefab_data.h"
#include "game/data/definitions/equipable_object.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <string>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
using engine::render::ParticleSystem;

// --- Weapons ----------------------------------------------------------------------------------

/// A weapon drawn upright with its grip at `grip` (0..1 up the picture), held in the figure's
/// weapon joint. It draws just behind the hand that holds it.
void BuildWeapon(Node& root, const char* art, float grip)
{
    auto& weapon = root.Add<WeaponPrefabData>();
    weapon._defaultOffset = {0, 0, 0};
    weapon._defaulteulerRotation = {0, 0, 0};
    Node& picture = root.AddChild("Picture");
    auto& sprite = picture.Add<engine::render::SpriteRenderer>();
    sprite.sprite = engine::render::Textures::Sprite(std::string("art/weapons/") + art);
    sprite.pivot = {0.5f, grip};
    sprite.orderInLayer = 7;
}

void RegisterWeapon(std::string name, const char* art, float grip)
{
    engine::RegisterTemplate(name, [art, grip](Node& root) { BuildWeapon(root, art, grip); });
    WeaponObject::RegisterWeaponModel(std::move(name));
}

/// A weapon drawn by its own figure, which idles until the linkage plays its "Attack" clip.
template <class Linkage> Linkage& FigureWeapon(Node& root, const std::string& figureKey)
{
    root.Add<WeaponPrefabData>();
    auto& figure = root.Add<engine::anim::Figure>();
    figure.SetDefinition(CharacterInstanceRenderer::LoadFigure(figureKey));
    figure.SetAnimation(0, "Idle", true);
    auto& linkage = root.Add<Linkage>();
    linkage._animator = &figure;
    linkage._animatorStateName = "Attack";
    return linkage;
}

/// A bolt a shaman calls down on its target: it waits, hidden, out of the hand until the shaman's
/// clip launches it, then strikes where the defender stands; its own clip lands the blow and ends
/// the attack.
void BuildStormBolt(Node& root)
{
    FigureWeapon<ChildEventLinkage_Beams>(root, "figures/storm_bolt");
}

/// A flask an ember goblin lobs at its target: its clip arcs it in from the goblin's side, bursts it
/// into flame where the defender stands, and lands the blow and ends the attack.
void BuildFireBomb(Node& root)
{
    FigureWeapon<ChildEventLinkage_Projectiles>(root, "figures/fire_bomb");
}

/// The marsh a bog shaman makes burst up under its target. Its clip only shows the burst: the blow
/// lands and the attack ends on the geyser's own timing.
void BuildBogGeyser(Node& root)
{
    auto& geyser = FigureWeapon<CharacterChildEventLinkage_Timed>(root, "figures/bog_geyser");
    geyser._delayBeforeAttackConnect = 0.3f;
    geyser._delayBeforeAttackFinish = 0.6f;
}

/// The bone puppet a goblin shaman works on its strings: it drops in over its target, turned round to
/// face it, dances a blow and is pulled away again. Its own clip lands the blow and ends the attack.
void BuildBonePuppet(Node& root)
{
    FigureWeapon<ChildEventLinkage_Marionette>(root, "figures/bone_puppet");
}

/// The cutting beam a scrap mech shines from the lamp in its hand: it burns where its target stands, and its
/// line stays stretched back to the lamp, which is the joint the model is built in, while the arm moves. The burn's
/// own clip lands the blow and ends the attack.
void BuildSalvageLaser(Node& root)
{
    FigureWeapon<ChildEventLinkage_Beams>(root, "figures/laser_burn");
    auto& beam = root.AddChild("Beam").Add<engine::render::LineRenderer>();
    beam.startWidth = 0.4f;
    beam.endWidth = 0.22f;
    // Glowing across, even along: the picture stretches over the whole beam.
    beam.texture = engine::render::Textures::Sprite("art/battle_view/beam").texture;
    beam.blend = engine::render::Blend::Additive;
    beam.startColor = engine::Color{1, 0.95f, 0.6f, 1};
    beam.endColor = engine::Color{1, 0.8f, 0.25f, 0.85f};
    beam.orderInLayer = 29;
    root.Add<LaserLine>().laserEnd = root.Parent();
}

// --- Pie counter ------------------------------------------------------------------------------

void BuildPiePiece(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {150, 150});
    auto& piece = root.Add<PiePiece>();
    auto& image = root.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/battle_view/hud/pie_slice"));
    image.SetType(ui::ImageType::Filled);
    image.SetFillMethod(ui::FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(ui::Origin360::Top));
    image.SetRaycastTarget(false);
    piece._img = &image;
    piece._lerpData.duration = 0.25f;
}

void BuildPieCounter(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {170, 170});
    auto& pie = root.Add<PiePieceSpawner>();
    pie.isFollowingWorldTransform = false;
    Node& back = root.AddChild("Back");
    ui::RectOf(back).Place({0.5f, 0.5f}, {170, 170});
    back.Add<ui::Image>().SetSprite(engine::render::Textures::Sprite("art/battle_view/hud/pie_back"));
    Node& slices = root.AddChild("Slices");
    ui::RectOf(slices).Place({0.5f, 0.5f}, {150, 150});
    pie._parent = &slices;
    Node& hub = root.AddChild("Hub");
    ui::RectOf(hub).Place({0.5f, 0.5f}, {84, 84});
    hub.Add<ui::Image>().SetSprite(engine::render::Textures::Sprite("art/battle_view/hud/pie_hub"));
    auto& count = kit::Label(hub, "Count", "0", kit::TextStyle::Header);
    ui::RectOf(count.Node()).Stretch();
    count.SetColor(theme::outline);
    pie._shownPiecesLabel = &count;
}

// --- Orbs and streams -------------------------------------------------------------------------

/// A glow whose look never draws from the battle's random sequence.
ParticleSystem& SeededGlow(Node& node, float size, int order)
{
    auto& system = Glow(node, size, order);
    system.autoRandomSeed = false;
    system.randomSeed = static_cast<std::uint64_t>(order);
    return system;
}

ParticleSystem& Trail(Node& node, float size, int order)
{
    auto& core = SeededGlow(node, size, order);
    core.loop = true;
    core.duration = 1;
    core.startLifetime = 0.3f;
    core.startSpeed = 0;
    core.rateOverTime = 140;
    core.shape = ParticleSystem::Shape::Point;
    core.sizeOverLifetime = engine::render::Curve::Linear(1, 0.2f);
    core.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    return core;
}

/// A single glow that flashes once and fades over `lifetime` seconds.
ParticleSystem& Flash(Node& node, float lifetime)
{
    auto& flash = SeededGlow(node, 1.6f, 119);
    flash.loop = false;
    flash.duration = 0.1f;
    flash.startLifetime = lifetime;
    flash.startSpeed = 0;
    flash.rateOverTime = 0;
    flash.bursts = {{0, 1, 1, 0.01f}};
    flash.shape = ParticleSystem::Shape::Point;
    return flash;
}

// An orb that swings out on an arc from the board to its hero, drawing a streak along the arc behind its
// bright tip; the start glows as it leaves and the hero's end as it lands.
void BuildLineOrb(Node& root)
{
    auto& core = Trail(root, 0.5f, 120);
    core.Play();
    Node& lineNode = root.AddChild("Line");
    auto& line = lineNode.Add<engine::render::LineRenderer>();
    line.texture = engine::render::Textures::Sprite("art/battle_view/orb_glow").texture;
    line.blend = engine::render::Blend::Additive;
    line.orderInLayer = 118;
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&core};
    tint.lineRenderer = &line;
    auto& flight = root.Add<ParticleWorldInstance_LineRenderer>();
    flight._particleSystem = &core;
    flight._lineRenderer = &line;
    flight._maxPoints = 20;
    // The glow is stretched once along the streak, so it does not flow: its picture has no repeat.
    flight._materialAnimRate = {0, 0};
    flight._animTimeData.duration = 0.45f;
    flight._delay_UntilDespawn = 0.1f;
    flight._thiccnessOverride = 0.35f;
    flight._offsetVariance_X = {-1.5f, 1.5f};
    flight._ccgData._tipRadius = 0.12f;
    flight._clwData._lineWidth_tipSize = 0.6f;
    flight._startpointFX = &Flash(root.AddChild("StartGlow"), 0.5f);
    flight._endpointFX = &Flash(root.AddChild("EndGlow"), 0.6f);
}

// A burst of sparks from a cleared tile that streams to a hero's portrait.
void BuildTileAttractor(Node& root)
{
    auto& sparks = SeededGlow(root, 0.22f, 121);
    sparks.loop = false;
    sparks.duration = 0.2f;
    sparks.startLifetime = {0.7f, 0.9f};
    sparks.startSpeed = {1, 2};
    sparks.startSize = {0.12f, 0.25f};
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 10, 1, 0.01f}};
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.radius = 0.25f;
    sparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0.4f);
    auto& attractor = root.Add<ParticleAttractor>();
    attractor.subParticles = {&sparks};
    auto& pull = root.Add<particleAttractorCustom>();
    pull.ps = &sparks;
    pull.velocityCurveX = {{{0, 0}, {0.5f, 0.6f}, {1, 0}}};
    pull.target = &root.AddChild("Target");
    attractor.attractor = &pull;
}

} // namespace

void RegisterRigTemplates()
{
    RegisterWeapon("WeaponModel_Sword", "sword", 0.06f);
    RegisterWeapon("WeaponModel_Staff", "staff", 0.06f);
    RegisterWeapon("WeaponModel_Wrench", "wrench", 0.1f);
    RegisterWeapon("WeaponModel_Dagger", "dagger", 0.1f);
    engine::RegisterTemplate("WeaponModel_StormBolt", BuildStormBolt);
    WeaponObject::RegisterWeaponModel("WeaponModel_StormBolt");
    engine::RegisterTemplate("WeaponModel_BogGeyser", BuildBogGeyser);
    WeaponObject::RegisterWeaponModel("WeaponModel_BogGeyser");
    engine::RegisterTemplate("WeaponModel_FireBomb", BuildFireBomb);
    WeaponObject::RegisterWeaponModel("WeaponModel_FireBomb");
    engine::RegisterTemplate("WeaponModel_BonePuppet", BuildBonePuppet);
    WeaponObject::RegisterWeaponModel("WeaponModel_BonePuppet");
    engine::RegisterTemplate("WeaponModel_SalvageLaser", BuildSalvageLaser);
    WeaponObject::RegisterWeaponModel("WeaponModel_SalvageLaser");
    engine::RegisterTemplate("PiePiece", BuildPiePiece);
    engine::RegisterTemplate("PieCounter", BuildPieCounter);
    engine::RegisterTemplate("LineOrb", BuildLineOrb);
    engine::RegisterTemplate("TileAttractor", BuildTileAttractor);
}

} // namespace scenes
