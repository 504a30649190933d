// What an entity group does with the objects its side's spawners made: set-up, clearing, numbers,
// widgets and panels. The rules around them are in entity_group_rpg.cpp.
#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/world_based_ui_object.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

// Registration and Hide_HeroInfo both hand this to the info panel, so it goes away at the same
// pace whichever of them hides it.
constexpr float infoHideDelay = 0.5f;

// Null passes straight through, so the set-up code can ask for the node of a widget that was not
// spawned and give the result to InitUI, which ignores null.
engine::Node* NodeOf(engine::Component* component)
{
    return component ? &component->Node() : nullptr;
}

void SetShown(engine::Component* widget, bool shown)
{
    // The whole node is switched, not the component alone. A missing widget is skipped, which lets
    // both sides share one toggle although they do not own the same widgets.
    if (widget)
        widget->Node().SetActive(shown);
}

/// Where a widget over an enemy hangs: its model's head, or the model itself.
engine::Node* HeadOf(CharacterInstanceWorld* model)
{
    // Without a model the result is null, and the enemy set-up passes that null on to
    // MatchToWorldTransform as the target.
    return model ? &model->worldUIOffset() : nullptr;
}

} // namespace

// Accessors -------------------------------------------------------------------------------------------

CharacterInstanceWorld* EntityGroup_RPG::worldInstance() const
{
    // Null until a model is registered, so the users below test the result before they touch it.
    // The same goes for the other accessors here.
    return _worldInstance.Get();
}

CharacterSlider* EntityGroup_RPG::hpSliderinstance() const
{
    return _hpSliderInstance.Get();
}

CharacterAffinityIndicator* EntityGroup_RPG::affinityIndicatorInstance() const
{
    return _affinityIndicatorInstance.Get();
}

EffectDisplayGroup* EntityGroup_RPG::activeEffectsDisplayGroup() const
{
    return _activeEffectsDisplayGroup.Get();
}

SkillNameUIInstance* EntityGroup_RPG::skillUIInstance() const
{
    return _skillUIInstance.Get();
}

StatusEventUIInstance* EntityGroup_RPG::statusEventUIInstance() const
{
    return _statusEventUIInstance.Get();
}

DamageFXInstance* EntityGroup_RPG::damageFXInstance() const
{
    // The field behind this accessor is the one Register_DamageHitFXInstance fills; the two names
    // differ by the word "Hit".
    return _damageHitFXInstance.Get();
}

DamageFXInstance* EntityGroup_RPG::preAttackFXInstance() const
{
    return _preAttackFXInstance.Get();
}

DamageFXInstance* EntityGroup_RPG::skillCastFXInstance() const
{
    return _skillCastFXInstance.Get();
}

DamageFXInstance* EntityGroup_RPG::skillProcFXInstance() const
{
    return _skillProcFXInstance.Get();
}

CharacterGameInfoUI* EntityGroup_RPG::characterInfoInstance() const
{
    return _characterInfoInstance.Get();
}

AttackFXInstance* EntityGroup_RPG::attackFXInstance() const
{
    return _attackFXInstance.Get();
}

CharacterInstancePortrait* EntityGroup_Player::portraitInstance() const
{
    return _portraitInstance.Get();
}

CharacterInstanceSkillState* EntityGroup_Player::SkillReadyFXInstance() const
{
    return _skillReadyFXInstance.Get();
}

DamageUICalc* EntityGroup_Player::DamageCalcInstance() const
{
    return _damageCalcInstance.Get();
}

CharacterCountdownBar* EntityGroup_Enemy::countdownBarInstance() const
{
    return _countdownBarInstance.Get();
}

LootItem3D* EntityGroup_Enemy::lootNodeInstance() const
{
    return _lootNodeInstance.Get();
}

// Registration ----------------------------------------------------------------------------------------

