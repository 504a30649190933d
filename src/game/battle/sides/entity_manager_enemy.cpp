#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

namespace {

constexpr float infoHideDelay = 0.5f;

/// The boss panel's widget when `boss`, else one spawned; either only when the spawner could spawn.
template <class T> T* BossOrSpawned(bool boss, T* bossWidget, EntitySpawner* spawner)
{
    if (!spawner || !spawner->canSpawn())
        return nullptr;
    return boss ? bossWidget : EntitySpawner::Take<T>(spawner->NewSpawnedPrefab());
}

} // namespace

std::vector<EntityGroup_Enemy*> EntityManager_Enemy::egp_Instaneces() const
{
    return GroupsAs<EntityGroup_Enemy>();
}

EntityGroup_Enemy* EntityManager_Enemy::GetEntityGroup_BySpawnedIndex(int spawnedIndex) const
{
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
    group->SetSpawnedPositionIndex(worldSpawner ? worldSpawner->spawnedIndex() : static_cast<int>(groups.size()));
    const CharacterObject* object = characterData.Character();

    EntitySpawner* unitSpawner = _characterInstanceSpawner.Get();
    engine::Node* unitNode = TrySpawn(unitSpawner);
    auto* enemy = EntitySpawner::Take<EnemyCharacterInstance>(unitNode);
    if (unitNode) {
        unitSpawner->OnSuccessfulSpawn();
        group->Register_CharacterInstance(enemy);
        if (EntitySpawner* loot = _lootInstanceSpawner.Get())
            loot->SetSpawnPoint(unitNode);
        if (enemy) {
            // The countdown is set before the group is listed, so its first report reaches no turn.
            enemy->Initialize_TurnsUntilAction(characterEnemyBehaviour);
            spdlog::info("INIT EnemyCharacterInstance w/ turn countdown of {}",
                         characterEnemyBehaviour.turnDelayUntilAttack);
        }
        if (worldSpawner) {
            worldSpawner->SetSpawnPoint(unitSpawner->parentTransform());
            if (engine::Node* model = TrySpawn(worldSpawner)) {
                model->SetName("Enemy_" + group->rpgInstanceID);
                group->Register_WorldInstance(EntitySpawner::Take<CharacterInstanceWorld>(model));
            } else
                spdlog::error("Could not spawn world Instance for character{}",
                              object ? object->character.displayStats.displayName : std::string());
            worldSpawner->OnSuccessfulSpawn();
        }
    }

    const bool boss = IsLevelBoss(characterData);
    if (enemy)
        enemy->isEnemyBoss = boss;
    BossHpCountdownManager* panel = boss ? BossHpCountdownManager::Instance() : nullptr;
    const bool bossWidgets = panel != nullptr;
    group->Register_HPSlider(
        BossOrSpawned(bossWidgets, panel ? panel->characterSlider.Get() : nullptr, _hpSliderSpawner.Get()));
    if (CharacterSlider* bar = group->hpSliderinstance(); bar && !bossWidgets)
        bar->Node().SetName("LifeBar_" + group->rpgInstanceID);
    group->Register_SkillUIInstance(SpawnFrom<SkillNameUIInstance>(_skillInstanceSpawner));
    group->Register_HealingUINumberInstance(SpawnFrom<HealingUINumber>(_healingNumberSpawner));
    group->Register_EffectsDisplayGroup(BossOrSpawned(bossWidgets, panel ? panel->effectDisplayGroup.Get() : nullptr,
                                                      _effectDisplayGroupSpawner.Get()));
    group->Register_CountdownBarInstance(
        BossOrSpawned(bossWidgets, panel ? panel->characterCountdownBar.Get() : nullptr, _countdownBarSpawner.Get()));
    group->Register_LootInstance(SpawnFrom<LootItem3D>(_lootInstanceSpawner));
    SpawnInfoPanel(*group);
    SpawnEffectPlayers(*group);
    group->Register_AffinityIndicator(
        BossOrSpawned(bossWidgets, panel ? panel->characterAffinityIndicator.Get() : nullptr, _affinitySpawner.Get()));
    group->Register_StatusEventUIInstance(SpawnFrom<StatusEventUIInstance>(_statusEventSpawner));

    group->InitializeSubcomponents();
    if (unitNode)
        unitNode->SetName("EnemyEntity_ " + std::to_string(groups.size()));
    EntityGroup_RPG* added = Append(std::move(group));
    if (CharacterInstanceWorld* model = added->worldInstance())
        if (EntityContainerMaster* container = EntityContainerMaster::Instance())
            container->TryRegisterEnemy(model->Node());
    if (panel && enemy)
        panel->Initialize(*enemy);
    return added;
}

void EntityManager_Enemy::Try_HideHeroInfo()
{
    if (CharacterAllInfoUI_Enemy* panel = CharacterAllInfoUI_Enemy::Instance())
        panel->Hide(infoHideDelay);
    ForEachGroup([](EntityGroup_RPG& group) {
        if (!group.isPlayerGroup())
            group.Hide_HeroInfo();
    });
}

void EntityManager_Enemy::Try_HideSkillInfo()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Hide_SkillInstance(); });
}
