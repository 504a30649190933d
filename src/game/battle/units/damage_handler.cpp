/*
 * Applies plain, attack and skill damage to units and then has the battle manager check its target
 * condition. Attack damage is wrapped in two status stages, before and after the hit; the other
 * two paths do not raise them here. The latest attack and the latest skill hit are kept
 * separately.
 */
#include "game/battle/units/damage_handler.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"

namespace {
void CheckTargets()
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->CheckTargetCondition();
}
} // namespace

void DamageHandler::ApplyDamage(int damageVal, const std::vector<CharacterInstance*>& toDamage, ElementType element)
{
    for (CharacterInstance* unit : toDamage)
        ApplyDamage(damageVal, unit, element);
    // Each unit's call has already checked; this one also covers an empty list.
    CheckTargets();
}

void DamageHandler::ApplyDamage(int damageVal, CharacterInstance* toDamage, ElementType element)
{
    if (toDamage)
        toDamage->OnCharacterDamaged(damageVal, element);
    CheckTargets();
}

void DamageHandler::Apply_AttackDamage(CharacterInstance* damageSource, CharacterInstance* toDamage)
{
    TryUpdate_LastKnownAttackDamageInstance(damageSource, toDamage);
    RPGGameManager* manager = RPGGameManager::Instance();
    // Read once before either stage, so both report the same total whatever handlers change in
    // between.
    const int total = _lastAttack->totalDamage();
    if (manager && manager->_statusHandler)
        manager->statusHandler().OnAttackDamage(nullptr, total, StatusEnums::ProcStage::BeforeAttackDamageIsApplied);
    _lastAttack->ApplyDamage();
    if (manager && manager->_statusHandler)
        manager->statusHandler().OnAttackDamage(nullptr, total, StatusEnums::ProcStage::AfterAttackDamageIsApplied);
    CheckTargets();
}

void DamageHandler::TryUpdate_LastKnownAttackDamageInstance(CharacterInstance* damageSource,
                                                            CharacterInstance* toDamage)
{
    // Created on the first attack, then reused: `UpdateValues` runs for every attack and must come
    // before `totalDamage` is read.
    if (!_lastAttack)
        _lastAttack.emplace();
    _lastAttack->UpdateValues(damageSource, toDamage);
}

void DamageHandler::Apply_SkillDamage(DamageInstance damageInstance)
{
    TryUpdate_LastKnownSkillDamageInstance(damageInstance);
    _lastSkill->ApplyDamage();
    CheckTargets();
}

void DamageHandler::TryUpdate_LastKnownSkillDamageInstance(const DamageInstance& damageInstance)
{
    // The instance is kept as given, with its override and flags, also before the battle's first
    // attack: a damage skill deals what it computed, never a plain attack in its place.
    _lastSkill = damageInstance;
}
