/*
 * Turns the manager's raid, attempts and points into screens and sends button presses back to it.
 * The entry button loads the screen scene if needed, waits for the menu and has the manager open
 * the selection panel; from there the player moves to the loadout, whose start button begins the
 * battle, and the same menu then shows timer and points. Panels subscribe to the manager's static
 * events in OnEnable, drop them in OnDisable and read the manager afresh when notified. Manager
 * and menu may be absent, so Instance() is tested or waited for before use.
 */
#include "game/competitive/blitz_raid/blitz_raid_menu.h"

#include "engine/animation/node_tweens.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "game/competitive/blitz_raid/blitz_raid_data.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "game/core/utilities/time_extensions.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/devtools/debug_panel_options.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/loadout_display.h"
#include "game/world_map/level_select_enemy_panel.h"

namespace ui = engine::ui;

namespace {

// The first menu to wake takes this reference and a later one leaves it alone, both on waking and
// on being destroyed. The entry button and the manager wait on it to learn that the screen is
// there.
engine::Static<engine::Ref<BlitzRaidMenu>> menuInstance;

constexpr const char* currentPointsFormat = "Current Points:\n<color=#29f186>{0:N0}</color>";
constexpr const char* totalPointsFormat = "Total Points:\n<color=#29f186>{0:N0}</color>";

void SetActive(const engine::Ref<engine::Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

int AttemptsLeft()
{
    const BlitzRaidManager* manager = BlitzRaidManager::Instance();
    return manager ? manager->Attempts() : 0;
}

int AttemptSlots()
{
    const BlitzRaidManager* manager = BlitzRaidManager::Instance();
    return manager ? manager->AttemptCount() : 3;
}

} // namespace

// Menu ---------------------------------------------------------------------------------------------

BlitzRaidMenu* BlitzRaidMenu::Instance()
{
    return menuInstance->Get();
}

// Null when there is no display. StartBlitzRaidGame treats that like a party without a hero and
// refuses the start.
std::shared_ptr<PartyObject> BlitzRaidMenu::LoadedPartyObject() const
{
    return m_LoadoutDisplay ? m_LoadoutDisplay->loadedParty().ToPartyObject() : nullptr;
}

void BlitzRaidMenu::Awake()
{
    if (!Instance())
        *menuInstance = this;
    listenEventIDList = {events};
    SetSelectionMenuActive(false);
    SetLoadoutMenuActive(false);
}

void BlitzRaidMenu::OnDestroy()
{
    if (menuInstance->Get() == this)
        *menuInstance = {};
}

void BlitzRaidMenu::OnEnable()
{
    UIListenerHandler::OnEnable();
    BlitzRaidManager::OnBlitzRaidTimerTickSec().Add(this, &BlitzRaidMenu::OnTimerTick);
    if (m_LoadoutDisplay)
        m_LoadoutDisplay->LoadData();
}

void BlitzRaidMenu::OnDisable()
{
    UIListenerHandler::OnDisable();
    BlitzRaidManager::OnBlitzRaidTimerTickSec().RemoveAll(this);
}

void BlitzRaidMenu::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "StartButton") {
        HideSelectionMenu();
        // Switched off before the start is asked for, so a second press cannot request the battle
        // twice while its definitions load. ShowLoadoutMenu switches it on again.
        if (m_StartButton)
            m_StartButton->SetInteractable(false);
        if (BlitzRaidManager* manager = BlitzRaidManager::Instance())
            manager->StartBlitzRaidGame();
    } else if (buttonName == "LoadoutBackButton") {
        if (m_BlitzRaidLoadout)
            m_BlitzRaidLoadout->OnBackButtonClicked();
    }
}

// The panel is initialised again each time it is shown, so coming back from the loadout brings the
// present attempts. A missing raid is passed on as null, and the panel then says there is none.
void BlitzRaidMenu::ShowSelectionMenu()
{
    if (m_BlitzRaidSelection)
        m_BlitzRaidSelection->Initialize(BlitzRaidManager::Instance() ? BlitzRaidManager::Instance()->BlitzRaidData()
                                                                      : nullptr);
    HideLoadoutMenu();
    SetSelectionMenuActive(true);
    SetLoadoutBackgroundActive(true);
}