void EntityGroup_RPG::Register_WorldInstance(CharacterInstanceWorld* instance)
{
    // Registering stores the reference and does nothing else. Placing and first values come later,
    // in InitializeSubcomponents, so a widget has to be registered before that runs or it is
    // passed over.
    _worldInstance = instance;
}
void EntityGroup_RPG::Register_HPSlider(CharacterSlider* instance)
{
    _hpSliderInstance = instance;
}
void EntityGroup_RPG::Register_AffinityIndicator(CharacterAffinityIndicator* instance)
{
    _affinityIndicatorInstance = instance;
}
void EntityGroup_RPG::Register_EffectsDisplayGroup(EffectDisplayGroup* instance)
{
    _activeEffectsDisplayGroup = instance;
}
void EntityGroup_RPG::Register_SkillUIInstance(SkillNameUIInstance* instance)
{
    _skillUIInstance = instance;
}
void EntityGroup_RPG::Register_HealingUINumberInstance(HealingUINumber* instance)
{
    _healingUINumberInstance = instance;
}
void EntityGroup_RPG::Register_StatusEventUIInstance(StatusEventUIInstance* instance)
{
    _statusEventUIInstance = instance;
}
void EntityGroup_RPG::Register_DamageHitFXInstance(DamageFXInstance* instance)
{
    _damageHitFXInstance = instance;
}
void EntityGroup_RPG::Register_PreAttackFXInstance(DamageFXInstance* instance)
{
    _preAttackFXInstance = instance;
}
void EntityGroup_RPG::Register_SkillCastFXInstance(DamageFXInstance* instance)
{
    _skillCastFXInstance = instance;
}
void EntityGroup_RPG::Register_SkillProcFXInstance(DamageFXInstance* instance)
{
    _skillProcFXInstance = instance;
}
void EntityGroup_RPG::Register_AttackFXInstance(AttackFXInstance* instance)
{
    _attackFXInstance = instance;
}
void EntityGroup_RPG::Register_HeroInfoInstance(CharacterGameInfoUI* instance)
{
    _characterInfoInstance = instance;
    // The panel is put away as soon as it is registered, so it does not stand open before
    // Show_HeroInfo is called. Registering null just empties the field.
    if (instance)
        instance->Hide(infoHideDelay);
}
void EntityGroup_Player::Register_PortraitInstance(CharacterInstancePortrait* instance)
{
    // The other player widgets are hung under named children of this portrait during set-up, so it
    // must be registered by then even if they are too.
    _portraitInstance = instance;
}
void EntityGroup_Player::Register_DamageCalcInstance(DamageUICalc* instance)
{
    _damageCalcInstance = instance;
}
void EntityGroup_Player::Register_SkillReadyFXInstance(CharacterInstanceSkillState* instance)
{
    _skillReadyFXInstance = instance;
}
void EntityGroup_Player::Register_SkillReadyFXInstanceUI(CharacterInstanceSkillUIState* instance)
{
    _skillReadyFXInstanceUI = instance;
}
void EntityGroup_Player::Register_SkillReadyWorldFXInstance(UIBasedParticleObject* instance)
{
    _skillReadyWorldFXInstance = instance;
}
void EntityGroup_Enemy::Register_CountdownBarInstance(CharacterCountdownBar* instance)
{
    _countdownBarInstance = instance;
}
void EntityGroup_Enemy::Register_LootInstance(LootItem3D* instance)
{
    _lootNodeInstance = instance;
}

CharacterInstanceWorld* EntityGroup_RPG::figureInstance() const
{
    CharacterInstanceWorld* model = worldInstance();
    // A model whose figure is not there counts as no model here, so a caller that needs the figure
    // can rely on a non-null result having one. Use worldInstance() when the bare model is enough.
    return model && model->figure ? model : nullptr;
}

// Set-up and clearing -----------------------------------------------------------------------------

