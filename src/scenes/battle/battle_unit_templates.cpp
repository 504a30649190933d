#include "engine/animation/figure.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/character_attack_portrait.h"
#include "game/battle_view/fx/character_fx_event.h"
#include "game/battle_view/hud/character_damage_display.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_fx.h"
#include "game/battle_view/units/character_instance_grayscale_settings.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_renderer_3d.h"
#include "game/battle_view/units/character_instance_renderer_ui.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/face_expressions.h"
#include "game/battle_view/units/ui_touch_handler_player_instance.h"
#include "scenes/battle/battle_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <tuple>

namespace scenes::battle {

namespace {

using engine::Node;
namespace ui = engine::ui;

// An enemy in world units: the figure drawn twice its authored size, its widgets above its head.
constexpr float figureScale = 2.2f;
constexpr float widgetHeight = 4.6f;
constexpr int widgetOrder = 60;

engine::render::ParticleSystem& HitSpark(Node& node)
{
    auto& spark = node.Add<engine::render::ParticleSystem>();
    spark.loop = false;
    spark.playOnAwake = false;
    spark.duration = 0.4f;
    spark.startLifetime = 0.35f;
    spark.startSpeed = 4;
    spark.startSize = 0.55f;
    spark.rateOverTime = 0;
    spark.bursts.push_back({0, 14, 1, 0.01f});
    spark.sprite = engine::render::Textures::Sprite("art/battle_view/hit_spark");
    spark.blend = engine::render::Blend::Additive;
    spark.startColor = engine::Color::Hex(0xFFE3A0);
    spark.orderInLayer = widgetOrder + 5;
    return spark;
}

void BuildEnemyUnit(Node& root)
{
    auto& view = root.Add<CharacterInstanceWorld>();
    // The rig's joints come with the figure; the weapon goes in its right hand.
    root.Add<CharacterInstanceWorldBones>();
    root.Add<CharacterInstanceWeapons>();
    Node& model = root.AddChild("Model");
    model.SetLocalScale({figureScale, figureScale, 1});
    view.figure = &model.Add<engine::anim::Figure>();
    view.linkage = &model.Add<ChaaracterInstanceEventLinkage>();
    // A clip may end the battle's wait for an enemy's animation early.
    model.Add<CharacterInstanceEvents>().delayType = AnimationDelay::AnimationDelaySource::Enemy;

    // A ring on the ground under the enemy while the heroes' attacks are locked on it.
    Node& ring = root.AddChild("TargetRing");
    ring.SetLocalPosition({0, 0.05f, -0.05f});
    ring.SetLocalScale({1, 0.35f, 1});
    auto& ringSprite = ring.Add<engine::render::SpriteRenderer>();
    ringSprite.sprite = engine::render::Textures::Sprite("art/battle_view/hud/lock_ring");
    ringSprite.size = glm::vec2{3.2f, 3.2f};
    ringSprite.color = engine::Color::Hex(0xFF5A4A).WithAlpha(0.8f);
    ring.SetActive(false);
    root.Add<CharacterVFX_World>()._onTargetLock = &ring;

    Node& hit = root.AddChild("HitPoint");
    hit.SetLocalPosition({0, widgetHeight * 0.45f, -0.3f});
    view._hitOriginTransform = &hit;
    view._attackOriginTransform = &hit;
    view.hitSpark = &HitSpark(hit);

    // The attack's charge, swing and afterglow, filled with the unit's element effects when it is
    // set up, and the point where its death effect opens; the figure's clips switch them.
    auto& effects = model.Add<CharacterFXEventV2>();
    for (auto [name, phase, x] :
         {std::tuple{"PreAttackFX", &effects._preAttack, 0.0f}, std::tuple{"SwingFX", &effects._attack, -0.6f},
          std::tuple{"PostAttackFX", &effects._postAttack, -1.0f}}) {
        Node& node = hit.AddChild(name);
        node.SetLocalPosition({x, 0, -0.1f});
        *phase = &node;
    }
    Node& deathPoint = hit.AddChild("DeathFXPoint");
    effects._deathParent = {&deathPoint};
    effects._death = "vfx_death_generic_fx";

    // The enemy's widgets ("EnemyUnitHud") hang over this point, above its head.
    Node& widgets = root.AddChild("UIAnchor");
    widgets.SetLocalPosition({0, widgetHeight * 0.86f, -0.2f});
    view._worldUIOffset = &widgets;
    // Taps and holds on the enemy hit this box around its figure.
    auto& box = root.Add<engine::render::BoxCollider>();
    box.center = {0, widgetHeight * 0.45f, 0};
    box.size = {2.6f, widgetHeight * 0.9f, 1};
    root.Add<CharcterInstanceCollider>()._collider = &box;
}

void BuildHeroModel(Node& root)
{
    // Heroes are shown by their portraits; the model has no figure and only marks where enemies
    // strike.
    auto& view = root.Add<CharacterInstanceWorld>();
    Node& aim = root.AddChild("AimPoint");
    aim.SetLocalPosition({0, 1.5f, 0});
    view._worldUIOffset = &aim;
}

engine::Ref<Node> Anchor(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position = {0, 0})
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, {0, 0}, position);
    return &node;
}

