#include "scenes/battle_view/hud_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/line_effects.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_skills_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/hide_info_overlay_button.h"
#include "game/battle_view/hud/lock_marker_control.h"
#include "game/battle_view/hud/mana_pool_feedback.h"
#include "game/battle_view/hud/mana_pool_ui.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/pie_piece_spawner.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/targeted_skill_prompt.h"
#include "game/battle_view/hud/unit_hud.h"
#include "game/battle_view/hud/wave_item.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/data/definitions/character_health_color_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/skill_ui_info.h"
#include "scenes/heroes/skill_row.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>
#include <string>

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
using engine::Color;

constexpr const char* hudArt = "art/battle_view/hud/";
constexpr int effectSlots = 3;
constexpr int rankStars = 6;

engine::render::Sprite Art(std::string_view name)
{
    return engine::render::Textures::Sprite(std::string(hudArt) + std::string(name));
}

Node& Box(Node& parent, std::string name, glm::vec2 size, glm::vec2 position = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f})
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size, position);
    return node;
}

ui::Image& Picture(Node& node, const engine::render::Sprite& sprite, bool sliced = false)
{
    auto& image = node.Add<ui::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    else
        image.SetPreserveAspect(true);
    return image;
}

ui::Text& Words(Node& node, float size, Color color, float outline = 5, const char* font = theme::displayFont)
{
    auto& text = node.Add<ui::Text>();
    text.SetFont(font);
    text.SetFontSize(size);
    text.SetColor(color);
    if (outline > 0)
        text.SetOutline(theme::outline, outline);
    text.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Middle);
    text.SetRaycastTarget(false);
    return text;
}

// Places children side by side at their own sizes, from the left.
void PlainRow(Node& node, float spacing)
{
    auto& layout = node.Add<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(ui::Alignment::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
}

// Over the units --------------------------------------------------------------------------------

CharacterSlider& LifeBarOn(Node& bar)
{
    auto& slider = bar.Add<CharacterSlider>();
    slider.isFollowingWorldTransform = false;
    Node& back = bar.AddChild("Back");
    ui::RectOf(back).Stretch();
    slider.sliderBG = &Picture(back, engine::render::Textures::Sprite("art/ui/bar_back"), true);
    slider.sliderBG->SetColor(Color::Black());
    // The trail sits behind the fill and catches up with it after a hit.
    Node& trail = bar.AddChild("Trail");
    ui::RectOf(trail).Stretch(3, 3, 3, 3);
    Picture(trail, engine::render::Textures::Sprite("art/ui/bar_fill"), true).SetColor(Color::Hex(0xFFF0C8));
    Node& fill = bar.AddChild("Fill");
    ui::RectOf(fill).Stretch(3, 3, 3, 3);
    slider.sliderFill = &Picture(fill, engine::render::Textures::Sprite("art/ui/bar_fill"), true);
    slider.slider = &ui::RectOf(fill);
    auto& fx = bar.Add<HealthBarDamageFX>();
    fx._hP = &ui::RectOf(fill);
    fx._hPDmg = &ui::RectOf(trail);
    slider._hPBarFX = &fx;
    return slider;
}

CharacterSlider& LifeBar(Node& parent, glm::vec2 size, glm::vec2 position)
{
    return LifeBarOn(Box(parent, "LifeBar", size, position));
}

void BuildCountdownPip(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {40, 34});
    kit::PreferSize(root, {40, 34});
    Picture(root, Art("pip_off"));
    Node& on = root.AddChild("On");
    ui::RectOf(on).Stretch();
    auto& lit = Picture(on, Art("pip_on"));
    auto& toggle = root.Add<ui::Toggle>();
    toggle.graphic = &lit;
    toggle.SetInteractable(false);
}

/// One wave in the top bar's row of waves: a plain flag to come, a bright one under way, a
/// green one with a tick once cleared.
void BuildWaveItem(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {40, 40});
    kit::PreferSize(root, {40, 40});
    auto& item = root.Add<WaveItem>();
    const auto flag = engine::render::Textures::Sprite("art/battle_view/wave_flag");
    const std::pair<const char*, engine::Color> looks[] = {{"Inactive", engine::Color::Hex(0x6A6F92)},
                                                           {"Current", engine::Color::Hex(0xFFD06A)}};
    for (const auto& [name, color] : looks) {
        Node& group = root.AddChild(name);
        ui::RectOf(group).Stretch();
        Picture(group, flag).SetColor(color);
        (name == looks[0].first ? item.inactiveGroup : item.activeGroup) = &group;
    }
    Node& done = root.AddChild("Done");
    ui::RectOf(done).Stretch();
    Picture(done, engine::render::Textures::Sprite("art/battle_view/wave_flag_done"));
    item.doneGroup = &done;
    item.SetState(WaveItem::State::Inactive);
}

