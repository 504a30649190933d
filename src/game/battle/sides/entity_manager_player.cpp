#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

namespace {

constexpr float infoHideDelay = 0.5f;

template <class T> T* SpawnedFrom(EntitySpawner* spawner)
{
    return spawner && spawner->canSpawn() ? EntitySpawner::Take<T>(spawner->NewSpawnedPrefab()) : nullptr;
}

} // namespace

std::vector<EntityGroup_Player*> EntityManager_Player::egp_Instaneces() const
{
    return GroupsAs<EntityGroup_Player>();
}

void EntityManager_Player::SetPossibleWorldSpawnPoints(const std::vector<engine::Ref<engine::Node>>& possibleSpawns)
{
    EntityManager_RPG::SetPossibleWorldSpawnPoints(possibleSpawns);
    if (EntitySpawner* spawner = _characterInstanceSpawner.Get())
        spawner->SetPossibleSpawns(possibleSpawns);
}

void EntityManager_Player::OnEmptySlot()
{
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
    if (!characterData.Character())
        return nullptr;
    auto group = std::make_unique<EntityGroup_Player>();
    group->rpgInstanceID = NextInstanceID();
    group->Initialize(&characterData, additionalAttack, additionalHp, combatStatsModifier, characterEnemyBehaviour);
    const CharacterObject& hero = *characterData.Character();

    group->Register_CharacterInstance(SpawnFrom<CharacterInstance>(_characterInstanceSpawner));
    if (auto* portrait = SpawnedFrom<CharacterInstancePortrait>(_portraitSpawner.Get())) {
        portrait->Node().SetName("Portrait_" + std::to_string(groups.size()));
        group->Register_PortraitInstance(portrait);
    }
    group->Register_HPSlider(SpawnFrom<CharacterSlider>(_hpSliderSpawner));
    group->Register_SkillUIInstance(SpawnFrom<SkillNameUIInstance>(_skillInstanceSpawner));
    group->Register_HealingUINumberInstance(SpawnFrom<HealingUINumber>(_healingNumberSpawner));

    // Heroes are shown by their portraits: the model only marks where enemies strike.
    EntitySpawner_World_Multi* worldSpawner = _worldInstanceSpawner.Get();
    if (engine::Node* model = TrySpawn(worldSpawner)) {
        model->SetName("HeroModel_" + group->rpgInstanceID);
        model->SetLocalPosition({0, 0, 0});
        model->SetActive(false);
        group->Register_WorldInstance(EntitySpawner::Take<CharacterInstanceWorld>(model));
    } else {
        spdlog::error("Could not spawn world Instance for character{} {}", hero.character.displayStats.displayName,
                      hero.MasterId());
    }
    if (worldSpawner)
        worldSpawner->OnSuccessfulSpawn();

    SpawnEffectPlayers(*group);
    SpawnInfoPanel(*group);
    group->Register_EffectsDisplayGroup(SpawnFrom<EffectDisplayGroup>(_effectDisplayGroupSpawner));
    if (auto* preview = SpawnedFrom<DamageUICalc>(_damageCalcSpawner.Get())) {
        if (const CharacterElement* element = hero.Element())
            preview->SetBGColor(element->baseColor.ToColor());
        group->Register_DamageCalcInstance(preview);
    }
    group->Register_AffinityIndicator(SpawnFrom<CharacterAffinityIndicator>(_affinitySpawner));
    group->Register_StatusEventUIInstance(SpawnFrom<StatusEventUIInstance>(_statusEventSpawner));
    group->Register_SkillReadyWorldFXInstance(SpawnedFrom<UIBasedParticleObject>(_skillReadyWorldFX_Spawner.Get()));
    auto* readyState = SpawnFrom<CharacterInstanceSkillUIState>(_skillReadyUIFXSpawner);
    if (!readyState)
        spdlog::error("[SkillReadyFXSpawner couldn't spawn. Check the Spawner pls.");
    group->Register_SkillReadyFXInstanceUI(readyState);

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
    if (CharacterAllInfoUI_Player* panel = CharacterAllInfoUI_Player::Instance())
        panel->Hide(infoHideDelay);
    ForEachGroup([](EntityGroup_RPG& group) {
        if (group.isPlayerGroup())
            group.Hide_HeroInfo();
    });
}

void EntityManager_Player::Try_HideSkillInfo()
{
    ForEachGroup([](EntityGroup_RPG& group) { group.Hide_SkillInstance(); });
}
