// What a unit's views do with the objects its side's spawners made: set-up, clearing, numbers,
// widgets and panels. The rules that drive them are in game/battle/sides/entity_group_rpg.cpp.
#include "game/battle_view/units/entity_group_views.h"

#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/targeted_skill_prompt.h"
#include "game/battle_view/hud/world_based_ui_object.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/unit_sounds.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <initializer_list>
#include <spdlog/spdlog.h>

namespace {

// Passed to Hide both when a hero info panel is registered and by the HideInfo methods, so the
// unit's own panel and the shared full panels close with the same delay.
constexpr float infoHideDelay = 0.5f;

// Passes null through, so the result can go straight into InitUI, which ignores a null target.
// Set-up can then name widgets that were not made for this unit.
engine::Node* NodeOf(engine::Component* component)
{
    return component ? &component->Node() : nullptr;
}

// Switches the widget's whole node, not just the component. Null is skipped, so ShowWidgets works
// for a unit that has only some of its widgets.
void SetShown(engine::Component* widget, bool shown)
{
    if (widget)
        widget->Node().SetActive(shown);
}

/// Where a widget over an enemy hangs: its model's head, or the model itself.
engine::Node* HeadOf(CharacterInstanceWorld* model)
{
    return model ? &model->worldUIOffset() : nullptr;
}

} // namespace

// Finding views ---------------------------------------------------------------------------------------

EntityGroupViews* ViewsOf(const EntityGroup_RPG* group)
{
    // Null for a null group, and also when the group's views are of another kind, because the
    // pointer cast then fails quietly. The group may be const, yet the views handed back can be
    // changed.
    return group ? dynamic_cast<EntityGroupViews*>(&group->views()) : nullptr;
}

// Doubles as the test for a hero: an enemy's group gives null here, which StrikeTargetOf relies on
// to leave enemy models where they stand.
HeroViews* HeroViewsOf(const EntityGroup_RPG* group)
{
    return group ? dynamic_cast<HeroViews*>(&group->views()) : nullptr;
}

EnemyViews* EnemyViewsOf(const EntityGroup_RPG* group)
{
    return group ? dynamic_cast<EnemyViews*>(&group->views()) : nullptr;
}

// The model whether or not it has a figure. Use FigureInstanceOf when something has to be
// animated.
CharacterInstanceWorld* WorldInstanceOf(const EntityGroup_RPG* group)
{
    const EntityGroupViews* views = ViewsOf(group);
    return views ? views->worldInstance() : nullptr;
}

// Null also when the model exists but holds no figure, so a result from here always has one.
CharacterInstanceWorld* FigureInstanceOf(const EntityGroup_RPG* group)
{
    const EntityGroupViews* views = ViewsOf(group);
    return views ? views->figureInstance() : nullptr;
}

// Not a plain getter: for a hero it first moves the model over the portrait, and only then hands
// out its node. The portrait's place on screen is read again on each call, so call this when the
// strike starts rather than keeping an old position. An enemy's model is not moved.
engine::Node* StrikeTargetOf(const EntityGroup_RPG* group)
{
    if (HeroViews* hero = HeroViewsOf(group))
        hero->StandModelOverPortrait();
    CharacterInstanceWorld* model = WorldInstanceOf(group);
    return model ? &model->Node() : nullptr;
}

// Null for an enemy's group, since only HeroViews hold a portrait.
CharacterInstancePortrait* PortraitInstanceOf(const EntityGroup_RPG* group)
{
    const HeroViews* views = HeroViewsOf(group);
    return views ? views->portraitInstance() : nullptr;
}

namespace {

/// The first group of the live battle's sides (or the heroes' alone), in order, that `matches`;
/// a miss logs `missing`.
template <class Match> EntityGroup_RPG* FindGroup(bool heroesOnly, Match matches, const char* missing)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    // Heroes come before enemies, so a hero's group wins if both sides match. A side that is left
    // out, or a battle that is not running, becomes a null entry; the loop skips it, and the
    // search ends in the same logged miss as an unknown object.
    const std::initializer_list<const EntityManager_RPG*> sides = {
        battle ? battle->_playerEntityManager.Get() : nullptr,
        battle && !heroesOnly ? battle->_enemyEntityManager.Get() : nullptr};
    for (const EntityManager_RPG* side : sides) {
        if (!side)
            continue;
        for (const auto& group : side->entityGroupInstances())
            if (matches(*group))
                return group.get();
    }
    // A miss is logged as an error, so these lookups suit objects expected to belong to a unit.
    // Using one as a routine test would fill the log.
    spdlog::error("{}", missing);
    return nullptr;
}

} // namespace

