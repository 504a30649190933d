#include "scenes/battle_view/fx_templates.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/background_dimmer_vfx.h"
#include "game/battle_view/fx/character_attack_portrait.h"
#include "game/battle_view/fx/color_changer.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/line_effects.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/party_attack_illustrator.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/battle_view/fx_object.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
using engine::render::ParticleSystem;

ui::Image& Picture(Node& parent, std::string name, std::string_view art)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch();
    auto& image = node.Add<ui::Image>();
    if (!art.empty())
        image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetRaycastTarget(false);
    return image;
}

// The layer covers the whole screen above the battle and its board while a skill plays.
void BuildSkillCutScene(Node& root)
{
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(70);
    kit::ScreenScaler(root);
    auto& manager = root.Add<SkillCutSceneManager>();

    Node& container = root.AddChild("Container");
    ui::RectOf(container).Stretch();
    auto& shade = Picture(container, "Shade", "");
    shade.SetColor(engine::Color::Hex(0x05060F, 0.8f));
    shade.SetRaycastTarget(true);
    ui::Image& backdrop = Picture(container, "Background", "art/battle_view/cutscene_streaks");
    ui::RectOf(backdrop.Node()).SetAnchors({0, 0.28f}, {1, 0.86f});
    ui::RectOf(backdrop.Node()).SetSizeDelta({0, 0});

    Node& spine = container.AddChild("CharacterSpineContainer");
    ui::RectOf(spine).Stretch();
    Node& flat = spine.AddChild("Illustration");
    ui::RectOf(flat).SetSizeDelta({980, 1280});
    ui::RectOf(flat).SetAnchoredPosition({-60, 260});
    auto& illustration = flat.Add<ui::Image>();
    illustration.SetPreserveAspect(true);
    illustration.SetRaycastTarget(false);

    Node& band = kit::Panel(container, "NameBand", {1080, 220}, kit::PanelStyle::Header);
    ui::RectOf(band).SetAnchors({0, 0.28f}, {1, 0.28f});
    ui::RectOf(band).SetSizeDelta({0, 220});
    auto& name = kit::Label(band, "SkillName", "", kit::TextStyle::Title);
    ui::RectOf(name.Node()).Stretch(40, 0, 40, 0);
    name.SetColor(theme::text);

    manager.container = &container;
    manager.characterSpineContainer = &spine;
    manager.background = &backdrop;
    manager.illustration = &illustration;
    manager.skillNameText = &name;
    container.SetActive(false);
}

// A burst of light that sweeps across the cut-scene once.
void BuildSkillCutSceneFX(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& flash = root.AddChild("Flash");
    ui::RectOf(flash).SetAnchors({0, 0.28f}, {1, 0.86f});
    ui::RectOf(flash).SetSizeDelta({0, 0});
    auto& glow = flash.Add<ui::Image>();
    glow.SetSprite(engine::render::Textures::Sprite("art/battle_view/orb_glow"));
    glow.SetColor(engine::Color::Hex(0xFFE9B0, 0.35f));
    glow.SetRaycastTarget(false);
}

void BuildAttackPortrait(Node& root)
{
    ui::RectOf(root).SetSizeDelta({560, 760});
    auto& slide = root.Add<CharacterAttackPortrait>();
    Node& picture = root.AddChild("Portrait");
    ui::RectOf(picture).SetSizeDelta({560, 760});
    auto& image = picture.Add<ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    slide.portrait = &image;
    slide.portraitStartPos = {-900, 0};
    slide.portraitEndPos = {0, 0};
    picture.SetActive(false);
}

void BuildParticleWorld(Node& root)
{
    auto& pool = root.Add<engine::Pool>("ParticleWorldPool");
    auto& manager = root.Add<ParticleWorldManager>();
    manager.spawnPool = &pool;
    // Orbs swing out on an arc from the board to their heroes, streaking behind.
    manager.sfxOrbPrefab = "LineOrb";
}

// A glow that bursts `count` particles at once from a ring of `radius`, once.
ParticleSystem& Burst(Node& node, float size, int order, int count, float duration, float radius)
{
    auto& system = Glow(node, size, order);
    system.loop = false;
    system.duration = duration;
    system.rateOverTime = 0;
    system.bursts = {{0, count, 1, 0.01f}};
    system.shape = ParticleSystem::Shape::Circle;
    system.radius = radius;
    return system;
}