// The enemy panel is initialised even without a raid, with a null level. The start button is made
// live here, undoing the switch-off from an earlier press, and with two of three attempts left its
// label reads Start 2/3.
void BlitzRaidMenu::ShowLoadoutMenu()
{
    const BlitzRaidManager* manager = BlitzRaidManager::Instance();
    const BlitzRaidData* raid = manager ? manager->BlitzRaidData() : nullptr;
    if (m_BlitzRaidLoadout)
        m_BlitzRaidLoadout->Initialize(raid ? raid->LevelData() : nullptr);
    if (m_LoadoutHeaderText)
        m_LoadoutHeaderText->SetText(raid ? raid->Title() : std::string());
    HideSelectionMenu();
    SetLoadoutMenuActive(true);
    if (m_StartButton)
        m_StartButton->SetInteractable(true);
    if (m_StartButtonText)
        m_StartButtonText->SetText(engine::Format("Start {0}/{1}", AttemptsLeft(), AttemptSlots()));
}

// Undoes what an earlier attempt's timer effects may have left, a scale other than 1 and the
// beating colour. The backdrop of selection and loadout goes off, as the battle takes its place.
void BlitzRaidMenu::ShowGameUI()
{
    if (m_GameTimerText) {
        m_GameTimerText->Node().SetLocalScale(1.0f);
        m_GameTimerText->SetColor(m_TimerColorDefault);
    }
    SetGameUIActive(true);
    SetLoadoutBackgroundActive(false);
}

void BlitzRaidMenu::SetGameUIActive(bool active)
{
    SetActive(m_GameUIObj, active);
}

void BlitzRaidMenu::SetSelectionMenuActive(bool active)
{
    SetActive(m_SelectionMenuObj, active);
}

void BlitzRaidMenu::SetLoadoutMenuActive(bool active)
{
    SetActive(m_LoadoutMenuObj, active);
}

void BlitzRaidMenu::SetLoadoutBackgroundActive(bool active)
{
    SetActive(m_LoadoutBackgroundObj, active);
}

// The scene is unloaded only when the menu lives in the raid's own screen scene and blitz mode is
// off; during a raid that scene carries the game UI and has to stay.
void BlitzRaidMenu::Close()
{
    HideSelectionMenu();
    HideLoadoutMenu();
    SetLoadoutBackgroundActive(false);
    auto& world = engine::World::Current();
    if (Node().Scene().Name() == BlitzRaidManager::screenScene &&
        !(BlitzRaidManager::Instance() && BlitzRaidManager::Instance()->IsBlitzRaidMode()))
        world.UnloadScene(Node().Scene());
}

// The field keeps the figure on screen, halfway values of a running count included. The tweens
// read it as their starting point, so field and text must change together.
void BlitzRaidMenu::ShowCurrentPoints(float value)
{
    m_CurrentPoints = value;
    if (m_CurrentPointsText)
        m_CurrentPointsText->SetText(engine::Format(currentPointsFormat, m_CurrentPoints));
}

void BlitzRaidMenu::ShowTotalPoints(float value)
{
    m_TotalPoints = value;
    if (m_TotalPointsText)
        m_TotalPointsText->SetText(engine::Format(totalPointsFormat, m_TotalPoints));
}

// Takes the points to add, unlike SetTotalPoints, which takes the final sum. With 100 shown and 40
// passed, the figure runs to 140.
void BlitzRaidMenu::SetCurrentPoints(double points)
{
    // Each hit counts up from what is shown when it lands; the last hit's end value is what stays.
    const engine::Ref<BlitzRaidMenu> self(this);
    engine::anim::To<float>(
        *this, [self] { return self ? static_cast<float>(self->m_CurrentPoints) : 0.0f; },
        [self](float value) {
            if (self)
                self->ShowCurrentPoints(value);
        },
        static_cast<float>(m_CurrentPoints + points), 0.5f);
}

void BlitzRaidMenu::SetTotalPoints(double points)
{
    const engine::Ref<BlitzRaidMenu> self(this);
    // Ending the former count leaves one tween writing the total. If a sum of 160 comes while the
    // count to 140 stands at 120, the new one runs from 120 to 160.
    totalTween.Kill();
    totalTween = engine::anim::To<float>(
        *this, [self] { return self ? static_cast<float>(self->m_TotalPoints) : 0.0f; },
        [self](float value) {
            if (self)
                self->ShowTotalPoints(value);
        },
        static_cast<float>(points), 0.5f);
}

void BlitzRaidMenu::Reset()
{
    ShowCurrentPoints(0);
    ShowTotalPoints(0);
}

