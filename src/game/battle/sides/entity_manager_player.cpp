/*
 * Builds the groups of the player's side and passes side-wide requests on to them. A hero's unit
 * comes from one spawner and its model, if any, from the world spawner, and both work through the
 * same spawn points in step. Spawning goes from group to unit to views to widget set-up, and the
 * finished group is then listed. The hiding and resetting calls simply visit each group.
 */
#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/skill_object.h"
#include "game/battle/units/character_instance.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

std::vector<EntityGroup_Player*> EntityManager_Player::egp_Instaneces() const
{
    return GroupsAs<EntityGroup_Player>();
}

void EntityManager_Player::SetPossibleWorldSpawnPoints(const std::vector<engine::Ref<engine::Node>>& possibleSpawns)
{
    EntityManager_RPG::SetPossibleWorldSpawnPoints(possibleSpawns);
    // The shared version serves the world spawner; heroes' units need the same points in their own
    // spawner.
    if (EntitySpawner* spawner = _characterInstanceSpawner.Get())
        spawner->SetPossibleSpawns(possibleSpawns);
}

void EntityManager_Player::OnEmptySlot()
{
    // Both spawners step over the empty slot. If one stayed behind, later units and models would
    // take different points.
    if (EntitySpawner* spawner = _characterInstanceSpawner.Get())
        spawner->ForceIterateSpawnIndex();
    if (EntitySpawner* spawner = _worldInstanceSpawner.Get())
        spawner->ForceIterateSpawnIndex();
}

EntityGroup_RPG*
EntityManager_Player::SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                     const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                     const CharacterEnemyBehaviour& characterEnemyBehaviour)
{
    // A slot without a character adds no group, so a direct caller must expect null.
    if (!characterData.Character())
        return nullptr;
    auto group = std::make_unique<EntityGroup_Player>();
    group->rpgInstanceID = NextInstanceID();
    group->Initialize(&characterData, additionalAttack, additionalHp, combatStatsModifier, characterEnemyBehaviour);
    // The skill's voice-over and cast clips play under the skill's id during its cut-scene.
    if (const ActiveSkillObject* skill = characterData.Character()->character.skills.activeSkill.Get()) {
        // Loaded at spawn so that the clips are there before the skill is first cast; a skill
        // without a sound group is passed over.
        const auto& sounds = skill->activeSkillData.skillSFXData;
        if (!sounds.soundGroupAssetReference.empty())
            SFXManager::PreLoadSoundGroup(sounds.GetAssetGroup(PlayerSoundData::SoundLanguage::ENGLISH),
                                          skill->MasterId());
    }
    group->Register_CharacterInstance(SpawnFrom<CharacterInstance>(_characterInstanceSpawner));
    group->SetViews(views().SpawnViews(*group, nullptr));
    // The hero's model, when its views made one, took the world spawner's current point.
    if (EntitySpawner_World_Multi* worldSpawner = _worldInstanceSpawner.Get())
        worldSpawner->OnSuccessfulSpawn();

    // Needs the unit and the views from the steps above, since the set-up places what they
    // registered.
    group->InitializeSubcomponents();
    return Append(std::move(group));
}

void EntityManager_Player::Hide_DamageCalc()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Hide_CalculatedDamage(); });
}

void EntityManager_Player::ResetDamageCalc()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.ResetDamageCalc(); });
}

void EntityManager_Player::Try_HideHeroInfo()
{
    views().HidePanel();
    ForEachGroup([](EntityGroup_RPG& group) {
        if (group.isPlayerGroup())
            group.Hide_HeroInfo();
    });
}

void EntityManager_Player::Try_HideSkillInfo()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Hide_SkillInstance(); });
}
