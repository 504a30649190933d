/*
 * The page's open state is its additive scene: enabling it records the current player as home,
 * hooks the session events and asks the backend which identities that account holds, and disabling
 * it undoes the hooks. Session events end up as lines in a rolling log. A login answer is compared
 * with the home player, and a different one starts the device login, whose answer comes back
 * through the same handler.
 */
#include "game/shell/session_tools_panel.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/account_details_api.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/session_controllers.h"

using HalvernCore::Social::PlayfabSessionCore;

void SessionToolsPanel::Open()
{
    auto& world = engine::World::Current();
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void SessionToolsPanel::Close()
{
    engine::World::Current().UnloadScene(SCENE_NAME);
}

void SessionToolsPanel::OnEnable()
{
    // Read before the login handler is added, so a later login is compared with this player. When
    // it is empty, the first login fills it in OnLoggedIn.
    homePlayer = PlayfabSessionCore::PlayfabId();
    ShowPlayer();
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<SessionToolsPanel>(this)] {
        if (self)
            self->Close();
    });
    PlayfabSessionCore::OnLoginSuccess().Add(this, &SessionToolsPanel::OnLoggedIn);
    PlayfabSessionCore::OnError().Add(this, &SessionToolsPanel::OnRefused);
    engine::Ref<SessionToolsPanel> self(this);
    if (auto* events = sessionEvents.Get()) {
        // Registered with `this` as owner, which is what lets OnDisable drop these lambdas through
        // RemoveAll(this).
        events->onLoginSuccess.Add(this, [self] {
            if (self)
                self->Log("onLoginSuccess");
        });
        events->onLoginError.Add(this, [self] {
            if (self)
                self->Log("onLoginError");
        });
    }
    if (auto* events = socialEvents.Get())
        events->onLogin.Add(this, [self] {
            if (self)
                self->Log("onLogin");
        });
    // Until the backend has said, neither social login is offered: an identity no account holds would make one.
    for (auto* button : {loginFbButton.Get(), loginGoogleButton.Get()})
        if (button)
            button->SetInteractable(false);
    // Must come after the buttons are switched off, since the answer is what switches them on.
    // Without a home player it returns at once and they stay off until a login.
    RefreshLinks();
}

void SessionToolsPanel::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    PlayfabSessionCore::OnLoginSuccess().Remove(this, &SessionToolsPanel::OnLoggedIn);
    PlayfabSessionCore::OnError().Remove(this, &SessionToolsPanel::OnRefused);
    if (auto* events = sessionEvents.Get()) {
        events->onLoginSuccess.RemoveAll(this);
        events->onLoginError.RemoveAll(this);
    }
    if (auto* events = socialEvents.Get())
        events->onLogin.RemoveAll(this);
}

void SessionToolsPanel::Log(const std::string& line)
{
    lines.push_back(line);
    // With three text slots holding a, b, c, adding d leaves b, c, d. With no slots the deque is
    // emptied again.
    while (lines.size() > eventLines.size())
        lines.pop_front();
    for (std::size_t i = 0; i < eventLines.size(); ++i)
        if (auto* text = eventLines[i].Get())
            text->SetText(i < lines.size() ? lines[i] : std::string());
}

void SessionToolsPanel::ShowPlayer()
{
    if (auto* text = playerText.Get())
        text->SetText(homePlayer.empty() ? std::string("Not logged in") : "Player " + homePlayer);
}

void SessionToolsPanel::RefreshLinks()
{
    if (homePlayer.empty())
        return;
    using Brelvik::Social::Account::AccountDetailsAPI;
    using Brelvik::Social::Account::UserAccountInfo;
    AccountDetailsAPI::GetAccountInfo([self = engine::Ref<SessionToolsPanel>(this)](const UserAccountInfo& info) {
        // The answer may arrive after the page is gone, or describe another account the session
        // was on meanwhile; only the home account's identities may set the buttons.
        if (!self || info.PlayFabId != self->homePlayer)
            return;
        if (auto* button = self->loginFbButton.Get())
            button->SetInteractable(info.FacebookInfo.has_value());
        if (auto* button = self->loginGoogleButton.Get())
            button->SetInteractable(info.GoogleInfo.has_value());
    });
}

void SessionToolsPanel::OnLoggedIn(const backend::LoginResult& result)
{
    if (homePlayer.empty()) {
        homePlayer = result.PlayFabId;
        ShowPlayer();
    }
    if (result.PlayFabId == homePlayer) {
        Log("Logged in: your account");
        RefreshLinks();
        return;
    }
    // The device's id is the account's on this platform: the start-up links it after every other login.
    Log("Another account answered; back to yours");
    // homePlayer stays as it is, so the answer to this login is checked against the same account
    // when OnLoggedIn runs again.
    PlayfabSessionCore::LoginAndroid(engine::device::DeviceServices::Current().DeviceUniqueIdentifier(), false);
}

void SessionToolsPanel::OnRefused(const backend::BackendError& error)
{
    Log("Refused: " + error.message);
    RefreshLinks();
}