CharacterCountdownBar& CountdownBarOn(Node& node)
{
    auto& bar = node.Add<CharacterCountdownBar>();
    bar.isFollowingWorldTransform = false;
    Node& glow = Box(node, "LastTurn", {300, 70});
    Picture(glow, Art("last_turn_glow"), false).SetPreserveAspect(false);
    glow.SetActive(false);
    bar.lastTurn = &glow;
    Node& clock = Box(node, "Hourglass", {44, 44}, {-112, 0});
    Picture(clock, Art("hourglass"));
    Node& row = Box(node, "Pips", {200, 40}, {18, 0});
    PlainRow(row, -8);
    bar.counterParent = &row;
    Node& burst = Box(node, "TurnFX", {70, 70});
    Picture(burst, Art("pip_burst"));
    // Shards that fly off the pip that went out; the bar fits their spread to its pips. Their
    // draws are seeded apart from the battle's, so showing them changes no roll of the rules.
    Node& shardNode = burst.AddChild("Shards");
    auto& shards = shardNode.Add<engine::render::ParticleSystem>();
    shards.loop = false;
    shards.playOnAwake = false;
    shards.autoRandomSeed = false;
    shards.randomSeed = 7;
    shards.duration = 0.3f;
    shards.startLifetime = 0.35f;
    shards.startSpeed = {60, 140};
    shards.startSize = 14;
    shards.rateOverTime = 0;
    shards.bursts.push_back({0, 8, 1, 0.01f});
    shards.shape = engine::render::ParticleSystem::Shape::Box;
    shards.shapeScale = {180, 10, 1};
    shards.worldSpace = false;
    shards.sprite = Art("pip_burst");
    shards.startColor = Color::Hex(0xFFB080);
    shards.colorOverLifetime = engine::render::Gradient::Linear(Color::White(), Color::Clear());
    burst.SetActive(false);
    bar._turnFX = &burst;
    return bar;
}

CharacterCountdownBar& CountdownBar(Node& parent, glm::vec2 position)
{
    return CountdownBarOn(Box(parent, "Countdown", {260, 44}, position));
}

void BuildEffectIcon(Node& root, int index)
{
    Node& icon = Box(root, fmt::format("Effect{}", index), {64, 64}, {(static_cast<float>(index) - 1) * 70, 0});
    auto& instance = icon.Add<EffectDisplayInstance>();
    instance._effectSpriteDisplay = &Picture(icon, Art("status_buff"));
    Node& count = Box(icon, "Turns", {40, 40}, {22, -20});
    instance._countdownText = &Words(count, 30, theme::text, 4);
}

/// The icons sit in `icons`, which may be the row itself or a scaled node inside it.
EffectDisplayGroup& EffectRowOn(Node& row, Node& icons)
{
    auto& group = row.Add<EffectDisplayGroup>();
    group.isFollowingWorldTransform = false;
    group.canvasGroup = &row.Add<ui::CanvasGroup>();
    for (int i = 0; i < effectSlots; ++i)
        BuildEffectIcon(icons, i);
    for (int i = 0; i < effectSlots; ++i)
        group._displayinstances.emplace_back(icons.Find(fmt::format("Effect{}", i))->Get<EffectDisplayInstance>());
    return group;
}

EffectDisplayGroup& EffectRow(Node& parent, glm::vec2 position)
{
    Node& row = Box(parent, "Effects", {220, 70}, position);
    return EffectRowOn(row, row);
}

// The effect's name with its icon just before it, `offset` from the node; a long name takes up to
// `lines` lines and then shrinks to the width rather than running into a neighbour's message.
StatusEventUIInstance& StatusMessageOn(Node& node, float width = 340, float fontSize = 40, glm::vec2 offset = {0, 0},
                                       int lines = 1)
{
    auto& message = node.Add<StatusEventUIInstance>();
    message.isFollowingWorldTransform = false;
    message.rise = 60;
    message.fade = &node.Add<ui::CanvasGroup>();
    message.fade->SetBlocksRaycasts(false);
    const float iconSize = fontSize * 1.3f;
    Node& text = Box(node, "Text", {width, fontSize * (0.3f + 1.2f * static_cast<float>(lines))},
                     offset + glm::vec2{iconSize * 0.5f, 0});
    message.label = &Words(text, fontSize, theme::text, 5);
    message.label->SetWrap(lines > 1);
    message.label->SetShrinkToFit(true, fontSize * 0.55f);
    Node& icon = Box(node, "Icon", {iconSize, iconSize}, offset + glm::vec2{-width * 0.5f, 0});
    message._statusSpriteImage = &Picture(icon, Art("status_buff"));
    node.SetActive(false);
    return message;
}

StatusEventUIInstance& StatusMessage(Node& parent, glm::vec2 position)
{
    return StatusMessageOn(Box(parent, "StatusMessage", {420, 70}, position));
}

CharacterAffinityIndicator& ElementBadgeOn(Node& badge)
{
    auto& element = badge.Add<CharacterAffinityIndicator>();
    element.isFollowingWorldTransform = false;
    element._affinitySprite = &Picture(badge, Art("element_red"));
    return element;
}

