/*
 * Runs two countdowns from one Update, the raid day's and the attempt's, and turns battle notices
 * into points. After login the record is read, then the server's time fixes the next local
 * midnight and selects the weekday's raid; until that reply Update does nothing and
 * IsBlitzRaidMode answers false. StartBlitzRaidGame fills the hub and loads the battle scene, the
 * waking battle reaches RPGGameStart, which spends the attempt, and the GAME_STARTED phase opens
 * timer and scoring until RPGGameEnd saves. The events live in a static, so menus can subscribe
 * with no manager present.
 */
#include "game/competitive/blitz_raid/blitz_raid_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/reward_utility.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/stage/environment_override.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/competitive/blitz_raid/blitz_raid_data.h"
#include "game/competitive/blitz_raid/blitz_raid_menu.h"
#include "game/competitive/leaderboards/leaderboard_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/devtools/debug_panel_options.h"
#include "game/shell/cdn_loader.h"
#include "game/shell/scene_transition.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

struct Shared {
    engine::Ref<BlitzRaidManager> instance;
    engine::Event<> onCloudSync;
    engine::Event<int, const std::string&> onTimerTickSec;
    engine::Event<engine::TimeSpan> onNextTimeTickSec;
    engine::Event<engine::TimeSpan> onNextTimeTickMin;
};

engine::Static<Shared> shared;

/// How far the device's clock may run ahead of the frames before the raid asks the server's time again.
constexpr double clockSlackSeconds = 10;

constexpr const char* hiddenInBlitz[] = {"RPGUICanvas/SafeArea/TopArea/WaveCounterArea",
                                         "RPGUICanvas/SafeArea/TopArea/AutoToggle"};

// Integer division drops the remainder: 3725.4 seconds cut to whole seconds gives 3725, cut to
// whole minutes 3720. TickDay compares the time left with such a mark to notice a passed boundary.
// The unit must not be zero.
engine::TimeSpan Truncated(engine::TimeSpan span, std::int64_t unit)
{
    return engine::TimeSpan(span.Ticks() / unit * unit);
}

/// The battle stage the day's raid is fought on, while a blitz battle is being set up.
std::string RaidEnvironment()
{
    const BlitzRaidManager* manager = BlitzRaidManager::Instance();
    const LevelData* level = RPGGameData::Instance().LevelData();
    if (!manager || !level || level->LevelGameMode() != GameMode::BlitzRaid || !manager->BlitzRaidData())
        return {};
    const BattleEnvironmentData* stage = manager->BlitzRaidData()->BattleMapObjectRef();
    return stage ? stage->MasterId() : std::string();
}

void ShowUnableToStart(std::string body)
{
    MessageBoxPopup::CreateOk("UNABLE TO START", std::move(body), "Ok").Show();
}

} // namespace

BlitzRaidManager* BlitzRaidManager::Instance()
{
    return shared->instance.Get();
}

BlitzRaidManager& BlitzRaidManager::Ensure()
{
    if (BlitzRaidManager* manager = Instance())
        return *manager;
    auto& world = engine::World::Current();
    auto& node = world.CreateNode("BlitzRaidManager");
    world.DontDestroyOnLoad(node);
    return node.Add<BlitzRaidManager>();
}

engine::Event<>& BlitzRaidManager::OnBlitzRaidCloudSync()
{
    return shared->onCloudSync;
}

engine::Event<int, const std::string&>& BlitzRaidManager::OnBlitzRaidTimerTickSec()
{
    return shared->onTimerTickSec;
}

engine::Event<engine::TimeSpan>& BlitzRaidManager::OnNextTimeTickSec()
{
    return shared->onNextTimeTickSec;
}

engine::Event<engine::TimeSpan>& BlitzRaidManager::OnNextTimeTickMin()
{
    return shared->onNextTimeTickMin;
}

double BlitzRaidManager::TotalAttemptPoints() const
{
    return std::accumulate(m_AttemptPoints->begin(), m_AttemptPoints->end(), 0.0);
}

// Zero outside a running attempt. With three slots and three attempts left the slot would be 3 - 1
// - 3 = -1, which the range check turns into zero instead of an index before the array.
double BlitzRaidManager::CurrentAttemptPoints() const
{
    const int slot = AttemptIndex();
    if (!m_DidStartGame || slot < 0 || slot >= AttemptCount())
        return 0;
    return (*m_AttemptPoints)[static_cast<std::size_t>(slot)];
}