EntityGroup_RPG* GetEntityGroup_OfAttackFXInstance(const AttackFXInstance* aFX)
{
    return FindGroup(
        false,
        [aFX](const EntityGroup_RPG& g) {
            // The test of aFX matters: a group without an attack effect returns null, and a null
            // argument would otherwise equal it and match the first such group.
            const EntityGroupViews* views = ViewsOf(&g);
            return aFX && views && views->attackFXInstance() == aFX;
        },
        "can't find attackFXInstance");
}

EntityGroup_RPG* GetEntityGroup_OfWorldInstance(const CharacterInstanceWorld* ciw)
{
    // As with the attack effect, a null argument must not match the first group that has no model,
    // so it is ruled out before the comparison.
    return FindGroup(
        false, [ciw](const EntityGroup_RPG& g) { return ciw && WorldInstanceOf(&g) == ciw; },
        "can't find CharacterInstanceWorld");
}

EntityGroup_Player* GetEntityGroup_OfPortraitInstance(const CharacterInstancePortrait* cip)
{
    // Searches the heroes' side alone. The outer cast only narrows the type, because the match has
    // already required an EntityGroup_Player; a miss stays null through it.
    return dynamic_cast<EntityGroup_Player*>(FindGroup(
        true,
        [cip](const EntityGroup_RPG& g) {
            return cip && dynamic_cast<const EntityGroup_Player*>(&g) && PortraitInstanceOf(&g) == cip;
        },
        "can't find CharacterInstancePortrait"));
}

// The index is a position in the player side's list of groups, not an id. Null comes back without
// a battle, for an index out of range, for a group that is not an EntityGroup_Player, and for a
// hero with no portrait.
CharacterInstancePortrait* GetPortraitByIndex(int index)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return nullptr;
    const auto& groups = battle->playerEntityManager().entityGroupInstances();
    // The size is cast to int so that a negative index compares as negative. With three groups 0
    // to 2 pass, while -1 and 3 return null before the index is turned into an unsigned one.
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return nullptr;
    const EntityGroup_RPG* group = groups[static_cast<std::size_t>(index)].get();
    const CharacterInstance* unit = group ? group->characterInstance() : nullptr;
    spdlog::info("[GetPortraitByIndex + {} = {}", index, unit ? unit->displayName() : std::string());
    return dynamic_cast<const EntityGroup_Player*>(group) ? PortraitInstanceOf(group) : nullptr;
}

// Accessors -------------------------------------------------------------------------------------------

CharacterInstance* EntityGroupViews::characterInstance() const
{
    // The views keep no unit of their own but ask the group each time, so a change of the group's
    // unit reaches every later call.
    return group.characterInstance();
}

CharacterInstanceWorld* EntityGroupViews::worldInstance() const
{
    return _worldInstance.Get();
}

// Tests the figure at the time of the call, so the answer can change from null to the model once a
// figure is set on it.
CharacterInstanceWorld* EntityGroupViews::figureInstance() const
{
    CharacterInstanceWorld* model = worldInstance();
    return model && model->figure ? model : nullptr;
}

// This and the getters below return what was last registered, and null before that. Units need not
// have every widget, so test the result before use.
CharacterSlider* EntityGroupViews::hpSliderinstance() const
{
    return _hpSliderInstance.Get();
}

CharacterAffinityIndicator* EntityGroupViews::affinityIndicatorInstance() const
{
    return _affinityIndicatorInstance.Get();
}

EffectDisplayGroup* EntityGroupViews::activeEffectsDisplayGroup() const
{
    return _activeEffectsDisplayGroup.Get();
}

SkillNameUIInstance* EntityGroupViews::skillUIInstance() const
{
    return _skillUIInstance.Get();
}

StatusEventUIInstance* EntityGroupViews::statusEventUIInstance() const
{
    return _statusEventUIInstance.Get();
}

DamageFXInstance* EntityGroupViews::damageFXInstance() const
{
    return _damageHitFXInstance.Get();
}

DamageFXInstance* EntityGroupViews::preAttackFXInstance() const
{
    return _preAttackFXInstance.Get();
}

DamageFXInstance* EntityGroupViews::skillCastFXInstance() const
{
    return _skillCastFXInstance.Get();
}

DamageFXInstance* EntityGroupViews::skillProcFXInstance() const
{
    return _skillProcFXInstance.Get();
}

CharacterGameInfoUI* EntityGroupViews::characterInfoInstance() const
{
    return _characterInfoInstance.Get();
}

AttackFXInstance* EntityGroupViews::attackFXInstance() const
{
    return _attackFXInstance.Get();
}