// One widget a template over an enemy, each following the enemy's head on its own, its centre
// `offset` from the point it follows.
void Hang(Node& root, glm::vec2 size, glm::vec2 offset)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, size, {0, 0}, glm::vec2(0.5f) - offset / size);
}

template <class Widget> Widget& Following(Widget& widget)
{
    widget.isFollowingWorldTransform = true;
    return widget;
}

// A wave of three stands two units apart, which a narrow phone shows as about 200 points: the bar and its element
// badge keep within that, so one enemy's widgets never run under the next one's.
void BuildEnemyLifeBar(Node& root)
{
    Hang(root, {140, 34}, {10, 18});
    Following(LifeBarOn(root));
}

void BuildEnemyElementBadge(Node& root)
{
    Hang(root, {58, 58}, {-84, 18});
    Following(ElementBadgeOn(root));
}

void BuildEnemyCountdownBar(Node& root)
{
    Hang(root, {260, 44}, {0, 58});
    Following(CountdownBarOn(root));
}

void BuildEnemyEffectRow(Node& root)
{
    Hang(root, {220, 70}, {0, -28});
    Following(EffectRowOn(root, root));
}

// Enemies stand about 200 points apart, so a message, its icon included, keeps within 170 of them
// and a two-word name takes two lines.
void BuildEnemyStatusMessage(Node& root)
{
    Hang(root, {260, 80}, {0, -90});
    Following(StatusMessageOn(root, 130, 30, {0, 0}, 2));
}

// Over the battlefield while a skill waits for its target: the caster on a plate in its element's
// colour, the skill's name and text, and the button that calls the skill off.
void BuildTargetedSkillPrompt(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {900, 300});
    auto& prompt = root.Add<TargetedSkillPrompt>();
    prompt._bg = &Picture(root, engine::render::Textures::Sprite("art/ui/panel"), true);
    Node& caster = Box(root, "Caster", {200, 200}, {-320, 20});
    prompt._casterSprite = &Picture(caster, {});
    prompt._casterSprite->SetPreserveAspect(true);
    Node& title = Box(root, "Title", {580, 80}, {110, 90});
    prompt._targetedSkillTitle = &Words(title, 52, theme::highlight, 6);
    Node& text = Box(root, "Description", {580, 120}, {110, 0});
    auto& description = Words(text, 30, theme::text, 3, theme::textFont);
    description.SetWrap(true);
    description.SetShrinkToFit(true, 20);
    prompt._targetedSkillDescription = &description;
    auto& cancel = kit::Button(root, "CancelTargetedSkillButton", "Cancel", kit::ButtonStyle::Secondary, {260, 90});
    ui::RectOf(cancel.Node()).Place({0.5f, 0.5f}, {260, 90}, {110, -100});
    cancel.onClick.Add(&prompt, &TargetedSkillPrompt::OnCancel);
    root.SetActive(false);
}

// Over a hero's portrait: the names of the effects that reach it, one after the other.
void BuildHeroStatusMessage(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {200, 56});
    // Over the head shot, within the portrait's width (the icon before the name included) and under the
    // healing numbers above it; a long name takes a second line rather than running past the frame.
    auto& message = StatusMessageOn(root, 120, 32, {0, 20});
    message.label->SetWrap(true);
    if (Node* text = root.Find("Text"))
        ui::RectOf(*text).SetSizeDelta({120, 32 * 2.5f});
}

// Under a hero's portrait: its status icons, a little smaller than an enemy's.
void BuildHeroEffectRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {220, 70});
    Node& icons = root.AddChild("Icons");
    ui::RectOf(icons).Stretch();
    icons.SetLocalScale(0.8f);
    EffectRowOn(root, icons);
}

void BuildEnemyUnitHud(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {320, 220});
    auto& hud = root.Add<UnitHud>();
    hud.follower = &root.Add<WorldBasedUIObject_RPG>();
    // Above the unit's head: pips, the life bar with its badge, then the status icons.
    hud.countdown = &CountdownBar(root, {0, 58});
    hud.lifeBar = &LifeBar(root, {240, 34}, {14, 18});
    hud.element = &ElementBadgeOn(Box(root, "Element", {58, 58}, {-124, 18}));
    hud.effects = &EffectRow(root, {0, -28});
    hud.message = &StatusMessage(root, {0, -90});
}

// Under a hero's portrait: its status icons, and the messages that rise over it.
void BuildHeroStatusHud(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {220, 70});
    auto& hud = root.Add<UnitHud>();
    hud.effects = &EffectRow(root, {0, 0});
    hud.effects->Node().SetLocalScale(0.8f);
    hud.message = &StatusMessage(root, {0, 120});
}

