#pragma once

namespace scenes {

/// Registers the battle scene "RPGCombatScene_Zel" and the unit templates it spawns:
/// "BattleEnemyUnit" (an enemy's figure with its widgets), "BattleHeroPortrait" and
/// "BattleHeroModel" (a hero's hidden world model, which enemies aim at).
void RegisterBattleScene();

} // namespace scenes