double BlitzRaidManager::ElapsedTime() const
{
    return engine::Time().UnscaledTime() - m_RealtimeSinceStartup;
}

// The server's time plus the seconds since it came is taken as now. With 21:30 synced and 1800
// seconds elapsed, now is 22:00 and two hours are left. Past midnight the result is negative until
// a new server time arrives, which TickDay asks for.
engine::TimeSpan BlitzRaidManager::NextBlitzTime() const
{
    return m_NextBlitzTime - (m_ServerTime + engine::TimeSpan::FromSeconds(ElapsedTime()));
}

// The remainder by 3600 is taken first, so whole hours vanish: 75 gives 01:15 and 3600 gives
// 00:00. Fractions are cut, and a negative value shows as 00:00.
std::string BlitzRaidManager::ToHHMM(float seconds)
{
    const double within = std::fmod(static_cast<double>(seconds), 3600.0);
    const int minutes = std::max(0, static_cast<int>(std::trunc(within / 60)));
    const int rest = std::max(0, static_cast<int>(std::trunc(std::fmod(within, 60.0))));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

// Life ---------------------------------------------------------------------------------------------

void BlitzRaidManager::Awake()
{
    // The first manager wins. A later one destroys its node before touching shared state, and the
    // same test in OnEnable and Start keeps it from subscribing or sending requests.
    if (Instance() != nullptr && Instance() != this) {
        Node().Destroy();
        return;
    }
    shared->instance = this;
    engine::World::Current().DontDestroyOnLoad(Node());
    if (!m_BlitzRaidDataMasterList)
        m_BlitzRaidDataMasterList = BlitzRaidDataMasterList::Load();
    EnvironmentOverride() = RaidEnvironment;
}

void BlitzRaidManager::OnEnable()
{
    if (Instance() != this)
        return;
    engine::World::Current().sceneLoaded.Add(this, &BlitzRaidManager::OnSceneLoaded);
    DebugPanelOptions::Current().PropertyChanged.Add(this, &BlitzRaidManager::OnDebugOption);
    OnRPGGameStateChanged().Add(this, &BlitzRaidManager::OnGameStateChanged);
    BattleNotices::Woke().Add(this, &BlitzRaidManager::OnBattleWoke);
    BattleNotices::Quit().Add(this, &BlitzRaidManager::RPGGameEnd);
    BattleNotices::EnemyHit().Add(this, &BlitzRaidManager::OnEnemyHit);
    RPGGameManager::onGameOver().Add(this, &BlitzRaidManager::OnBattleOver);
}

void BlitzRaidManager::OnDisable()
{
    engine::World::Current().sceneLoaded.RemoveAll(this);
    DebugPanelOptions::Current().PropertyChanged.RemoveAll(this);
    OnRPGGameStateChanged().RemoveAll(this);
    BattleNotices::Woke().RemoveAll(this);
    BattleNotices::Quit().RemoveAll(this);
    BattleNotices::EnemyHit().RemoveAll(this);
    RPGGameManager::onGameOver().RemoveAll(this);
    ReleaseRaid();
}

void BlitzRaidManager::OnDestroy()
{
    if (shared->instance.Get() == this)
        shared->instance = {};
}

void BlitzRaidManager::Start()
{
    if (Instance() == this)
        StartRoutine(StartUp());
}

// The order matters: InitializeServerBlitzTime returns without asking when nobody is logged in,
// and its reply starts loading the day's raid, so the content download is waited for first. The
// record step reads what the account data already holds and fetches nothing.
engine::Routine BlitzRaidManager::StartUp()
{
    co_await engine::Until([] { return HalvernCore::Social::PlayfabSessionCore::IsLoggedIn(); });
    LoadFromCloudData();
    co_await engine::Until([] { return CDN::CDNLoader::IsCDNDownloadFinished(); });
    spdlog::info("Initializing Blitz Time");
    InitializeServerBlitzTime();
}

// The raid day -------------------------------------------------------------------------------------

void BlitzRaidManager::InitializeServerBlitzTime()
{
    if (!HalvernCore::Social::PlayfabSessionCore::IsLoggedIn())
        return;
    // The reply can come after the manager is destroyed, so the callback holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<BlitzRaidManager> self(this);
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime(
        [self](const engine::DateTime& time) {
            if (self)
                self->OnServerTime(time);
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.message); });
}