CharacterInstancePortrait* HeroViews::portraitInstance() const
{
    return _portraitInstance.Get();
}

CharacterInstanceSkillState* HeroViews::SkillReadyFXInstance() const
{
    return _skillReadyFXInstance.Get();
}

DamageUICalc* HeroViews::DamageCalcInstance() const
{
    return _damageCalcInstance.Get();
}

CharacterCountdownBar* EnemyViews::countdownBarInstance() const
{
    return _countdownBarInstance.Get();
}

LootItem3D* EnemyViews::lootNodeInstance() const
{
    return _lootNodeInstance.Get();
}

// Registration ----------------------------------------------------------------------------------------

void EntityGroupViews::Register_WorldInstance(CharacterInstanceWorld* instance)
{
    // Registering only replaces the reference. No Destroy is called here on the object it
    // replaces, and Clear reaches only the one registered at that moment, so a spawner that
    // registers a second object must deal with the first. The same holds for the other Register
    // methods.
    _worldInstance = instance;
}
void EntityGroupViews::Register_HPSlider(CharacterSlider* instance)
{
    _hpSliderInstance = instance;
}
void EntityGroupViews::Register_AffinityIndicator(CharacterAffinityIndicator* instance)
{
    _affinityIndicatorInstance = instance;
}
void EntityGroupViews::Register_EffectsDisplayGroup(EffectDisplayGroup* instance)
{
    _activeEffectsDisplayGroup = instance;
}
void EntityGroupViews::Register_SkillUIInstance(SkillNameUIInstance* instance)
{
    _skillUIInstance = instance;
}
void EntityGroupViews::Register_HealingUINumberInstance(HealingUINumber* instance)
{
    _healingUINumberInstance = instance;
}
void EntityGroupViews::Register_StatusEventUIInstance(StatusEventUIInstance* instance)
{
    _statusEventUIInstance = instance;
}
void EntityGroupViews::Register_DamageHitFXInstance(DamageFXInstance* instance)
{
    _damageHitFXInstance = instance;
}
void EntityGroupViews::Register_PreAttackFXInstance(DamageFXInstance* instance)
{
    _preAttackFXInstance = instance;
}
void EntityGroupViews::Register_SkillCastFXInstance(DamageFXInstance* instance)
{
    _skillCastFXInstance = instance;
}
void EntityGroupViews::Register_SkillProcFXInstance(DamageFXInstance* instance)
{
    _skillProcFXInstance = instance;
}
void EntityGroupViews::Register_AttackFXInstance(AttackFXInstance* instance)
{
    _attackFXInstance = instance;
}
// A new panel is told to close at once, so it stays out of sight until ShowInfo asks for it. Null
// just empties the slot.
void EntityGroupViews::Register_HeroInfoInstance(CharacterGameInfoUI* instance)
{
    _characterInfoInstance = instance;
    if (instance)
        instance->Hide(infoHideDelay);
}
void HeroViews::Register_PortraitInstance(CharacterInstancePortrait* instance)
{
    _portraitInstance = instance;
}
void HeroViews::Register_DamageCalcInstance(DamageUICalc* instance)
{
    _damageCalcInstance = instance;
    // The bubble shows a prediction; until the first one it has nothing to say.
    if (instance)
        instance->Node().SetActive(false);
}
void HeroViews::Register_SkillReadyFXInstance(CharacterInstanceSkillState* instance)
{
    _skillReadyFXInstance = instance;
}
void HeroViews::Register_SkillReadyFXInstanceUI(CharacterInstanceSkillUIState* instance)
{
    _skillReadyFXInstanceUI = instance;
}
void HeroViews::Register_SkillReadyWorldFXInstance(UIBasedParticleObject* instance)
{
    _skillReadyWorldFXInstance = instance;
}
// The prompt starts hidden and appears only through ShowTargetedSkillPrompt.
void HeroViews::Register_TargetedSkillPrompInstance(TargetedSkillPrompt* instance)
{
    _targetedSkillPrompInstance = instance;
    if (instance)
        instance->Hide();
}
TargetedSkillPrompt* HeroViews::targetedSkillPrompInstance() const
{
    return _targetedSkillPrompInstance.Get();
}
void EnemyViews::Register_CountdownBarInstance(CharacterCountdownBar* instance)
{
    _countdownBarInstance = instance;
}
void EnemyViews::Register_LootInstance(LootItem3D* instance)
{
    _lootNodeInstance = instance;
}

// Set-up and clearing -----------------------------------------------------------------------------

