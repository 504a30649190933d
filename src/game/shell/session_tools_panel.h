#pragma once

#include "engine/scene/component.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"

#include <deque>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace HalvernCore::Social::Events {
class PlayfabSessionEvents;
class FacebookSessionEvent;
} // namespace HalvernCore::Social::Events

/// The testers' session page: buttons on the session controllers, the login status text and a log of the
/// session events. It keeps the player on his own account: the social logins are offered only while the account
/// holds an identity of their kind, and a login that still lands on another player (another user of the same
/// social network, say) is followed at once by the device's login back to the account the page opened on.
class SessionToolsPanel : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "SessionTools";
    /// The event log's lines, oldest first.
    std::vector<engine::Ref<engine::ui::Text>> eventLines;
    engine::Ref<engine::ui::Text> playerText;
    engine::Ref<engine::ui::Button> loginFbButton;
    engine::Ref<engine::ui::Button> loginGoogleButton;
    engine::Ref<HalvernCore::Social::Events::PlayfabSessionEvents> sessionEvents;
    engine::Ref<HalvernCore::Social::Events::FacebookSessionEvent> socialEvents;

    static void Open();
    void Close();
    /// Adds a line to the event log, dropping the oldest once every line is taken.
    void Log(const std::string& line);
    /// Asks the backend which identities the account holds, and offers the logins that reach it.
    void RefreshLinks();

    /// The player the page keeps the game on.
    const std::string& HomePlayer() const { return homePlayer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoggedIn(const backend::LoginResult& result);
    void OnRefused(const backend::BackendError& error);
    void ShowPlayer();

    std::string homePlayer;
    std::deque<std::string> lines;
};