void EntityGroup_RPG::InitUI(engine::Node* target, engine::Node* parent)
{
    // Either argument may be null. The widget then stays where it was, with its old parent, offset
    // and scale.
    if (!target || !parent)
        return;
    // Parenting comes first: the zero offset and the scale below are relative to the parent, so
    // setting them earlier would measure them against the old one.
    target->SetParent(parent, false);
    // A node with a RectTransform is placed by its anchored position, and a plain node by its
    // local position. The widgets passed in may be of either kind.
    if (auto* rect = target->Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    else
        target->SetLocalPosition({0, 0, 0});
    // Whatever scale the widget was spawned with is replaced, so its size follows from the new
    // parent alone.
    target->SetLocalScale(1);
}

void EntityGroup_RPG::TryDestroy_EntityGroupSubcomponent(engine::Component* toDestroy)
{
    // Destroys the node that holds the component, so other components on the same node go with it.
    if (toDestroy)
        toDestroy->Node().Destroy();
}

// Sets up the hero's widgets by hanging them under named children of the portrait. A missing unit
// is logged but does not stop the work: the widgets are still placed, while the portrait's own
// set-up and the particle target, which need the unit, are skipped.
void EntityGroup_Player::InitializeSubcomponents()
{
    CharacterInstance* unit = characterInstance();
    if (!unit)
        spdlog::error("[EG_P] No Character instance was spawned");
    EntityGroup_RPG::InitializeSubcomponents();
    // The skill banner starts hidden; Hide_SkillInstance puts it back in this state later.
    if (SkillNameUIInstance* banner = skillUIInstance())
        banner->Node().SetActive(false);
    CharacterInstancePortrait* portrait = portraitInstance();
    if (portrait && unit)
        portrait->Initialize(*unit);
    engine::Node* face = NodeOf(portrait);
    // Gives null when there is no portrait, and InitUI then leaves the widget alone. One missing
    // portrait therefore costs the placing of all these widgets but does not break the set-up.
    auto parent = [face](std::string_view name) { return face ? face->Find(name) : nullptr; };
    if (EffectDisplayGroup* icons = activeEffectsDisplayGroup()) {
        InitUI(&icons->Node(), parent("EffectGroupParent"));
        icons->Init();
    }
    if (CharacterSlider* bar = hpSliderinstance()) {
        InitUI(&bar->Node(), parent("HpSliderParent"));
        // The hero's bar starts at 1 without asking the unit, whereas an enemy's bar snaps to the
        // unit's current share. ShowLifeOnBar replaces this with the real value.
        bar->SnapValue(1);
    }
    // The damage bubble and the status messages need no first value here, so NodeOf and InitUI
    // handle a missing widget and no separate test is needed.
    InitUI(NodeOf(_damageCalcInstance.Get()), parent("DamageCalcParent"));
    InitUI(NodeOf(statusEventUIInstance()), parent("StatusEventParent"));
    // The ready mark is given a definite first state, so it does not show a skill as ready before
    // the unit's mana has been looked at.
    if (CharacterInstanceSkillUIState* ready = _skillReadyFXInstanceUI.Get()) {
        InitUI(&ready->Node(), parent("SkillReadyParent"));
        ready->SetState(CharacterInstanceSkillUIState::SkillState::NotReady);
    }
    // The board's orbs and sparks land on the portrait and feed its damage preview.
    if (ParticleWorldManager* particles = ParticleWorldManager::Instance(); particles && unit && face)
        particles->SetHeroTarget(*unit, *face, _damageCalcInstance.Get());
}

// Sets up an enemy's widgets, which follow the head of its model instead of being parented to a
// portrait. The unit must already have its countdown, its life and its boss flag, because the bars
// copy the first two here and the toggle near the end reads the flag.
void EntityGroup_Enemy::InitializeSubcomponents()
{
    EntityGroup_RPG::InitializeSubcomponents();
    CharacterInstance* unit = characterInstance();
    CharacterInstanceWorld* model = worldInstance();
    engine::Node* head = HeadOf(model);
    const CharacterObject* object = characterObject();
    // Stays null when the group has no character object. The life bar then keeps the colours it
    // has, and the affinity icon keeps its picture.
    const CharacterElement* element = object ? object->Element() : nullptr;
    if (CharacterSlider* bar = hpSliderinstance()) {
        bar->MatchToWorldTransform(head);
        if (element)
            bar->UpdateColorsToElement(*element);
        // Snapped, not animated, so the bar does not run from some earlier value when the enemy
        // appears.
        if (unit)
            bar->SnapValue(unit->stats().currentHPPercent());
    }
    if (StatusEventUIInstance* messages = statusEventUIInstance())
        messages->MatchToWorldTransform(head);
    if (LootItem3D* loot = lootNodeInstance()) {
        // The follower is looked up on the loot's node, and loot without one is simply not tied to
        // the head.
        if (auto* follower = loot->Node().Get<WorldBasedUIObject>())
            follower->MatchToWorldTransform(head);
        // Show_Loot acts only on loot whose node is inactive, so hiding it here is also what makes
        // the later show work.
        loot->Node().SetActive(false);
    }
    if (CharacterAffinityIndicator* icon = affinityIndicatorInstance()) {
        icon->MatchToWorldTransform(head);
        if (element)
            icon->SetAffinity(*element);
    }
    if (CharacterCountdownBar* bar = countdownBarInstance()) {
        bar->MatchToWorldTransform(head);
        // The cast gives null both for a missing unit and for a unit of another class, so this one
        // test covers both. The bar takes the maximum first and then the turns left.
        if (const auto* enemy = dynamic_cast<const EnemyCharacterInstance*>(unit))
            bar->SetValues(enemy->_turnsUntilAction_Max(), enemy->turnsUntilAction_Current());
    }
    if (model && unit) {
        model->Initialize(*unit);
        model->Node().SetLocalPosition({0, 0, 0});
    }
    if (EffectDisplayGroup* icons = activeEffectsDisplayGroup()) {
        icons->MatchToWorldTransform(head);
        icons->Init();
    }
    // Comes after the bars, the icon and the effect group have been set up, so one call decides
    // what is visible. It resolves to the enemy version, which includes the countdown bar. Without
    // a living unit this hides them, unless the unit is the boss.
    TryToggle_EntityUI(true);
    // Authored enemies carry no gear: each holds its definition's own weapon.
    if (model && object) {
        auto* weapons = model->Node().Get<CharacterInstanceWeapons>();
        // An existing weapons component on the model is reused, and one is added only if there is
        // none, so the model does not end up with two.
        _worldInstanceWeapons = weapons ? weapons : &model->Node().Add<CharacterInstanceWeapons>();
        _worldInstanceWeapons->TrySpawn_Weapon("", *object);
    }
}

void EntityGroup_RPG::Clear()
{
    // The level's boss borrows the boss panel's widgets: those belong to the panel.
    const CharacterInstance* unit = characterInstance();
    // Has to be read before the next line destroys the unit that holds the flag. For the boss, the
    // life bar and the affinity icon are left standing; for other units they are destroyed with
    // the rest.
    const bool borrowed = unit && unit->isEnemyBoss;
    TryDestroy_EntityGroupSubcomponent(_characterInstance.Get());
    TryDestroy_EntityGroupSubcomponent(worldInstance());
    if (!borrowed)
        TryDestroy_EntityGroupSubcomponent(hpSliderinstance());
    TryDestroy_EntityGroupSubcomponent(skillUIInstance());
    TryDestroy_EntityGroupSubcomponent(attackFXInstance());
    if (!borrowed)
        TryDestroy_EntityGroupSubcomponent(affinityIndicatorInstance());
    // The unit's node was destroyed above, so the group must stop referring to it.
    _characterInstance.Reset();
}

void EntityGroup_Player::Clear()
{
    // The shared clearing handles the unit, model, bars and banner. What follows is what only a
    // hero has: the two effects for a ready skill.
    EntityGroup_RPG::Clear();
    TryDestroy_EntityGroupSubcomponent(_skillReadyFXInstance.Get());
    TryDestroy_EntityGroupSubcomponent(_skillReadyWorldFXInstance.Get());
}

void EntityGroup_Enemy::Clear()
{
    const CharacterInstance* unit = characterInstance();
    // The same flag is worked out here as well because it is needed after the shared Clear, which
    // destroys the unit and drops the reference. Reading it afterwards would lose the boss case,
    // and the panel's countdown bar would be destroyed.
    const bool borrowed = unit && unit->isEnemyBoss;
    EntityGroup_RPG::Clear();
    if (!borrowed)
        TryDestroy_EntityGroupSubcomponent(countdownBarInstance());
    TryDestroy_EntityGroupSubcomponent(lootNodeInstance());
}

glm::vec3 EntityGroup_RPG::entityWorldPosition() const
{
    // The common group has no place in the world and answers with the origin; the enemy version
    // below gives its unit's position.
    return {0, 0, 0};
}

glm::vec3 EntityGroup_Enemy::entityWorldPosition() const
{
    const CharacterInstance* unit = characterInstance();
    // Also the origin when no unit is there, so a caller cannot tell a missing unit from one
    // standing at zero.
    return unit ? unit->Node().Position() : glm::vec3(0, 0, 0);
}

// Widgets ---------------------------------------------------------------------------------------

void EntityGroup_RPG::ShowLifeOnBar(bool snap)
{
    // Copies the unit's present life to the bar and changes nothing on the unit. With snap the bar
    // takes the value through SnapValue; otherwise UpdateValue brings it there. Without a bar or a
    // unit the call does nothing.
    CharacterSlider* bar = hpSliderinstance();
    const CharacterInstance* unit = characterInstance();
    if (!bar || !unit)
        return;
    const float share = unit->stats().currentHPPercent();
    if (snap)
        bar->SnapValue(share);
    else
        bar->UpdateValue(share);
}

void EntityGroup_RPG::TryToggle_EntityUI(bool val)
{
    const CharacterInstance* unit = characterInstance();
    // Two answers are kept apart: whether the unit is to be seen as alive, and whether its widgets
    // show. A living enemy with val true gives true for both, and a fallen one gives false for
    // both. A boss with val false, or a fallen boss, gives standing false but shown true.
    const bool standing = val && unit && unit->isAlive();
    // The boss's widgets belong to the boss panel, so they stay up whatever val says and even
    // after the boss has fallen.
    const bool shown = standing || (unit && unit->isEnemyBoss);
    SetShown(affinityIndicatorInstance(), shown);
    SetShown(hpSliderinstance(), shown);
    SetShown(activeEffectsDisplayGroup(), shown);
    // Listeners get both answers, since for a boss they can differ. The event is raised on each
    // call, also when nothing has changed.
    onEntityUIToggled.Raise(shown, standing);
}

void EntityGroup_Enemy::TryToggle_EntityUI(bool val)
{
    const CharacterInstance* unit = characterInstance();
    const bool standing = val && unit && unit->isAlive();
    // Passing standing instead of val makes no difference to the result, because the shared
    // version tests the unit again. It still keeps a boss's bar and icon visible.
    EntityGroup_RPG::TryToggle_EntityUI(standing);
    // The countdown follows standing alone, so a fallen boss keeps its life bar but loses its turn
    // counter.
    SetShown(countdownBarInstance(), standing);
}

void EntityGroup_RPG::Hide_SkillInstance()
{
    SetShown(skillUIInstance(), false);
}

void EntityGroup_RPG::Show_EffectIconInstances()
{
    // Rebuilds the icon row from the live effects, but only when the list of shown effects has
    // changed since the last call. It can therefore be called often without replacing the icons
    // each time.
    EffectDisplayGroup* icons = activeEffectsDisplayGroup();
    CharacterInstance* unit = characterInstance();
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!icons || !unit || !battle || !battle->_statusHandler)
        return;
    // Icons line up in order of application.
    auto live = battle->statusHandler().GetAllEffectsOn(unit);
    // The sort is stable, so effects with an equal order keep the sequence in which the handler
    // returned them and their icons do not swap places between calls.
    std::ranges::stable_sort(live, {}, [](const auto& effect) { return effect->globalEffectOrder(); });
    // Holds the ids that deserve an icon, in display order. With effects 7, 9 and 12 live and 7
    // expired it becomes 9, 12; against a remembered 7, 9, 12 that is a change, and the row is
    // rebuilt.
    std::vector<int> ids;
    // Expired effects may still be in the handler's list and are left out, as are effects that
    // have no picture to show.
    for (const auto& effect : live)
        if (effect && !effect->hasExpired() && !effect->data().displaySprite.key.empty())
            ids.push_back(effect->instanceID());
    // Compares the sequence as well as the members, so the same effects in a new order also cause
    // a rebuild.
    if (ids == _shownEffects)
        return;
    _shownEffects = ids;
    // Built by walking the sorted list again and keeping the chosen ids, so the icons come out in
    // the same order as the ids.
    std::vector<engine::Ref<DisplayedStatusEffect>> shown;
    for (const auto& effect : live)
        if (std::ranges::find(ids, effect->instanceID()) != ids.end())
            shown.emplace_back(effect.get());
    icons->SetEffects(std::move(shown));
}

