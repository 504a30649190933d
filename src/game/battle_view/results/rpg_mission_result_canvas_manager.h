#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <string>
#include <vector>

class LevelData;
class MissionResultCanvasManager;

/// The battle's result screen: shows the complete, the blitz-raid complete or the failed canvas
/// with the battle's record and handles their buttons by name.
class RPGMissionResultCanvasManager : public UIListenerHandler {
public:
    static constexpr const char* templateName = "RPGMissionResultCanvas";
    /// The event id of the result canvases' buttons; the pause screen uses another.
    static constexpr const char* events = "missionresult";

    engine::Ref<MissionResultCanvasManager> completeCanvas, completeCanvasBlitz, failedCanvas;
    /// The dimmed backdrop and everything on it; hidden while the battle runs.
    engine::Ref<engine::Node> content;
    /// The failed canvas's revive buttons; shown only while the battle has a revive handler.
    engine::Ref<engine::Node> reviveGemsButton, reviveAdsButton;
    /// Shown in their place when no revive is offered.
    engine::Ref<engine::Node> defeatTip;
    /// Heads-up pieces that would show through the backdrop (the top bar's wave banner): hidden
    /// while the screen is open, back when it hides for a revive.
    std::vector<engine::Ref<engine::Node>> coveredHud;

    static RPGMissionResultCanvasManager* Instance();
    /// Raised when the player leaves the mission through the home path.
    inline static engine::Static<engine::Event<>> onExitMission;
    /// When set, the home path hands it its exit instead of leaving at once.
    inline static engine::Static<std::function<void(std::function<void()>)>> proceedHook;
    /// When set, its answer becomes the hub's didFinishedLevel on the home path after a victory.
    inline static engine::Static<std::function<bool()>> didFinishedLevelSetter;
    /// Raised by DisableButtons: the canvases make their quit buttons non-interactable.
    inline static engine::Static<engine::Event<>> onDisableInteractableForButtons;

    /// Whether the battle is a blitz raid, whose end shows its own complete canvas.
    static bool IsBlitzRaidMode();

    void ShowMissionComplete();
    void ShowMissionFailed();
    void Hide();
    /// Called by a revive button while its revive runs, so the player cannot quit meanwhile.
    static void DisableButtons();
    /// Records the score of the battle just played and loads `level`'s battle.
    void RestartGame(const LevelData* level);

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void Open(MissionResultCanvasManager* shown);
    void OnClickHomeButton();
    void OnClickQuitBattleButton();
    void TryRestartGame();
    void TryLoadNewLevel(const LevelData* level);
    void ConsumeEnergyAndRestart(const LevelData* level);
    void ConsumePassAndRestart(const LevelData* level);
    static void ApplyPrologueRule();
    static void ExitGame();
};