// An orb with a fading trail; the manager tints it with the hero's element.
void BuildSkillOrb(Node& root)
{
    auto& core = Glow(root, 0.55f, 120);
    core.loop = true;
    core.duration = 1;
    core.startLifetime = 0.35f;
    core.startSpeed = 0;
    core.rateOverTime = 160;
    core.shape = ParticleSystem::Shape::Point;
    core.sizeOverLifetime = engine::render::Curve::Linear(1, 0.2f);
    core.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&core};
    auto& flight = root.Add<ParticleWorldInstance>();
    flight._particleSystem = &core;
    flight._delay_UntilMovement = 0.3f;
    flight._animTimeData.duration = 0.3f;
    flight._delay_UntilDespawn = 0.1f;
}

void BuildHitEffect(Node& root, CharacterElement::ElementType element)
{
    auto& sparks = Burst(root, 0.3f, 130, 24, 0.3f, 0.2f);
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {2, 4};
    sparks.startSize = {0.15f, 0.35f};
    sparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    Node& slashNode = root.AddChild("Slash");
    auto& slash = Glow(slashNode, 1.6f, 131);
    slash.loop = false;
    slash.duration = 0.1f;
    slash.startLifetime = 0.3f;
    slash.startSpeed = 0;
    slash.rateOverTime = 0;
    slash.bursts = {{0, 1, 1, 0.01f}};
    slash.shape = ParticleSystem::Shape::Point;
    slash.sprite = engine::render::Textures::Sprite("art/battle_view/hit_slash");
    slash.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&sparks, &slash};
    tint.SetColor(element);
    root.Add<DamageFXInstance>();
}

// Light gathering around the attacker before it strikes.
void BuildPreAttackEffect(Node& root, CharacterElement::ElementType element)
{
    auto& gather = Glow(root, 0.25f, 125);
    gather.loop = false;
    gather.duration = 0.35f;
    gather.startLifetime = 0.35f;
    gather.startSpeed = -2.5f;
    gather.rateOverTime = 60;
    gather.shape = ParticleSystem::Shape::Circle;
    gather.radius = 0.9f;
    gather.sizeOverLifetime = engine::render::Curve::Linear(0.4f, 1);
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&gather};
    tint.SetColor(element);
    root.Add<DamageFXInstance>();
}

// An enemy gathering its strength: sparks drawn in to a glow that swells at its centre.
void BuildChargeEffect(Node& root, CharacterElement::ElementType element)
{
    auto& core = Burst(root, 1.6f, 126, 1, 0.4f, 0);
    core.startLifetime = 0.45f;
    core.startSpeed = 0;
    core.shape = ParticleSystem::Shape::Point;
    core.sizeOverLifetime = engine::render::Curve::Linear(0.2f, 1);
    core.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    Node& sparksNode = root.AddChild("Sparks");
    auto& sparks = Glow(sparksNode, 0.4f, 127);
    sparks.loop = false;
    sparks.duration = 0.35f;
    sparks.startLifetime = 0.35f;
    sparks.startSpeed = -4;
    sparks.startSize = {0.3f, 0.55f};
    sparks.rateOverTime = 120;
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.radius = 1.5f;
    sparks.sizeOverLifetime = engine::render::Curve::Linear(0.5f, 1);
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&core, &sparks};
    tint.SetColor(element);
    root.Add<DamageFXInstance>();
}

// A streak of sparks that trails the attacker's swing while its emission is on.
void BuildSwingEffect(Node& root, CharacterElement::ElementType element)
{
    auto& streak = Glow(root, 0.5f, 127);
    streak.loop = true;
    streak.emission = false;
    streak.startLifetime = {0.25f, 0.45f};
    streak.startSpeed = {0.5f, 2};
    streak.startSize = {0.45f, 0.9f};
    streak.rateOverTime = 160;
    streak.shape = ParticleSystem::Shape::Circle;
    streak.radius = 0.9f;
    streak.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    streak.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&streak};
    tint.SetColor(element);
    root.Add<DamageFXInstance>();
}

// The hit of a heavy blow: the light hit, larger.
void BuildHeavyHitEffect(Node& root, CharacterElement::ElementType element)
{
    BuildHitEffect(root, element);
    root.SetLocalScale({1.6f, 1.6f, 1.6f});
}

// Sparks rising over a unit when a skill is cast on or procs over it.
void BuildRisingSparks(Node& root, engine::Color color, int count)
{
    auto& sparks = Glow(root, 0.2f, 126);
    sparks.loop = false;
    sparks.duration = 0.4f;
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {1.5f, 3};
    sparks.startSize = {0.1f, 0.25f};
    sparks.startColor = color;
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, count, 1, 0.01f}};
    sparks.shape = ParticleSystem::Shape::Cone;
    sparks.angle = 20;
    sparks.radius = 0.4f;
    sparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    sparks.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    root.Add<DamageFXInstance>();
}

