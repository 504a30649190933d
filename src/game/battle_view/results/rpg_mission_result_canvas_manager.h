#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <string>

class MissionResultCanvasManager;

/// The battle's result screen: shows the complete or the failed canvas with the battle's record
/// and handles their buttons by name.
class RPGMissionResultCanvasManager : public UIListenerHandler {
public:
    static constexpr const char* templateName = "RPGMissionResultCanvas";
    /// The event id of the result canvases' buttons; the pause screen uses another.
    static constexpr const char* events = "missionresult";

    engine::Ref<MissionResultCanvasManager> completeCanvas, failedCanvas;

    static RPGMissionResultCanvasManager* Instance();
    /// Raised when the player leaves the mission through the home path.
    inline static engine::Static<engine::Event<>> onExitMission;
    /// When set, the home path hands it its exit instead of leaving at once.
    inline static engine::Static<std::function<void(std::function<void()>)>> proceedHook;
    /// When set, its answer becomes the hub's didFinishedLevel on the home path after a victory.
    inline static engine::Static<std::function<bool()>> didFinishedLevelSetter;

    void ShowMissionComplete();
    void ShowMissionFailed();
    void Hide();

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnClickHomeButton();
    void OnClickQuitBattleButton();
    static void ApplyPrologueRule();
    static void ExitGame();
};