// Numbers ------------------------------------------------------------------------------------------

engine::Node* EntityGroup_RPG::numberAnchor() const
{
    CharacterInstanceWorld* model = worldInstance();
    // Numbers rise from the same point the enemy's bars follow. Null without a model, in which
    // case no number appears.
    return model ? &model->worldUIOffset() : nullptr;
}

engine::Node* EntityGroup_Player::numberAnchor() const
{
    engine::Node* face = NodeOf(portraitInstance());
    engine::Node* anchor = face ? face->Find("DamageNumberParent") : nullptr;
    // A portrait without the named child still shows its numbers, at its own node. Null is left
    // for the case of no portrait.
    return anchor ? anchor : face;
}

void EntityGroup_Player::Show_DamageNumbers(int val, DamageType damageType)
{
    NumberUIManager* numbers = NumberUIManager::Instance();
    // A number is dropped silently when there is no manager or no anchor. The last argument is
    // true here and false in the enemy version; it tells the manager which side was hit.
    if (engine::Node* anchor = numberAnchor(); numbers && anchor)
        numbers->ShowDamage(damageType, val, anchor, true);
}

void EntityGroup_Enemy::Show_DamageNumbers(int val, DamageType damageType)
{
    NumberUIManager* numbers = NumberUIManager::Instance();
    if (engine::Node* anchor = numberAnchor(); numbers && anchor)
        numbers->ShowDamage(damageType, val, anchor, false);
}

