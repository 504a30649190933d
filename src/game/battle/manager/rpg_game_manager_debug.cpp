#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/targeting_handler.h"

#include <spdlog/spdlog.h>
#include <vector>

namespace {

constexpr int wipeDamage = 999999;

std::vector<CharacterInstance*> Targeted(const TargetingHandler& targeting)
{
    std::vector<CharacterInstance*> units;
    for (const auto& unit : targeting.targetingCharacters())
        if (unit)
            units.push_back(unit.Get());
    return units;
}

} // namespace

void RPGGameManager::Debug_Suicide()
{
    spdlog::warn("[RPGGameManager] [Debug_Suicide]");
    TargetingHandler().SetTargetParty_PlayerParty();
    DamageHandler().ApplyDamage(wipeDamage, Targeted(TargetingHandler()), CharacterElement::ElementType::Rainbow);
    gameStateHandler().CheckGameState();
}

void RPGGameManager::Debug_WipeWave()
{
    spdlog::warn("[RPGGameManager] [Debug_WipeWave]");
    TargetingHandler().SetTargetParty_EnemyParty();
    DamageHandler().ApplyDamage(wipeDamage, Targeted(TargetingHandler()), CharacterElement::ElementType::Rainbow);
    gameStateHandler().CheckGameState();
}
