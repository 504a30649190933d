#pragma once

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/time_span.h"
#include "game/battle_view/results/mission_result_steps.h"
#include "game/core/ui/ui_listener_handler.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class BlitzRaidData;
class DebugPanelOptions;
class LevelData;
class LevelSelectEnemyPanel;
class LoadoutDisplay;
class PartyObject;
class BlitzRaidSelection;
class BlitzRaidLoadout;
class BlitzRaidAttemptPanel;

/// The blitz raid's screen: in the menu the raid's selection and loadout panels, over a blitz battle the
/// attempt's timer and points.
class BlitzRaidMenu : public UIListenerHandler {
public:
    static constexpr const char* events = "blitzraid";

    engine::Ref<engine::Node> m_LoadoutBackgroundObj;
    engine::Ref<LoadoutDisplay> m_LoadoutDisplay;
    engine::Ref<engine::Node> m_SelectionMenuObj;
    engine::Ref<engine::Node> m_LoadoutMenuObj;
    engine::Ref<engine::Node> m_GameUIObj;
    engine::Ref<engine::ui::Button> m_StartButton;
    engine::Ref<engine::ui::Text> m_StartButtonText;
    engine::Ref<engine::ui::Text> m_LoadoutHeaderText;
    engine::Ref<engine::ui::Text> m_TotalPointsText;
    engine::Ref<engine::ui::Text> m_CurrentPointsText;
    engine::Ref<engine::ui::Text> m_GameTimerText;
    engine::Color m_TimerColorDefault = engine::Color::Black();
    engine::Color m_TimerColorBeating = engine::Color::Red();
    engine::Ref<BlitzRaidSelection> m_BlitzRaidSelection;
    engine::Ref<BlitzRaidLoadout> m_BlitzRaidLoadout;

    /// The live menu, or nullptr.
    static BlitzRaidMenu* Instance();

    /// The party chosen in the loadout display, or none without one.
    std::shared_ptr<PartyObject> LoadedPartyObject() const;
    double TotalPoints() const { return m_TotalPoints; }
    double CurrentPoints() const { return m_CurrentPoints; }

    void ShowSelectionMenu();
    void ShowLoadoutMenu();
    void ShowGameUI();
    void SetGameUIActive(bool active);
    void SetSelectionMenuActive(bool active);
    void SetLoadoutMenuActive(bool active);
    void SetLoadoutBackgroundActive(bool active);
    void HideSelectionMenu() { SetSelectionMenuActive(false); }
    void HideLoadoutMenu() { SetLoadoutMenuActive(false); }
    /// Counts the current attempt's points up by `points` over half a second.
    void SetCurrentPoints(double points);
    /// Counts the day's total to `points` over half a second.
    void SetTotalPoints(double points);
    void SetGameTimer(const std::string& text, bool playAnimation, bool playBeatingAnimation);
    void SetGameTimer(float seconds, bool playAnimation);
    void Reset();
    /// Leaves the screen: it is unloaded when it lies over the menu.
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnTimerTick(int seconds, const std::string& text);
    void ShowCurrentPoints(float value);
    void ShowTotalPoints(float value);

    double m_TotalPoints = 0;
    double m_CurrentPoints = 0;
    engine::anim::Tween totalTween;
    engine::anim::Tween colorTween;
};

/// The day's raid: its name, the enemies' power and life, the boss's element, the time left in the raid day
/// and the attempts left.
class BlitzRaidSelection : public UIListenerHandler {
public:
    static constexpr const char* events = "blitzraidselection";

    engine::Ref<engine::ui::Button> m_StartButton;
    bool m_HideAttackPower = false;
    bool m_HideHealthPoints = false;
    engine::Ref<engine::ui::Text> m_EnergyText;
    engine::Ref<engine::ui::Text> m_RerozodeText;
    engine::Ref<engine::ui::Text> m_GemText;
    engine::Ref<engine::ui::Text> m_TitleText;
    engine::Ref<engine::ui::Text> m_AtkText;
    engine::Ref<engine::ui::Text> m_HpText;
    engine::Ref<engine::ui::Image> m_BossAffinity;
    engine::Ref<engine::ui::Image> m_BossAvatar;
    engine::Ref<engine::ui::Text> m_TimeLeftText;
    engine::Ref<engine::ui::Text> m_StartButtonText;

    void Initialize(const BlitzRaidData* raid);
    void SetEnergy(int current, int max);
    void SetRerozode(int current, int max);
    void SetGem(int current, int max);
    void SetBossAvatar(std::string_view picture);
    const std::vector<std::string>& MasterIds() const { return m_MasterIds; }

    void OnBackButtonClicked();
    void OnStartButtonClicked();
    void OnLeaderboardButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void Fill(const BlitzRaidData* raid);
    void ShowTimeLeft(engine::TimeSpan left);
    void ShowNewDay();
    engine::Routine ShowDayRaid();
    engine::Routine OpenLeaderboard();

    std::vector<std::string> m_MasterIds;
    engine::RoutineSlot leaderboard;
    engine::RoutineSlot newDay;
};

/// The raid's enemies on the loadout panel.
class BlitzRaidLoadout : public engine::Component {
public:
    engine::Ref<LevelSelectEnemyPanel> m_LevelSelectEnemyPanel;

    void Initialize(const LevelData* level);
    void ToggleVisible(bool visible);
    /// Back to the selection.
    void OnBackButtonClicked();

protected:
    /// The back key goes back to the selection while the loadout is shown.
    void OnEnable() override;
    void OnDisable() override;
};

/// The day's three attempt scores and their total.
class BlitzRaidAttemptPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_TotalScore;
    std::vector<engine::Ref<engine::ui::Text>> m_AttemptScores;

    void SetPanelDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The result screen's blitz step: the attempt scores and the replay with the attempts left.
class BlitzRaidPanel : public MissionResultSubcomponent {
public:
    engine::Ref<engine::ui::Text> m_ReplayButtonText;
    engine::Ref<BlitzRaidAttemptPanel> m_BlitzRaidAttemptPanel;
    engine::Ref<engine::ui::Button> m_ReplayButton;
    engine::Ref<engine::ui::Button> m_NextButton;

    void Initialize(const RPGMissionResultData& data) override;
    void Execute() override;
    void SetNextButtonInteractable(bool interactable);

protected:
    void Awake() override;

private:
    void OnReplay();
};

/// The way into the blitz raid, with the time left in the raid day: hours and minutes in the lobby, to the
/// second on the battle page.
class BlitzRaidButton : public engine::Component {
public:
    static constexpr const char* BLITZ_RAID_LOBBY_BUTTON_FORMAT = "{0}";
    static constexpr const char* BLITZ_RAID_BATTLE_BUTTON_FORMAT = "Time until next Blitz Raid\n{0}";

    bool m_IsLobby = false;
    engine::Ref<engine::ui::Button> m_BlitzRaidButton;
    engine::Ref<engine::ui::Text> m_BlitzRaidButtonText;

    void SetButtonInteractable(bool interactable);
    void SetButtonTextActive(bool active);
    /// Opens the blitz raid's screen over the menu and its selection once it is there.
    void Open();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowTime(engine::TimeSpan left);
    void OnDebugOption(const DebugPanelOptions& options, std::string_view name);
    engine::Routine OpenWhenReady();

    engine::RoutineSlot opening;
};
