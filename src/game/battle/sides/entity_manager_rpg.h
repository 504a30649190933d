#pragma once

#include "engine/scene/component.h"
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

/// One side's spawner and registry of units: it spawns a wave's units under its node, keeps an
/// entity group for each in spawn order, and fans battle notifications out to them.
class EntityManager_RPG : public engine::Component {
public:
    static constexpr int SlotCount = PartyObject::SlotCount;

    /// Prefix of the groups' instance ids; the group's index in the list follows it.
    std::string _baseEntityInstanceID = "id.changeMe.";
    /// Whether this manager spawns heroes (otherwise enemies).
    bool spawnsPlayers = false;

    ~EntityManager_RPG() override;

    const std::vector<std::unique_ptr<EntityGroup_RPG>>& entityGroupInstances() const { return groups; }
    std::vector<CharacterInstance*> allCharacterInstances() const;
    std::vector<const CharacterObject*> allCharacterObjects() const;
    std::vector<const PartySlotCharacter*> allCharacterData() const;
    EntityGroup_Enemy* GetEntityGroup_BySpawnedIndex(int spawnedIndex) const;
    EntityGroup_RPG* GetEntityGroup_ByMasterID(const std::string& masterID) const;
    /// The groups as hero or enemy groups, in list order; a group of the other kind is an empty entry.
    std::vector<EntityGroup_Player*> egp_Instances_Player() const;
    std::vector<EntityGroup_Enemy*> egp_Instances_Enemy() const;
    /// The hero definition of that master id, and its character, when loaded.
    static const CharacterObject* Get_CO_ByID(std::string_view masterID);
    static const Character* characterData_ByMasterID(std::string_view masterID);
    bool isCharacterInfoActive() const;

    /// Creates the empty group list.
    void Initialize();
    /// Removes the side: every unit's node is destroyed and the groups are dropped.
    void ClearEntities();
    /// Spawns a whole side from index-aligned slot arrays; the side spawned before is cleared.
    void SpawnArrayOfEntities(const std::array<const PartySlotCharacter*, SlotCount>& cdArray,
                              const std::array<int, SlotCount>& additionalAttackArray,
                              const std::array<int, SlotCount>& additionalHpArray,
                              const std::array<PartyObjectCharacterCombatStatsModMultiplier, SlotCount>& csmArray,
                              const std::array<CharacterEnemyBehaviour, SlotCount>& characterEnemyBehaviours);
    /// Spawns one unit and its group.
    EntityGroup_RPG* SpawnNewEntity(const PartySlotCharacter& characterData, int additionalAttack, int additionalHp,
                                    const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                                    const CharacterEnemyBehaviour& characterEnemyBehaviour, int slotIndex);

    // Fan-outs, over the groups in list order.
    void OnTurnStart();
    void OnTurnEnd();
    /// A skill has been used: every unit refreshes its effects.
    void OnSkillUsed();
    void OnEnemyEntitiesKilled();
    /// Only the given group shows its loot.
    void ShowLootOf(EntityGroup_RPG& group);
    void ResetEntityCountdowns();
    void Hide_DamageCalc();
    void ResetDamageCalc();
    void Try_HideHeroInfo();
    void Check_IsSkillReady(int manaCount);
    void CheckActiveEffects();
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

private:
    /// Every fan-out goes through these: the groups, or the groups' units, in list order.
    template <class F> void ForEachGroup(F&& visit) const;
    template <class F> void ForEachUnit(F&& visit) const;

    std::vector<std::unique_ptr<EntityGroup_RPG>> groups;
    /// The support ally's slot; its unit reads it for the whole battle.
    std::optional<PartySlotCharacter> allySlot;
};
