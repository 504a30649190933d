#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/battle/skill.h"
#include "game/battle/status_enums.h"
#include "game/battle/units/character_stat.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DamageInstance;
class LiveStatusEffect;
class StatusConditionalObject;
class EntityGroup_RPG;
class PartyManager;

/// The runtime combat values of a unit: life and offence on the definition's curves, defence and
/// the ten element modifiers as fractions, and the permissions the binary effects switch. Status
/// effects write their sums into the stats' effect values; which reads count them is part of the
/// game's balance: the definition's defence, the life effects and the attack-bonus effects are
/// stored but change no hit.
struct CharacterInstanceStats {
    using ElementType = CharacterElement::ElementType;
    using Attribute = StatusEnums::TargetCharacterAttribute;

    CharacterStat_Curve _instanceLifeTotal;
    CharacterStat_Curve _instanceOffense;
    CharacterStat_Modifier _instanceDefense;
    CharacterStat_Modifier _red_atk_modifier{1}, _red_def_modifier;
    CharacterStat_Modifier _blue_atk_modifier{1}, _blue_def_modifier;
    CharacterStat_Modifier _purple_atk_modifier{1}, _purple_def_modifier;
    CharacterStat_Modifier _yellow_atk_modifier{1}, _yellow_def_modifier;
    CharacterStat_Modifier _green_atk_modifier{1}, _green_def_modifier;
    bool _canAttack = true;
    bool _canUseSkill = true;
    bool _ignoringHostileEffects = false;

    /// Life and offence start at their curve values plus the additional amounts; the multipliers
    /// scale the curves (an absent set counts as 1).
    void Initialize(const CharacterCombatStats& combatStats, const PartySlotCharacter* characterData,
                    int additionalAttack, int additionalHp,
                    const PartyObjectCharacterCombatStatsModMultiplier* combatStatsModifier);

    int currentHP() const { return _instanceLifeTotal.currentVal; }
    int maxHP() const { return _instanceLifeTotal.currentMaxVal; }
    /// Negative below 0 life; 0 for a unit without maximum life.
    float currentHPPercent() const
    {
        return maxHP() == 0 ? 0.0f : static_cast<float>(currentHP()) / static_cast<float>(maxHP());
    }
    float characterHPPercentage() const { return currentHPPercent(); }
    int offenseVal() const { return _instanceOffense.currentVal + _instanceOffense.currentEffectValue; }
    /// The defence effects only, as a fraction.
    float defenseMod() const { return static_cast<float>(_instanceDefense.currentVal_WithEffects()) / 100.0f; }
    bool canAttack() const { return _canAttack; }
    bool canUseSkill() const { return _canUseSkill && currentHP() > 0; }
    bool isAlive() const { return currentHP() > 0; }
    /// Alive and below the curve's life.
    bool isInjured() const { return currentHP() >= 1 && currentHP() < _instanceLifeTotal.CurveBase(); }
    void SetCurrentLife(int value) { _instanceLifeTotal.currentVal = value; }
    /// The definition's attack modifier of that colour (effects not added); 1 for the other elements.
    float GetAffinityAttackMod(ElementType element) const;
    /// The defence modifier of that colour with its effects; 0 for the other elements.
    float GetAffinityDefenseMod(ElementType element) const;
    /// A stat as the status system reads it; -1 (logged) for an attribute that is no stat.
    float GetStatValue(Attribute attribute) const;
    /// Writes an effect sum into the stat it belongs to; attributes without one are ignored.
    void SetActiveEffectValue(Attribute attribute, int value);
    void SetActiveBinaryEffectValue(StatusEnums::TargetBinary binary, bool value);

    /// The modifiers of a colour; nullptr for Orange, Rainbow and Generic.
    const CharacterStat_Modifier* AttackModifier(ElementType element) const { return ModifierOf(element, true); }
    const CharacterStat_Modifier* DefenseModifier(ElementType element) const { return ModifierOf(element, false); }
    CharacterStat_Modifier* AttackModifier(ElementType element) { return ModifierOf(element, true); }
    CharacterStat_Modifier* DefenseModifier(ElementType element) { return ModifierOf(element, false); }
    /// The attack (or defence) modifier of a colour; nullptr for the other elements.
    CharacterStat_Modifier* ModifierOf(ElementType element, bool attack);
    const CharacterStat_Modifier* ModifierOf(ElementType element, bool attack) const
    {
        return const_cast<CharacterInstanceStats*>(this)->ModifierOf(element, attack);
    }
};