// "GetLoot": the pouch pops up over the fallen enemy, hangs a moment and fades.
std::shared_ptr<const engine::anim::Controller> LootMarkerController()
{
    namespace anim = engine::anim;
    auto clip = std::make_shared<anim::Clip>();
    clip->name = "GetLoot";
    clip->length = 1.6f;
    anim::Track scale;
    scale.path = "Pouch";
    scale.property = anim::TrackProperty::LocalScale;
    const anim::Curve pop(
        {{0, 0.2f, 0, 8}, {0.25f, 1.25f, 0, 0}, {0.4f, 0.95f, 0, 0}, {0.5f, 1, 0, 0}, {1.6f, 1, 0, 0}});
    scale.curves = {pop, pop, pop};
    clip->tracks.push_back(std::move(scale));
    anim::Track fade;
    fade.property = anim::TrackProperty::Alpha;
    fade.binding = "CanvasGroup.alpha";
    fade.curves = {anim::Curve({{0, 0, 0, 0}, {0.15f, 1, 0, 0}, {1.1f, 1, 0, 0}, {1.6f, 0, 0, 0}})};
    clip->tracks.push_back(std::move(fade));
    auto controller = std::make_shared<anim::Controller>();
    controller->name = "LootMarker";
    controller->AddParameter(std::string(LootItem3D::LOOT_GET_TRIGGER), anim::ParameterType::Trigger);
    controller->AddState({"Hidden", nullptr, 1, false});
    controller->AddState({"GetLoot", clip, 1, false});
    controller->OnTrigger(std::string(LootItem3D::LOOT_GET_TRIGGER), "GetLoot");
    return controller;
}

// Over an enemy that dropped something: a pouch that pops and fades, following the unit.
void BuildLootMarker(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {150, 150});
    root.Add<WorldBasedUIObject_RPG>();
    root.Add<ui::CanvasGroup>().SetAlpha(0);
    Node& pouch = Box(root, "Pouch", {130, 130}, {0, 40});
    Picture(pouch, Art("loot_pouch")).SetRaycastTarget(false);
    auto& marker = root.Add<LootItem3D>();
    auto& animator = root.Add<engine::anim::Animator>();
    animator.SetController(LootMarkerController());
    marker._lootItem3DAnimator = &animator;
    root.SetActive(false);
}

void BuildLockMarker(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {170, 170});
    auto& lock = root.Add<LockUI>();
    Node& ring = Box(root, "Ring", {170, 170});
    Picture(ring, Art("lock_ring"));
    lock.ring = &ring;
    Node& marker = Box(root, "Marker", {150, 150});
    Picture(marker, Art("lock_marker"));
    LockMarkerControl::SetMarker(&lock);
    root.SetActive(false);
}

template <class Number> Number& NumberBody(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {360, 160});
    auto& number = root.Add<Number>();
    number.fade = &root.Add<ui::CanvasGroup>();
    Node& value = Box(root, "Value", {360, 100}, {0, 20});
    number.label = &Words(value, 72, theme::text, 6);
    Node& kind = Box(value, "Kind", {300, 50}, {0, -64});
    number.damageTypeLabel = &Words(kind, 34, theme::text, 4);
    return number;
}

void BuildDamageNumber(Node& root)
{
    auto& number = NumberBody<DamageUINumber>(root);
    // Resisted hits are small and grey-blue, plain ones white, effective ones large and hot.
    number.damageTypeColors = {Color::Hex(0xA9C4E8), theme::text, Color::Hex(0xFFB534), Color::Hex(0x4CE06A)};
    number.damageTypeOutlineColors = {Color::Hex(0x1B2440), theme::outline, Color::Hex(0x5A1A05), Color::Black()};
    number.damageFontSizes = {58, 72, 88, 64};
}

void BuildHealingNumber(Node& root)
{
    NumberBody<HealingUINumber>(root);
}

void BuildHudNumbers(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& pool = root.Add<engine::Pool>("HudNumberPool");
    auto& numbers = root.Add<NumberUIManager>();
    numbers.spawnPool = &pool;
    numbers.container = &root;
}

// On the screen ----------------------------------------------------------------------------------

void BuildManaIcon(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {52, 52});
    kit::PreferSize(root, {52, 52});
    auto& node = root.Add<ManaPoolUINode>();
    Node& glow = Box(root, "Highlight", {80, 80});
    node._highlightImage = &Picture(glow, Art("mana_icon_highlight"));
    glow.SetActive(false);
    Node& gem = Box(root, "Gem", {52, 52});
    node._image = &Picture(gem, Art("mana_icon_active"));
    node._activeSprite = Art("mana_icon_active");
    node._inactiveSprite = Art("mana_icon_inactive");
    node._lockedSprite = Art("mana_icon_locked");
}

Node& Glow(Node& parent, std::string name, glm::vec2 size, Color color)
{
    Node& glow = Box(parent, std::move(name), size);
    Picture(glow, Art("mana_glow")).SetColor(color);
    glow.SetActive(false);
    return glow;
}