void EntityGroupViews::InitUI(engine::Node* target, engine::Node* parent)
{
    // With either node missing the widget keeps its present parent and place.
    // HeroViews::Initialize depends on this when a portrait lacks one of the named slots.
    if (!target || !parent)
        return;
    // Parenting comes first because the position and scale below are relative to the parent. A
    // widget with a RectTransform is placed by its anchored position, a plain node by its local
    // one; both end at the slot's origin with scale 1.
    target->SetParent(parent, false);
    if (auto* rect = target->Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    else
        target->SetLocalPosition({0, 0, 0});
    target->SetLocalScale(1);
}

// Destroys the whole node the component sits on, with whatever else is attached to it. Do not pass
// a component that shares its node with something that must live on.
void EntityGroupViews::TryDestroy(engine::Component* toDestroy)
{
    if (toDestroy)
        toDestroy->Node().Destroy();
}

// True only for a unit flagged as the boss; a group without a unit borrows nothing. Both Clear
// methods that ask this use it to decide which widgets are theirs to destroy.
bool EntityGroupViews::isBorrowed() const
{
    const CharacterInstance* unit = characterInstance();
    return unit && unit->isEnemyBoss;
}

// Finds the world point that the camera shows at the middle of the portrait's top edge and moves
// the hero's model there. Without a model, a main camera or a portrait with a RectTransform, the
// model stays where it is.
void HeroViews::StandModelOverPortrait()
{
    CharacterInstanceWorld* model = worldInstance();
    const CharacterInstancePortrait* portrait = _portraitInstance.Get();
    const engine::render::Camera* stage = engine::render::Camera::Main();
    const auto* frame = portrait ? portrait->Node().Get<engine::ui::RectTransform>() : nullptr;
    if (!model || !stage || !frame)
        return;
    // The portraits cover the foot of the stage, and the heroes' spawn points there lie under or beside them.
    // Blows land on an upright plane in front of the field's middle instead, straight over the portrait's top edge:
    // near enough to read as the heroes' side, far enough that a strike keeps the size of the figures it comes from.
    constexpr float strikeDepth = -3;
    const engine::Rect seen = frame->WorldRect();
    // The rectangle's y grows upwards, so y plus height is the top edge. A portrait at x 100, y
    // 20, 80 wide and 120 high gives the screen point (140, 140).
    const engine::render::Ray ray = stage->ScreenPointToRay({seen.Center().x, seen.y + seen.height});
    // A ray with no z component would divide by zero below, and one with a negative z is not
    // followed either. The model then keeps its last position.
    if (ray.direction.z <= 0)
        return;
    // Solves for the distance at which the ray's z equals strikeDepth. From z -10 with a z
    // direction of 0.5 the distance is (-3 + 10) / 0.5 = 14, and -10 + 14 * 0.5 is -3 again.
    model->Node().SetPosition(ray.At((strikeDepth - ray.origin.z) / ray.direction.z));
}

// Hangs the hero's widgets in named slots on the portrait and puts them in their starting state.
// The spawners must have registered portrait and widgets beforehand: one registered later is not
// placed until this runs again.
void HeroViews::Initialize()
{
    CharacterInstance* unit = characterInstance();
    if (SkillNameUIInstance* banner = skillUIInstance())
        banner->Node().SetActive(false);
    CharacterInstancePortrait* portrait = portraitInstance();
    if (portrait && unit)
        portrait->Initialize(*unit);
    engine::Node* face = NodeOf(portrait);
    // The slot names must match nodes on the portrait. A missing portrait or slot gives null, and
    // InitUI then leaves that widget alone.
    auto parent = [face](std::string_view name) { return face ? face->Find(name) : nullptr; };
    if (EffectDisplayGroup* icons = activeEffectsDisplayGroup()) {
        InitUI(&icons->Node(), parent("EffectGroupParent"));
        icons->Init();
    }
    if (CharacterSlider* bar = hpSliderinstance()) {
        InitUI(&bar->Node(), parent("HpSliderParent"));
        // A hero's bar starts full whatever the unit's life is; an enemy's starts at its current
        // share. Later values arrive through ShowLife.
        bar->SnapValue(1);
    }
    InitUI(NodeOf(_damageCalcInstance.Get()), parent("DamageCalcParent"));
    InitUI(NodeOf(statusEventUIInstance()), parent("StatusEventParent"));
    if (CharacterInstanceSkillUIState* ready = _skillReadyFXInstanceUI.Get()) {
        InitUI(&ready->Node(), parent("SkillReadyParent"));
        ready->SetState(CharacterInstanceSkillUIState::SkillState::NotReady);
    }
    // The board's orbs and sparks land on the portrait and feed its damage preview.
    if (ParticleWorldManager* particles = ParticleWorldManager::Instance(); particles && unit && face)
        particles->SetHeroTarget(*unit, *face, _damageCalcInstance.Get());
}

// Ties the enemy's floating widgets to its model's head and fills them from the unit and its
// definition. Model, unit and definition are tested separately, so a missing one only drops the
// steps that need it.
void EnemyViews::Initialize()
{
    CharacterInstance* unit = characterInstance();
    CharacterInstanceWorld* model = worldInstance();
    engine::Node* head = HeadOf(model);
    const CharacterObject* object = group.characterObject();
    // Null without a definition; slider and affinity icon then keep the colours and symbol they
    // were made with.
    const CharacterElement* element = object ? object->Element() : nullptr;
    if (CharacterSlider* bar = hpSliderinstance()) {
        bar->MatchToWorldTransform(head);
        if (element)
            bar->UpdateColorsToElement(*element);
        if (unit)
            bar->SnapValue(unit->stats().currentHPPercent());
    }
    if (StatusEventUIInstance* messages = statusEventUIInstance())
        messages->MatchToWorldTransform(head);
    if (LootItem3D* loot = lootNodeInstance()) {
        if (auto* follower = loot->Node().Get<WorldBasedUIObject>())
            follower->MatchToWorldTransform(head);
        // Loot stays hidden until ShowLoot, which takes the inactive node as its sign that the
        // loot has not been shown yet.
        loot->Node().SetActive(false);
    }
    if (CharacterAffinityIndicator* icon = affinityIndicatorInstance()) {
        icon->MatchToWorldTransform(head);
        if (element)
            icon->SetAffinity(*element);
    }
    if (CharacterCountdownBar* bar = countdownBarInstance()) {
        bar->MatchToWorldTransform(head);
        // The cast also turns a missing unit into null, so the countdown is filled only for a real
        // EnemyCharacterInstance.
        if (const auto* enemy = dynamic_cast<const EnemyCharacterInstance*>(unit))
            bar->SetValues(enemy->_turnsUntilAction_Max(), enemy->turnsUntilAction_Current());
    }
    if (model && unit) {
        model->Initialize(*unit);
        // Placed after the model's own Initialize, so the model ends at its parent's origin even
        // if that call moved it.
        model->Node().SetLocalPosition({0, 0, 0});
    }
    if (EffectDisplayGroup* icons = activeEffectsDisplayGroup()) {
        icons->MatchToWorldTransform(head);
        icons->Init();
    }
    group.TryToggle_EntityUI(true);
    // Authored enemies carry no gear: each holds its definition's own weapon.
    if (model && object) {
        // A weapons component already on the model is reused, so running set-up again on the same
        // model does not add a second one.
        auto* weapons = model->Node().Get<CharacterInstanceWeapons>();
        _worldInstanceWeapons = weapons ? weapons : &model->Node().Add<CharacterInstanceWeapons>();
        _worldInstanceWeapons->TrySpawn_Weapon("", *object);
    }
}

void EnemyViews::OnListed()
{
    // Registers the model with the stage's container, if both exist.
    if (CharacterInstanceWorld* model = worldInstance())
        if (EntityContainerMaster* container = EntityContainerMaster::Instance())
            container->TryRegisterEnemy(model->Node());
    auto* enemy = dynamic_cast<EnemyCharacterInstance*>(characterInstance());
    // The panel is looked up only for a boss, so a non-null panel also proves that enemy is not
    // null in the call below.
    BossHpCountdownManager* panel = enemy && enemy->isEnemyBoss ? BossHpCountdownManager::Instance() : nullptr;
    if (panel)
        panel->Initialize(*enemy);
}

// Destroys the objects common to both sides. The derived versions call this and then remove their
// own extras, so a widget added to this class belongs here, inside the borrowed test if the boss
// panel can lend it.
void EntityGroupViews::Clear()
{
    // The level's boss borrows the boss panel's widgets: those belong to the panel.
    const bool borrowed = isBorrowed();
    TryDestroy(worldInstance());
    if (!borrowed)
        TryDestroy(hpSliderinstance());
    TryDestroy(skillUIInstance());
    TryDestroy(attackFXInstance());
    if (!borrowed)
        TryDestroy(affinityIndicatorInstance());
}

// Removes the common objects, then the hero's skill effects and prompt. The portrait itself is not
// destroyed here.
void HeroViews::Clear()
{
    EntityGroupViews::Clear();
    TryDestroy(_skillReadyFXInstance.Get());
    TryDestroy(_targetedSkillPrompInstance.Get());
    TryDestroy(_skillReadyWorldFXInstance.Get());
}

void HeroViews::ShowTargetedSkillPrompt(CharacterInstance& caster)
{
    if (TargetedSkillPrompt* prompt = _targetedSkillPrompInstance.Get()) {
        prompt->Show();
        prompt->Initialize(caster);
    }
}

void HeroViews::HideTargetedSkillPrompt()
{
    if (TargetedSkillPrompt* prompt = _targetedSkillPrompInstance.Get())
        prompt->Hide();
}

void EnemyViews::Clear()
{
    // The countdown bar is the third widget a boss borrows, after the life bar and affinity icon
    // that the base version spares. The loot node is the enemy's own and goes in either case.
    const bool borrowed = isBorrowed();
    EntityGroupViews::Clear();
    if (!borrowed)
        TryDestroy(countdownBarInstance());
    TryDestroy(lootNodeInstance());
}

// Widgets ---------------------------------------------------------------------------------------

void EntityGroupViews::ShowLife(float share, bool snap)
{
    // The share is on the scale where 1 is a full bar. Snap chooses SnapValue over UpdateValue, as
    // set-up does when there is no earlier value to move from.
    CharacterSlider* bar = hpSliderinstance();
    if (!bar)
        return;
    if (snap)
        bar->SnapValue(share);
    else
        bar->UpdateValue(share);
}

// The base ignores whether the unit still stands. The skill banner is not part of this set and is
// switched off by HideSkillBanner.
void EntityGroupViews::ShowWidgets(bool shown, bool /*standing*/)
{
    SetShown(affinityIndicatorInstance(), shown);
    SetShown(hpSliderinstance(), shown);
    SetShown(activeEffectsDisplayGroup(), shown);
}

// The countdown follows standing, not shown. With shown false and standing true the life bar, icon
// and effects vanish while the countdown stays.
void EnemyViews::ShowWidgets(bool shown, bool standing)
{
    EntityGroupViews::ShowWidgets(shown, standing);
    SetShown(countdownBarInstance(), standing);
}

void EntityGroupViews::HideSkillBanner()
{
    SetShown(skillUIInstance(), false);
}

// Rebuilds the icon row only when the set or order of visible effects has changed, so it can be
// called often at little cost.
void EntityGroupViews::ShowEffectIcons()
{
    EffectDisplayGroup* icons = activeEffectsDisplayGroup();
    CharacterInstance* unit = characterInstance();
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!icons || !unit || !battle || !battle->_statusHandler)
        return;
    // Icons line up in order of application.
    auto live = battle->statusHandler().GetAllEffectsOn(unit);
    std::ranges::stable_sort(live, {}, [](const auto& effect) { return effect->globalEffectOrder(); });
    std::vector<int> ids;
    // Expired effects and those without a sprite take no place in the row.
    for (const auto& effect : live)
        if (effect && !effect->hasExpired() && !effect->data().displaySprite.key.empty())
            ids.push_back(effect->instanceID());
    // The lists are compared in order. If 4 and 7 are shown and 4 expires, the new list holds only
    // 7 and the row is rebuilt; the next call finds 7 again and stops here. A change inside an
    // effect that keeps its id does not pass this point.
    if (ids == _shownEffects)
        return;
    _shownEffects = ids;
    std::vector<engine::Ref<DisplayedStatusEffect>> shown;
    // Walks the sorted list again, so the row keeps the order of application and holds exactly the
    // effects whose ids were just stored.
    for (const auto& effect : live)
        if (std::ranges::find(ids, effect->instanceID()) != ids.end())
            shown.emplace_back(effect.get());
    icons->SetEffects(std::move(shown));
}

