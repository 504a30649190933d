/*
 * Connects components to the login sessions and handles a change of the player's name. A Facebook
 * login or link runs at once when that session is signed in; otherwise it waits in pendingSocial
 * for the sign-in's answer. Google requests wait in a similar way on the device's games service.
 * The event components pass the session cores' shared events on to their own listeners while
 * enabled. The name panel checks an entry, sends it to the backend and, on success, carries the
 * new name into the account record, the cached profile and the name listeners.
 */
#include "game/shell/session_controllers.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/facebook_session_core.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/social/player_name.h"
#include "protocol/calls/social.h"
#include "protocol/display_name.h"

#include <boost/json.hpp>
#include <memory>
#include <spdlog/spdlog.h>
#include <vector>

namespace HalvernCore::Social::Controller {

namespace {

// A request that waits for the social network's sign-in. It leaves on the sign-in's success (after running) or
// failure, so a later, unrelated sign-in never runs a stale login or forced link.
engine::Static<std::vector<std::unique_ptr<engine::Trackable>>> pendingSocial;

// Ends one waiting request. The listeners go first and the owner last, because erasing it destroys
// the object that `owner` points to.
void Forget(const engine::Trackable* owner)
{
    FacebookSessionCore::OnLoginSuccess().RemoveAll(owner);
    FacebookSessionCore::OnLoginError().RemoveAll(owner);
    std::erase_if(*pendingSocial, [owner](const auto& held) { return held.get() == owner; });
}

void AfterSocialLogin(std::function<void()> action)
{
    // Each request has its own owner, so ending one leaves the others waiting. The owner is held
    // by pointer, so its address stays valid as a key when the vector grows.
    auto& owner = *pendingSocial->emplace_back(std::make_unique<engine::Trackable>());
    const engine::Trackable* key = &owner;
    FacebookSessionCore::OnLoginSuccess().Add(key, [key, action = std::move(action)] {
        // Forget removes the listener that holds this closure, so the action is copied out before
        // and run after. A sign-in started by the action then no longer finds this request.
        auto run = action;
        Forget(key);
        run();
    });
    FacebookSessionCore::OnLoginError().Add(key, [key] { Forget(key); });
}

engine::device::GamesService* Games()
{
    // The world is checked first, because looking up a system needs one.
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return nullptr;
    return &engine::device::DeviceServices::Current().GamesService();
}

} // namespace

void PlayfabSessionController::Login()
{
    PlayfabSessionCore::Login();
}

void PlayfabSessionController::LoginFb()
{
    // The token is read when the login runs, not when it is requested, so a login that waited uses
    // the token of the new sign-in.
    auto login = [] { PlayfabSessionCore::LoginFb(FacebookSessionCore::AccessTokenString(), true); };
    if (FacebookSessionCore::IsLoggedIn()) {
        login();
        return;
    }
    // Queued before the sign-in starts, so even an immediate answer finds it.
    AfterSocialLogin(login);
    FacebookSessionCore::Login(false);
}

void PlayfabSessionController::LinkFb(bool forceLink)
{
    auto link = [forceLink] { PlayfabSessionCore::LinkFb(FacebookSessionCore::AccessTokenString(), forceLink); };
    if (FacebookSessionCore::IsLoggedIn()) {
        link();
        return;
    }
    FacebookSessionCore::Login(false);
    AfterSocialLogin(link);
}

void PlayfabSessionController::LoginGoogle()
{
    // The code is fetched inside the process, so only once the player is authenticated.
    AuthenticateGooglePlay([] { PlayfabSessionCore::LoginGoogle(GooglePlaySessionCore::FetchOauthCode(), true); });
}

void PlayfabSessionController::LinkGoogle()
{
    AuthenticateGooglePlay([] { PlayfabSessionCore::LinkGoogle(GooglePlaySessionCore::FetchOauthCode(), false); });
}

// The platform signs its player in at start; when nobody is signed in yet, this asks, so the process does run.
void PlayfabSessionController::AuthenticateGooglePlay(std::function<void()> process)
{
    auto* games = Games();
    // Without a games service the request ends here quietly, and the process does not run.
    if (!games || !process)
        return;
    if (games->IsAuthenticated()) {
        process();
        return;
    }
    // A refused or failed sign-in drops the process; nothing is kept for a later try.
    games->SignIn(this, [process = std::move(process)](bool success) {
        if (success)
            process();
    });
}

void PlayfabSessionController::LinkDeviceId(bool forceLink)
{
    PlayfabSessionCore::LinkDeviceId(forceLink);
}

void PlayfabSessionController::LoginGameCenter()
{
    spdlog::error("Attempted to call GameCenter login from a non-Ios device.");
}

void PlayfabSessionController::LinkGameCenter()
{
    spdlog::error("Attempted to call GameCenter login from a non-Ios device.");
}

// Counts the requests still waiting for the Facebook sign-in; each leaves the count on success or
// failure.
int PlayfabSessionController::PendingSocialActions()
{
    return static_cast<int>(pendingSocial->size());
}

void FacebookSessionController::Start()
{
    FacebookSessionCore::Init();
}

void FacebookSessionController::Login()
{
    FacebookSessionCore::Login(false);
}

} // namespace HalvernCore::Social::Controller