void BuildManaPool(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {1000, 150});
    Node& rail = Box(root, "Rail", {860, 70}, {60, 0});
    Picture(rail, engine::render::Textures::Sprite("art/ui/panel_well"), true);
    Node& icons = Box(rail, "Icons", {840, 60});
    PlainRow(icons, 4);

    auto& pool = root.Add<ManaPoolUI>();
    pool._manaIconParent = &icons;
    // The mana core sits at the rail's head and pops up with the new count after each change.
    Node& coreBase = Box(root, "CoreBase", {150, 150}, {-425, 0});
    Picture(coreBase, Art("mana_core"));
    Node& counts = Box(coreBase, "Counts", {150, 60}, {0, -4});
    auto& label = counts.Add<ManaPoolUILabel>();
    Node& current = Box(counts, "Current", {70, 60}, {-18, 0});
    label._currentManaLabel = &Words(current, 46, theme::text, 5);
    Node& max = Box(counts, "Max", {70, 40}, {34, -8});
    label._maxManaLabel = &Words(max, 28, theme::textMuted, 4);
    pool._manaPoolUILabel = &label;

    pool.onIncreaseParticle = &Glow(coreBase, "GainGlow", {230, 230}, Color::Hex(0x6AD7FF));
    pool.onDecreaseParticle = &Glow(coreBase, "LossGlow", {230, 230}, Color::Hex(0xFF7A5A));
    pool._onManaInsufficientFX = &Glow(rail, "Insufficient", {900, 120}, Color::Hex(0xFF4A3A));

    Node& core = Box(root, "ManaCore", {220, 90}, {-425, 112});
    Picture(core, engine::render::Textures::Sprite("art/ui/panel"), true);
    Node& coreText = Box(core, "Text", {200, 80});
    auto& coreLabel = Words(coreText, 56, theme::highlight, 5);
    coreLabel.SetRichText(true);
    pool.manaCore = &core;
    pool.manaCoreLabel = &coreLabel;

    // The size of the last gain pops up over the rail's head, beside the mana core.
    Node& gain = Box(root, "ManaPoolFeedback", {220, 80}, {-230, 88});
    auto& feedback = gain.Add<ManaPoolFeedback>();
    feedback._manaValueLabel = &Words(gain, 52, Color::Hex(0x8FE8FF), 6);
    feedback._fade = &gain.Add<ui::CanvasGroup>();
    feedback._fade->SetAlpha(0);
    feedback._fade->SetBlocksRaycasts(false);
}

void BuildDamageBubble(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {200, 120});
    auto& bubble = root.Add<DamageUICalc>();
    bubble.isFollowingWorldTransform = false;
    Node& shine = Box(root, "Shine", {260, 170}, {0, 6});
    bubble.shineColor = &Picture(shine, Art("bubble_shine"));
    Node& body = Box(root, "Body", {200, 120});
    bubble.bgImage = &Picture(body, Art("damage_bubble"));
    Node& outline = Box(root, "Outline", {180, 80}, {0, 10});
    bubble._outlineDisplayLabel = &Words(outline, 60, theme::outline, 8);
    Node& value = Box(root, "Value", {180, 80}, {0, 10});
    bubble._currentDisplayLabel = &Words(value, 60, theme::text, 0);
    bubble.SetBGColor(theme::fire);
}

// A twinkle at the portrait's lower corner while the hero's skill can fire, and a glint that keeps
// rising from the board into the portrait, as the mana the skill would spend.
void BuildHeroSkillReadyShine(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {0, 0});
    auto& state = root.Add<CharacterInstanceSkillUIState>();
    const auto spark = engine::render::Textures::Sprite("art/battle_view/victory_spark");
    Node& shine = Box(root, "Shine", {52, 52}, {74, -24});
    state._shineOverlay = &Picture(shine, spark);
    // Under the portrait's life bar, at the board's top edge, and up into the picture's lower half.
    Node& glint = Box(shine, "Glint", {48, 48}, {-74, -150});
    Picture(glint, spark).SetColor(Color::Hex(0xFFF3B0));
    auto& homing = glint.Add<MoveToPortrait>();
    homing.endPoint = &Box(root, "GlintEnd", {0, 0}, {0, -40});
    // Screen pixels a frame: it eases off the board and reaches the picture on the tallest screens too.
    homing.speed = 1.8f;
    homing.fadeIn = {{{0.75f, 0}, {1.5f, 1}}};
    shine.SetActive(false);
}

// A banner bursts in from the side, holds while the skill plays, then folds away.
void BannerPhases(SkillNameUIInstance& banner, Node& root)
{
    struct Step {
        const char* name;
        float delay;
        glm::vec3 from, to;
        float seconds;
    };
    const Step steps[] = {{"In", 0, {0.2f, 1, 1}, {1, 1, 1}, 0.2f},
                          {"Out", 1.4f, {1, 1, 1}, {1, 0.05f, 1}, 0.18f},
                          {"Rest", 0, {1, 1, 1}, {1, 1, 1}, 0}};
    for (const auto& step : steps) {
        auto& scale = root.AddChild(std::string("Phase") + step.name).Add<UIAnimation_Scale>();
        scale._baseTransform = &root;
        scale._startScale = step.from;
        scale._endScale = step.to;
        scale._animDuration = step.seconds;
        AddAnimationPhase(banner._animationPhases, step.name, step.delay, scale);
    }
}

