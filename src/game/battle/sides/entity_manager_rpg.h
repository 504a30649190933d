#pragma once

#include "engine/scene/component.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/sides/side_views.h"
#include "game/data/definitions/party_object.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CharacterInstance;
class EntityGroup_RPG;
class EntityGroup_Enemy;
class EntityGroup_Player;
class EntitySpawner;
class EntitySpawner_UI;
class EntitySpawner_World;
class EntitySpawner_World_Multi;

/// One side's spawner and registry of units: it spawns each unit's battle unit and has the side's
/// views (`SideViews`, handed over by the scene) make the unit's model, widgets and effect players
/// from the templates the scene gives the spawners; the manager keeps an entity group for each unit
/// in spawn order and fans battle notifications out to them. A spawner the scene leaves unset makes
/// nothing, and a side without views shows nothing, so the rules run with the battle units alone.
class EntityManager_RPG : public engine::Component {
public:
    static constexpr int SlotCount = PartyObject::SlotCount;
    using SlotArray = std::array<const PartySlotCharacter*, SlotCount>;

    /// Prefix of the groups' instance ids; the group's index in the list follows it.
    std::string _baseEntityInstanceID = "id.changeMe.";

    // One object a unit from each; the group keeps the named component of it.
    engine::Ref<EntitySpawner> _characterInstanceSpawner;
    engine::Ref<EntitySpawner> _hpSliderSpawner;
    /// Only asked whether it could spawn: floating numbers come from their shared pool.
    engine::Ref<EntitySpawner> _damageNumberSpawner;
    engine::Ref<EntitySpawner> _healingNumberSpawner;
    engine::Ref<EntitySpawner> _statusEventSpawner;
    engine::Ref<EntitySpawner> _characterInfoSpawner;
    engine::Ref<EntitySpawner> _skillInstanceSpawner;
    engine::Ref<EntitySpawner> _affinitySpawner;
    engine::Ref<EntitySpawner> _effectDisplayGroupSpawner;
    engine::Ref<EntitySpawner_World_Multi> _worldInstanceSpawner;
    engine::Ref<EntitySpawner> _damageHitFXSpawner;
    engine::Ref<EntitySpawner> _preAttackFXSpawner;
    engine::Ref<EntitySpawner> _attackFXSpawner;
    engine::Ref<EntitySpawner> _skillCastFXSpawner;
    engine::Ref<EntitySpawner> _skillProcFXSpawner;

    ~EntityManager_RPG() override;

    const std::vector<std::unique_ptr<EntityGroup_RPG>>& entityGroupInstances() const { return groups; }
    std::vector<CharacterInstance*> allCharacterInstances() const;
    std::vector<const CharacterObject*> allCharacterObjects() const;
    std::vector<const PartySlotCharacter*> allCharacterData() const;
    /// The first group whose saved character has that instance id, or that master id.
    EntityGroup_RPG* GetEntityGroup_ByInstanceID(std::string_view instanceID) const;
    EntityGroup_RPG* GetEntityGroup_ByMasterID(std::string_view masterID) const;
    /// The hero definition of that master id, and its character, when loaded.
    static const CharacterObject* Get_CO_ByID(std::string_view masterID);
    static const Character* characterData_ByMasterID(std::string_view masterID);
    bool isCharacterInfoActive() const;

    /// What the side shows; a side without views of its own answers with views that show nothing.
    SideViews& views() const;
    void SetViews(std::unique_ptr<SideViews> views);

    /// Creates the empty group list.
    void Initialize();
    /// Removes the side: every group destroys its spawned objects and the list is emptied.
    void ClearEntities();
    /// Hands the side's spawn points to the world-model spawner, which restarts at the first.
    virtual void SetPossibleWorldSpawnPoints(const std::vector<engine::Ref<engine::Node>>& possibleSpawns);
    /// Spawns a whole side from index-aligned slot arrays; the side spawned before is cleared.
    /// An empty slot still takes its spawn point, so a unit stands at its own slot's place.
    void SpawnArrayOfEntities(const SlotArray& cdArray, const std::array<int, SlotCount>& additionalAttackArray,
                              const std::array<int, SlotCount>& additionalHpArray,
                              const std::array<PartyObjectCharacterCombatStatsModMultiplier, SlotCount>& csmArray,
                              const std::array<CharacterEnemyBehaviour, SlotCount>& characterEnemyBehaviours);
    /// Spawns one unit and its group: the battle unit, then what the spawners can make.
    virtual EntityGroup_RPG* SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack,
                                            int additionalHp,
                                            const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                            const CharacterEnemyBehaviour& characterEnemyBehaviour);

    // Fan-outs, over the groups in list order.
    void OnTurnStart();
    void OnTurnEnd();
    /// A skill has been used: every unit refreshes its effects.
    void OnSkillUsed();
    void OnEnemyEntitiesKilled();
    /// Only the given group shows its loot.
    void ShowLootOf(EntityGroup_RPG& group);
    void ResetEntityCountdowns();
    virtual void Hide_DamageCalc() {}
    virtual void ResetDamageCalc() {}
    virtual void Try_HideHeroInfo() {}
    virtual void Try_HideSkillInfo() {}
    void Check_IsSkillReady(int manaCount);
    void CheckActiveEffects();
    void Show_EffectIconInstances();
    void OnGameOver();
    void TryShow_EffectEvents();
    void TryToggle_EntityUI(bool val);
    void Try_ReviveEntities(float reviveValue);
    void Try_ApplyPassiveSkills() {}
    /// Applies the leader skill of the hero in the active party's first slot, when it was spawned.
    void Try_ApplyLeaderSkill();
    /// Applies `characterInstance`'s leader skill; a missing or invalid skill is logged and skipped.
    void Try_ApplyLeaderSkill(CharacterInstance* characterInstance);
    /// Applies the support ally's leader skill through a unit of its own that joins no side.
    void Try_ApplyAllyLeaderSkill();

    /// Whether `characterData` is the level's boss: the very record of its boss slot.
    static bool IsLevelBoss(const PartySlotCharacter& characterData);