/// A named combat state lasting some turns. Nothing in the battle adds states yet.
struct CharacterCombatState {
    std::string _stateTag;
    int _stateDuration = 0;

    bool isStateActive() const { return _stateDuration > 0; }
    void UpdateState() { --_stateDuration; }
};

struct CharacterCombatStates {
    std::vector<CharacterCombatState> _activeCombatStates;

    void UpdateStates();
    void ClearInactiveStates();
};

/// The skills of a unit in this battle: its own copy of the active skill, the definitions' passive,
/// leader, tribal and enemy skills, and the side whose mana pays for them.
struct CharacterInstanceSkills {
    std::optional<ActiveSkill> _activeSkill;
    const PassiveSkill* _passiveSkill = nullptr;
    const PassiveSkill* _leaderSkill = nullptr;
    std::vector<const TribalPassiveSkill*> _tribalSkills;
    const ActiveSkill* _enemySkill = nullptr;
    engine::Ref<PartyManager> _partyManager;

    const ActiveSkill* activeSkill() const { return _activeSkill ? &*_activeSkill : nullptr; }
    const PassiveSkill* passiveSkill() const { return _passiveSkill; }
    const PassiveSkill* leaderSkill() const { return _leaderSkill; }
    const std::vector<const TribalPassiveSkill*>& tribalSkills() const { return _tribalSkills; }
    const ActiveSkill* enemySkill() const { return _enemySkill; }

    /// Missing skill objects leave their entries empty; the leader skill follows the awaken count.
    void Initialize(const CharacterSkills& skills, int awaken, PartyManager* partyManager);
};

/// A battle unit: a hero or an enemy with its stats, built from a party slot. Its group and its
/// side are looked up through the battle manager on every use.
class CharacterInstance : public engine::Component {
public:
    using ElementType = CharacterElement::ElementType;

    /// Raised after every damage a unit takes, with the amount subtracted.
    static engine::Event<CharacterInstance*, int>& OnDamaged();

    bool isEnemyBoss = false;
    int characterInstanceRank = 1;
    bool hasUsedSkillThisTurn = false;

    CharacterInstanceStats& stats() { return _instanceStats; }
    const CharacterInstanceStats& stats() const { return _instanceStats; }
    CharacterCombatStates& states() { return _instanceStates; }
    const CharacterInstanceSkills& skills() const { return _instanceSkills; }
    const PartySlotCharacter* CharacterData() const { return _characterData; }
    /// The definition; nullptr without a slot.
    const CharacterObject* characterObject() const;
    /// Generic without a definition or element.
    ElementType element() const;
    std::string displayName() const;
    bool isAlive() const { return _instanceStats.isAlive(); }
    bool isHealable() const { return isAlive(); }
    bool isInjured() const { return _instanceStats.isInjured(); }
    EntityGroup_RPG* entityGroup() const;
    /// Whether the death of this unit has been handled since it last had life.
    bool deathHandled = false;

    virtual void Initialize(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                            const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier);
    virtual void Try_Attack(bool isPlayer);
    virtual void OnCharacterAttackAnim_Finished() {}
    virtual void OnTurnElapsed() {}
    virtual void OnTurnStarted();
    virtual void OnTurnExecute() {}
    virtual void OnManaUpdate(int currentMana);
    virtual void OnPartyManaUpdate(int currentManaVal);
    virtual void OnCharacterMatched(int matchCount);
    virtual void OnMatch() {}
    virtual void OnCharacterAttacked() {}
    virtual void OnCharacterDamaged(DamageInstance& damageInstance);
    virtual void OnCharacterDamaged(int rawVal, ElementType element);
    virtual void OnDamageApplied(int value, DamageType damageType);
    virtual void ForceSetHPPercentage(float percent);
    virtual void OnCharacterHealed(int healVal);
    /// Sets life as given, unclamped.
    virtual void TryUpdateHP(int val) { _instanceStats.SetCurrentLife(val); }
    virtual void OnTargetedSkillResolve() {}
    virtual void OnCharacterUnatargeted() {}