// The colour has to be set before SetGameTimer, which reads it as the one to return to after its
// white flash. At 30 seconds the text gets the large effect in the default colour; from 10 down it
// beats in the other colour at each tick.
void BlitzRaidMenu::OnTimerTick(int seconds, const std::string& text)
{
    const bool beating = seconds <= 10;
    if (m_GameTimerText)
        m_GameTimerText->SetColor(beating ? m_TimerColorBeating : m_TimerColorDefault);
    SetGameTimer(text, seconds == 20 || seconds == 30 || seconds == 40 || seconds == 50, beating);
}

void BlitzRaidMenu::SetGameTimer(const std::string& text, bool playAnimation, bool playBeatingAnimation)
{
    if (!m_GameTimerText)
        return;
    ui::Text& timer = *m_GameTimerText;
    timer.SetText(text);
    engine::Node& node = timer.Node();
    if (playAnimation) {
        engine::anim::PunchScale(node, {2, 2, 2}, 0.8f, 0, 0).SetEase(engine::anim::Ease::Linear);
        engine::anim::ShakeRotation(node, 0.3f, {0, 0, 60}, 100, 100)
            .SetDelay(0.2f)
            .SetEase(engine::anim::Ease::Linear);
    }
    if (playBeatingAnimation)
        engine::anim::PunchScale(node, {1.5f, 1.5f, 1.5f}, 0.1f, 10, 1).SetEase(engine::anim::Ease::Linear);
    // The text goes to white and then back in two steps of 0.1 seconds, so the flash is over well
    // before the next whole second. The old colour is captured by value and the label by Ref,
    // because the steps run after this call has returned and the label may be gone by then.
    if (playAnimation || playBeatingAnimation) {
        const engine::Color back = timer.GetColor();
        const engine::Ref<ui::Text> label(&timer);
        colorTween.Kill();
        auto getter = [label] { return label ? label->GetColor() : engine::Color::White(); };
        auto setter = [label](engine::Color color) {
            if (label)
                label->SetColor(color);
        };
        colorTween = engine::anim::To<engine::Color>(*this, getter, setter, engine::Color::White(), 0.1f)
                         .SetEase(engine::anim::Ease::Linear)
                         .OnComplete(this, [self = engine::Ref<BlitzRaidMenu>(this), getter, setter, back] {
                             if (self)
                                 self->colorTween = engine::anim::To<engine::Color>(*self, getter, setter, back, 0.1f)
                                                        .SetEase(engine::anim::Ease::Linear);
                         });
    }
}

void BlitzRaidMenu::SetGameTimer(float seconds, bool playAnimation)
{
    SetGameTimer(engine::ToText(seconds), playAnimation, false);
}

// Selection ----------------------------------------------------------------------------------------

void BlitzRaidSelection::Awake()
{
    listenEventIDList = {events};
}

// The minute tick is enough for a label of hours and minutes. The record sync covers a raid day
// that begins while the panel is open.
void BlitzRaidSelection::OnEnable()
{
    UIListenerHandler::OnEnable();
    BlitzRaidManager::OnNextTimeTickMin().Add(this, &BlitzRaidSelection::ShowTimeLeft);
    BlitzRaidManager::OnBlitzRaidCloudSync().Add(this, &BlitzRaidSelection::ShowNewDay);
    // The back key leaves the raid as the back button does, rather than asking to leave the game.
    ListenForBackKey(*this, [self = engine::Ref<BlitzRaidSelection>(this)] {
        if (self)
            self->OnBackButtonClicked();
    });
}

void BlitzRaidSelection::OnDisable()
{
    UIListenerHandler::OnDisable();
    BlitzRaidManager::OnNextTimeTickMin().RemoveAll(this);
    BlitzRaidManager::OnBlitzRaidCloudSync().RemoveAll(this);
    StopListeningForBackKey(*this);
}

void BlitzRaidSelection::ShowNewDay()
{
    newDay.Restart(this, ShowDayRaid());
}

engine::Routine BlitzRaidSelection::ShowDayRaid()
{
    // The record comes again when a new raid day begins, and the day's raid may load after it: the panel shows
    // that day's raid and attempts once the raid is there, or a day without one once the wait is over.
    constexpr double waitSeconds = 5;
    const double giveUp = engine::Time().UnscaledTime() + waitSeconds;
    // Begun at 100 seconds on the unscaled clock, the wait ends at 105 at the latest. A raid still
    // missing then is passed on as null. If the manager has gone, the wait ends and the panel
    // stays as it was.
    co_await engine::Until([giveUp] {
        const BlitzRaidManager* manager = BlitzRaidManager::Instance();
        return !manager || manager->BlitzRaidData() || engine::Time().UnscaledTime() >= giveUp;
    });
    if (const BlitzRaidManager* manager = BlitzRaidManager::Instance())
        Initialize(manager->BlitzRaidData());
}

