/*
 * Turns an authored status instruction into a template and runs a live copy of it on one host.
 * BuildTemplate copies the authored data and lays the instance's overrides on it; the constructor
 * copies that template again and starts the counters. The turn, instant and attack entry points
 * check the proc stage and hand over to Execute, which acts by kind and counts the activation.
 * Counting passes through CheckExpire, which notifies the displays and, once a counter has run
 * out, lets Expire call onExpire a single time. Parties, targets and handlers come from the
 * manager singleton, looked up at each use.
 */
#include "game/battle/status/live_status_effect.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/status/status_conditions.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_instance.h"
#include "game/battle/status_effect_object.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/damage_instance.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"
#include "game/board/tile_status_effect_data.h"

#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

using ProcStage = StatusEnums::ProcStage;
using ActivationTarget = StatusEnums::StatusEffect_ActivationTarget;
using TurnState = TurnManager::TurnManagerState;

namespace {

template <class E> const char* Name(E value)
{
    return boost::describe::enum_to_string(value, "?");
}

// An instance without an expiry yields a default-constructed counter, so whatever the authored
// effect held in that counter is replaced either way.
StatusExpiryCondition CounterFrom(const std::optional<StatusExpiryCondition>& source)
{
    StatusExpiryCondition counter;
    if (source)
        counter.Initialize(*source);
    return counter;
}

void SetAttributeValueOverrides(StatusEffect_TargetAttribute& effect,
                                const StatusEffectInstance_AttributeModifiers& modifiers)
{
    using Type = StatusEnums::StatusModifierType;
    // The two modifier types exclude each other: one sets the multiplier, the other the flat
    // value. With a different type neither is written and the authored value stays in force.
    if (modifiers.modifierType == Type::PercentageMultiplier)
        effect._values.SetValueModifier(modifiers.modifierValue_PercentageMultiplier);
    else if (modifiers.modifierType == Type::FlatOverrideValue)
        effect._values.SetOverrideValues(modifiers.modifierValue_FlatOverride);
    // Written for every modifier type, so an instance that leaves the value alone still replaces
    // the authored ignore flags.
    effect._values.SetIgnoreModifiers(modifiers.ignoresDefense, modifiers.ignoreAffinity);
}

/// The instance's shared values: activation conditions, counters, proc stage and texts.
void SetValues(const StatusEffectInstance& instance, StatusEffect& effect)
{
    spdlog::debug("[AssignStatusConditional]");
    effect.statusConditionalObject = instance.activationConditions;
    // These counters belong to the template. Each live effect copies them and initialises its own,
    // so counting down on one host does not touch the template or another host.
    effect._procExpiryCondition = CounterFrom(instance.activationExpiry);
    effect._durationExpiryCondition = CounterFrom(instance.durationExpiry);
    effect._procEvent = instance.procStage;
    effect.displayName = instance.displayName;
    effect.displaySprite = instance.displaySprite;
    effect.displayString = instance.displayString;
}

// Gives nullptr both when the definition carries no data and when its data is of another type than
// T. Working on a copy keeps the instance's overrides out of the shared authored definition.
template <class T> std::unique_ptr<T> CopyOf(const StatusEffectObject& definition)
{
    const auto* source = dynamic_cast<const T*>(definition.statusEffectData());
    if (!source)
        return nullptr;
    return std::make_unique<T>(*source);
}

// Can be null, so callers in this file test the result before they use it.
RPGGameManager* Manager()
{
    return RPGGameManager::Instance();
}

} // namespace

