#pragma once

#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_instance.h"

#include <optional>

class EntityGroup_RPG;
class PartyManager;

/// A preview of one attack on one target. A kill is worth the largest int, so it outranks any
/// amount of damage.
struct AttackValue {
    static constexpr int LethalValue = 2147483647;

    engine::Ref<CharacterInstance> _target;
    int _value = 0;

    AttackValue(CharacterInstance* target, int value) : _target(target), _value(value) {}
    AttackValue(CharacterInstance* target, int value, bool isLethal)
        : _target(target), _value(isLethal ? LethalValue : value)
    {
    }
};

/// The current attacker and target of an attack and the preview of its damage.
class AttackEvaluator {
public:
    CharacterInstance* attacker() const { return _attacker.Get(); }
    CharacterInstance* target() const { return _target.Get(); }
    const DamageInstance& damageInstance() const { return _damageInstance; }
    void SetAttacker(CharacterInstance* unit) { _attacker = unit; }
    void SetTarget(CharacterInstance* unit) { _target = unit; }
    EntityGroup_RPG* attackerEntityGroup() const;
    EntityGroup_RPG* targetEntityGroup() const;
    bool canEvaluate() const { return _attacker && _target; }
    PartyManager& alliedParty() const;
    /// The party that opposes the target.
    PartyManager& opposingParty() const;
    void EvaluateDamageInstance();
    int totalDamage();
    bool isTotalDamageLethal();
    /// The preview of the current attacker on the current target; none (logged) without either.
    std::optional<AttackValue> GetAttackValue();

private:
    engine::Ref<CharacterInstance> _attacker;
    engine::Ref<CharacterInstance> _target;
    DamageInstance _damageInstance;
};

/// Resolves one unit's attack: picks the target, says whether the attack can go ahead, has the
/// attacker's group play it and deals its damage.
class AttackManager : public ManagerSubcomponent {
public:
    enum class AttackManagerState {
        MissingAttacker = 0,
        MissingTarget = 1,
        StatusPreventsAttack = 2,
        AttackerIsDead = 3,
        NoEnemiesExist = 4,
        Normal = 5
    };

    AttackManagerState attackManagerState() const;
    bool CanAttackResolve() const { return attackManagerState() == AttackManagerState::Normal; }
    CharacterInstance* attacker() const { return _attackEvaluator.attacker(); }
    CharacterInstance* target() const { return _attackEvaluator.target(); }
    EntityGroup_RPG* attackerEntityGroup() const { return _attackEvaluator.attackerEntityGroup(); }
    EntityGroup_RPG* targetEntityGroup() const { return _attackEvaluator.targetEntityGroup(); }
    /// Whether the party that opposes the target still lives.
    bool hasLivingEnemies() const;
    AttackEvaluator& attackEvaluator() { return _attackEvaluator; }
    int totalDamage() { return _attackEvaluator.totalDamage(); }
    bool isTotalDamageLethal() { return _attackEvaluator.isTotalDamageLethal(); }

    void SetActiveCharacter(CharacterInstance* unit) { _attackEvaluator.SetAttacker(unit); }
    void TryOptimizeTarget();
    void Try_Animate_Character2DAttack();
    void Try_Animate_Character3DAttack();
    void Try_Damage_CharacterAttack();
    void Try_ShowVisuals_CharacterAttack();
    /// Darkens the battlefield through the presentation's dimming layer, when it has one.
    void DimBG();
    void FinishCharacterAttack();

private:
    AttackEvaluator _attackEvaluator;
};

const char* ToString(AttackManager::AttackManagerState state);