// Anchors the raid day. The server's time and the frame clock's reading must both be set before
// NextBlitzTime is called, as it combines them. A local time of Monday 21:30 puts the next raid at
// Tuesday 00:00, leaves two and a half hours and loads Monday's raid. The ready flag comes last,
// so Update starts ticking with complete values.
void BlitzRaidManager::OnServerTime(const engine::DateTime& serverTime)
{
    m_ServerTime = serverTime.ToLocalTime();
    m_RealtimeSinceStartup = engine::Time().UnscaledTime();
    m_DeviceTimeAtServerTime = engine::DeviceClock::UtcNow();
    m_NextBlitzTime = m_ServerTime.Date().AddDays(1);
    const engine::TimeSpan left = NextBlitzTime();
    m_SecondsInterval = Truncated(left, engine::TimeSpan::ticksPerSecond);
    m_MinutesInterval = Truncated(left, engine::TimeSpan::ticksPerMinute);
    LoadDayRaid(m_ServerTime.DayOfWeek());
    OnNextTimeTickSec().Raise(left);
    OnNextTimeTickMin().Raise(left);
    m_IsInitialized = true;
}

void BlitzRaidManager::ReleaseRaid()
{
    if (m_BlitzRaidData && m_BlitzRaidDataMasterList)
        m_BlitzRaidDataMasterList->UnloadAdressableReference(ScheduleName(m_BlitzRaidData->DataSchedule()));
    m_BlitzRaidData = nullptr;
}

// BlitzRaidData() is null from the release until the load callback, so readers must cope with a
// missing raid; the selection panel waits for it.
void BlitzRaidManager::LoadDayRaid(engine::DayOfWeek weekday)
{
    ReleaseRaid();
    if (!m_BlitzRaidDataMasterList)
        return;
    const engine::Ref<BlitzRaidManager> self(this);
    m_BlitzRaidDataMasterList->LoadAddressableReference(WeekdayName(weekday), this, [self, weekday] {
        if (self && self->m_BlitzRaidDataMasterList)
            self->m_BlitzRaidData = self->m_BlitzRaidDataMasterList->GetAvailableRaidData(weekday);
    });
}

void BlitzRaidManager::SetBlitzRaidData(engine::DayOfWeek weekday)
{
    LoadDayRaid(weekday);
}

void BlitzRaidManager::SetBlitzTimeDirty()
{
    const engine::TimeSpan left = NextBlitzTime();
    OnNextTimeTickSec().Raise(left);
    OnNextTimeTickMin().Raise(left);
}

void BlitzRaidManager::SyncBlitzRaidTest()
{
    m_IsInitialized = false;
    InitializeServerBlitzTime();
    SyncCloudData();
}

void BlitzRaidManager::Update()
{
    if (!m_IsInitialized)
        return;
    TickDay();
    if (m_IsInitialized)
        TickAttempt();
}

void BlitzRaidManager::TickDay()
{
    // The frames' time misses what passed while the game slept or the device's clock moved on; outside an attempt,
    // a device's clock that has run ahead of the frames has the server's time asked again, so the day's raid, its
    // attempts and the countdowns follow.
    const double deviceSeconds = (engine::DeviceClock::UtcNow() - m_DeviceTimeAtServerTime).TotalSeconds();
    if (!m_DidStartGame && deviceSeconds - ElapsedTime() > clockSlackSeconds) {
        // The game comes back to a raid day it did not watch pass: the record is fetched without the box that
        // would stand over whatever screen the player comes back to.
        m_IsInitialized = false;
        InitializeServerBlitzTime();
        LoadCloudData(false);
        return;
    }
    if (m_NextBlitzTime <= m_ServerTime + engine::TimeSpan::FromSeconds(ElapsedTime())) {
        m_IsInitialized = false;
        InitializeServerBlitzTime();
        SyncCloudData();
        return;
    }
    const engine::TimeSpan left = NextBlitzTime();
    // With 100.4 seconds left the mark is 100. The event is raised once the time left reaches it,
    // at 99.98 say, and the mark drops to 99. A long frame that passes several seconds raises the
    // event once.
    if (left <= m_SecondsInterval) {
        m_SecondsInterval = Truncated(left, engine::TimeSpan::ticksPerSecond);
        OnNextTimeTickSec().Raise(left);
    }
    if (left <= m_MinutesInterval) {
        m_MinutesInterval = Truncated(left, engine::TimeSpan::ticksPerMinute);
        OnNextTimeTickMin().Raise(left);
    }
}

