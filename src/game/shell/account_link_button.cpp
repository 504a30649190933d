/*
 * Drives the buttons that link the account to Facebook or Google Play. On start a button reads the
 * account info, and ToggleButton then decides whether a click signs out or signs in. After a
 * sign-in, CheckOwner looks up who owns the outside identity, and OnOwners shows the button as
 * linked, offers to load the other account, or lets the subclass send the link. The link's answer
 * comes back through OnLinkAnswer. The base class holds this flow and the subclasses supply the
 * sign-in, sign-out and login calls. Callbacks hold a Ref and test it, because the button may be
 * gone when an answer arrives.
 */
#include "game/shell/account_link_button.h"

#include "engine/device/device_services.h"
#include "engine/flow/variables.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/account_details_api.h"
#include "game/shell/account_link_popups.h"
#include "game/shell/account_requests.h"
#include "game/shell/constants.h"
#include "game/shell/facebook_api.h"
#include "game/shell/google_play_api.h"
#include "game/shell/login_api.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Account {

namespace json = boost::json;
using Popup::PopupScreen;
using Social::FacebookAPI;
using Social::GooglePlayAPI;
using Social::NetworkMethods;
using Social::Account::AccountDetailsAPI;
using Social::Account::AccountType;
using Social::Account::LoginAPI;

namespace {

constexpr std::string_view initSceneName = Brelvik::Tavorin::Constants::INIT_SCENE_NAME;

engine::device::DeviceServices& Device()
{
    return engine::device::DeviceServices::Current();
}

// An empty text counts as blank too, because the search then finds no character at all.
bool Blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The account this run logged in to through the login service, else the session's own.
std::string OwnPlayerId()
{
    const auto& details = LoginAPI::LoginDetails();
    return details ? details->PlayFabId : HalvernCore::Social::PlayfabSessionCore::PlayfabId();
}

} // namespace

void AccountLinkButtonBase::Start()
{
    // The badge stays hidden until FetchLinkStatus knows that the identity is absent, so a linked
    // player does not see it flash up.
    if (rewardIcon)
        rewardIcon->SetActive(false);
}

void AccountLinkButtonBase::SetBusy(bool busy)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(busy);
}

void AccountLinkButtonBase::FetchLinkStatus()
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonBase> self(this);
    AccountDetailsAPI::GetAccountInfo([self](const Social::Account::UserAccountInfo& info) {
        if (!self)
            return;
        self->SetBusy(false);
        // The view is filled by position, Facebook first and Google second, and the subclass picks
        // its own flag. With only FacebookInfo present, the Facebook button turns linked and hides
        // its badge, while the Google one reads unlinked and shows it.
        bool linked = self->HasIdentity({info.FacebookInfo.has_value(), info.GoogleInfo.has_value()});
        if (self->rewardIcon)
            self->rewardIcon->SetActive(!linked);
        self->ToggleButton(linked);
    });
}

void AccountLinkButtonBase::ToggleButton(bool connected)
{
    // Clears this object's earlier click handler first. Without this, repeated calls would stack
    // handlers, and one click could both sign out and sign in.
    button->onClick.RemoveAll(this);
    if (connected)
        button->onClick.Add(this, &AccountLinkButtonBase::AttemptUnlink);
    else
        button->onClick.Add(this, [this] { SignInAndCheck(); });
    if (buttonText)
        buttonText->SetText(connected ? linkedText : unlinkedText);
}

// Sends no unlink request, so the backend still holds the identity. A later sign-in with the same
// identity finds this account as its owner, and OnOwners turns the button linked again without a
// new link.
void AccountLinkButtonBase::AttemptUnlink()
{
    SignOut();
    ToggleButton(false);
}

void AccountLinkButtonBase::ShowRewardPopup()
{
    if (!popupTarget || !engine::World::HasTemplate(rewardPopup)) {
        spdlog::error("the link button has no reward popup {}", rewardPopup);
        return;
    }
    auto* popup = engine::World::Current().Instantiate(rewardPopup, popupTarget.Get()).Get<AccountLinkRewardPopup>();
    if (!popup || !popup->button)
        return;
    // The indicator stays on from here until the player has clicked the popup's button and the
    // materials are synced; only then does the button turn linked.
    SetBusy(true);
    engine::Ref<AccountLinkButtonBase> self(this);
    popup->button->onClick.Add(this, [self] {
        spdlog::info("syncing materials...");
        InventoryMethods::SyncMaterials([self] {
            spdlog::info("synced materials");
            if (!self)
                return;
            if (self->rewardIcon)
                self->rewardIcon->SetActive(false);
            self->ToggleButton(true);
            self->SetBusy(false);
        });
    });
}

// A null error means that the link succeeded. The pointer is valid only during this call, so it
// must not be kept.
void AccountLinkButtonBase::OnLinkAnswer(const backend::BackendError* error)
{
    // Must come before the popup is shown, because ShowRewardPopup turns the indicator on again
    // for its own wait.
    SetBusy(false);
    if (!error) {
        ShowRewardPopup();
        return;
    }
    // These two codes open a prompt instead of the general error handling. The prompts differ only
    // in their texts: Confirm logs in to the identity's owner in both.
    if (error->code == 1011)
        PromptNewGame();
    else if (error->code == 1012)
        PromptLoad();
    else
        NetworkMethods::CheckNetworkError(*error);
}