void BlitzRaidSelection::OnDestroy()
{
    MasterIDManager::UnloadAddressableReferences(m_MasterIds);
    m_MasterIds.clear();
}

// The old raid's definitions are released before m_MasterIds is overwritten, as that list is the
// panel's note of what it holds. Fill runs from the load callback because it reads the level's
// characters. A raid without a level loads an empty list.
void BlitzRaidSelection::Initialize(const BlitzRaidData* raid)
{
    MasterIDManager::UnloadAddressableReferences(m_MasterIds);
    const LevelData* level = raid ? raid->LevelData() : nullptr;
    m_MasterIds = level ? level->GetMasterIdList() : std::vector<std::string>{};
    const engine::Ref<BlitzRaidSelection> self(this);
    MasterIDManager::LoadAddressableReferences(m_MasterIds, this, [self, raid] {
        if (self)
            self->Fill(raid);
    });
    // Until the raid is known the panel says so instead of showing an empty one.
    if (!raid)
        Fill(nullptr);
}

// Can run twice for the same raid, since it sets the widgets outright and adds nothing up. Power
// and health show as question marks when their flag hides them or when there is no level to read
// them from.
void BlitzRaidSelection::Fill(const BlitzRaidData* raid)
{
    const LevelData* level = raid ? raid->LevelData() : nullptr;
    if (m_TitleText)
        m_TitleText->SetText(raid ? raid->Title() : std::string("No raid today"));
    if (m_AtkText)
        m_AtkText->SetText(m_HideAttackPower || !level ? "??????"
                                                       : engine::Format("{0:N0}", level->GetTopCharacterPowerLevel(5)));
    if (m_HpText)
        m_HpText->SetText(m_HideHealthPoints || !level ? "??????" : engine::Format("{0:N0}", level->GetHealthPoints()));
    const CharacterObject* boss = level ? level->GetBossCharacter() : nullptr;
    const CharacterElement* element = boss ? boss->Element() : nullptr;
    if (m_BossAffinity) {
        if (element && !element->affinityIcon.Empty())
            m_BossAffinity->SetSprite(engine::render::Textures::Sprite(element->affinityIcon.key));
        m_BossAffinity->Node().SetActive(element != nullptr);
    }
    // The next minute tick may be almost a minute away, so the label is filled at once.
    if (const BlitzRaidManager* manager = BlitzRaidManager::Instance())
        ShowTimeLeft(manager->NextBlitzTime());
    const int left = AttemptsLeft();
    if (m_StartButtonText)
        m_StartButtonText->SetText(engine::Format("Attack {0}/{1}", left, AttemptSlots()));
    if (m_StartButton)
        m_StartButton->SetInteractable(left > 0 && raid != nullptr);
}

void BlitzRaidSelection::ShowTimeLeft(engine::TimeSpan left)
{
    if (m_TimeLeftText)
        m_TimeLeftText->SetText(engine::Format("Time Left: {0}", TimeSpanExtension::ToHHMM(left, "{0}h {1}m")));
}

void BlitzRaidSelection::SetEnergy(int current, int max)
{
    if (m_EnergyText)
        m_EnergyText->SetText(engine::Format("{0}/{1}", current, max));
}

void BlitzRaidSelection::SetRerozode(int current, int max)
{
    if (m_RerozodeText)
        m_RerozodeText->SetText(engine::Format("{0}/{1}", current, max));
}

void BlitzRaidSelection::SetGem(int current, int max)
{
    if (m_GemText)
        m_GemText->SetText(engine::Format("{0}/{1}", current, max));
}

void BlitzRaidSelection::SetBossAvatar(std::string_view picture)
{
    if (m_BossAvatar)
        m_BossAvatar->SetSprite(engine::render::Textures::Sprite(picture));
}

// StartButton here opens the loadout, whereas the menu's own handler starts the battle under the
// same name.
void BlitzRaidSelection::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "BackButton")
        OnBackButtonClicked();
    else if (buttonName == "StartButton")
        OnStartButtonClicked();
    else if (buttonName == "LeaderboardButton")
        OnLeaderboardButtonClicked();
}

