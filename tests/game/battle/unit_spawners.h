#pragma once

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/units/character_instance.h"

namespace battle_test {

/// Gives a side the two spawners the rules need, the battle unit's and the world model's places,
/// with no views: every other spawner stays unset and spawns nothing.
inline void AddUnitSpawners(EntityManager_RPG& side, bool heroes)
{
    engine::RegisterTemplate("TestHeroUnit", [](engine::Node& root) { root.Add<PlayerCharacterInstance>(); });
    engine::RegisterTemplate("TestEnemyUnit", [](engine::Node& root) { root.Add<EnemyCharacterInstance>(); });
    auto& units = side.Node().AddChild("UnitSpawner").Add<EntitySpawner_World_Multi>();
    units._prefabToSpawn = heroes ? "TestHeroUnit" : "TestEnemyUnit";
    units.SetSpawnPoint(&side.Node());
    side._characterInstanceSpawner = &units;
    // Only its places count: without a template it makes no model.
    side._worldInstanceSpawner = &side.Node().AddChild("ModelSpawner").Add<EntitySpawner_World_Multi>();
}

} // namespace battle_test