    virtual void OnCharacterDamaged(int rawVal, ElementType element, bool ignoreAffinity, bool ignoreDamageModifier);

    /// Skill readiness for a mana value: not ready without an active skill.
    void OnCharacterSkillUpdate(int manaVal);
    /// Refreshes the snapshot of the effects on this unit and derives its stat effect values and
    /// permission flags from it.
    void CheckActiveEffects();
    /// The sum of the attribute effects on `attribute` at the last refresh: those with a caster
    /// whose attribute conditions hold for this unit, increases added and decreases subtracted.
    float GetStatusValueOfType(StatusEnums::TargetCharacterAttribute attribute) const;
    /// False as soon as one binary effect switches `binary` off; expiry is not looked at.
    bool GetStatusValueOfType(StatusEnums::TargetBinary binary) const;
    /// Whether a binary effect of that flag, not expired, is on this unit.
    bool IsEffectOfTypeActive(StatusEnums::TargetBinary binary) const;
    /// The effects on this unit at its last refresh: attribute, binary, tile generation and tile
    /// status effects, each kind in order of addition.
    const std::vector<std::shared_ptr<LiveStatusEffect>>& activeEffects() const { return _activeEffects; }
    /// The same effects in order of application; equal orders keep their place.
    std::vector<std::shared_ptr<LiveStatusEffect>> activeEffects_chronological() const;
    /// Whether this unit passes the player and party statements of `conditions` for `caster`.
    bool isValidTargetForEffectApplication(const StatusConditionalObject* conditions,
                                           const CharacterInstance* caster) const;
    /// This unit's own copy of its active skill; nullptr without one.
    const ActiveSkill* activeSkill() const { return _instanceSkills.activeSkill(); }
    /// Whether the portrait tap may fire the active skill now (each refusal is logged).
    bool isSkillUsable() const;
    bool isEnemySkillUsable() const;
    /// How a hit of that element shows on this unit's numbers: by this unit's element matchup.
    DamageType DamageTypeAgainst(ElementType damageElement) const;
    /// Fires the active skill through the unit's group; the mana is spent by the skill's caller.
    void Try_UseSkill(bool shakeCam);
    void Try_UseEnemySkill(bool shakeCam);

protected:
    /// Applies `amount` of damage and runs the damage steps.
    void TakeDamage(int amount, DamageType damageType);

    CharacterInstanceStats _instanceStats;
    CharacterCombatStates _instanceStates;
    CharacterInstanceSkills _instanceSkills;
    const PartySlotCharacter* _characterData = nullptr;
    std::vector<std::shared_ptr<LiveStatusEffect>> _activeEffects;
};

class PlayerCharacterInstance : public CharacterInstance {
public:
    void OnTurnExecute() override;
};

/// An enemy: it counts its turns down and attacks at 0, following its attack pattern.
class EnemyCharacterInstance : public CharacterInstance {
public:
    CharacterEnemyBehaviour characterEnemyBehaviour;

    int _turnsUntilAction_Max() const;
    int turnsUntilAction_Current() const { return _turnsUntilAction_Current; }
    bool canUseAction() const { return _turnsUntilAction_Current < 1; }

    void OnCharacterAttackAnim_Finished() override { SetTurnsUntilAction_Max(true); }
    void OnTurnElapsed() override {}
    void OnTurnStarted() override {}
    void OnTurnExecute() override { Try_EvalTurnsUnilAction(); }

    void Initialize_TurnsUntilAction(const CharacterEnemyBehaviour& behaviour);
    void SetTurnsUntilAction(int val);
    void SetTurnsUntilAction_Max(bool allowTurnToProceed);
    /// The enemy's own turn step: counts down, and at 0 attacks by its pattern.
    void Try_EvalTurnsUnilAction();

private:
    void ReportCountdown();

    int _turnsUntilAction_Current = 0;
};