namespace {

// Sends lookup C and hands on its pairs of outside id and player id.
template <class C>
void LookUpOwners(typename C::Arguments arguments,
                  std::function<void(const std::vector<std::pair<std::string, std::string>>&)> onPairs,
                  backend::BackendClient::ErrorCallback onError)
{
    backend::Call<C>(
        arguments,
        [onPairs = std::move(onPairs)](const typename C::Result& result) {
            std::vector<std::pair<std::string, std::string>> pairs;
            for (const auto& pair : result.Data) {
                // Chosen at compile time from the fields of the result's pairs, so one template
                // serves both lookups. A pair type without FacebookId must have GoogleId, or this
                // does not compile.
                if constexpr (requires { pair.FacebookId; })
                    pairs.emplace_back(pair.FacebookId, pair.PlayFabId);
                else
                    pairs.emplace_back(pair.GoogleId, pair.PlayFabId);
            }
            onPairs(pairs);
        },
        std::move(onError));
}

} // namespace

// Starts the lookup and returns at once; the decision is made in OnOwners when the pairs arrive.
// The id is copied into the callback because the caller's string may be gone by then. onFree runs
// only if the identity turns out to have no owner.
void AccountLinkButtonBase::CheckOwner(Network network, const std::string& id, bool needsPlayerId,
                                       std::function<void()> onFree)
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonBase> self(this);
    auto decide = [self, id, needsPlayerId,
                   onFree = std::move(onFree)](const std::vector<std::pair<std::string, std::string>>& pairs) {
        if (self)
            self->OnOwners(pairs, id, needsPlayerId, onFree);
    };
    auto failed = [self](const backend::BackendError& error) {
        if (!self)
            return;
        // A failed lookup must not leave the button spinning.
        self->SetBusy(false);
        NetworkMethods::CheckNetworkError(error);
    };
    if (network == Network::Facebook)
        LookUpOwners<tavorin::protocol::calls::GetPlayerIdsFromFacebookIds>({{id}}, std::move(decide), failed);
    else
        LookUpOwners<tavorin::protocol::calls::GetPlayerIdsFromGoogleIds>({{id}}, std::move(decide), failed);
}

// Takes this account's own link before any other owner. Say this player is P1 and the id is 42:
// the pair (42, P1) turns the button linked, and (42, P2) brings the load prompt. The pair (42,
// empty) counts as free when needsPlayerId is set, as for Facebook, and as owned when it is not,
// as for Google. No matching pair means free.
void AccountLinkButtonBase::OnOwners(const std::vector<std::pair<std::string, std::string>>& pairs,
                                     const std::string& id, bool needsPlayerId, const std::function<void()>& onFree)
{
    SetBusy(false);
    bool owned = false;
    bool mine = false;
    // A blank id matches no pair, so it goes the same way as a free identity.
    if (!Blank(id))
        for (const auto& [outsideId, player] : pairs) {
            if (outsideId != id)
                continue;
            if (needsPlayerId && player.empty())
                continue;
            owned = true;
            // An empty player id is never taken as this account, even if the own id is empty too.
            mine = mine || (!player.empty() && player == OwnPlayerId());
        }
    if (mine)
        ToggleButton(true);
    else if (owned)
        PromptLoad();
    else
        onFree();
}

void AccountLinkButtonBase::PromptNewGame()
{
    PromptSwitchToOwner("New Game", "Your account is already linked. Would you like to start a new game?");
}

void AccountLinkButtonBase::PromptLoad()
{
    PromptSwitchToOwner("Load Game", "Data already exists in the account. Would you like to load this account?");
}

// Confirm leaves the prompt up until the login succeeds, then restarts the game and hides it.
// Cancel signs out of the network on this device, so it does not stay signed in to an identity
// that belongs to another account.
void AccountLinkButtonBase::PromptSwitchToOwner(std::string title, std::string message)
{
    engine::Ref<AccountLinkButtonBase> self(this);
    auto confirm = [self] {
        if (self)
            self->LoginToOwner([self] {
                if (self)
                    self->RestartGame();
                PopupScreen::Hide();
            });
    };
    auto cancel = [self] {
        if (self)
            self->SignOut();
        PopupScreen::Hide();
    };
    PopupScreen::Display({std::move(title), std::move(message), {}, {}},
                         {{std::nullopt, "Confirm", confirm}, {std::nullopt, "Cancel", cancel}});
}

void AccountLinkButtonBase::RestartGame()
{
    // Set before the scene check, so the flag is cleared even when the scene is not found and the
    // game stays where it is.
    engine::flow::Globals().Set("HasCheckedDiriReward", false);
    if (!engine::FindSceneBuilder(initSceneName)) {
        spdlog::error("there is no scene {} to restart in", initSceneName);
        return;
    }
    engine::World::Current().LoadScene(initSceneName);
}

// --- the social network ---