std::unique_ptr<StatusEffect> LiveStatusEffect::BuildTemplate(const StatusEffectInstance& instance)
{
    const StatusEffectObject* definition = instance.effectToApply.Get();
    if (!definition)
        return nullptr;
    std::unique_ptr<StatusEffect> built;
    // The first test that matches picks the branch. Each branch asks for the data type it expects,
    // so an instance whose definition holds a different type ends in nullptr, without the error
    // logged in the last branch.
    if (instance.isAttributeEffect()) {
        auto effect = CopyOf<StatusEffect_TargetAttribute>(*definition);
        if (!effect)
            return nullptr;
        SetAttributeValueOverrides(*effect, instance.attributeModifiers);
        effect->activationTarget = instance.activationTarget;
        effect->isEffectHostile = instance.isHostile;
        effect->attributeConditionalObject = instance.attributeModifiers.attributeConditionalObject;
        built = std::move(effect);
    } else if (instance.isBinaryEffect()) {
        auto effect = CopyOf<StatusEffect_Binary>(*definition);
        if (!effect)
            return nullptr;
        effect->activationTarget = instance.activationTarget;
        effect->isEffectHostile = instance.isHostile;
        built = std::move(effect);
    } else if (instance.isTileGenEffect() || instance.isTileStatusEffect()) {
        // Held through the tile base type because a tile generation effect is one as well; the
        // overrides, the null check and the activation target below then serve both.
        std::unique_ptr<TileStatusEffectData> effect;
        if (instance.isTileGenEffect())
            effect = CopyOf<StatusEffect_TileGeneration>(*definition);
        else
            effect = CopyOf<TileStatusEffectData>(*definition);
        if (!effect)
            return nullptr;
        // The hostility stays as authored.
        effect->SetBoardValueOverrides(instance.boardModifiers.value_or(StatusEffect_BoardModifiers{}));
        effect->activationTarget = instance.activationTarget;
        built = std::move(effect);
    } else if (instance.isRemoveOfTagEffect()) {
        auto effect = CopyOf<StatusEffect_RemoveOfTag>(*definition);
        if (!effect)
            return nullptr;
        effect->activationTarget = instance.activationTarget;
        effect->isEffectHostile = instance.isHostile;
        built = std::move(effect);
    } else {
        spdlog::error("[StatusEffectInstance]{}Could Not Generate an effect.", definition->MasterId());
        return nullptr;
    }
    // Runs after the branches because these fields sit in the common base and are filled alike for
    // every kind that was built.
    SetValues(instance, *built);
    return built;
}

std::optional<LiveStatusEffect::Kind> LiveStatusEffect::KindOf(const StatusEffect& effect)
{
    if (dynamic_cast<const StatusEffect_TargetAttribute*>(&effect))
        return Kind::Attribute;
    // Must come before the TileStatus test: StatusEffect_TileGeneration derives from
    // TileStatusEffectData, so in the other order a generation effect would be reported as
    // TileStatus.
    if (dynamic_cast<const StatusEffect_TileGeneration*>(&effect))
        return Kind::TileGeneration;
    if (dynamic_cast<const TileStatusEffectData*>(&effect))
        return Kind::TileStatus;
    if (dynamic_cast<const StatusEffect_Binary*>(&effect))
        return Kind::Binary;
    if (dynamic_cast<const StatusEffect_RemoveOfTag*>(&effect))
        return Kind::RemoveOfTag;
    return std::nullopt;
}

// Expects `kind` to be what KindOf gives for `source`. The casts below are reference casts, so a
// mismatch throws std::bad_cast instead of leaving an effect with the wrong data.
LiveStatusEffect::LiveStatusEffect(const StatusEffect& source, Kind kind, CharacterInstance* caster,
                                   CharacterInstance* host, ProcStage procStage)
    : _instanceID(CurrentInstanceID++), _kind(kind), _caster(caster), _target(host)
{
    switch (kind) {
    case Kind::Attribute:
        _data =
            std::make_unique<StatusEffect_TargetAttribute>(dynamic_cast<const StatusEffect_TargetAttribute&>(source));
        break;
    case Kind::Binary: {
        auto binary = std::make_unique<StatusEffect_Binary>(dynamic_cast<const StatusEffect_Binary&>(source));
        // A live binary effect acts on its host only and never fires at the attack-damage stages.
        binary->activationTarget = ActivationTarget::Host;
        binary->statusConditionalObject = {};
        _data = std::move(binary);
        break;
    }
    case Kind::TileGeneration:
        // Copied as the exact derived type; a copy made through the tile base would slice off the
        // generation part.
        _data = std::make_unique<StatusEffect_TileGeneration>(dynamic_cast<const StatusEffect_TileGeneration&>(source));
        break;
    case Kind::TileStatus:
        _data = std::make_unique<TileStatusEffectData>(dynamic_cast<const TileStatusEffectData&>(source));
        break;
    case Kind::RemoveOfTag:
        _data = std::make_unique<StatusEffect_RemoveOfTag>(dynamic_cast<const StatusEffect_RemoveOfTag&>(source));
        break;
    }
    // Whatever target was authored, a tile effect is tied to its host. ApplyTileEffect passes on
    // the number of targets, which is therefore 1 while the host handle is set and 0 once it is
    // cleared.
    if (kind == Kind::TileGeneration || kind == Kind::TileStatus)
        static_cast<StatusEffect_Targeted&>(*_data).activationTarget = ActivationTarget::Host;
    // The stage handed in by the owner wins over the one copied from the template, and the entry
    // points below compare against this field.
    _data->_procEvent = procStage;
    _data->_procExpiryCondition.Initialize();
    _data->_durationExpiryCondition.Initialize();
}

