#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "game/battle/manager/manager_subcomponent.h"
#include "game/data/definitions/party_object.h"
#include "game/data/save/support_ally.h"

#include <array>
#include <optional>
#include <vector>

class DropTable;
class LevelData;
struct LevelStarRequirement;

/// The enemy waves of the level and the player's waves, each with its current index, and the
/// presentation of a wave's boss at its arrival.
class WaveHandler : public ManagerSubcomponent {
public:
    static constexpr float BOSS_FOCUS_TIME = 5.0f;
    static constexpr float BOSS_FOCUS_DELAY = 2.0f;
    static constexpr int SlotCount = PartyObject::SlotCount;

    template <class T> using SlotArray = std::array<T, SlotCount>;

    /// One side's waves and the index of the current one.
    class WaveData {
    public:
        virtual ~WaveData() = default;

        std::optional<::SupportAlly> _supportAlly;

        virtual std::vector<const PartyObject*> Waves() const = 0;
        /// One drop table per wave, same index; none in the base.
        virtual std::vector<const DropTable*> DropTables() const { return {}; }
        virtual int xpReward() const { return 0; }

        int maxWaves() const { return static_cast<int>(Waves().size()); }
        int index() const { return _index; }
        bool hasRemainingWaves() const { return _index < maxWaves(); }
        /// None when no wave remains.
        const PartyObject* currentWave() const;
        /// The current wave's drop table; none when no wave remains or it has none.
        const DropTable* currentDropTable() const;
        SlotArray<const CharacterObject*> activeCharacters() const;
        SlotArray<const PartySlotCharacter*> activeCharacterDataList() const;
        SlotArray<CharacterEnemyBehaviour> characterEnemyBehaviours() const;
        SlotArray<PartyObjectCharacterCombatStatsModMultiplier> activeCombatStatsModifiers() const;
        SlotArray<int> GetActiveAdditionalAttackArray(bool applySupportHiddenSkill) const;
        SlotArray<int> GetActiveAdditionalHpArray(bool applySupportHiddenSkill) const;

        void SetSupportAlly(std::optional<::SupportAlly> supportAlly) { _supportAlly = std::move(supportAlly); }
        void Initialize() { _index = 0; }
        void IncrementWave() { ++_index; }

    private:
        int _index = 0;
    };

    class EnemyWaveData : public WaveData {
    public:
        const ::LevelData* m_LevelData = nullptr;
        std::vector<const PartyObject*> Waves() const override;
        std::vector<const DropTable*> DropTables() const override;
        int xpReward() const override;
        /// The level's star requirement; none without a level.
        const LevelStarRequirement* WaveStarRequirement() const;
        void SetLevelData(const ::LevelData* levelData) { m_LevelData = levelData; }
    };

    class PlayerWaveData : public WaveData {
    public:
        /// One entry is expected; start-up puts the active party into it.
        std::vector<const PartyObject*> party{nullptr};
        std::vector<const PartyObject*> Waves() const override;
        void SetParty(const PartyObject* partyObject);
    };

    /// Raised with (index, count) whenever an index is set or advanced.
    engine::Event<int, int> onEnemyWaveChanged;
    engine::Event<int, int> onPlayerWaveChanged;

    const EnemyWaveData& enemyWaves() const { return _enemyWaves; }
    const PlayerWaveData& playerWaves() const { return _playerWaves; }

    // Enemy side.
    const PartyObject* currentEnemyWave() const { return _enemyWaves.currentWave(); }
    int currentEnemyWaveIndex() const { return _enemyWaves.index(); }
    int maxEnemyWaves() const { return _enemyWaves.maxWaves(); }
    bool canEnemySpawn() const { return _enemyWaves.hasRemainingWaves(); }
    int rawXPReward() const { return _enemyWaves.xpReward(); }
    const DropTable* currentDropTable() const { return _enemyWaves.currentDropTable(); }
    const LevelStarRequirement* WaveStarRequirement() const { return _enemyWaves.WaveStarRequirement(); }
    SlotArray<const CharacterObject*> currentEnemyCharacters() const { return _enemyWaves.activeCharacters(); }
    SlotArray<const PartySlotCharacter*> currentEnemyCharacterDataList() const
    {
        return _enemyWaves.activeCharacterDataList();
    }
    SlotArray<CharacterEnemyBehaviour> currentCharacterEnemyBehaviours() const
    {
        return _enemyWaves.characterEnemyBehaviours();
    }
    SlotArray<PartyObjectCharacterCombatStatsModMultiplier> currentEnemyCombatStatsModifiers() const
    {
        return _enemyWaves.activeCombatStatsModifiers();
    }
    SlotArray<int> currentEnemyAdditionalAttackArray() const
    {
        return _enemyWaves.GetActiveAdditionalAttackArray(true);
    }
    SlotArray<int> currentEnemyAdditionalHpArray() const { return _enemyWaves.GetActiveAdditionalHpArray(true); }

    // Player side.
    const PartyObject* currentPlayerWave() const { return _playerWaves.currentWave(); }
    int maxPlayerWaves() const { return _playerWaves.maxWaves(); }
    bool canPlayerSpawn() const { return _playerWaves.hasRemainingWaves(); }
    const std::optional<::SupportAlly>& SupportAlly() const { return _playerWaves._supportAlly; }
    SlotArray<const CharacterObject*> currentPlayerCharacters() const { return _playerWaves.activeCharacters(); }
    SlotArray<const PartySlotCharacter*> currentPlayerCharacterDataList() const
    {
        return _playerWaves.activeCharacterDataList();
    }
    SlotArray<PartyObjectCharacterCombatStatsModMultiplier> currentPlayerCombatStatsModifiers() const
    {
        return _playerWaves.activeCombatStatsModifiers();
    }
    SlotArray<int> currentPlayerAdditionalAttackArray() const
    {
        return _playerWaves.GetActiveAdditionalAttackArray(true);
    }
    SlotArray<int> currentPlayerAdditionalHpArray() const { return _playerWaves.GetActiveAdditionalHpArray(true); }
    /// A new array of six empty entries on every read.
    std::array<const CharacterEnemyBehaviour*, 6> currentPlayerTurnBehaviours() const { return {}; }

    /// Reads the level and the active party from the hub; both indices to 0.
    void Initialize() override;
    void IncrementEnemyWave();
    void IncrementPlayerWave();
    void OnEnemyWavesChanged();
    void OnPlayerWavesChanged();
    /// Presents the wave's focus unit after a pause, or snaps the camera to its default view.
    void TryFocusBoss();

private:
    engine::Routine FocusBoss(int spawnedIndex);

    EnemyWaveData _enemyWaves;
    PlayerWaveData _playerWaves;
    engine::RoutineSlot bossFocus;
};