void BlitzRaidSelection::OnBackButtonClicked()
{
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance())
        menu->Close();
}

void BlitzRaidSelection::OnStartButtonClicked()
{
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance())
        menu->ShowLoadoutMenu();
}

// The scene is loaded only if neither its menu nor the scene itself is found, so that a second
// press adds no second copy. The routine then waits for the menu, which may wake after this call
// returns.
void BlitzRaidSelection::OnLeaderboardButtonClicked()
{
    auto& world = engine::World::Current();
    if (!LeaderboardMenu::Instance() && world.FindScene(LeaderboardMenu::sceneName) == nullptr)
        world.LoadScene(LeaderboardMenu::sceneName, engine::LoadMode::Additive);
    leaderboard.Restart(this, OpenLeaderboard());
}

engine::Routine BlitzRaidSelection::OpenLeaderboard()
{
    co_await engine::Until([] { return LeaderboardMenu::Instance() != nullptr; });
    LeaderboardMenu::Instance()->ShowLeaderboard(LeaderboardType::BLITZ_RAID, true);
}

// Loadout ------------------------------------------------------------------------------------------

void BlitzRaidLoadout::Initialize(const LevelData* level)
{
    if (m_LevelSelectEnemyPanel)
        m_LevelSelectEnemyPanel->Initialize(level);
}

void BlitzRaidLoadout::ToggleVisible(bool visible)
{
    Node().SetActive(visible);
}

void BlitzRaidLoadout::OnEnable()
{
    // While the loadout is up, the back key goes one step back to the selection instead of closing
    // the raid screen.
    ListenForBackKey(*this, [self = engine::Ref<BlitzRaidLoadout>(this)] {
        if (self)
            self->OnBackButtonClicked();
    });
}

void BlitzRaidLoadout::OnDisable()
{
    StopListeningForBackKey(*this);
}

void BlitzRaidLoadout::OnBackButtonClicked()
{
    if (BlitzRaidMenu* menu = BlitzRaidMenu::Instance())
        menu->ShowSelectionMenu();
}

// Attempt scores -----------------------------------------------------------------------------------

void BlitzRaidAttemptPanel::Awake()
{
    if (m_TotalScore)
        m_TotalScore->SetText("0");
    for (auto& score : m_AttemptScores)
        if (score)
            score->SetText("0");
}

void BlitzRaidAttemptPanel::OnEnable()
{
    BlitzRaidManager::OnBlitzRaidCloudSync().Add(this, &BlitzRaidAttemptPanel::SetPanelDirty);
    // A sync raised while the panel was disabled went unheard, so the numbers are read at once.
    SetPanelDirty();
}

void BlitzRaidAttemptPanel::OnDisable()
{
    BlitzRaidManager::OnBlitzRaidCloudSync().RemoveAll(this);
}

void BlitzRaidAttemptPanel::SetPanelDirty()
{
    const BlitzRaidManager* manager = BlitzRaidManager::Instance();
    if (!manager)
        return;
    if (m_TotalScore)
        m_TotalScore->SetText(engine::ToText(manager->TotalAttemptPoints()));
    const auto& points = manager->AttemptPoints();
    // Runs to the end of the shorter list: with three labels and two slots the third label keeps
    // its text. Unassigned labels are skipped.
    for (std::size_t i = 0; i < m_AttemptScores.size() && i < points.size(); ++i)
        if (m_AttemptScores[i])
            m_AttemptScores[i]->SetText(engine::ToText(points[i]));
}

// Result step --------------------------------------------------------------------------------------

void BlitzRaidPanel::Awake()
{
    if (m_ReplayButton)
        m_ReplayButton->onClick.Add(this, &BlitzRaidPanel::OnReplay);
}

// The attempt was spent when the battle woke, so the count is what remains for a replay: after the
// first of three the button reads Replay 2/3.
void BlitzRaidPanel::Initialize(const RPGMissionResultData& data)
{
    MissionResultSubcomponent::Initialize(data);
    const int left = AttemptsLeft();
    if (m_ReplayButton)
        m_ReplayButton->SetInteractable(left > 0);
    if (m_ReplayButtonText)
        m_ReplayButtonText->SetText(engine::Format("Replay {0}/{1}", left, AttemptSlots()));
}

// The scores are read again before the step reports itself finished, so the panel includes the
// attempt just fought. Finish comes in the same call, and the step holds up nothing after it.
void BlitzRaidPanel::Execute()
{
    MissionResultSubcomponent::Execute();
    if (m_BlitzRaidAttemptPanel)
        m_BlitzRaidAttemptPanel->SetPanelDirty();
    Finish();
}

