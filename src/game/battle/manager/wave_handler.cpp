/*
 * Tracks which wave each side is on and opens the battle once a wave's boss has been shown.
 * Start-up takes the level, party and support ally from the hub, resets both indices and reports
 * them. After that the getters work out their result from the index and the wave list on each
 * call, and an index past the list yields empty results. Advancing a wave moves the index and
 * raises an event, and leaves any reaction to the listeners.
 */
#include "game/battle/manager/wave_handler.h"

#include "game/battle/manager/battle_phase.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <spdlog/spdlog.h>

namespace {

RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

// Null when the enemy side is not run by an EntityManager_Enemy. Callers treat that the same as a
// group that was not found, so they must test the result.
EntityGroup_Enemy* EnemyGroupAt(RPGGameManager& manager, int spawnedIndex)
{
    auto* enemies = dynamic_cast<EntityManager_Enemy*>(&manager.enemyEntityManager());
    return enemies ? enemies->GetEntityGroup_BySpawnedIndex(spawnedIndex) : nullptr;
}

} // namespace

const PartyObject* WaveHandler::WaveData::currentWave() const
{
    // The index may stand past the end once the last wave is done: with 3 waves, 2 gives the last
    // one and 3 gives null. The list is a temporary copy, but it does not own the objects it
    // points to, so the returned pointer outlives it.
    const auto waves = Waves();
    if (_index < 0 || _index >= static_cast<int>(waves.size()))
        return nullptr;
    return waves[static_cast<std::size_t>(_index)];
}

const DropTable* WaveHandler::WaveData::currentDropTable() const
{
    const auto tables = DropTables();
    // Both lists bound the index, as their lengths may differ. With 3 waves and 2 tables, index 2
    // gives null; with 3 waves and 4 tables, index 3 gives null because no wave is left.
    if (!hasRemainingWaves() || _index < 0 || _index >= static_cast<int>(tables.size()))
        return nullptr;
    return tables[static_cast<std::size_t>(_index)];
}

WaveHandler::SlotArray<const CharacterObject*> WaveHandler::WaveData::activeCharacters() const
{
    const PartyObject* wave = currentWave();
    // Without a wave the array still has SlotCount entries, all null, so callers can walk the
    // slots but must test each pointer.
    return wave ? wave->characterObjects() : SlotArray<const CharacterObject*>{};
}

WaveHandler::SlotArray<const PartySlotCharacter*> WaveHandler::WaveData::activeCharacterDataList() const
{
    const PartyObject* wave = currentWave();
    return wave ? wave->saveableCharacters() : SlotArray<const PartySlotCharacter*>{};
}

WaveHandler::SlotArray<CharacterEnemyBehaviour> WaveHandler::WaveData::characterEnemyBehaviours() const
{
    const PartyObject* wave = currentWave();
    return wave ? wave->characterEnemyBehaviours() : SlotArray<CharacterEnemyBehaviour>{};
}

WaveHandler::SlotArray<PartyObjectCharacterCombatStatsModMultiplier>
WaveHandler::WaveData::activeCombatStatsModifiers() const
{
    const PartyObject* wave = currentWave();
    return wave ? wave->combatStatsModMultipliers() : SlotArray<PartyObjectCharacterCombatStatsModMultiplier>{};
}

WaveHandler::SlotArray<int> WaveHandler::WaveData::GetActiveAdditionalAttackArray(bool applySupportHiddenSkill) const
{
    const PartyObject* wave = currentWave();
    // Without a wave each slot is 0, so adding the values to a stat leaves it unchanged.
    return wave ? wave->GetAdditionalAttackArray(applySupportHiddenSkill) : SlotArray<int>{};
}

WaveHandler::SlotArray<int> WaveHandler::WaveData::GetActiveAdditionalHpArray(bool applySupportHiddenSkill) const
{
    const PartyObject* wave = currentWave();
    return wave ? wave->GetAdditionalHpArray(applySupportHiddenSkill) : SlotArray<int>{};
}

std::vector<const PartyObject*> WaveHandler::EnemyWaveData::Waves() const
{
    // No level means no waves, so maxWaves() is 0 and hasRemainingWaves() is false already at
    // index 0.
    return m_LevelData ? m_LevelData->GetPartyObjectList() : std::vector<const PartyObject*>{};
}

std::vector<const DropTable*> WaveHandler::EnemyWaveData::DropTables() const
{
    return m_LevelData ? m_LevelData->GetDropTableList() : std::vector<const DropTable*>{};
}

