/*
 * Builds and looks up the groups of the enemy side. Spawning makes a group, then its unit with
 * countdown and boss flag, then its views, and sets up the widgets last, because each step reads
 * what the earlier ones left. The world spawner's index ties a group to its place on the field,
 * and it moves on for empty slots too. A group joins the list only when it is complete.
 */
#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

std::vector<EntityGroup_Enemy*> EntityManager_Enemy::egp_Instaneces() const
{
    return GroupsAs<EntityGroup_Enemy>();
}

EntityGroup_Enemy* EntityManager_Enemy::GetEntityGroup_BySpawnedIndex(int spawnedIndex) const
{
    // The spawn index is not the position in the list: empty slots add no group but do advance the
    // index.
    for (const auto& group : groups)
        if (auto* enemy = dynamic_cast<EntityGroup_Enemy*>(group.get());
            enemy && enemy->spawnedPositionIndex() == spawnedIndex)
            return enemy;
    return nullptr;
}

void EntityManager_Enemy::OnEmptySlot()
{
    if (EntitySpawner* spawner = _worldInstanceSpawner.Get())
        spawner->ForceIterateSpawnIndex();
}

EntityGroup_RPG*
EntityManager_Enemy::SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                    const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                    const CharacterEnemyBehaviour& characterEnemyBehaviour)
{
    auto group = std::make_unique<EntityGroup_Enemy>();
    group->rpgInstanceID = NextInstanceID();
    group->Initialize(&characterData, additionalAttack, additionalHp, combatStatsModifier, characterEnemyBehaviour);
    EntitySpawner_World_Multi* worldSpawner = _worldInstanceSpawner.Get();
    // Read before OnSuccessfulSpawn moves the index on. Without a world spawner, the number of
    // groups already listed serves instead.
    group->SetSpawnedPositionIndex(worldSpawner ? worldSpawner->spawnedIndex() : static_cast<int>(groups.size()));
    EntitySpawner* unitSpawner = _characterInstanceSpawner.Get();
    engine::Node* unitNode = TrySpawn(unitSpawner);
    auto* enemy = EntitySpawner::Take<EnemyCharacterInstance>(unitNode);
    if (unitNode) {
        unitSpawner->OnSuccessfulSpawn();
        group->Register_CharacterInstance(enemy);
        if (enemy) {
            // The countdown is set before the group is listed, so its first report reaches no turn.
            enemy->Initialize_TurnsUntilAction(characterEnemyBehaviour);
            spdlog::info("INIT EnemyCharacterInstance w/ turn countdown of {}",
                         characterEnemyBehaviour.turnDelayUntilAttack);
        }
        // The enemy's model stands on the unit's point.
        if (worldSpawner)
            worldSpawner->SetSpawnPoint(unitSpawner->parentTransform());
    }
    // Must be set before the widgets are set up, since their toggle keeps a boss's bars visible by
    // this flag.
    if (enemy)
        enemy->isEnemyBoss = IsLevelBoss(characterData);
    group->SetViews(views().SpawnViews(*group, unitNode));
    // Waits until the views are made, so that they still find the current spawn point.
    if (unitNode && worldSpawner)
        worldSpawner->OnSuccessfulSpawn();

    group->InitializeSubcomponents();
    // The group is not listed yet, so the first enemy's node ends in 0.
    if (unitNode)
        unitNode->SetName("EnemyEntity_ " + std::to_string(groups.size()));
    EntityGroup_RPG* added = Append(std::move(group));
    added->views().OnListed();
    return added;
}

void EntityManager_Enemy::Try_HideHeroInfo()
{
    views().HidePanel();
    ForEachGroup([](EntityGroup_RPG& group) {
        if (!group.isPlayerGroup())
            group.Hide_HeroInfo();
    });
}

void EntityManager_Enemy::Try_HideSkillInfo()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Hide_SkillInstance(); });
}