const StatusEffect_TargetAttribute* LiveStatusEffect::attribute() const
{
    // The unchecked cast relies on the constructor having chosen the data type from the same
    // `_kind`, and on neither being changed afterwards. binary() and removeOfTag() depend on the
    // same rule.
    return _kind == Kind::Attribute ? static_cast<const StatusEffect_TargetAttribute*>(_data.get()) : nullptr;
}

const StatusEffect_Binary* LiveStatusEffect::binary() const
{
    return _kind == Kind::Binary ? static_cast<const StatusEffect_Binary*>(_data.get()) : nullptr;
}

const StatusEffect_RemoveOfTag* LiveStatusEffect::removeOfTag() const
{
    return _kind == Kind::RemoveOfTag ? static_cast<const StatusEffect_RemoveOfTag*>(_data.get()) : nullptr;
}

bool LiveStatusEffect::isExpired() const
{
    // Tested first so that the counters of a permanent effect cannot end it. Such an effect still
    // goes when ForceExpire is called, since that path does not ask isExpired().
    if (isPermanentEffect())
        return false;
    return _data->_durationExpiryCondition.isExpired() || _data->_procExpiryCondition.isExpired();
}

TurnState LiveStatusEffect::turnStateToWatch() const
{
    // The side is found by comparing party addresses. Without a manager or an enemy party the
    // answer falls back to the player's turn.
    RPGGameManager* manager = Manager();
    if (manager && manager->_enemyParty && &manager->GetAlliedParty(target()) == manager->_enemyParty.Get())
        return TurnState::EnemyTurn;
    return TurnState::PlayerTurn;
}

float LiveStatusEffect::statusValue() const
{
    const StatusEffect_TargetAttribute* effect = attribute();
    if (!effect)
        return 0;
    return StatusConditions::StatusActiveValue(effect->_values, caster(), target());
}