void BlitzRaidManager::TickAttempt()
{
    if (!m_DidStartGame || m_GameTimer < 0)
        return;
    m_GameTimer -= engine::Time().DeltaTime() * m_GameTimeScale;
    m_GameTimer = std::clamp(m_GameTimer, 0.0f, 2147483648.0f);
    const int whole = static_cast<int>(std::floor(m_GameTimer));
    // Raised once per whole second: 59.98 gives 59, and 59.97 in the next frame raises nothing. A
    // timer held at zero while waiting for a fitting phase stays quiet too.
    if (whole != m_OldGameTimer) {
        OnBlitzRaidTimerTickSec().Raise(whole, ToHHMM(m_GameTimer));
        m_OldGameTimer = whole;
    }
    if (m_GameTimer > 0)
        return;
    m_ShowDelayedResultScreen = true;
    // The battle ends only where it can stop cleanly: never while a match resolves or a skill plays.
    if (m_GameState != State::PLAYER_TURN && m_GameState != State::GAME_STARTED &&
        m_GameState != State::PLAYER_USE_SKILL_END)
        return;
    const LevelData* level = RPGGameData::Instance().LevelData();
    // m_DidStartGame is still set when this call begins, so points raised from inside it can
    // count. Cleared afterwards, it keeps TickAttempt from ending the battle twice.
    if (m_RPGGameManager && level && level->LevelGameMode() == GameMode::BlitzRaid)
        m_RPGGameManager->OnPlayerWavesCleared();
    m_DidStartGame = false;
    m_ShowDelayedResultScreen = false;
}

// The record ---------------------------------------------------------------------------------------

void BlitzRaidManager::LoadFromCloudData()
{
    // Reads the record in memory; LoadCloudData is the one that fetches first. A record without an
    // array leaves the present one in place, so m_AttemptPoints is never null.
    const BlitzRaidSaveData& record = RPGGameData::Instance().AccountData().blitzRaidSaveData;
    m_Attempts = record.Attempts();
    // The record's own array: from here on the manager and the record share it.
    if (record.AttemptPoints())
        m_AttemptPoints = record.AttemptPoints();
    OnBlitzRaidCloudSync().Raise();
}

void BlitzRaidManager::SaveToCloudData()
{
    if (!IsBlitzRaidMode())
        return;
    RPGGameData::Instance().AccountData().SetBlitzRaidScores(m_Attempts, m_AttemptPoints, true);
    UpdateCloudLeaderboard();
}

void BlitzRaidManager::UpdateCloudLeaderboard()
{
    if (!IsBlitzRaidMode())
        return;
    // The sum of the day's slots is sent, not the last attempt alone. Slots of 100.4, 50.3 and 0
    // give 150.7, sent as 151.
    const int total = static_cast<int>(std::nearbyint(TotalAttemptPoints()));
    LeaderboardManager& leaderboards = LeaderboardManager::Ensure();
    for (auto timeframe : {LeaderboardTimeframe::DAILY, LeaderboardTimeframe::WEEKLY, LeaderboardTimeframe::MONTHLY})
        leaderboards.SetPlayerLeaderboard(LeaderboardType::BLITZ_RAID, timeframe, total);
}

void BlitzRaidManager::SyncCloudData()
{
    LoadCloudData(true);
}

void BlitzRaidManager::LoadCloudData(bool showBox)
{
    engine::Ref<MessageBoxPopup> loading;
    if (showBox) {
        auto& box = MessageBoxPopup::CreateLoading("Syncing Cloud", "Retrieving data from cloud services.");
        box.Show();
        loading = &box;
    }
    const engine::Ref<BlitzRaidManager> self(this);
    // Both outcomes run this: the box is hidden and the record in memory is announced, so
    // listeners refresh whether or not new data came.
    auto done = [self, loading] {
        if (loading)
            loading->Hide();
        if (self)
            self->LoadFromCloudData();
    };
    HalvernCore::CloudDataUtility::CloudDataUtility::LoadPlayerCloudData(
        PLAYER_USER_DATA_ID,
        [done](const std::string& text) {
            RPGGameData::Instance().AccountData().blitzRaidSaveData.InitFromJSON(text);
            done();
        },
        // A player without a raid record keeps the one he has: a new day's record is the backend's to write.
        [done](const std::vector<std::string>&) { done(); });
}