// A glowing shot that flies from the attacker to the target and bursts there.
void BuildAttackEffect(Node& root, CharacterElement::ElementType element)
{
    auto& attack = root.Add<AttackFXInstance_Projectile>();
    Node& shot = root.AddChild("Projectile");
    auto& trail = Glow(shot, 0.45f, 128);
    trail.loop = true;
    trail.playOnAwake = true;
    trail.startLifetime = 0.25f;
    trail.startSpeed = 0;
    trail.rateOverTime = 160;
    trail.shape = ParticleSystem::Shape::Point;
    trail.sizeOverLifetime = engine::render::Curve::Linear(1, 0.1f);
    trail.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    auto& tint = root.Add<ColorChanger>();
    tint.particles = {&trail};
    tint.SetColor(element);
    shot.SetActive(false);
    Node& hit = root.AddChild("Hit");
    BuildHitEffect(hit, element);
    attack._projectileInstance = &shot;
    attack.hitFX = hit.Get<DamageFXInstance>();
}

// A dark layer over the battlefield; the dimmer fades it in while attacks show.
void BuildBackgroundDimmer(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& image = root.Add<ui::Image>();
    image.SetColor(engine::Color::Hex(0x05060F));
    image.SetRaycastTarget(false);
    root.Add<ui::CanvasGroup>().SetAlpha(0);
    // The layer keeps the curve's last value, so the curve ends clear.
    auto& dimmer = root.Add<BackgroundDimmerVFX>();
    dimmer._showTime = 0.8f;
    dimmer._easeInOut = {{{0, 0}, {0.2f, 1}, {0.55f, 1}, {0.8f, 0}}};
}

// A beam from the attacker to the target in the attacker's colour: a hero's attack, from over its
// portrait to the enemy it strikes. Heroes keep one each, inactive between attacks.
void BuildPartyAttackBeam(Node& root)
{
    auto& line = root.Add<engine::render::LineRenderer>();
    line.texture = engine::render::Textures::Sprite("art/battle_view/beam").texture;
    // Blended over the stage rather than added to it, so a beam of any colour reads on the bright sky.
    line.blend = engine::render::Blend::Alpha;
    line.orderInLayer = 126;
    auto& beam = root.Add<PartyAttackIllustrator>();
    beam._lineRenderer = &line;
    // Drawn by the particle camera over the dimmed stage, in its units (a sixteenth of the screen's height
    // each): about a seventieth of the screen's height at its widest, so its solid core reads on a small phone.
    beam._beamWidth = 0.24f;
    beam._beamWidthCurve = {{{0, 0.6f}, {0.5f, 1}, {1, 0.45f}}};
    beam._attackAnimData.duration = 0.56f;
}

// A hero's element attack effect over the enemy it strikes: a stroke that the battle draws through the strike
// point in the element's colour, from its start to its end, with a few sparks thrown off where it lands.
void BuildHeroStrike(Node& root)
{
    auto& sparks = Burst(root, 0.16f, 130, 12, 0.15f, 0.3f);
    sparks.startLifetime = {0.2f, 0.4f};
    sparks.startSpeed = {2, 4};
    sparks.startSize = {0.1f, 0.22f};
    sparks.startColor = engine::Color::Hex(0xFFF4D6);
    sparks.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
    // Seeded apart from the game, so a strike's sparks never change a seeded battle.
    sparks.autoRandomSeed = false;
    sparks.randomSeed = 130;
    Node& strokeNode = root.AddChild("Stroke");
    auto& line = strokeNode.Add<engine::render::LineRenderer>();
    line.texture = engine::render::Textures::Sprite("art/battle_view/beam").texture;
    // Blended over the stage like the heroes' beams, so a stroke of any colour reads on a bright sky.
    line.blend = engine::render::Blend::Alpha;
    line.orderInLayer = 129;
    // A wedge: a stroke has only its two ends, thin where it starts and broad where it has reached.
    line.startWidth = 0.2f;
    line.endWidth = 0.8f;
    strokeNode.Add<LineRendererAnimator>()._lineRenderer = &line;
    // The stroke stays drawn a moment after it has reached its end, then the pool takes it back.
    root.Add<ParticleWorldInstancePref_DurationBased>().lifeDuration = 0.45f;
}

// The generic death burst: a puff of dusk-coloured smoke with embers flying out of it.
void BuildDeathBurst(Node& root)
{
    auto& smoke = Burst(root, 0.9f, 124, 18, 0.5f, 0.6f);
    smoke.blend = engine::render::Blend::Alpha;
    smoke.playOnAwake = true;
    smoke.startLifetime = {0.7f, 1.1f};
    smoke.startSpeed = {0.6f, 1.6f};
    smoke.startSize = {0.8f, 1.5f};
    smoke.startColor = engine::Color::Hex(0x3B2F4F);
    smoke.sizeOverLifetime = engine::render::Curve::Linear(0.6f, 1.4f);
    smoke.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    Node& embersNode = root.AddChild("Embers");
    auto& embers = Burst(embersNode, 0.22f, 125, 24, 0.4f, 0.3f);
    embers.playOnAwake = true;
    embers.startLifetime = {0.5f, 0.9f};
    embers.startSpeed = {2.5f, 5};
    embers.startSize = {0.12f, 0.3f};
    embers.startColor = engine::Color::Hex(0xFFB35C);
    embers.sizeOverLifetime = engine::render::Curve::Linear(1, 0);
}