// Builds a fresh list of pointers at each call, so callers loop over a snapshot: a unit that dies
// halfway does not shift the list being walked. The list is empty when the manager or the wanted
// unit is missing.
std::vector<CharacterInstance*> LiveStatusEffect::targetsBasedOnContext() const
{
    std::vector<CharacterInstance*> units;
    auto addOne = [&units](CharacterInstance* unit) {
        if (unit)
            units.push_back(unit);
    };
    RPGGameManager* manager = Manager();
    // Assumes that the data of every kind derives from StatusEffect_Targeted; a new kind that does
    // not would make this cast invalid.
    const auto activation = static_cast<const StatusEffect_Targeted&>(*_data).activationTarget;
    switch (activation) {
    case ActivationTarget::Host:
        addOne(target());
        break;
    case ActivationTarget::Caster:
        addOne(caster());
        break;
    case ActivationTarget::PrioritizeTarget:
        // Any state other than the player's turn reads the enemy's target.
        if (manager)
            addOne(manager->currentTurnState() == static_cast<int>(TurnState::PlayerTurn)
                       ? manager->TargetingHandler().playerTarget()
                       : manager->TargetingHandler().enemyTarget());
        break;
    case ActivationTarget::All:
        if (manager) {
            // Enemies come before the player's units, which is also the order in which damage or
            // healing reaches them.
            for (CharacterInstance* unit : manager->enemyParty().partyDisplay->livingInstances())
                units.push_back(unit);
            for (CharacterInstance* unit : manager->playerParty().partyDisplay->livingInstances())
                units.push_back(unit);
        }
        break;
    case ActivationTarget::LastEffectTarget:
        if (manager)
            addOne(manager->skillManager().lastKnownEffectTarget());
        break;
    case ActivationTarget::LastAttacker:
        if (manager)
            addOne(manager->AttackManager().attackEvaluator().attacker());
        break;
    case ActivationTarget::LastAttacked:
        if (manager)
            addOne(manager->AttackManager().attackEvaluator().target());
        break;
    case ActivationTarget::Party:
        if (manager && target()) {
            // Sides are relative to the host, not the caster: a hostile effect on an enemy unit
            // picks the player's party, a friendly one on the same unit picks the enemy party.
            PartyManager& party =
                _data->isEffectHostile ? StatusConditions::OpposingParty(target()) : manager->GetAlliedParty(target());
            spdlog::info("{} Party of TARGET {} is {}", _data->isEffectHostile ? "Enemy" : "Friendly",
                         target()->displayName(), party.Node().Name());
            for (CharacterInstance* unit : party.partyDisplay->livingInstances())
                units.push_back(unit);
        }
        break;
    }
    return units;
}

void LiveStatusEffect::OnInstant()
{
    // A tag removal passes whatever its stage, because it is not kept and gets no later call in
    // which to act.
    if (_data->_procEvent == ProcStage::Instant || _kind == Kind::RemoveOfTag)
        Execute();
}

void LiveStatusEffect::OnTurnStart(TurnState state)
{
    const TurnState watched = turnStateToWatch();
    const bool active = _data->_procEvent == ProcStage::TurnStart && state == watched;
    spdlog::info("[StatusEffect] {} OnTurnStart WillActivate At {} {}", _data->displayName,
                 TurnManager::StateName(watched), active ? "True" : "False");
    if (!active)
        return;
    Execute();
    // Asked after the effect has acted, so the manager judges its targets by the state the effect
    // left behind.
    CheckTargets();
}

void LiveStatusEffect::OnTurnEnd(TurnState state)
{
    // Turn ends of the other side are ignored, so a duration of 2 lasts through two turns of the
    // host's own side.
    if (state != turnStateToWatch())
        return;
    // Acting comes before the duration count. An effect with one turn left therefore still acts at
    // this turn end and expires right after.
    if (_data->_procEvent == ProcStage::TurnEnd) {
        Execute();
        CheckTargets();
    }
    // Execute may have used up the last activation. Leaving here keeps the duration from being
    // counted, and the displays from being notified, for an effect that has already ended.
    if (_expired)
        return;
    _data->_durationExpiryCondition.Decrement();
    CheckExpire();
}

void LiveStatusEffect::OnAttackDamage(ProcStage procStage)
{
    // Without a conditions object nothing fires at the damage stages. The constructor clears that
    // object for binary effects, which is what keeps them out of here.
    if (procStage != _data->_procEvent || !_data->statusConditionalObject)
        return;
    if (!StatusConditions::LastAttackConditionsHold(*_data->statusConditionalObject, target()))
        return;
    Execute();
    CheckTargets();
}

void LiveStatusEffect::Execute()
{
    // Stops an ended effect from acting again if it is called before its owner has dropped it.
    if (_expired)
        return;
    switch (_kind) {
    case Kind::Attribute:
        // Without its caster or host the effect neither acts nor counts.
        if (!caster() || !target())
            return;
        // The cast drops any fraction. The change is applied before the activation is counted, so
        // the last activation still takes effect before expiry is announced.
        ApplyAttributeChange(static_cast<int>(statusValue()));
        CountActivation();
        break;
    case Kind::Binary:
        CountActivation();
        ApplyBinaryChange(binary()->_targetValue);
        break;
    case Kind::TileGeneration:
    case Kind::TileStatus:
        ApplyTileEffect();
        CountActivation();
        break;
    case Kind::RemoveOfTag:
        Apply_RemoveEffect();
        CountActivation();
        break;
    }
}