void HeroViews::ShowSkillReady(bool ready)
{
    using SkillState = CharacterInstanceSkillUIState::SkillState;
    // The state must be set before ShowSkillReadyParent runs below, because that method reads it
    // back to decide whether the parent is visible.
    if (CharacterInstanceSkillUIState* state = _skillReadyFXInstanceUI.Get())
        state->SetState(ready ? SkillState::Ready : SkillState::NotReady);
    // A portrait effect that ended while the skill was not ready left the parent hidden.
    if (ready)
        ShowSkillReadyParent();
    // The portrait's ready glow follows the hero's skill.
    if (CharacterInstancePortrait* portrait = portraitInstance()) {
        if (ready)
            portrait->OnSkillReady();
        else
            portrait->OnSkillDepleted();
    }
}

void HeroViews::ShowParticleVfx(const std::string& uiVfx)
{
    CharacterInstancePortrait* portrait = portraitInstance();
    if (uiVfx.empty() || !portrait)
        return;
    // The callback holds the group, not this object, and looks the views up again when it runs. An
    // effect may end much later, and a captured this could be gone by then.
    const engine::Ref<EntityGroup_RPG> self(&group);
    // When the effect ends, the ready parent is not simply switched on: ShowSkillReadyParent
    // checks the state at that time, so a skill used in the meantime stays dark.
    portrait->ShowParticleVfx(uiVfx, [self] {
        if (HeroViews* views = HeroViewsOf(self.Get()))
            views->ShowSkillReadyParent();
    });
}

