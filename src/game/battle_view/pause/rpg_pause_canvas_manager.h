#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>

/// The battle's pause popup: opens from the pause button and whenever the application regains
/// focus in a battle that may pause, stops the game's time while open, and offers resume, quit
/// with confirmation and the two sound switches. Every way out restores the time scale.
class RPGPauseCanvasManager : public UIListenerHandler {
public:
    static constexpr const char* templateName = "RPGPauseCanvas";
    /// The event id of the popup's buttons; the result screen handles the same names differently.
    static constexpr const char* events = "battlepause";

    /// The popup's visible part; shown while open.
    engine::Ref<engine::Node> popup;
    /// Hidden in arena battles.
    engine::Ref<engine::Node> quitBattleButton;
    /// The panel round the buttons; in arena battles it loses the give-up button's row, so no empty band is left.
    engine::Ref<engine::Node> panel;

    static RPGPauseCanvasManager* Instance();
    /// Raised each time the popup opens and closes; tutorials wait on them.
    inline static engine::Static<engine::Event<>> OnShow;
    inline static engine::Static<engine::Event<>> OnHide;

    bool IsOpen() const { return isOpen; }
    /// Refused (and logged) when the battle does not allow pausing now.
    void Open();
    /// The closing operation; the popup's own buttons reach it through the back-button service.
    void BackButtonEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    void OnToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID) override;

private:
    void AskToQuit();
    static bool IsArenaBattle();
    void HideQuitButton();

    bool isOpen = false;
};
