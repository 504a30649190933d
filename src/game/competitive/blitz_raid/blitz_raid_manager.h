#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "game/battle/manager/battle_phase.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BlitzRaidData;
class BlitzRaidDataMasterList;
class CameraEventObject;
class DebugPanelOptions;
class PartyObject;
class RPGGameManager;
namespace engine {
class Scene;
enum class LoadMode;
} // namespace engine

/// The daily blitz raid: three timed attempts a day against the day's raid level, each 60 seconds of
/// battle time, every point of damage to the enemy side a point, the day's total written to the blitz
/// leaderboards. One persistent instance learns the day from the server's time, keeps the attempts and
/// points in step with the player's raid record, runs the attempt timer in a blitz battle and ends the
/// battle when the time is up.
class BlitzRaidManager : public engine::Component {
public:
    using State = BattlePhase;

    static constexpr const char* PLAYER_USER_DATA_ID = "blitzRaidKey";
    static constexpr int MAX_TIME_ALLOWED = 60;
    static constexpr const char* screenScene = "BlitzRaidScreen";
    static constexpr const char* battleScene = "RPGCombatScene_Zel";

    const BlitzRaidDataMasterList* m_BlitzRaidDataMasterList = nullptr;
    /// A tester's switch: starts are allowed with no attempts left, and the count never drops below 1.
    bool m_OverrideBlitzPass = false;
    /// The battle camera's presets in a blitz battle; each one left empty keeps the battle's own.
    const CameraEventObject* m_CameraPreset = nullptr;
    const CameraEventObject* m_CameraSnapPreset = nullptr;
    const CameraEventObject* m_CameraAerialPreset = nullptr;
    const CameraEventObject* m_CameraAerialsSnapPreset = nullptr;

    /// The surviving manager, or nullptr.
    static BlitzRaidManager* Instance();
    /// Makes the manager in the persistent scene when there is none.
    static BlitzRaidManager& Ensure();

    /// The battle's phases, raised by the battle; the manager follows them in blitz mode.
    static engine::Event<State>& OnRPGGameStateChanged() { return BattlePhaseNotices(); }
    /// Raised after attempts and points were taken over from the raid record.
    static engine::Event<>& OnBlitzRaidCloudSync();
    /// The attempt timer's whole seconds left and the same as "MM:SS", once a whole second.
    static engine::Event<int, const std::string&>& OnBlitzRaidTimerTickSec();
    /// The time left in the raid day, each time it passes a whole second / minute, and on demand.
    static engine::Event<engine::TimeSpan>& OnNextTimeTickSec();
    static engine::Event<engine::TimeSpan>& OnNextTimeTickMin();

    float GameTimer() const { return m_GameTimer; }
    void SetGameTimer(float value) { m_GameTimer = value; }
    int Attempts() const { return m_Attempts; }
    int AttemptCount() const { return static_cast<int>(m_AttemptPoints->size()); }
    /// The slot of the running attempt: the count is lowered when an attempt starts.
    int AttemptIndex() const { return AttemptCount() - 1 - m_Attempts; }
    const std::vector<double>& AttemptPoints() const { return *m_AttemptPoints; }
    double TotalAttemptPoints() const;
    double CurrentAttemptPoints() const;
    /// Real seconds since the server's time arrived.
    double ElapsedTime() const;
    /// What is left of the raid day.
    engine::TimeSpan NextBlitzTime() const;
    /// The backend's time now, estimated from the last sync (local time); meaningful once initialised.
    engine::DateTime ServerNow() const { return m_ServerTime.AddSeconds(ElapsedTime()); }
    bool IsBlitzRaidMode() const { return m_IsInitialized && m_IsBlitzRaidMode; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool DidStartGame() const { return m_DidStartGame; }
    State GameState() const { return m_GameState; }
    const ::BlitzRaidData* BlitzRaidData() const { return m_BlitzRaidData; }

    // Calls from the battle.
    void RPGGameStart(RPGGameManager& manager);
    void RPGGameEnd();
    void AddAttemptScore(double score);

    /// Starts an attempt at `raid` with the party of the blitz menu; false (with a message box) when no
    /// attempt is left or the party has no hero.
    bool StartBlitzRaidGame(const ::BlitzRaidData* raid);
    /// Today's raid again: the result screen's replay.
    bool StartBlitzRaidGame() { return StartBlitzRaidGame(m_BlitzRaidData); }
    /// Takes over the record, then opens the blitz menu's selection when a menu exists.
    void ShowBlitzRaidMenu();

    void LoadFromCloudData();
    void SaveToCloudData();
    void UpdateCloudLeaderboard();
    void SyncCloudData();
    void InitializeServerBlitzTime();
    void SetGamePause(bool paused);
    void SetBlitzTimeDirty();
    void SetBlitzTimerDirty() { SetBlitzTimeDirty(); }
    void SetBlitzRaidData(engine::DayOfWeek weekday);
    void SyncBlitzRaidTest();

    /// An attempt timer's seconds as "MM:SS" (60 gives 01:00, 59.5 gives 00:59).
    static std::string ToHHMM(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine ShowAttemptInterface();
    void OnServerTime(const engine::DateTime& serverTime);
    /// Fetches the raid record, with the syncing box over the screen or without it.
    void LoadCloudData(bool showBox);
    void LoadDayRaid(engine::DayOfWeek weekday);
    void ReleaseRaid();
    void TickDay();
    void TickAttempt();
    void OnGameStateChanged(State state);
    void OnBattleWoke(RPGGameManager& manager);
    void OnBattleOver(bool completed);
    void OnEnemyHit(double damage);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void OnDebugOption(const DebugPanelOptions& options, std::string_view name);

    bool m_IsInitialized = false;
    bool m_IsBlitzRaidMode = false;
    bool m_DidStartGame = false;
    bool m_ShowDelayedResultScreen = false;
    int m_OldGameTimer = 0;
    float m_GameTimer = 0;
    float m_GameTimeScale = 1;
    double m_RealtimeSinceStartup = 0;
    /// The device's clock when the server's time came: while the game sleeps the frames stand still but this
    /// clock goes on, and the day is asked for again once it has run ahead.
    engine::DateTime m_DeviceTimeAtServerTime;
    int m_Attempts = 3;
    std::shared_ptr<std::vector<double>> m_AttemptPoints = std::make_shared<std::vector<double>>(3, 0.0);
    State m_GameState = State::NONE;
    const ::BlitzRaidData* m_BlitzRaidData = nullptr;
    engine::DateTime m_ServerTime;
    engine::DateTime m_NextBlitzTime;
    engine::TimeSpan m_SecondsInterval;
    engine::TimeSpan m_MinutesInterval;
    engine::Ref<RPGGameManager> m_RPGGameManager;
    /// The definitions the coming battle holds loaded: the raid level's enemies and the party.
    std::vector<std::string> m_BattleMasterIds;
    /// The party each attempt fights with. A replay hands the next attempt's party over while the last battle
    /// still plays out under the fade, and that battle's heroes read the party they were made from: the last
    /// attempt's party stays until the next battle has replaced that scene.
    std::shared_ptr<const PartyObject> m_AttemptParty;
    std::shared_ptr<const PartyObject> m_EndingAttemptParty;
    engine::RoutineSlot attemptInterface;
};
