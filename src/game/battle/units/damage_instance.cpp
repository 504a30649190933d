/*
 * Computes the amount of one hit from the current state of its attacker, defender and battle
 * board, then hands the hit to the defender. Both constructors and UpdateValues store a first
 * total in damageValue, while the lethal check, the logs and later readers call totalDamage again
 * and so see current stats and matches. A missing attacker, defender or manager is tolerated
 * throughout.
 */
#include "game/battle/units/damage_instance.h"

#include "game/battle/manager/battle_board.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/units/character_instance.h"

#include <cmath>
#include <spdlog/spdlog.h>

DamageInstance::DamageInstance(CharacterInstance* attacker, CharacterInstance* defender)
{
    UpdateValues(attacker, defender);
}

// The flags are set in the initializer list because totalDamage in the body already reads them.
DamageInstance::DamageInstance(CharacterInstance* a, CharacterInstance* d, bool ignoreAffinityFlag,
                               bool ignoreDefenderDefenseFlag, bool useMatchModifierFlag)
    : attacker(a), defender(d), ignoreAffinity(ignoreAffinityFlag), ignoreDefenderDefense(ignoreDefenderDefenseFlag),
      useMatchModifier(useMatchModifierFlag)
{
    damageElement = a ? a->element() : ElementType::Generic;
    damageValue = totalDamage();
}

// Turns every option back to a plain attack, so a reused record carries no override or ignore flag
// from the hit before. The total comes last because it depends on all of them.
void DamageInstance::UpdateValues(CharacterInstance* a, CharacterInstance* d)
{
    attacker = a;
    defender = d;
    damageElement = a ? a->element() : ElementType::Generic;
    ignoreAffinity = false;
    ignoreDefenderDefense = false;
    useMatchModifier = true;
    isUsingDamageOverride = false;
    damageValue = totalDamage();
}

void DamageInstance::SetOverrideValue(int value)
{
    damageValue_Override = value;
    isUsingDamageOverride = true;
}

bool DamageInstance::isItPlayersTurn()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    return manager && manager->TurnManager().isCurrentTurn_Player();
}

// With offence 100, board multiplier 1.5, attack affinity 1, element modifier 2, affinity defence
// 0 and defence 0.25, the steps give 150, 150, 300, 300 and 225.
int DamageInstance::totalDamage() const
{
    const CharacterInstance* a = attacker.Get();
    const CharacterInstance* d = defender.Get();
    float v = static_cast<float>(isUsingDamageOverride ? damageValue_Override : (a ? a->stats().offenseVal() : 0));
    if (useMatchModifier && isItPlayersTurn()) {
        // No null test is needed here, since isItPlayersTurn returns true only when the manager
        // exists.
        BattleBoard& board = RPGGameManager::Instance()->board();
        // Must run before DamageMultiplier is read, so the factor reflects the matches as they
        // stand.
        board.ComputeDamage();
        v = board.DamageMultiplier() * v;
    }
    // Ignoring affinity also skips the defender's affinity defence, but not the plain defence
    // below.
    if (!ignoreAffinity) {
        // The attacker's factor is its own colour's modifier.
        v = v * (a ? a->stats().GetAffinityAttackMod(a->element()) : 1.0f);
        const CharacterObject* attackerObject = a ? a->characterObject() : nullptr;
        const CharacterObject* defenderObject = d ? d->characterObject() : nullptr;
        if (a && d && attackerObject && defenderObject)
            v = v * defenderObject->character.elementModifierVS(a->element());
        if (!ignoreDefenderDefense && a && d)
            v = v * (1 - d->stats().GetAffinityDefenseMod(a->element()));
    }
    if (!ignoreDefenderDefense && d)
        v = v * (1 - d->stats().defenseMod());
    return static_cast<int>(std::trunc(v));
}

// A hit that brings life to exactly zero is lethal: 10 life minus 10 is below 1, while 10 minus 9
// is not.
bool DamageInstance::isTotalDamageLethal() const
{
    if (!attacker || !defender)
        return false;
    return defender->stats().currentHP() - totalDamage() < 1;
}

DamageInstance::DamageContext
DamageInstance::Get_DamageContext_OfAttacker_RelativeTo(const CharacterInstance* unit) const
{
    // Identity is tested before alliance, so a unit is reported as Self and not as its own friend.
    if (attacker.Same(unit))
        return DamageContext::Self;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (manager && manager->AreTwoCharacterAllies(unit, attacker.Get()))
        return DamageContext::FriendOfButIsNot;
    // Without a manager there is no alliance to ask about, and the answer is EnemyOf.
    return DamageContext::EnemyOf;
}

DamageInstance::DamageContext DamageInstance::Get_DamageContext_OfTarget_RelativeTo(const CharacterInstance* unit,
                                                                                    bool isAttacker) const
{
    const CharacterInstance* other = isAttacker ? attacker.Get() : defender.Get();
    if (other == unit)
        return DamageContext::Self;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (manager && manager->AreTwoCharacterAllies(unit, other))
        return DamageContext::FriendOfButIsNot;
    return DamageContext::EnemyOf;
}

void DamageInstance::Debug_IsTotalDamageLethal() const
{
    const int life = defender ? defender->stats().currentHP() : 0;
    spdlog::debug("[DEBUG IsTotalDamageLethal] {} - {} = 0? {}", life, totalDamage(),
                  isTotalDamageLethal() ? "True" : "False");
}

void DamageInstance::ApplyDamage()
{
    // Runs before the defender test, which works because both calls accept a missing defender.
    spdlog::debug("[Damage Instance] ApplyDamage {} Is Lethal? {}", totalDamage(),
                  isTotalDamageLethal() ? "True" : "False");
    CharacterInstance* d = defender.Get();
    if (!d) {
        spdlog::error("[DamageInstance] No Recorded Defender, cannot apply Damage");
        return;
    }
    d->OnCharacterDamaged(*this);
}