void BuildSkillBanner(Node& root, bool hero)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {720, 160});
    auto& banner = root.Add<SkillNameUIInstance>();
    Node& plate = Box(root, "Plate", {720, 160});
    Picture(plate, Art(hero ? "skill_banner" : "skill_banner_enemy"));
    Node& portrait = Box(root, "Portrait", {150, 150}, {hero ? -270.0f : 270.0f, 6});
    banner._characterSprite = &Picture(portrait, {});
    Node& name = Box(root, "SkillName", {460, 90}, {hero ? 70.0f : -70.0f, 0});
    banner._skillNameLabel = &Words(name, 54, hero ? theme::highlight : Color::Hex(0xFFD0C0), 6);
    banner._skillNameLabel->SetShrinkToFit(true, 28);
    BannerPhases(banner, root);
    root.SetActive(false);
}

void BuildSkillBanners(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& manager = root.Add<SkillNameUIManager>();
    manager._parent = &root;
}

Node& StatRow(Node& parent, const char* name, std::string_view icon, glm::vec2 position, engine::Ref<ui::Text>& label)
{
    Node& row = Box(parent, name, {330, 64}, position);
    kit::Icon(row, "Icon", icon, 52);
    ui::RectOf(*row.Find("Icon")).Place({0, 0.5f}, {52, 52}, {30, 0});
    Node& text = Box(row, "Value", {260, 60}, {40, 0});
    auto& words = Words(text, 40, theme::text, 3, theme::textFont);
    words.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    label = &words;
    return row;
}

// The panel from the top: the head and stats, the unit's skills (one row each), then its active
// effects. The panel's height follows the rows, so a unit with one skill leaves no empty band.
constexpr float statsHeight = 300;
constexpr float effectsHeight = 190;
constexpr glm::vec2 infoPanelPadding{40, 50};

CharacterInfoStatsUI& StatsBody(Node& panel)
{
    Node& bodyNode = Box(panel, "Stats", {860, statsHeight});
    kit::PreferSize(bodyNode, {860, statsHeight});
    auto& body = bodyNode.Add<CharacterInfoStatsUI>();
    // Head: element badge in its border, name and level, rank stars.
    Node& border = Box(bodyNode, "ElementBorder", {124, 124}, {-350, 70});
    body.elementBorder = &Picture(border, engine::render::Textures::Sprite("art/ui/circle"));
    Node& badge = Box(border, "Element", {104, 104});
    body.elementIcon = &Picture(badge, Art("element_red"));
    // Clear of the badge's border on its left and the level on its right.
    Node& name = Box(bodyNode, "Name", {530, 70}, {-3, 96});
    body.nameLabel = &Words(name, 56, theme::text, 5);
    body.nameLabel->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    Node& level = Box(bodyNode, "Level", {150, 60}, {340, 96});
    body.levelLabel = &Words(level, 40, theme::highlight, 4);
    Node& stars = Box(bodyNode, "Stars", {360, 44}, {-90, 40});
    for (int i = 0; i < rankStars; ++i) {
        Node& star = Box(stars, fmt::format("Star{}", i), {42, 42}, {(static_cast<float>(i) - 2.5f) * 46, 0});
        Picture(star, engine::render::Textures::Sprite("art/icons/star"));
        body._rankStars.emplace_back(&star);
    }
    // Stats.
    StatRow(bodyNode, "Attack", "sword", {-230, -38}, body.attackLabel);
    StatRow(bodyNode, "Health", "heart", {140, -38}, body.healthLabel);
    body.healthColors = RPGGameData::Instance().healthColorData;
    StatRow(bodyNode, "Defense", "shield", {-230, -108}, body.defenseLabel);
    // The skills list follows the stats (see SkillsList); the active skill is one of its rows, so
    // the body keeps no skill widgets of its own.
    return body;
}

// The unit's active effects under its skills: a header, then the effects two a row, in a list that
// scrolls once there are more than four; a fifth peeks in. The area is as tall as what it shows: a
// unit without effects hides the list's view and leaves the header alone.
void EffectsList(Node& panel, CharacterInfoStatsUI& body)
{
    constexpr float headerHeight = 50;
    Node& area = Box(panel, "EffectsArea", {860, effectsHeight});
    auto& stack = area.Add<ui::VerticalLayoutGroup>();
    stack.SetChildAlignment(ui::Alignment::UpperCenter);
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    Node& header = Box(area, "EffectsHeader", {820, headerHeight});
    kit::PreferSize(header, {820, headerHeight});
    body.statusEffectListHeader = &Words(header, 34, theme::text, 3);
    body.statusEffectListHeader->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    Node& effects = Box(area, "Effects", {840, effectsHeight - headerHeight});
    kit::PreferSize(effects, {840, effectsHeight - headerHeight});
    effects.Add<ui::RectMask>();
    effects.Add<ui::Image>().SetColor(Color::Clear());
    Node& list = effects.AddChild("List");
    auto& listRect = ui::RectOf(list);
    listRect.SetAnchors({0, 1}, {1, 1});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, 0});
    listRect.SetAnchoredPosition({0, 0});
    auto& grid = list.Add<ui::GridLayoutGroup>();
    grid.SetCellSize({410, 60});
    grid.SetSpacing({20, 4});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    list.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = effects.Add<ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.SetViewport(&ui::RectOf(effects));
    scroll.SetContent(&listRect);
    body.statusEffectPref = "InfoEffectRow";
    body.statusEffectParent = &list;
}