protected:
    /// What an empty slot does to the spawners' places.
    virtual void OnEmptySlot() {}
    /// The id the next group gets: the prefix and the count of groups already listed.
    std::string NextInstanceID() const;
    EntityGroup_RPG* Append(std::unique_ptr<EntityGroup_RPG> group);
    /// The groups as groups of `Kind`, in list order; a group of another kind is an empty entry.
    template <class Kind> std::vector<Kind*> GroupsAs() const
    {
        std::vector<Kind*> out;
        out.reserve(groups.size());
        for (const auto& group : groups)
            out.push_back(dynamic_cast<Kind*>(group.get()));
        return out;
    }
    /// Spawns from `spawner` when it can, else nothing.
    static engine::Node* TrySpawn(EntitySpawner* spawner);
    /// The component of that kind on what `spawner` spawns, or nullptr when it cannot spawn.
    template <class T> static T* SpawnFrom(const engine::Ref<EntitySpawner>& spawner)
    {
        return EntitySpawner::Take<T>(TrySpawn(spawner.Get()));
    }

    template <class F> void ForEachGroup(F&& visit) const
    {
        for (const auto& group : groups)
            visit(*group);
    }
    /// The groups' units, skipping groups without one.
    template <class F> void ForEachUnit(F&& visit) const;

    std::vector<std::unique_ptr<EntityGroup_RPG>> groups;

private:
    std::unique_ptr<SideViews> _views;
    /// The support ally's slot; its unit reads it for the whole battle.
    std::optional<PartySlotCharacter> allySlot;
};

/// The heroes' side: each hero is shown by its portrait in the party row, with its predicted
/// damage and skill-ready shine; its world model stays hidden and only marks where enemies strike.
class EntityManager_Player : public EntityManager_RPG {
public:
    /// Not read: the portrait's own shine shows readiness.
    engine::Ref<EntitySpawner> _skillReadyFXSpawner;
    engine::Ref<EntitySpawner> _skillReadyUIFXSpawner;
    engine::Ref<EntitySpawner> _targetedSkillPromptSpawner;
    engine::Ref<EntitySpawner_UI> _damageCalcSpawner;
    engine::Ref<EntitySpawner_UI> _portraitSpawner;
    engine::Ref<EntitySpawner_World> _skillReadyWorldFX_Spawner;
    /// Not read.
    engine::Ref<engine::Node> _damageNumberParentOverride;

    /// The groups as hero groups, in list order; a group of another kind is an empty entry.
    std::vector<EntityGroup_Player*> egp_Instaneces() const;

    void SetPossibleWorldSpawnPoints(const std::vector<engine::Ref<engine::Node>>& possibleSpawns) override;
    EntityGroup_RPG* SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                    const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                    const CharacterEnemyBehaviour& characterEnemyBehaviour) override;
    void Hide_DamageCalc() override;
    void ResetDamageCalc() override;
    void Try_HideHeroInfo() override;
    void Try_HideSkillInfo() override;

protected:
    void OnEmptySlot() override;
};

/// The side of the current enemy wave: each enemy stands as its figure on its slot's spawn point,
/// with its widgets over its head (the level's boss in the boss panel) and a loot marker.
class EntityManager_Enemy : public EntityManager_RPG {
public:
    /// Not read: the countdown shows as pips on the countdown bar.
    engine::Ref<EntitySpawner> _countdownPieSpawner;
    engine::Ref<EntitySpawner> _lootInstanceSpawner;
    engine::Ref<EntitySpawner> _countdownBarSpawner;

    /// The groups as enemy groups, in list order; a group of another kind is an empty entry.
    std::vector<EntityGroup_Enemy*> egp_Instaneces() const;
    /// The first enemy group standing on that slot of the wave.
    EntityGroup_Enemy* GetEntityGroup_BySpawnedIndex(int spawnedIndex) const;

    EntityGroup_RPG* SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                    const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                    const CharacterEnemyBehaviour& characterEnemyBehaviour) override;
    void Try_HideHeroInfo() override;
    void Try_HideSkillInfo() override;

protected:
    void OnEmptySlot() override;
};