// Makes the parent's visibility match the ready state. A missing state object counts as not ready
// and hides the parent.
void HeroViews::ShowSkillReadyParent()
{
    using SkillState = CharacterInstanceSkillUIState::SkillState;
    const CharacterInstanceSkillUIState* state = _skillReadyFXInstanceUI.Get();
    CharacterInstancePortrait* portrait = portraitInstance();
    if (engine::Node* parent = portrait ? portrait->skillReadyFXUIParent.Get() : nullptr)
        parent->SetActive(state && state->CurrentState() == SkillState::Ready);
}

// Numbers ------------------------------------------------------------------------------------------

engine::Node* EntityGroupViews::numberAnchor() const
{
    CharacterInstanceWorld* model = worldInstance();
    return model ? &model->worldUIOffset() : nullptr;
}

// Falls back to the portrait itself when it has no slot for damage numbers, and to null only
// without a portrait, in which case no number appears.
engine::Node* HeroViews::numberAnchor() const
{
    engine::Node* face = NodeOf(portraitInstance());
    engine::Node* anchor = face ? face->Find("DamageNumberParent") : nullptr;
    return anchor ? anchor : face;
}

// Differs from the enemy version in its anchor, on the portrait rather than over the model, and in
// the last argument, which is true for heroes.
void HeroViews::ShowDamage(int value, DamageType damageType)
{
    NumberUIManager* numbers = NumberUIManager::Instance();
    if (engine::Node* anchor = numberAnchor(); numbers && anchor)
        numbers->ShowDamage(damageType, value, anchor, true);
}