void BlitzRaidPanel::SetNextButtonInteractable(bool interactable)
{
    if (m_NextButton)
        m_NextButton->SetInteractable(interactable);
}

void BlitzRaidPanel::OnReplay()
{
    // Off before the start, so a second press while the battle loads does nothing. After a refused
    // start it comes back if attempts are left; after an accepted one it stays off while the
    // battle scene is on its way.
    if (m_ReplayButton)
        m_ReplayButton->SetInteractable(false);
    BlitzRaidManager* manager = BlitzRaidManager::Instance();
    if (!manager || !manager->StartBlitzRaidGame())
        if (m_ReplayButton)
            m_ReplayButton->SetInteractable(AttemptsLeft() > 0);
}

// Entry button -------------------------------------------------------------------------------------

void BlitzRaidButton::Awake()
{
    if (m_BlitzRaidButton)
        m_BlitzRaidButton->onClick.Add(this, &BlitzRaidButton::Open);
}

// The lobby button shows hours and minutes and follows the minute tick; the other also shows
// seconds and follows the second tick. Refresh comes after subscribing, because it has the manager
// raise those same events, and that is how the button gets its first text.
void BlitzRaidButton::OnEnable()
{
    DebugPanelOptions::Current().PropertyChanged.Add(this, &BlitzRaidButton::OnDebugOption);
    if (m_IsLobby)
        BlitzRaidManager::OnNextTimeTickMin().Add(this, &BlitzRaidButton::ShowTime);
    else
        BlitzRaidManager::OnNextTimeTickSec().Add(this, &BlitzRaidButton::ShowTime);
    Refresh();
}

void BlitzRaidButton::OnDisable()
{
    DebugPanelOptions::Current().PropertyChanged.RemoveAll(this);
    BlitzRaidManager::OnNextTimeTickMin().RemoveAll(this);
    BlitzRaidManager::OnNextTimeTickSec().RemoveAll(this);
}

void BlitzRaidButton::OnDebugOption(const DebugPanelOptions& /*options*/, std::string_view name)
{
    if (name == "ResetBlitzRaid")
        Refresh();
}

void BlitzRaidButton::Refresh()
{
    BlitzRaidManager* manager = BlitzRaidManager::Instance();
    if (!m_BlitzRaidButton || !manager)
        return;
    manager->LoadFromCloudData();
    // Before the first server time there is no midnight to count down to, so the text waits for
    // the event that OnServerTime raises.
    if (manager->IsInitialized())
        manager->SetBlitzTimeDirty();
}

void BlitzRaidButton::ShowTime(engine::TimeSpan left)
{
    if (!m_BlitzRaidButtonText)
        return;
    if (m_IsLobby)
        m_BlitzRaidButtonText->SetText(
            engine::Format(BLITZ_RAID_LOBBY_BUTTON_FORMAT, TimeSpanExtension::ToHHMM(left, "{0}h {1}m")));
    else
        m_BlitzRaidButtonText->SetText(
            engine::Format(BLITZ_RAID_BATTLE_BUTTON_FORMAT, TimeSpanExtension::ToHHMMSS(left, "{0}h {1}m {2}s")));
}

void BlitzRaidButton::SetButtonInteractable(bool interactable)
{
    if (m_BlitzRaidButton)
        m_BlitzRaidButton->SetInteractable(interactable);
}

void BlitzRaidButton::SetButtonTextActive(bool active)
{
    if (m_BlitzRaidButtonText)
        m_BlitzRaidButtonText->Node().SetActive(active);
}

void BlitzRaidButton::Open()
{
    auto& world = engine::World::Current();
    if (!BlitzRaidMenu::Instance() && world.FindScene(BlitzRaidManager::screenScene) == nullptr)
        world.LoadScene(BlitzRaidManager::screenScene, engine::LoadMode::Additive);
    opening.Restart(this, OpenWhenReady());
}

// The menu exists only once its scene has woken it. ShowBlitzRaidMenu then takes over the record
// before it shows the selection, so the attempts on the panel are current.
engine::Routine BlitzRaidButton::OpenWhenReady()
{
    co_await engine::Until([] { return BlitzRaidMenu::Instance() != nullptr; });
    if (BlitzRaidManager* manager = BlitzRaidManager::Instance())
        manager->ShowBlitzRaidMenu();
}