void EntityGroup_Player::OnEntity_Healed(int healAmount)
{
    engine::Node* face = NodeOf(portraitInstance());
    // Healing has its own child on the portrait, apart from the one for damage, and falls back to
    // the portrait itself in the same way.
    engine::Node* anchor = face ? face->Find("HealingNumberParent") : nullptr;
    if (NumberUIManager* numbers = NumberUIManager::Instance(); numbers && (anchor || face))
        numbers->ShowHealing(healAmount, anchor ? anchor : face, true);
    // Runs whether or not a number could be shown, so the shared handling of a heal does not
    // depend on the display.
    EntityGroup_RPG::OnEntity_Healed(healAmount);
}

void EntityGroup_Enemy::OnEntity_Healed(int healAmount)
{
    if (NumberUIManager* numbers = NumberUIManager::Instance(); numbers && numberAnchor())
        numbers->ShowHealing(healAmount, numberAnchor(), false);
    EntityGroup_RPG::OnEntity_Healed(healAmount);
}

void EntityGroup_Player::Show_CalculatedDamage(int newValue)
{
    DamageUICalc* bubble = _damageCalcInstance.Get();
    if (!bubble)
        return;
    // The node is made active before the value is given, and Hide_CalculatedDamage relies on that
    // active state to know there is something to hide.
    bubble->Node().SetActive(true);
    bubble->UpdatNextValue(newValue);
}