// One active effect in the panel's list: its icon and what it does.
void BuildInfoEffectRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {410, 60});
    auto& row = root.Add<SkillUIInfo>();
    Node& icon = Box(root, "Icon", {54, 54}, {-175, 0});
    row.icon = &Picture(icon, Art("status_buff"));
    Node& text = Box(root, "Text", {340, 56}, {30, 0});
    auto& words = Words(text, 30, theme::text, 0, theme::textFont);
    words.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    words.SetShrinkToFit(true, 20);
    row.description = &words;
}

constexpr float skillRowHeight = 226;

// One skill row: icon, kind and cost on top, name, then the description. Every line is at the least
// readable size or more; the description takes two lines in a row 170 high, three in one 226 high with room
// above and below them.
void SkillRowOf(Node& root, float height)
{
    const glm::vec2 size{820, height};
    ui::RectOf(root).Place({0.5f, 1}, size);
    kit::PreferSize(root, size);
    Node& well = kit::Panel(root, "Well", size, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    const float top = height / 2;
    SkillRowLayout layout;
    layout.size = size;
    layout.icon = {{88, 88}, {-352, top - 65}};
    constexpr float least = theme::size::least;
    layout.type = {{{380, 40}, {-90, top - 29}}, kit::TextStyle::Small, least, Color::Hex(0x9FB4FF), true, least};
    layout.title = {{{440, 44}, {-60, top - 69}}, kit::TextStyle::Header, 38, theme::highlight, true, least};
    layout.cost = {{{180, 44}, {300, top - 29}}, kit::TextStyle::Header, 36, Color::Hex(0x6AD7FF), false, least};
    const float description = height - 90;
    layout.description = {{{740, description}, {30, -top + 1 + description / 2}},
                          kit::TextStyle::Small,
                          least,
                          theme::textMuted,
                          true,
                          least};
    BuildSkillRow(root, layout, fmt::format("{}status_buff", hudArt));
}

// A skill of a card or a gear viewer: its description takes two lines.
void BuildInfoSkillRow(Node& root)
{
    SkillRowOf(root, 170);
}

// A skill in a unit's battle panel, whose descriptions run longest.
void BuildUnitInfoSkillRow(Node& root)
{
    SkillRowOf(root, skillRowHeight);
}

CharacterSkillsInfoUI& SkillsList(Node& panel)
{
    // The leader, active and passive skills, those the unit has, one under the other.
    Node& list = kit::Column(panel, "Skills", 8);
    ui::RectOf(list).Place({0.5f, 1}, {820, skillRowHeight}, {0, 0}, {0.5f, 1});
    auto& skills = list.Add<CharacterSkillsInfoUI>();
    skills.bodyPref = "UnitInfoSkillRow";
    skills.bodyParent = &list;
    return skills;
}

/// `top` is where the panel's upper edge hangs, above the middle of the screen.
template <class Panel> void BuildInfoPanel(Node& root, float top)
{
    constexpr float fullHeight =
        infoPanelPadding.x + statsHeight + 3 * skillRowHeight + 16 + effectsHeight + infoPanelPadding.y;
    ui::RectOf(root).Place({0.5f, 0.5f}, {920, fullHeight}, {0, top}, {0.5f, 1});
    auto& group = root.Add<ui::CanvasGroup>();
    auto& fade = root.Add<UIAnimation_CanvasGroup>();
    fade._cg = &group;
    fade._startOpacity = 1;
    fade._targetOpacity = 0;
    Node& frame = kit::Panel(root, "Frame", {920, fullHeight});
    ui::RectOf(frame).Stretch();
    frame.Get<ui::LayoutElement>()->SetIgnoreLayout(true);
    // The stats, the skills and the effects stacked; the panel's height is theirs.
    auto& stack = root.Add<ui::VerticalLayoutGroup>();
    stack.SetPadding({0, 0, infoPanelPadding.x, infoPanelPadding.y});
    stack.SetSpacing(12);
    stack.SetChildAlignment(ui::Alignment::UpperCenter);
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    root.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    auto& panel = root.Add<Panel>();
    panel._hideFade = &fade;
    panel._statsUI = &StatsBody(root);
    panel._skillsUI = &SkillsList(root);
    EffectsList(root, *panel._statsUI);
}

void BuildHideInfoButton(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& image = root.Add<ui::Image>();
    image.SetColor(Color::Hex(0x05060F, 0.35f));
    root.Add<ui::Button>();
    root.Add<HideInfoOverlayButton>();
    root.SetActive(false);
}

// The level boss's widgets, fixed at the top of the screen: emblem and name, the life bar with its
// element, and the countdown and status icons beneath.
void BuildBossPanel(Node& root)
{
    // It takes the level name's band under the top row and ends above the band where the enemies' life bars
    // hang, so it covers neither them nor the boss's head on a short phone.
    ui::RectOf(root).Place({0.5f, 1}, {980, 164}, {0, -142});
    root.SetLocalScale(0.6f);
    auto& panel = root.Add<BossHpCountdownManager>();
    Node& content = Box(root, "Content", {980, 164});
    panel.content = &content;
    Node& plate = Box(content, "Plate", {980, 164});
    Picture(plate, Art("boss_plate"), false).SetPreserveAspect(false);
    auto& hud = content.Add<UnitHud>();
    panel.hud = &hud;
    Node& crown = Box(content, "Crown", {130, 130}, {-400, 4});
    Picture(crown, Art("boss_crown"));
    // Large enough to read at the panel's scale on a small phone.
    Node& name = Box(content, "BossName", {560, 64}, {-40, 38});
    auto& label = Words(name, 56, theme::gold, 6);
    label.SetShrinkToFit(true, 54);
    label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    panel.bossName = &label;
    hud.lifeBar = &LifeBar(content, {600, 40}, {-20, -4});
    panel.characterSlider = hud.lifeBar;
    Node& badge = Box(content, "Element", {76, 76}, {300, -4});
    auto& element = badge.Add<CharacterAffinityIndicator>();
    element.isFollowingWorldTransform = false;
    element._affinitySprite = &Picture(badge, Art("element_red"));
    hud.element = &element;
    panel.characterAffinityIndicator = &element;
    hud.countdown = &CountdownBar(content, {-160, -54});
    panel.characterCountdownBar = hud.countdown;
    hud.effects = &EffectRow(content, {200, -54});
    hud.effects->Node().SetLocalScale(0.8f);
    panel.effectDisplayGroup = hud.effects;
    hud.message = &StatusMessage(content, {0, -130});
    // The dial of turns until the boss strikes, at the plate's right end.
    Node& dial = engine::World::Current().Instantiate("PieCounter", &content);
    ui::RectOf(dial).SetAnchoredPosition({412, 0});
    dial.SetLocalScale(0.8f);
    panel.countdownPie = dial.Get<PiePieceSpawner>();
    content.SetActive(false);
}

} // namespace

