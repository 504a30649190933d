#include "game/battle/units/character_instance.h"

#include "engine/scene/statics.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/skill_object.h"
#include "game/battle/units/damage_instance.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Event<CharacterInstance*, int>> onDamaged;
}

float CharacterInstanceStats::GetAffinityAttackMod(CharacterElement::ElementType element) const
{
    if (!combatStats)
        return 1;
    using E = CharacterElement::ElementType;
    switch (element) {
    case E::Red:
        return combatStats->red_atk_modifier;
    case E::Blue:
        return combatStats->blue_atk_modifier;
    case E::Green:
        return combatStats->green_atk_modifier;
    case E::Yellow:
        return combatStats->yellow_atk_modifier;
    case E::Purple:
        return combatStats->purple_atk_modifier;
    default:
        return 1;
    }
}

float CharacterInstanceStats::GetAffinityDefenseMod(CharacterElement::ElementType element) const
{
    if (!combatStats)
        return 0;
    using E = CharacterElement::ElementType;
    switch (element) {
    case E::Red:
        return combatStats->red_def_modifier;
    case E::Blue:
        return combatStats->blue_def_modifier;
    case E::Green:
        return combatStats->green_def_modifier;
    case E::Yellow:
        return combatStats->yellow_def_modifier;
    case E::Purple:
        return combatStats->purple_def_modifier;
    default:
        return 0;
    }
}

engine::Event<CharacterInstance*, int>& CharacterInstance::OnDamaged()
{
    return *onDamaged;
}

const CharacterObject* CharacterInstance::characterObject() const
{
    return _characterData ? _characterData->Character() : nullptr;
}

CharacterInstance::ElementType CharacterInstance::element() const
{
    const CharacterObject* object = characterObject();
    if (!object || !object->Element())
        return ElementType::Generic;
    return object->Element()->element;
}

std::string CharacterInstance::displayName() const
{
    const CharacterObject* object = characterObject();
    return object ? object->displayName() : std::string();
}

EntityGroup_RPG* CharacterInstance::entityGroup() const
{
    RPGGameManager* manager = RPGGameManager::Instance();
    return manager ? manager->GetEntityGroup_OfCharacterInstance(this) : nullptr;
}

const ActiveSkill* CharacterInstance::activeSkill() const
{
    const CharacterObject* object = characterObject();
    if (!object)
        return nullptr;
    const ActiveSkillObject* skill = object->character.skills.activeSkill.Get();
    return skill ? &skill->activeSkillData : nullptr;
}

void CharacterInstance::Initialize(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                   const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier)
{
    _characterData = characterData;
    _instanceStats = {};
    if (!characterData)
        return;
    characterInstanceRank = characterData->Tier();
    const int life = characterData->GetHpLeveledValue(combatStatsModifier.lifeTotalModMultiplier) + additionalHp;
    _instanceStats.lifeBase = _instanceStats.lifeCurrent = _instanceStats.lifeMax = life;
    _instanceStats.offenseCurrent =
        characterData->GetAttackLeveledValue(combatStatsModifier.offensePowerModMultipler) + additionalAttack;
    if (const CharacterObject* object = characterData->Character()) {
        _instanceStats.combatStats = &object->character.combatStats;
        _instanceStats._canAttack = object->character.combatStats.binaryCombatStats.canAttack;
        _instanceStats._canUseSkill = object->character.combatStats.binaryCombatStats.canUseSkill;
    }
    deathHandled = false;
}

void CharacterInstance::Try_Attack(bool isPlayer)
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->CharacterAttack(this, isPlayer);
}

void CharacterInstance::OnTurnStarted()
{
    hasUsedSkillThisTurn = false;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (manager)
        OnManaUpdate(manager->GetAlliedParty(this).currentMana());
    CheckActiveEffects();
}

void CharacterInstance::OnManaUpdate(int currentMana)
{
    spdlog::debug("[OnManaUpdate] {}", currentMana);
    OnCharacterSkillUpdate(currentMana);
}

void CharacterInstance::OnPartyManaUpdate(int currentManaVal)
{
    OnCharacterSkillUpdate(currentManaVal);
}