void LiveStatusEffect::CountActivation()
{
    _data->_procExpiryCondition.Decrement();
    CheckExpire();
}

void LiveStatusEffect::CheckExpire()
{
    // Raised before the test, with the counters already lowered, so displays see the final count
    // before onExpire runs. It is raised for permanent effects too.
    onExpiryCheck.Raise();
    if (isExpired())
        Expire();
}

void LiveStatusEffect::Expire()
{
    if (_expired)
        return;
    // Set before the callback, so a ForceExpire from inside onExpire returns at once. Callers up
    // the stack still read members afterwards, so the owner has to keep the object alive until
    // they return.
    _expired = true;
    if (onExpire)
        onExpire(*this);
}

void LiveStatusEffect::ApplyAttributeChange(int changeVal)
{
    const StatusEffect_TargetAttribute& effect = *attribute();
    // Other attributes change nothing here, yet Execute still counts the activation; their value
    // can be read through statusValue().
    if (effect._targetAttribute != StatusEnums::TargetCharacterAttribute::CurrentHP)
        return;
    RPGGameManager* manager = Manager();
    for (CharacterInstance* unit : targetsBasedOnContext()) {
        switch (effect._intendedEffect) {
        case StatusEnums::AttributeChangeType::Decrease: {
            spdlog::info("[TryApply] Damaging Event IgnoreDEF {} {} IgnoreAffinity {}", effect.displayString,
                         effect._values._ignoresDefense ? "True" : "False",
                         effect._values._ignoresCasterAffinity ? "True" : "False");
            if (!manager)
                return;
            // Damage goes through the damage handler with the caster as attacker, and does not use
            // `changeVal`, which serves the healing branch.
            DamageInstance hit(caster(), unit, effect._values._ignoresCasterAffinity, effect._values._ignoresDefense,
                               false);
            // Computed from the host, the same for every unit hit.
            hit.SetOverrideValue(static_cast<int>(statusValue()));
            manager->DamageHandler().Apply_SkillDamage(hit);
            break;
        }
        case StatusEnums::AttributeChangeType::Increase:
        case StatusEnums::AttributeChangeType::SetTo:
            unit->OnCharacterHealed(changeVal);
            break;
        }
    }
}

void LiveStatusEffect::ApplyBinaryChange(bool value)
{
    // The constructor fixed the target to the host, so this loop runs once at most.
    for (CharacterInstance* unit : targetsBasedOnContext())
        unit->stats().SetActiveBinaryEffectValue(binary()->_targetAttribute, value);
}

void LiveStatusEffect::ApplyTileEffect()
{
    const auto& tile = static_cast<const TileStatusEffectData&>(*_data);
    tile.Execute(static_cast<int>(targetsBasedOnContext().size()));
}

void LiveStatusEffect::Apply_RemoveEffect()
{
    RPGGameManager* manager = Manager();
    if (!manager || !manager->_statusHandler)
        return;
    // The whole check: a cleanse may ask for tagged effects, board tiles or the last hits.
    const StatusConditionalObject* conditions = _data->statusConditionalObject.Get();
    // No conditions object means the removal goes ahead. When a condition fails nothing is
    // removed, but Execute still counts the activation.
    if (conditions && !StatusConditions::IsConditionValid(*conditions, caster(), target()))
        return;
    for (CharacterInstance* unit : targetsBasedOnContext())
        manager->statusHandler().Try_RemoveEffect_FromEntity_WithTags(unit, removeOfTag()->tagsToRemove);
}

void LiveStatusEffect::CheckTargets()
{
    if (RPGGameManager* manager = Manager())
        manager->CheckTargetCondition();
}