// Attempts -----------------------------------------------------------------------------------------

bool BlitzRaidManager::StartBlitzRaidGame(const ::BlitzRaidData* raid)
{
    // The refusals come before the first state change, so a failed start leaves mode, loaded
    // definitions and hub as they were. Nothing is deducted here; RPGGameStart does that once the
    // battle wakes.
    if (!m_OverrideBlitzPass && m_Attempts <= 0) {
        ShowUnableToStart("Zero attempts available. \nTry again tomorrow :)");
        return false;
    }
    BlitzRaidMenu* menu = BlitzRaidMenu::Instance();
    std::shared_ptr<PartyObject> party = menu ? menu->LoadedPartyObject() : nullptr;
    if (!party || party->ActiveHeroCount() <= 0) {
        ShowUnableToStart("No Angel in your team.");
        return false;
    }
    const LevelData* level = raid ? raid->LevelData() : nullptr;
    if (!level) {
        ShowUnableToStart("Today's raid is not ready yet.");
        return false;
    }
    m_IsBlitzRaidMode = true;
    MasterIDManager::UnloadAddressableReferences(m_BattleMasterIds);
    m_BattleMasterIds = level->GetMasterIdList();
    for (auto& id : party->GetMasterIdList())
        m_BattleMasterIds.push_back(std::move(id));
    const engine::Ref<BlitzRaidManager> self(this);
    // The scene is loaded from the callback, so that the definitions have been requested and
    // answered, and the hub names party, level and reward, before the battle wakes and reads them.
    MasterIDManager::LoadAddressableReferences(m_BattleMasterIds, this, [self, party, level] {
        if (self)
            self->m_EndingAttemptParty = std::exchange(self->m_AttemptParty, party);
        auto& hub = RPGGameData::Instance();
        hub.SetActivePlayerParty(std::shared_ptr<const PartyObject>(party));
        hub.SetLevelData(level);
        hub.rewardID = level->RewardBundleID();
        hub.rewardType = RewardType::BlitzRaid;
        hub.playKeyObject = nullptr;
        hub.playKeyCost = 0;
        SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
    });
    return true;
}

// Runs for any battle that wakes, through OnBattleWoke. The manager reference and the release of
// the earlier party apply to all of them; what follows the mode test is for the raid.
void BlitzRaidManager::RPGGameStart(RPGGameManager& manager)
{
    m_RPGGameManager = &manager;
    m_EndingAttemptParty.reset();
    if (!IsBlitzRaidMode())
        return;
    auto& world = engine::World::Current();
    if (world.FindScene(screenScene) == nullptr)
        world.LoadScene(screenScene, engine::LoadMode::Additive);
    // Lowering the count is what selects the slot: 3 becomes 2 and AttemptIndex gives 3 - 1 - 2 =
    // 0, while the last attempt goes from 1 to 0 and uses slot 2. With the override, 1 stays 1, so
    // repeated attempts add to slot 1.
    m_Attempts = m_OverrideBlitzPass ? std::max(1, m_Attempts - 1) : m_Attempts - 1;
    m_DidStartGame = false;
    m_ShowDelayedResultScreen = false;
    m_GameTimer = MAX_TIME_ALLOWED;
    // The attempt is spent now: leaving the battle early still costs it.
    SaveToCloudData();
    attemptInterface.Restart(this, ShowAttemptInterface());
    for (const char* path : hiddenInBlitz)
        if (engine::Node* node = world.Find(path))
            node->SetActive(false);
    if (RPGCameraHandler* camera = RPGCameraHandler::Instance()) {
        if (m_CameraPreset)
            camera->SetCamPreset(m_CameraPreset);
        if (m_CameraSnapPreset)
            camera->SetCamPresetSnap(m_CameraSnapPreset);
        if (m_CameraAerialPreset)
            camera->SetCamPresetAerial(m_CameraAerialPreset);
        if (m_CameraAerialsSnapPreset)
            camera->SetCamPresetAerialSnap(m_CameraAerialsSnapPreset);
    }
}