namespace HalvernCore::Social::Events {

// Passes on only the fact of a login or its failure and drops the result itself. Paired with
// OnDisable, so enabling again does not add a second listener.
void PlayfabSessionEvents::OnEnable()
{
    PlayfabSessionCore::OnLoginSuccess().Add(this, [this](const backend::LoginResult&) { onLoginSuccess.Raise(); });
    PlayfabSessionCore::OnLoginError().Add(this, [this](const backend::BackendError&) { onLoginError.Raise(); });
}

void PlayfabSessionEvents::OnDisable()
{
    PlayfabSessionCore::OnLoginSuccess().RemoveAll(this);
    PlayfabSessionCore::OnLoginError().RemoveAll(this);
}

void FacebookSessionEvent::OnEnable()
{
    FacebookSessionCore::OnLoginSuccess().Add(this, [this] { onLogin.Raise(); });
}

// Must mirror OnEnable, since the shared event's listener captures this component.
void FacebookSessionEvent::OnDisable()
{
    FacebookSessionCore::OnLoginSuccess().RemoveAll(this);
}

} // namespace HalvernCore::Social::Events

namespace Trellick::Social {

using HalvernCore::Social::PlayfabSessionCore;

void VrkLoginController::OnEnable()
{
    // Replaces the "Logging in" text that Start sets once the login has succeeded.
    PlayfabSessionCore::OnLoginSuccess().Add(this, [this](const backend::LoginResult&) {
        if (InGameText)
            InGameText->SetText("Loading game data");
    });
}

void VrkLoginController::OnDisable()
{
    PlayfabSessionCore::OnLoginSuccess().RemoveAll(this);
}

void VrkLoginController::Start()
{
    if (!InGameText)
        return;
    InGameText->Node().SetActive(true);
    InGameText->SetText("Logging in");
}

std::string VrkAccountNameChangePanel::Log() const
{
    return log ? log->GetText() : std::string();
}

void VrkAccountNameChangePanel::SetLog(std::string value)
{
    if (log)
        log->SetText(std::move(value));
}

void VrkAccountNameChangePanel::Start()
{
    // Hiding only sets the scale to 0 and leaves the node active, because Update has to keep
    // running to notice the key.
    Display(false);
    if (confirm)
        confirm->onClick.Add(this, &VrkAccountNameChangePanel::Confirm);
    if (cancel)
        cancel->onClick.Add(this, &VrkAccountNameChangePanel::Cancel);
}

void VrkAccountNameChangePanel::Update()
{
    // A J typed into a text field, this panel's own included, is a letter, not the shortcut.
    if (!engine::Input().GetKeyUp(engine::Key::J) ||
        engine::ui::EventSystem::Of(engine::World::Current()).TextInputWanted())
        return;
    // On a panel that is already open, this empties the entry again.
    Display(true);
}

void VrkAccountNameChangePanel::Display(bool isEnabled)
{
    // Each opening starts with an empty entry.
    if (isEnabled) {
        if (inputField)
            inputField->SetText("");
        SetLog("");
    }
    float scale = isEnabled ? 1.0f : 0.0f;
    Node().SetLocalScale({scale, scale, scale});
}

void VrkAccountNameChangePanel::Confirm()
{
    std::string name = inputField ? inputField->Text() : std::string();
    if (!ValidInput(name)) {
        SetLog("Max character amount (15) exceeded.");
        return;
    }
    // The answer can arrive after the panel is gone, so the callbacks hold a reference and test it
    // before they touch the panel.
    engine::Ref<VrkAccountNameChangePanel> self(this);
    backend::Call<tavorin::protocol::calls::UpdateDisplayName>(
        {name},
        [self, name](const tavorin::protocol::calls::UpdateDisplayNameResult&) {
            // Comes before the test of the panel: the backend has accepted the name, so it is
            // recorded even if the panel no longer lives.
            TakeNewName(name);
            if (!self)
                return;
            self->SetLog("");
            self->Display(false);
            // Raised last, so listeners already find the new name in the account record.
            self->onNameChanged.Raise(name);
        },
        [self](const backend::BackendError& error) {
            // The panel stays open with the entry in place, so the player can correct it and
            // confirm again.
            if (self)
                self->SetLog(error.message);
        });
}

void VrkAccountNameChangePanel::TakeNewName(const std::string& name)
{
    // The account's record and the cached profile carry the name, so the header's card and a restart show it.
    auto& account = RPGGameData::Instance().AccountData();
    account.accountStats.displayName = name;
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(account.accountStats.ToJSONString(),
                                                               AccountData::accountStatsKey, {}, {});
    // Without a cached profile there is nothing to update, and the account record alone carries
    // the name.
    if (auto profile = PlayfabSessionCore::PlayerProfile()) {
        profile->DisplayName = name;
        PlayfabSessionCore::SetPlayerProfile(std::move(profile));
    }
    // A rename after the first is priced on the server; the header's balances follow its inventory.
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {
        // Looked up when the sync answers, as the display may have come or gone since the request.
        if (auto* displays = CurrencyDisplayGroup::Instance())
            displays->UpdateCurrencyDisplays();
    });
    if (KTR::Names::PlayerNameRegister::OnNameChange->HasListeners())
        KTR::Names::PlayerNameRegister::OnNameChange->Raise(name);
}

bool VrkAccountNameChangePanel::ValidInput(const std::string& input)
{
    // A name of exactly maxLength passes. So does an empty one, which leaves the decision to the
    // backend.
    return input.size() <= maxLength && !tavorin::protocol::HasControlCharacter(input);
}

void VrkAccountNameChangePanel::Cancel()
{
    Display(false);
}

} // namespace Trellick::Social
