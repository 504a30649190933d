#pragma once

#include "game/core/ui/ui_listener_handler.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
namespace ui {
class Image;
}
} // namespace engine

/// The lobby's panels: it opens one full-screen panel at a time (base, challenges, the centres, the arena) and
/// hides the menu's header and navigation bar while one is open. A panel the lobby does not hold is skipped, so
/// its switch changes only what exists.
class LobbyBaseCanvas : public UIListenerHandler {
public:
    enum class PanelType {
        None = 0,
        Base = 1,
        Loby = 2,
        Challenges = 3,
        CommandCenter = 4,
        TrainingCenter = 5,
        ResearchCenter = 6,
        Gatcha = 7
    };

    /// The event id of the lobby's buttons.
    static constexpr std::string_view events = "lobby";

    /// The lobby canvas that was created last; nullptr when none lives.
    static LobbyBaseCanvas* Instance();
    /// The panel the next lobby opens on; used once, then None again.
    static PanelType InitialPanel();
    static void SetInitialPanel(PanelType panel);

    engine::Ref<engine::Node> lobbyEnvironment;
    /// The leader's whole-body portrait, for a leader without an illustration.
    engine::Ref<engine::ui::Image> characterSprite;
    /// Where the leader's illustration is created.
    engine::Ref<engine::Node> characterSpineContainer;
    engine::Ref<engine::Node> characterSpineObject;
    engine::Ref<engine::Node> basePanel;
    engine::Ref<engine::Node> basePanelHeader;
    engine::Ref<engine::Node> lobbyPanel;
    engine::Ref<engine::Node> challengesPanel;
    engine::Ref<engine::Node> commandCenterPanel;
    engine::Ref<engine::Node> trainingCenterPanel;
    engine::Ref<engine::Node> researchcenterPanel;
    /// Kept for the recruitment panel; no switch changes it.
    engine::Ref<engine::Node> gachaPanel;
    engine::Ref<engine::Node> arenaPanel;

    void BaseSceneActivate(bool v);
    void ChallengesSceneActivate(bool v);
    /// Leaves the header to the training centre's own screen.
    void TrainingCenterSpecial(bool v);
    void ResearchCenterSpecial(bool v);
    void CommandCenterActivate(bool v);
    void TrainingCenterActivate(bool v);
    void ResearchCenterActivate(bool v);
    void GachaCanvasActivate(bool v);
    void ArenaActivate(bool v);
    void ToggleBasePanel(bool v);
    /// What "ReturnToLobbyButton" does: the base and challenges panels close and the lobby, its header and its
    /// navigation bar come back.
    void ReturnToLobby();
    /// Closes the training centre's panel: back to the base panel when it was opened from there, else to the
    /// lobby.
    void CloseTrainingCenter();
    /// Closes the command centre's panel, back to the base panel it is opened from.
    void CloseCommandCenter();
    /// A panel's watch over what it holds: once that window or popup is no longer shown (closed by its button,
    /// the back key or a done action), the lobby closes the panel through `close`, so it never stands empty.
    static void ClosePanelOnceGone(const engine::Node* held, void (LobbyBaseCanvas::*close)());
    /// Opens the panel of `panelType` where it has a switch of its own; InitialPanel is None afterwards.
    void SetPanel(PanelType panelType);
    /// Shows the party's leader: its illustration for its tier when it has one, else its whole-body portrait.
    void SetLobbyCharacterSprite();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// The base panel alone, without the lobby's bars, as it stands when opened.
    void ShowBasePanel();

    /// Whether the training centre was opened over the base panel, where its close returns.
    bool trainingOverBase = false;
};