void EnemyViews::ShowDamage(int value, DamageType damageType)
{
    NumberUIManager* numbers = NumberUIManager::Instance();
    if (engine::Node* anchor = numberAnchor(); numbers && anchor)
        numbers->ShowDamage(damageType, value, anchor, false);
}

// Healing has a slot of its own. If it is missing the number goes to the portrait, not to the
// damage slot.
void HeroViews::ShowHealing(int amount)
{
    engine::Node* face = NodeOf(portraitInstance());
    engine::Node* anchor = face ? face->Find("HealingNumberParent") : nullptr;
    if (NumberUIManager* numbers = NumberUIManager::Instance(); numbers && (anchor || face))
        numbers->ShowHealing(amount, anchor ? anchor : face, true);
}

// An enemy's healing rises from the same point as its damage.
void EnemyViews::ShowHealing(int amount)
{
    if (NumberUIManager* numbers = NumberUIManager::Instance(); numbers && numberAnchor())
        numbers->ShowHealing(amount, numberAnchor(), false);
}

void HeroViews::ShowPredictedDamage(int value)
{
    DamageUICalc* bubble = _damageCalcInstance.Get();
    if (!bubble)
        return;
    // Before the first match of a turn the prediction is nothing, and an empty bubble says nothing.
    if (value <= 0 && !bubble->Node().ActiveSelf())
        return;
    bubble->Node().SetActive(true);
    bubble->UpdatNextValue(value);
}

void HeroViews::HidePredictedDamage()
{
    // Does nothing on a bubble already hidden, so repeated calls neither hide nor reset it again.
    if (DamageUICalc* bubble = _damageCalcInstance.Get(); bubble && bubble->Node().ActiveSelf()) {
        bubble->Hide();
        // The next turn's prediction counts up from nothing.
        bubble->ResetValues();
    }
}

// Clears the values but leaves the bubble's visibility alone, unlike HidePredictedDamage.
void HeroViews::ResetPredictedDamage()
{
    if (DamageUICalc* bubble = _damageCalcInstance.Get())
        bubble->ResetValues();
}

// Acts only while the loot node is inactive, so calling it again while the loot is out does not
// restart it.
void EnemyViews::ShowLoot()
{
    if (LootItem3D* loot = lootNodeInstance(); loot && !loot->Node().ActiveSelf())
        loot->Show();
}

// Panels ---------------------------------------------------------------------------------------------

