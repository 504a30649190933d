/*
 * Carries one attack from target choice to finish around a single attacker and target pair held by
 * the evaluator. The attacker is set first, TryOptimizeTarget fills in the target,
 * attackManagerState says whether the attack can resolve, and the Try_ methods then play it and
 * deal the damage. FinishCharacterAttack ends it by clearing the attacker. Groups, parties and the
 * damage handler are looked up through the game manager on each use, so nothing about them is
 * cached here.
 */
#include "game/battle/units/attack_manager.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/targeting_handler.h"

#include <spdlog/spdlog.h>

namespace {

// Throws instead of returning null, so callers use the reference unchecked; an attack cannot be
// evaluated without a live game manager.
RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

const char* ToString(AttackManager::AttackManagerState state)
{
    switch (state) {
    case AttackManager::AttackManagerState::MissingAttacker:
        return "MissingAttacker";
    case AttackManager::AttackManagerState::MissingTarget:
        return "MissingTarget";
    case AttackManager::AttackManagerState::StatusPreventsAttack:
        return "StatusPreventsAttack";
    case AttackManager::AttackManagerState::AttackerIsDead:
        return "AttackerIsDead";
    case AttackManager::AttackManagerState::NoEnemiesExist:
        return "NoEnemiesExist";
    case AttackManager::AttackManagerState::Normal:
        return "Normal";
    }
    return "";
}

EntityGroup_RPG* AttackEvaluator::attackerEntityGroup() const
{
    return Manager().GetEntityGroup_OfCharacterInstance(_attacker.Get());
}

// Null when there is no target, so callers have to test the result before using it.
EntityGroup_RPG* AttackEvaluator::targetEntityGroup() const
{
    return _target ? Manager().GetEntityGroup_OfCharacterInstance(_target.Get()) : nullptr;
}

PartyManager& AttackEvaluator::alliedParty() const
{
    return Manager().GetAlliedParty(_attacker.Get());
}

PartyManager& AttackEvaluator::opposingParty() const
{
    return Manager().GetOpposingParty(_target.Get());
}

// Overwrites the stored preview from the current pair, so a reference obtained earlier from
// damageInstance() then shows the new result.
void AttackEvaluator::EvaluateDamageInstance()
{
    _damageInstance = DamageInstance(_attacker.Get(), _target.Get(), false, false, true);
}

int AttackEvaluator::totalDamage()
{
    if (!canEvaluate()) {
        spdlog::error("Cannot Evaluate Attack,Attacker or Target undefined.");
        return 0;
    }
    EvaluateDamageInstance();
    return _damageInstance.totalDamage();
}

bool AttackEvaluator::isTotalDamageLethal()
{
    if (!canEvaluate()) {
        spdlog::error("Cannot Evaluate Attack,Attacker or Target undefined.");
        return false;
    }
    EvaluateDamageInstance();
    return _damageInstance.isTotalDamageLethal();
}

std::optional<AttackValue> AttackEvaluator::GetAttackValue()
{
    if (!canEvaluate()) {
        spdlog::error("Cannot Evaluate Attack,Attacker or Target undefined.");
        return std::nullopt;
    }
    const int damage = totalDamage();
    // Both calls rebuild the preview for the same pair. A hit of 120 that does not kill stays 120,
    // while a lethal one becomes 2147483647 whatever its damage.
    return AttackValue(_target.Get(), damage, isTotalDamageLethal());
}

bool AttackManager::hasLivingEnemies() const
{
    // The party opposing the target: the attacker's own, as the attack has always read it.
    return _attackEvaluator.opposingParty().isPartyAlive();
}

// The first failing check names the state, so the order matters: a dead unit whose status also
// blocks attacking reports StatusPreventsAttack, not AttackerIsDead. The target test has to come
// before hasLivingEnemies, which looks up a party from the target.
AttackManager::AttackManagerState AttackManager::attackManagerState() const
{
    CharacterInstance* unit = attacker();
    if (!unit || !attackerEntityGroup())
        return AttackManagerState::MissingAttacker;
    if (!target())
        return AttackManagerState::MissingTarget;
    if (!unit->stats().canAttack())
        return AttackManagerState::StatusPreventsAttack;
    if (!unit->isAlive())
        return AttackManagerState::AttackerIsDead;
    if (!hasLivingEnemies())
        return AttackManagerState::NoEnemiesExist;
    return AttackManagerState::Normal;
}

void AttackManager::TryOptimizeTarget()
{
    RPGGameManager& manager = Manager();
    ::TargetingHandler& targeting = manager.TargetingHandler();
    targeting.Clear();
    _attackEvaluator.SetTarget(nullptr);
    CharacterInstance* unit = attacker();
    if (!manager.TurnManager().isCurrentTurn_Player()) {
        targeting.SetTarget_Random_OpposingCharacter(unit);
        _attackEvaluator.SetTarget(targeting.enemyTarget());
        return;
    }
    CharacterInstance* current = targeting.playerTarget();
    // On the player's turn a new target is picked only when there is none or when the current one
    // stands in the player's own party display; otherwise the current target is kept.
    if (!current || manager.playerParty().partyDisplay->Contains(current))
        targeting.SetTarget_Optimized_Contextual_AsPlayer(unit, true);
    _attackEvaluator.SetTarget(targeting.playerTarget());
}

void AttackManager::Try_Animate_Character2DAttack()
{
    if (EntityGroup_RPG* group = attackerEntityGroup())
        group->Try_Animate_CharacterAttack();
    DimBG();
}

// Plays the same group animation as the 2D variant but leaves the background undimmed.
void AttackManager::Try_Animate_Character3DAttack()
{
    if (EntityGroup_RPG* group = attackerEntityGroup())
        group->Try_Animate_CharacterAttack();
}

void AttackManager::Try_Damage_CharacterAttack()
{
    Manager().DamageHandler().Apply_AttackDamage(attacker(), target());
}

// Without an attacker group nothing happens, not even the dimming. A missing target group only
// skips the damaged reaction; the null is still handed to ShowAttackFX.
void AttackManager::Try_ShowVisuals_CharacterAttack()
{
    EntityGroup_RPG* group = attackerEntityGroup();
    if (!group)
        return;
    EntityGroup_RPG* targetGroup = targetEntityGroup();
    if (targetGroup)
        targetGroup->OnEntity_Damaged();
    group->ShowAttackFX(targetGroup);
    DimBG();
}

void AttackManager::DimBG()
{
    if (Manager()._presentation)
        Manager().presentation().DimBackground();
}

// The group is found through the attacker, so it must be notified before the attacker is cleared.
// The target is left as it was.
void AttackManager::FinishCharacterAttack()
{
    if (EntityGroup_RPG* group = attackerEntityGroup())
        group->OnEntity_FinishedAttack();
    _attackEvaluator.SetAttacker(nullptr);
}
