/*
 * Ends a battle on demand by aiming the targeting handler at one whole side and dealing a fixed
 * Rainbow hit to the units it then lists. The outcome test runs in the same call, right after the
 * damage.
 */
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/targeting_handler.h"

#include <spdlog/spdlog.h>
#include <vector>

namespace {

constexpr int wipeDamage = 999999;

/// Deals the wipe to whatever the targeting handler targets now, then runs the outcome test.
void WipeTargets(const RPGGameManager& battle)
{
    // Victims are collected before any damage is dealt, so the loop is over before a death can
    // change the target list.
    std::vector<CharacterInstance*> units;
    for (const auto& unit : battle.TargetingHandler().targetingCharacters())
        if (unit)
            units.push_back(unit.Get());
    battle.DamageHandler().ApplyDamage(wipeDamage, units, CharacterElement::ElementType::Rainbow);
    battle.gameStateHandler().CheckGameState();
}

} // namespace

void RPGGameManager::Debug_Suicide()
{
    spdlog::warn("[RPGGameManager] [Debug_Suicide]");
    TargetingHandler().SetTargetParty_PlayerParty();
    WipeTargets(*this);
}

void RPGGameManager::Debug_WipeWave()
{
    spdlog::warn("[RPGGameManager] [Debug_WipeWave]");
    TargetingHandler().SetTargetParty_EnemyParty();
    WipeTargets(*this);
}