const LevelStarRequirement* WaveHandler::EnemyWaveData::WaveStarRequirement() const
{
    return m_LevelData ? &m_LevelData->LevelStarRequirement() : nullptr;
}

int WaveHandler::EnemyWaveData::xpReward() const
{
    return m_LevelData ? m_LevelData->RawXpReward() : 0;
}

std::vector<const PartyObject*> WaveHandler::PlayerWaveData::Waves() const
{
    // The list starts out with one null entry, so before a party is set this side counts one wave
    // while currentWave() is null.
    return party;
}

void WaveHandler::PlayerWaveData::SetParty(const PartyObject* partyObject)
{
    // The first entry is replaced, not added to, so running start-up again does not make the list
    // grow.
    if (party.empty())
        party.push_back(partyObject);
    else
        party.front() = partyObject;
}

void WaveHandler::Initialize()
{
    RPGGameData& hub = RPGGameData::Instance();
    _enemyWaves.SetLevelData(hub.LevelData());
    _playerWaves.SetParty(hub.ActivePlayerParty());
    _playerWaves.SetSupportAlly(hub.activeSupportAlly);
    _enemyWaves.Initialize();
    _playerWaves.Initialize();
    // Both sides are filled and reset before the first event goes out, so a listener to the enemy
    // event can already read the new player wave.
    OnEnemyWavesChanged();
    OnPlayerWavesChanged();
}

void WaveHandler::IncrementEnemyWave()
{
    // The index is not capped: after the last of 3 waves the event carries (3, 3) and
    // canEnemySpawn() turns false.
    _enemyWaves.IncrementWave();
    OnEnemyWavesChanged();
}

void WaveHandler::IncrementPlayerWave()
{
    _playerWaves.IncrementWave();
    OnPlayerWavesChanged();
}

void WaveHandler::OnEnemyWavesChanged()
{
    onEnemyWaveChanged.Raise(_enemyWaves.index(), _enemyWaves.maxWaves());
}

void WaveHandler::OnPlayerWavesChanged()
{
    onPlayerWaveChanged.Raise(_playerWaves.index(), _playerWaves.maxWaves());
}

// Decides who raises GAME_STARTED: this method at once when no focus index is set or its unit is
// missing, otherwise FocusBoss when its waits are over.
void WaveHandler::TryFocusBoss()
{
    const PartyObject* wave = currentEnemyWave();
    RPGGameManager& manager = Manager();
    if (!wave || wave->focusCharacterIndexAtStart < 0) {
        manager.presentation().SetCam_Default_Snap();
        // A wave without a boss to show opens at once.
        BattlePhaseNotices().Raise(BattlePhase::GAME_STARTED);
        return;
    }
    const int index = wave->focusCharacterIndexAtStart;
    EntityGroup_Enemy* group = EnemyGroupAt(manager, index);
    // The group may exist without a character, and the log text tells the two cases apart. Both
    // still open the battle, since returning without the notice would leave its listeners waiting.
    if (!group || !group->characterInstance()) {
        spdlog::error("{}{}",
                      group ? "[Unable to find Focus Character @ index " : "[Unable to find EntityGroup  @ index ",
                      index);
        manager.presentation().SetCam_Default_Snap();
        BattlePhaseNotices().Raise(BattlePhase::GAME_STARTED);
        return;
    }
    spdlog::info("[WaveHandler] TryFocusBoss {}", group->rpgInstanceID);
    bossFocus.Restart(this, FocusBoss(index));
}

engine::Routine WaveHandler::FocusBoss(int spawnedIndex)
{
    co_await engine::Seconds{BOSS_FOCUS_DELAY};
    // Looked up again by index, because the unit found before the 2 second wait may have gone
    // since.
    EntityGroup_Enemy* group = EnemyGroupAt(Manager(), spawnedIndex);
    if (!group || !group->characterInstance()) {
        spdlog::error("{}{}",
                      group ? "[Unable to find Focus Character @ index " : "[Unable to find EntityGroup  @ index ",
                      spawnedIndex);
        // TryFocusBoss has already returned and left the notice to this routine, so this exit has
        // to raise it too.
        BattlePhaseNotices().Raise(BattlePhase::GAME_STARTED);
        co_return;
    }
    group->Hide_HeroInfo();
    group->Show_HeroInfo();
    // Together with the first wait, this puts GAME_STARTED about 7 seconds after TryFocusBoss.
    co_await engine::Seconds{BOSS_FOCUS_TIME};
    // The boss's panel closes with the whole info overlay, as a tap on the overlay would.
    Manager().HideInfoOverlay();
    BattlePhaseNotices().Raise(BattlePhase::GAME_STARTED);
}