// The predefined effects' manager and its one effect, a ring of light that opens and fades.
void BuildVFXManager(Node& root)
{
    root.Add<VFXManager>().predefinedVFXs = {"VFX_Sample1"};
}

void BuildSampleVFX(Node& root)
{
    auto& ring = Burst(root, 0.3f, 126, 36, 0.3f, 0.2f);
    ring.playOnAwake = true;
    ring.startLifetime = 0.8f;
    ring.startSpeed = 3;
    ring.startColor = engine::Color::Hex(0x9FE8FF);
    ring.sizeOverLifetime = engine::render::Curve::Linear(1, 0.2f);
    ring.colorOverLifetime =
        engine::render::Gradient::Linear(engine::Color::White(), engine::Color::White().WithAlpha(0));
    root.Add<VFXObject>();
}

} // namespace

std::string PreAttackEffectTemplate(CharacterElement::ElementType element)
{
    return std::string("PreAttackFX_") + boost::describe::enum_to_string(element, "Generic");
}

engine::render::ParticleSystem& Glow(engine::Node& node, float size, int order)
{
    auto& system = node.Add<engine::render::ParticleSystem>();
    system.playOnAwake = false;
    system.startSize = size;
    system.sprite = engine::render::Textures::Sprite("art/battle_view/orb_glow");
    system.blend = engine::render::Blend::Additive;
    system.orderInLayer = order;
    return system;
}

std::string AttackEffectTemplate(CharacterElement::ElementType element)
{
    return std::string("AttackFX_") + boost::describe::enum_to_string(element, "Generic");
}

std::string HitEffectTemplate(CharacterElement::ElementType element)
{
    return std::string("HitFX_") + boost::describe::enum_to_string(element, "Generic");
}

void RegisterFxTemplates()
{
    engine::RegisterTemplate("SkillCutScene", BuildSkillCutScene);
    engine::RegisterTemplate("SkillCutSceneFX", BuildSkillCutSceneFX);
    engine::RegisterTemplate("CharacterAttackPortrait", BuildAttackPortrait);
    engine::RegisterTemplate("ParticleWorld", BuildParticleWorld);
    engine::RegisterTemplate("SkillOrb", BuildSkillOrb);
    engine::RegisterTemplate("BackgroundDimmer", BuildBackgroundDimmer);
    engine::RegisterTemplate("PartyAttackBeam", BuildPartyAttackBeam);
    engine::RegisterTemplate("vfx_death_generic_fx", BuildDeathBurst);
    engine::RegisterTemplate("HeroStrikeFX", BuildHeroStrike);
    engine::RegisterTemplate("VFXManager", BuildVFXManager);
    engine::RegisterTemplate("VFX_Sample1", BuildSampleVFX);
    using E = CharacterElement::ElementType;
    for (E element : {E::Red, E::Blue, E::Green, E::Yellow, E::Orange, E::Purple, E::Rainbow, E::Generic}) {
        engine::RegisterTemplate(HitEffectTemplate(element), [element](Node& root) { BuildHitEffect(root, element); });
        engine::RegisterTemplate(PreAttackEffectTemplate(element),
                                 [element](Node& root) { BuildPreAttackEffect(root, element); });
        engine::RegisterTemplate(AttackEffectTemplate(element),
                                 [element](Node& root) { BuildAttackEffect(root, element); });
        const std::string name = boost::describe::enum_to_string(element, "Generic");
        engine::RegisterTemplate("ChargeFX_" + name, [element](Node& root) { BuildChargeEffect(root, element); });
        engine::RegisterTemplate("SwingFX_" + name, [element](Node& root) { BuildSwingEffect(root, element); });
        engine::RegisterTemplate("HeavyHitFX_" + name, [element](Node& root) { BuildHeavyHitEffect(root, element); });
    }
    engine::RegisterTemplate("SkillCastFX",
                             [](Node& root) { BuildRisingSparks(root, engine::Color::Hex(0xFFE9B0), 30); });
    engine::RegisterTemplate("SkillProcFX",
                             [](Node& root) { BuildRisingSparks(root, engine::Color::Hex(0xB8F0FF), 16); });
}

} // namespace scenes