bool EntityGroupViews::isInfoShown() const
{
    // Asks the panel registered for this very unit. The hero and enemy versions ask a panel shared
    // by their side.
    const CharacterGameInfoUI* panel = characterInfoInstance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

// The panel is shared, so this tells whether it is open, not which hero it is open for.
bool HeroViews::isInfoShown() const
{
    const auto* panel = CharacterAllInfoUI_Player::Instance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

bool EnemyViews::isInfoShown() const
{
    const auto* panel = CharacterAllInfoUI_Enemy::Instance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

// Fills the effect list before Show, so the panel opens with this unit's effects. Without a battle
// or a stats part that step is skipped and the panel still opens.
void EntityGroupViews::ShowFullPanel(CharacterAllInfoUI& panel) const
{
    CharacterInstance* unit = characterInstance();
    if (!unit)
        return;
    // The panel lists the status effects live on the unit, in order of application.
    if (const RPGGameManager* battle = RPGGameManager::Instance(); battle && battle->_statusHandler && panel._statsUI) {
        // Cleared first because the panel is shared: the effects of the unit shown before would
        // otherwise stay in the list.
        panel._statsUI->activeEffects.clear();
        auto live = battle->statusHandler().GetAllEffectsOn(unit);
        std::ranges::stable_sort(live, {}, [](const auto& effect) { return effect->globalEffectOrder(); });
        // Unlike the icon row, the list also takes effects that have no sprite.
        for (const auto& effect : live)
            if (effect && !effect->hasExpired())
                panel._statsUI->activeEffects.emplace_back(effect.get());
    }
    panel.Show(*unit);
}

void EntityGroupViews::ShowInfo()
{
    if (CharacterGameInfoUI* panel = characterInfoInstance(); panel && characterInstance())
        panel->Show(*characterInstance());
}

// Closing needs a registered panel, and its absence is logged as an error, whereas ShowInfo passes
// over it silently.
void EntityGroupViews::HideInfo()
{
    CharacterGameInfoUI* panel = characterInfoInstance();
    if (!panel) {
        spdlog::error("{} Does not have a HeroInfoInstance", group.entityInstanceID());
        return;
    }
    panel->Hide(infoHideDelay);
}

void HeroViews::ShowInfo()
{
    if (CharacterAllInfoUI_Player* panel = CharacterAllInfoUI_Player::Instance())
        ShowFullPanel(*panel);
}

void HeroViews::HideInfo()
{
    if (CharacterAllInfoUI_Player* panel = CharacterAllInfoUI_Player::Instance())
        panel->Hide(infoHideDelay);
}

// Opens the shared enemy panel and puts the boss panel away while it is up. HideInfo brings that
// back, so the two calls belong together. Without a panel or a unit it returns early and the boss
// panel stays.
void EnemyViews::ShowInfo()
{
    CharacterAllInfoUI_Enemy* panel = CharacterAllInfoUI_Enemy::Instance();
    if (!panel || !characterInstance())
        return;
    CharacterInstanceWorld* model = worldInstance();
    // Set before the panel opens, and set to null without a model, so the focus of the enemy shown
    // earlier is not kept.
    panel->focus = model ? &model->worldUIOffset() : nullptr;
    ShowFullPanel(*panel);
    if (BossHpCountdownManager* boss = BossHpCountdownManager::Instance())
        boss->Show(false);
}

void EnemyViews::HideInfo()
{
    if (CharacterAllInfoUI_Enemy* panel = CharacterAllInfoUI_Enemy::Instance())
        panel->Hide(infoHideDelay);
    // Runs even when there is no enemy panel, so the boss panel returns in either case.
    if (BossHpCountdownManager* boss = BossHpCountdownManager::Instance())
        boss->Show(true);
}

// Shows this enemy without touching the panel's focus, its effect list or the boss panel; these
// stay as the last ShowInfo or HideInfo left them.
void EnemyViews::ShowInfoInPlace()
{
    if (CharacterAllInfoUI_Enemy* panel = CharacterAllInfoUI_Enemy::Instance(); panel && characterInstance())
        panel->Show(*characterInstance());
}

// Voice ------------------------------------------------------------------------------------------------

void EnemyViews::OnAttackStarted()
{
    // Attack, hurt and death sounds are asked for by definition and master id, so enemies can
    // differ in them.
    UnitSounds::PlayEnemyAttack(group.characterObject(), group.masterID(), 0);
}

// The impact sound takes no unit, so it does not depend on who struck.
void EnemyViews::OnAttackLanded()
{
    UnitSounds::PlayImpact();
}

void EnemyViews::OnHurt()
{
    UnitSounds::PlayEnemyHit(group.characterObject(), group.masterID());
}

void EnemyViews::OnFallen()
{
    UnitSounds::PlayEnemyDeath(group.characterObject(), group.masterID());
}