void CharacterInstance::OnCharacterSkillUpdate(int manaVal)
{
    EntityGroup_RPG* group = entityGroup();
    if (!group)
        return;
    // A unit without an active skill is never ready.
    const ActiveSkill* skill = activeSkill();
    const bool ready =
        skill && manaVal >= skill->requiredPoints() && _instanceStats.currentHP() >= 1 && !hasUsedSkillThisTurn;
    if (ready)
        group->OnEntity_SkillReady();
    else
        group->OnEntity_SkillNotReady();
}

void CharacterInstance::CheckActiveEffects()
{
    // Effects refresh through the status handler; without effects there is nothing to show.
}

void CharacterInstance::OnCharacterMatched(int /*matchCount*/)
{
    if (!isAlive())
        return;
    if (EntityGroup_RPG* group = entityGroup())
        group->OnEntity_Matched();
}

void CharacterInstance::OnCharacterDamaged(DamageInstance& damageInstance)
{
    TakeDamage(damageInstance.totalDamage(), DamageType::Normal);
}

void CharacterInstance::OnCharacterDamaged(int rawVal, ElementType /*element*/)
{
    TakeDamage(rawVal, DamageType::Normal);
}

void CharacterInstance::TakeDamage(int amount, DamageType damageType)
{
    _instanceStats.lifeCurrent -= amount;
    OnDamaged().Raise(this, amount);
    if (EntityGroup_RPG* group = entityGroup()) {
        if (_instanceStats.currentHP() < 1)
            group->OnEntity_Killed();
        else
            group->OnEntity_Damaged();
    }
    OnDamageApplied(amount, damageType);
}

void CharacterInstance::OnDamageApplied(int value, DamageType damageType)
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->OnDamageDealt(this, value, damageType);
}

void CharacterInstance::ForceSetHPPercentage(float percent)
{
    _instanceStats.lifeCurrent = static_cast<int>(std::trunc(static_cast<float>(_instanceStats.maxHP()) * percent));
    if (isAlive())
        deathHandled = false;
}

void CharacterInstance::OnCharacterHealed(int healVal)
{
    _instanceStats.lifeCurrent = std::min(_instanceStats.lifeCurrent + healVal, _instanceStats.maxHP());
    if (isAlive())
        deathHandled = false;
    if (EntityGroup_RPG* group = entityGroup())
        group->OnEntity_Healed(healVal);
}

void PlayerCharacterInstance::OnTurnExecute()
{
    Try_Attack(true);
    OnCharacterAttacked();
}

// Enemy countdown ---------------------------------------------------------------------------------

int EnemyCharacterInstance::_turnsUntilAction_Max() const
{
    return std::clamp(characterEnemyBehaviour.turnDelayUntilAttack, 1, 99999);
}

void EnemyCharacterInstance::Initialize_TurnsUntilAction(const CharacterEnemyBehaviour& behaviour)
{
    characterEnemyBehaviour = behaviour;
    _turnsUntilAction_Current = _turnsUntilAction_Max();
    ReportCountdown();
}

void EnemyCharacterInstance::SetTurnsUntilAction(int val)
{
    _turnsUntilAction_Current = val;
    ReportCountdown();
}

void EnemyCharacterInstance::SetTurnsUntilAction_Max(bool allowTurnToProceed)
{
    _turnsUntilAction_Current = _turnsUntilAction_Max();
    if (allowTurnToProceed)
        ReportCountdown();
}

void EnemyCharacterInstance::ReportCountdown()
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->CharacterCountdown_Finished(this);
}

void EnemyCharacterInstance::Try_EvalTurnsUnilAction()
{
    if (_instanceStats.canAttack()) {
        --_turnsUntilAction_Current;
        if (_turnsUntilAction_Current < 0) {
            SetTurnsUntilAction_Max(true);
            return;
        }
    } else {
        spdlog::warn("[EnemyCharacter] Cannot Countdown, Status Prevents Countdown and Attack");
    }
    if (_turnsUntilAction_Current > 0) {
        ReportCountdown();
        return;
    }
    OnCharacterMatched(3);
    // The behaviour makes at most one pass over its pattern. When no attack started (no normal
    // attack in the pattern, or moving on is switched off) the countdown restarts and is reported,
    // so the enemy turn goes on.
    const bool attacked = characterEnemyBehaviour.TryAttack([](CharacterEnemyBehaviour::AttackType type) {
        return type == CharacterEnemyBehaviour::AttackType::NormalAttack;
    });
    if (attacked) {
        Try_Attack(false);
        return;
    }
    SetTurnsUntilAction_Max(true);
}
