#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <string>
#include <vector>

class DamageInstance;
class EntityGroup_RPG;
class PartyManager;
struct ActiveSkill;
struct PassiveSkill;

/// The runtime combat values of a unit: life and offence from its curves, defence, and the two
/// binary states the status effects switch.
struct CharacterInstanceStats {
    /// Life: the curve's value, the current value and the current maximum.
    int lifeBase = 0, lifeCurrent = 0, lifeMax = 0;
    int offenseCurrent = 0, offenseEffect = 0;
    int defenseEffect = 0;
    bool _canAttack = true;
    bool _canUseSkill = true;
    /// The definition's element modifiers; none for a unit without one.
    const CharacterCombatStats* combatStats = nullptr;

    int currentHP() const { return lifeCurrent; }
    int maxHP() const { return lifeMax; }
    float currentHPPercent() const { return lifeMax == 0 ? 0.0f : static_cast<float>(lifeCurrent) / lifeMax; }
    int offenseVal() const { return offenseCurrent + offenseEffect; }
    float defenseMod() const { return static_cast<float>(defenseEffect) / 100.0f; }
    bool canAttack() const { return _canAttack; }
    bool canUseSkill() const { return _canUseSkill && lifeCurrent > 0; }
    bool isAlive() const { return lifeCurrent > 0; }
    bool isInjured() const { return lifeCurrent >= 1 && lifeCurrent < lifeBase; }
    void SetCurrentLife(int value) { lifeCurrent = value; }
    /// The attack modifier of that colour; 1 for the other elements.
    float GetAffinityAttackMod(CharacterElement::ElementType element) const;
    /// The defence modifier of that colour; 0 for the other elements.
    float GetAffinityDefenseMod(CharacterElement::ElementType element) const;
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
    virtual void TryUpdateHP(int val) { _instanceStats.lifeCurrent = val; }
    virtual void OnTargetedSkillResolve() {}
    virtual void OnCharacterUnatargeted() {}

    /// Skill readiness for a mana value: not ready without an active skill.
    void OnCharacterSkillUpdate(int manaVal);
    void CheckActiveEffects();
    const ActiveSkill* activeSkill() const;

protected:
    /// Applies `amount` of damage and runs the damage steps.
    void TakeDamage(int amount, DamageType damageType);

    CharacterInstanceStats _instanceStats;
    const PartySlotCharacter* _characterData = nullptr;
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