void EntityGroup_Player::Hide_CalculatedDamage()
{
    // A bubble that is already inactive is neither hidden nor reset again, so the managers can
    // call this for the whole side.
    if (DamageUICalc* bubble = _damageCalcInstance.Get(); bubble && bubble->Node().ActiveSelf()) {
        bubble->Hide();
        // The next turn's prediction counts up from nothing.
        bubble->ResetValues();
    }
}

void EntityGroup_Player::ResetDamageCalc()
{
    // Clears the values even when the bubble is not visible, which Hide_CalculatedDamage would not
    // do.
    if (DamageUICalc* bubble = _damageCalcInstance.Get())
        bubble->ResetValues();
}

void EntityGroup_Enemy::Show_Loot()
{
    // Loot that is already out is left alone, so a second call does not start its appearance
    // again.
    if (LootItem3D* loot = lootNodeInstance(); loot && !loot->Node().ActiveSelf())
        loot->Show();
}

// Panels ---------------------------------------------------------------------------------------------

bool EntityGroup_RPG::isCharacterInfoActive() const
{
    // Asks the group's own panel. The player and enemy versions below ask one panel shared by the
    // side instead, so all groups of a side give the same answer.
    const CharacterGameInfoUI* panel = characterInfoInstance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

bool EntityGroup_Player::isCharacterInfoActive() const
{
    // The shared panel is looked up on each call and may not exist, which counts as not active.
    const auto* panel = CharacterAllInfoUI_Player::Instance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

bool EntityGroup_Enemy::isCharacterInfoActive() const
{
    const auto* panel = CharacterAllInfoUI_Enemy::Instance();
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

void EntityGroup_RPG::Show_HeroInfo()
{
    // The panel is filled from the unit, so a group whose unit has been cleared opens nothing.
    if (CharacterGameInfoUI* panel = characterInfoInstance(); panel && characterInstance())
        panel->Show(*characterInstance());
}

void EntityGroup_RPG::Hide_HeroInfo()
{
    // A missing panel is logged with the group's id and otherwise ignored, so a manager hiding the
    // panels of a whole side carries on with the next group.
    CharacterGameInfoUI* panel = characterInfoInstance();
    if (!panel) {
        spdlog::error("{} Does not have a HeroInfoInstance", entityInstanceID());
        return;
    }
    panel->Hide(infoHideDelay);
}