void RegisterHudTemplates()
{
    engine::RegisterTemplates({
        {"BossPanel", BuildBossPanel},
        {"CountdownPip", BuildCountdownPip},
        {"WaveItem", BuildWaveItem},
        {"EnemyUnitHud", BuildEnemyUnitHud},
        {"HeroStatusHud", BuildHeroStatusHud},
        {"EnemyLifeBar", BuildEnemyLifeBar},
        {"EnemyElementBadge", BuildEnemyElementBadge},
        {"EnemyCountdownBar", BuildEnemyCountdownBar},
        {"EnemyEffectRow", BuildEnemyEffectRow},
        {"EnemyStatusMessage", BuildEnemyStatusMessage},
        {"HeroEffectRow", BuildHeroEffectRow},
        {"HeroStatusMessage", BuildHeroStatusMessage},
        {"TargetedSkillPrompt", BuildTargetedSkillPrompt},
        {"LockMarker", BuildLockMarker},
        {"LootMarker", BuildLootMarker},
        {"DamageNumber", BuildDamageNumber},
        {"HealingNumber", BuildHealingNumber},
        {"HudNumbers", BuildHudNumbers},
        {"ManaIcon", BuildManaIcon},
        {"ManaPool", BuildManaPool},
        {"DamageBubble", BuildDamageBubble},
        {"HeroSkillReadyShine", BuildHeroSkillReadyShine},
        {"SkillBannerHero", [](Node& root) { BuildSkillBanner(root, true); }},
        {"SkillBannerEnemy", [](Node& root) { BuildSkillBanner(root, false); }},
        {"SkillBanners", BuildSkillBanners},
        {"UnitInfoPanelHero", [](Node& root) { BuildInfoPanel<CharacterAllInfoUI_Player>(root, 630); }},
        {"UnitInfoPanelEnemy", [](Node& root) { BuildInfoPanel<CharacterAllInfoUI_Enemy>(root, 790); }},
        {"HideInfoButton", BuildHideInfoButton},
        {"InfoSkillRow", BuildInfoSkillRow},
        {"UnitInfoSkillRow", BuildUnitInfoSkillRow},
        {"InfoEffectRow", BuildInfoEffectRow},
    });
}

} // namespace scenes