// The screen scene loads additively, so its menu may appear later than the battle. Reset has to
// come before the points are set, because SetCurrentPoints adds to the figure shown; the total
// then counts up to what the slots already hold.
engine::Routine BlitzRaidManager::ShowAttemptInterface()
{
    co_await engine::Until([] { return BlitzRaidMenu::Instance() != nullptr; });
    BlitzRaidMenu& menu = *BlitzRaidMenu::Instance();
    menu.Reset();
    menu.SetGameTimer(ToHHMM(m_GameTimer), false, false);
    menu.SetCurrentPoints(CurrentAttemptPoints());
    menu.SetTotalPoints(TotalAttemptPoints());
    menu.HideSelectionMenu();
    menu.HideLoadoutMenu();
    menu.ShowGameUI();
}

// Reached from both the quit and the game-over notice, so it has to bear being run twice. Blitz
// mode stays on, as the result screen offers a replay, until MainMenu is loaded.
void BlitzRaidManager::RPGGameEnd()
{
    if (IsBlitzRaidMode()) {
        m_DidStartGame = false;
        SaveToCloudData();
    }
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance())
        menu->SetGameUIActive(false);
}

// Points count only while m_DidStartGame is set. With slots 100, 0, 0 and one attempt left, a hit
// of 40 goes to slot 1: the menu is handed 40 for the current figure, which it adds, and 140 for
// the total, which it counts up to.
void BlitzRaidManager::AddAttemptScore(double score)
{
    if (!IsBlitzRaidMode() || !m_DidStartGame)
        return;
    const int slot = AttemptIndex();
    if (slot < 0 || slot >= AttemptCount())
        return;
    (*m_AttemptPoints)[static_cast<std::size_t>(slot)] += score;
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance()) {
        menu->SetCurrentPoints(score);
        menu->SetTotalPoints(TotalAttemptPoints());
    }
}

void BlitzRaidManager::ShowBlitzRaidMenu()
{
    LoadFromCloudData();
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance())
        menu->ShowSelectionMenu();
}

void BlitzRaidManager::SetGamePause(bool paused)
{
    if (IsBlitzRaidMode() && m_DidStartGame)
        m_GameTimeScale = paused ? 0.0f : 1.0f;
}

// Notices ------------------------------------------------------------------------------------------

void BlitzRaidManager::OnGameStateChanged(State state)
{
    if (!IsBlitzRaidMode())
        return;
    // The player's thinking time costs seconds, while matches and skills play out with the timer
    // stopped. Phases not listed leave the scale as it was. GAME_STARTED opens both the timer and
    // the scoring.
    m_GameState = state;
    switch (state) {
    case State::PLAYER_TURN:
    case State::PLAYER_USE_SKILL_END:
        m_GameTimeScale = 1;
        break;
    case State::MATCH_EXECUTED:
    case State::PLAYER_USE_SKILL_START:
        m_GameTimeScale = 0;
        break;
    case State::GAME_STARTED:
        m_DidStartGame = true;
        break;
    default:
        break;
    }
}

void BlitzRaidManager::OnBattleWoke(RPGGameManager& manager)
{
    RPGGameStart(manager);
}

void BlitzRaidManager::OnBattleOver(bool /*completed*/)
{
    RPGGameEnd();
}

void BlitzRaidManager::OnEnemyHit(double damage)
{
    AddAttemptScore(damage);
}

void BlitzRaidManager::OnSceneLoaded(engine::Scene& scene, engine::LoadMode /*mode*/)
{
    if (scene.Name() != "MainMenu")
        return;
    // Blitz mode ends here, so SaveToCloudData and the phase handler ignore later battles until
    // the next raid start.
    m_IsBlitzRaidMode = false;
    m_GameState = State::NONE;
}

void BlitzRaidManager::OnDebugOption(const DebugPanelOptions& options, std::string_view name)
{
    if (name == "BlitzRaidSchedule")
        LoadDayRaid(static_cast<engine::DayOfWeek>(options.BlitzRaidSchedule()));
    else if (name == "ResetBlitzRaid")
        LoadFromCloudData();
}