void AccountLinkButtonFacebook::Start()
{
    AccountLinkButtonBase::Start();
    InitFb();
}

void AccountLinkButtonFacebook::InitFb()
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonFacebook> self(this);
    // The link status is fetched only once the Facebook setup has called back, and the indicator
    // covers both waits.
    FacebookAPI::Init([self] {
        if (!self)
            return;
        self->SetBusy(false);
        self->FetchLinkStatus();
    });
}

void AccountLinkButtonFacebook::LoginFb()
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonFacebook> self(this);
    Device().SocialLogin().Login(FacebookAPI::permissions(), this, [self](const engine::device::LoginResult&) {
        if (!self)
            return;
        self->SetBusy(false);
        // A cancelled or refused sign-in has no token whose user could be looked up: stay unlinked.
        if (!Device().SocialLogin().CurrentToken())
            return;
        self->CheckFbAccountAlreadyLinked();
    });
}

void AccountLinkButtonFacebook::CheckFbAccountAlreadyLinked()
{
    const auto& token = Device().SocialLogin().CurrentToken();
    // Copied, since the token belongs to the login service. Without a token the id is empty, which
    // OnOwners treats as free.
    std::string userId = token ? token->userId : std::string();
    engine::Ref<AccountLinkButtonFacebook> self(this);
    CheckOwner(Network::Facebook, userId, true, [self] {
        if (self)
            self->AttemptLink();
    });
}

// Shared by both networks: the subclass only builds the request. Success and failure both end in
// OnLinkAnswer, which clears the indicator set here.
void AccountLinkButtonBase::SendLink(const Social::Account::LinkCall& request)
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonBase> self(this);
    Social::Account::Send(
        request,
        [self](const tavorin::protocol::Nothing&) {
            if (self)
                self->OnLinkAnswer(nullptr);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnLinkAnswer(&error);
        });
}

void AccountLinkButtonFacebook::AttemptLink()
{
    SendLink(Social::Account::LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook());
}

void AccountLinkButtonFacebook::SignOut()
{
    Device().SocialLogin().Logout();
}

// Drops the login result, since the prompt only needs to know that the login worked. onSuccess is
// called without a check, so it must not be empty.
void AccountLinkButtonFacebook::LoginToOwner(std::function<void()> onSuccess)
{
    LoginAPI::Login(AccountType::Facebook,
                    [onSuccess = std::move(onSuccess)](const backend::LoginResult&) { onSuccess(); });
}

// --- the games service ---

void AccountLinkButtonGooglePlay::Start()
{
    AccountLinkButtonBase::Start();
    GooglePlayAPI::Init();
    FetchLinkStatus();
}

void AccountLinkButtonGooglePlay::InitGooglePlay()
{
    GooglePlayAPI::Init();
    FetchLinkStatus();
}

void AccountLinkButtonGooglePlay::LoginGooglePlay()
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonGooglePlay> self(this);
    Device().GamesService().SignIn(this, [self](bool success) {
        if (!self)
            return;
        self->SetBusy(false);
        spdlog::info("Google Play auth: {}", success ? "True" : "False");
        if (success)
            self->CheckGooglePlayAccountAlreadyLinked();
    });
}

void AccountLinkButtonGooglePlay::CheckGooglePlayAccountAlreadyLinked()
{
    engine::Ref<AccountLinkButtonGooglePlay> self(this);
    // Passes false, so a pair without a player id still counts as owned here. The auth code is
    // requested only after the identity proved free, just before the link that uses it.
    CheckOwner(Network::Google, Device().GamesService().UserId(), false, [self] {
        if (self)
            self->RefreshAuth([self](const std::string& code) {
                if (self)
                    self->AttemptLink(code);
            });
    });
}

void AccountLinkButtonGooglePlay::RefreshAuth(std::function<void(const std::string&)> onRefresh)
{
    SetBusy(true);
    engine::Ref<AccountLinkButtonGooglePlay> self(this);
    Device().GamesService().RequestServerAuthCode(true, this,
                                                  [self, onRefresh = std::move(onRefresh)](const std::string& code) {
                                                      if (self)
                                                          self->SetBusy(false);
                                                      // Runs even if the button is gone, so the callback
                                                      // has to check its own Ref, as the one in
                                                      // CheckGooglePlayAccountAlreadyLinked does.
                                                      if (onRefresh)
                                                          onRefresh(code);
                                                  });
}

void AccountLinkButtonGooglePlay::AttemptLink(const std::string& authCode)
{
    SendLink(Social::Account::LinkRequest{authCode, false}.ToGoogle());
}

void AccountLinkButtonGooglePlay::SignOut()
{
    Device().GamesService().SignOut();
}

void AccountLinkButtonGooglePlay::LoginToOwner(std::function<void()> onSuccess)
{
    LoginAPI::Login(AccountType::Google,
                    [onSuccess = std::move(onSuccess)](const backend::LoginResult&) { onSuccess(); });
}

void AccountLinkButton::SetIsRewardvisible(bool value)
{
    if (rewardDisplay)
        rewardDisplay->SetActive(value);
}

} // namespace Brelvik::Tavorin::Account