void BuildHeroPortrait(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {196, 236});
    kit::PreferSize(root, {196, 236});
    auto& view = root.Add<CharacterInstancePortrait>();
    root.Add<UITouchHandler_PlayerInstance>()._cip = &view;
    Node& body = root.AddChild("Body");
    ui::RectOf(body).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(body).SetSizeDelta({0, 0});
    view.body = &body;

    Node& frameNode = body.AddChild("Frame");
    ui::RectOf(frameNode).Place({0.5f, 1}, {188, 188}, {0, -4}, {0.5f, 1});
    auto& frame = frameNode.Add<ui::Image>();
    frame.SetSprite(engine::render::Textures::Sprite("art/battle_view/portrait_frame"));
    // The frame takes the taps and holds of the portrait's touch handler.
    frame.SetRaycastTarget(true);
    view.frame = &frame;
    Node& shotNode = frameNode.AddChild("HeadShot");
    ui::RectOf(shotNode).Place({0.5f, 0.5f}, {160, 160});
    auto& shot = shotNode.Add<ui::Image>();
    shot.SetPreserveAspect(true);
    shot.SetRaycastTarget(false);
    view.headShot = &shot;
    auto& face = shotNode.Add<FaceExpressions>();
    face.image = &shot;
    view.face = &face;

    // The ready glow rings the frame, under the element icon and cost, only while the skill can fire.
    Node& glowNode = body.AddChild("ReadyGlow");
    ui::RectOf(glowNode).Place({0.5f, 1}, {216, 216}, {0, 10}, {0.5f, 1});
    auto& glow = glowNode.Add<ui::Image>();
    glow.SetSprite(engine::render::Textures::Sprite("art/battle_view/portrait_ready_glow"));
    glow.SetRaycastTarget(false);
    glowNode.SetActive(false);
    view.readyGlow = &glow;

    Node& iconNode = body.AddChild("Element");
    ui::RectOf(iconNode).Place({0, 1}, {58, 58}, {2, 0}, {0, 1});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetRaycastTarget(false);
    view.affinityIcon = &icon;

    // A gem in the hero's colour under the cost while its skill can fire.
    Node& gemNode = body.AddChild("SkillIndicator");
    ui::RectOf(gemNode).Place({1, 1}, {34, 34}, {-17, -50}, {1, 1});
    auto& gem = gemNode.Add<ui::Image>();
    gem.SetSprite(engine::render::Textures::Sprite("art/battle_view/hud/pip_on"));
    gem.SetRaycastTarget(false);
    root.Add<CharacterVFX_UI>()._skillIndicator = &gem;

    auto& cost = kit::Label(body, "SkillCost", "", kit::TextStyle::Small);
    ui::RectOf(cost.Node()).Place({1, 1}, {60, 50}, {-4, -4}, {1, 1});
    view.skillCost = &cost;

    Node& barParent = body.AddChild("HpSliderParent");
    ui::RectOf(barParent).Place({0.5f, 0}, {180, 30}, {0, 8}, {0.5f, 0});
    view.hpSliderParent = &barParent;
    Node& bar = kit::ProgressBar(barParent, "LifeBar", 1, theme::success, {180, 30});
    ui::RectOf(bar).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(bar).SetSizeDelta({0, 0});
    view.lifeBar = &bar;

    // While the hero acts this turn, its attack value shows across the foot of its head shot.
    auto& flat = root.Add<CharacterInstanceRendererUI>();
    flat._displaySprite = &shot;
    Node& valueNode = kit::Panel(body, "AttackValue", {132, 44}, kit::PanelStyle::Well);
    ui::RectOf(valueNode).Place({0.5f, 0}, {132, 44}, {0, 44}, {0.5f, 0});
    auto& value = kit::Label(valueNode, "Value", "", kit::TextStyle::Small);
    ui::RectOf(value.Node()).SetAnchors({0, 0}, {1, 1});
    ui::RectOf(value.Node()).SetSizeDelta({-8, 0});
    value.SetColor(theme::highlight);
    value.SetRaycastTarget(false);
    auto& display = valueNode.Add<CharacterDamageDisplay>();
    display._damageDisplayLabel = &value;
    valueNode.SetActive(false);
    flat._characterDamageDisplay = &display;
    view.uiRenderer = &flat;
    // A fallen hero's portrait turns grey.
    auto& grey = root.Add<CharacterInstanceRendererUI_GrayscaleSettings>();
    grey.targetImages = {&shot, &frame, &icon};
    grey.targetTexts = {&cost};
    grey.brigthnessEffect = 0.55f;
    view._grayscaleSettings = &grey;

    // Where the other heads-up pieces hang what they show over a hero.
    view.damageUINumberParent = Anchor(root, "DamageNumberParent", {0.5f, 1}, {0, 30});
    view.healingUINumberParent = Anchor(root, "HealingNumberParent", {0.5f, 1}, {0, 30});
    view.damageCalcParent = Anchor(root, "DamageCalcParent", {0.5f, 1}, {0, 60});
    flat.predictionParent = view.damageCalcParent;
    view.effectGroupParent = Anchor(root, "EffectGroupParent", {0.5f, 0}, {0, 44});
    view.statusEventUIParent = Anchor(root, "StatusEventParent", {0.5f, 0.5f});
    view.skillReadyFXUIParent = Anchor(root, "SkillReadyParent", {0.5f, 0.5f});
    view.particleVfxParent = Anchor(root, "ParticleVfxParent", {0.5f, 0.5f});
    view.playerUI = &root;

    // The hero's illustration rises over the stage above its portrait when it attacks, under the
    // top bar.
    Node& slideNode = engine::World::Current().Instantiate("CharacterAttackPortrait", &root);
    ui::RectOf(slideNode).SetAnchors({0.5f, 1}, {0.5f, 1});
    ui::RectOf(slideNode).SetAnchoredPosition({0, 280});
    slideNode.SetLocalScale({0.6f, 0.6f, 1});
    view.characterAttackPortrait = slideNode.Get<CharacterAttackPortrait>();
}

} // namespace

void RegisterUnitTemplates()
{
    engine::RegisterTemplate("BattleEnemyUnit", BuildEnemyUnit);
    engine::RegisterTemplate("BattleHeroPortrait", BuildHeroPortrait);
    engine::RegisterTemplate("BattleHeroModel", BuildHeroModel);
    // The battle units themselves: the rules' side of a hero and of an enemy.
    engine::RegisterTemplate("BattleUnit_Hero", [](Node& root) { root.Add<PlayerCharacterInstance>(); });
    engine::RegisterTemplate("BattleUnit_Enemy", [](Node& root) { root.Add<EnemyCharacterInstance>(); });
}

} // namespace scenes::battle
