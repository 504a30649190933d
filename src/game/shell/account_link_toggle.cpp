/*
 * Runs the account screen's switches that link and unlink outside identities. Init sets a switch
 * from the known state, and a flip goes through ToggleLink to the subclass's Link or Unlink. Those
 * report through a FinishCallback to OnLink or OnUnlink, which call Init again so that the switch
 * shows the real outcome. A link refused because the identity has an owner can lead to a prompt
 * that loads that account and restarts the game. The flag isRewarded, read from the player data,
 * decides whether the badge and the reward popup appear.
 */
#include "game/shell/account_link_toggle.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/network_methods.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/account_link_popups.h"
#include "game/shell/account_requests.h"
#include "game/shell/constants.h"
#include "game/shell/facebook_api.h"
#include "game/shell/google_play_api.h"
#include "game/shell/linking_api.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Account {

using Social::FacebookAPI;
using Social::GooglePlayAPI;
using Social::NetworkMethods;
using Social::PlayerDataAPI;
using Social::PlayFabExtensions;
using Social::Account::LinkRequest;
using Social::Account::UnlinkRequest;

namespace {

constexpr std::string_view initSceneName = Brelvik::Tavorin::Constants::INIT_SCENE_NAME;

} // namespace

// Keeps flag and badge opposite: once the reward is taken, the badge disappears.
void AccountLinkToggle::SetIsRewarded(bool value)
{
    isRewarded = value;
    SetIsRewardVisible(!value);
}

void AccountLinkToggle::SetIsRewardVisible(bool value)
{
    if (rewardDisplay)
        rewardDisplay->SetActive(value);
}

void AccountLinkToggle::OnEnable()
{
    SetIsRewardVisible(false);
}

void AccountLinkToggle::SetBusy(bool busy)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(busy);
}

// Wraps a method so that a late answer does nothing once this switch is destroyed. The link and
// unlink calls can therefore call onFinish without checking the switch themselves.
AccountLinkToggle::FinishCallback AccountLinkToggle::Bound(void (AccountLinkToggle::*method)(bool))
{
    engine::Ref<AccountLinkToggle> self(this);
    return [self, method](bool value) {
        if (self)
            (self.Get()->*method)(value);
    };
}

// Sets the switch without starting a link or unlink. The switch is on while not linked: Init(true)
// turns it off and shows signOutText, Init(false) turns it on and shows signInText. It can be
// called again at any time, since it replaces its own listener.
void AccountLinkToggle::Init(bool isLinked)
{
    // Removed before the value changes, so that setting it here cannot run ToggleLink, and so that
    // repeated calls do not stack listeners.
    toggle->onValueChanged.RemoveAll(this);
    toggle->SetIsOn(!isLinked, false);
    text->SetText(isLinked ? signOutText : signInText);
    toggle->onValueChanged.Add(this, &AccountLinkToggle::ToggleLink);
    // A linked switch skips the reward check, so isRewarded keeps its earlier value.
    // RefreshAfterLink relies on this.
    if (isLinked)
        return;
    engine::Ref<AccountLinkToggle> self(this);
    CheckRewarded([self](bool rewarded) {
        if (self)
            self->SetIsRewardVisible(!rewarded);
    });
}

// Looks for this switch's origination name, or its fallback name, in the stored list. Missing or
// invalid data counts as not rewarded, so the badge shows. The result is stored through
// SetIsRewarded before onCheck hears it.
void AccountLinkToggle::CheckRewarded(std::function<void(bool)> onCheck)
{
    engine::Ref<AccountLinkToggle> self(this);
    PlayerDataAPI::GetData<std::vector<std::string>>(
        std::string(KEY),
        [self, onCheck = std::move(onCheck)](std::optional<std::vector<std::string>> list) {
            if (!self)
                return;
            std::string name(Social::Account::OriginationName(self->origination));
            std::string fallback = self->originationFallback.value_or("");
            bool rewarded = PlayerDataAPI::IsDataValid(std::string(KEY)) && list &&
                            std::ranges::any_of(
                                *list, [&](const std::string& entry) { return entry == name || entry == fallback; });
            self->SetIsRewarded(rewarded);
            if (onCheck)
                onCheck(rewarded);
        },
        "[]");
}

// The argument is the switch's new value, and off stands for linked. Flipping a linked switch
// turns it on, so true arrives and the identity is unlinked; flipping an unlinked one passes false
// and links it.
void AccountLinkToggle::ToggleLink(bool isLinked)
{
    SetBusy(true);
    if (isLinked)
        Unlink(Bound(&AccountLinkToggle::OnUnlink));
    else
        Link(Bound(&AccountLinkToggle::OnLink));
}

void AccountLinkToggle::OnLink(bool success)
{
    StartRoutine(RefreshAfterLink(success));
}

engine::Routine AccountLinkToggle::RefreshAfterLink(bool success)
{
    co_await engine::RealSeconds{refreshDelay};
    // After a success this leaves isRewarded as it was before the link, so the test below still
    // tells whether the reward is new. After a failure it puts the switch back to unlinked and
    // checks the reward again.
    Init(success);
    SetBusy(false);
    if (!success)
        co_return;
    if (!isRewarded)
        ShowRewardPopup();
    // Init does not touch the badge of a linked switch, so it is hidden here.
    SetIsRewardVisible(false);
    // Fetches the list again, as the copy read before the link may lack this identity.
    PlayerDataAPI::FetchData({std::string(KEY)}, [] { spdlog::info("refreshed player data"); });
}

// A failed unlink leaves the identity linked, so the switch shows it linked.
void AccountLinkToggle::OnUnlink(bool success)
{
    SetBusy(false);
    // A successful unlink calls Init(false), which turns the switch on and offers the sign-in; a
    // failed one calls Init(true), which turns it back off.
    Init(!success);
    spdlog::info("unlinked: {}", success ? "True" : "False");
}

void AccountLinkToggle::ShowRewardPopup()
{
    if (!popupTarget || !engine::World::HasTemplate(rewardPopup)) {
        spdlog::error("the account screen has no reward popup {}", rewardPopup);
        return;
    }
    auto& node = engine::World::Current().Instantiate(rewardPopup, popupTarget.Get());
    auto* popup = node.Get<AccountLinkRewardPopup>();
    if (!popup || !popup->button)
        return;
    engine::Ref<AccountLinkToggle> self(this);
    popup->button->onClick.Add(this, [self] {
        spdlog::info("syncing materials...");
        InventoryMethods::SyncMaterials([self] {
            spdlog::info("synced materials");
            // The reward counts as taken only after the click and the sync. Until then isRewarded
            // stays false.
            if (self)
                self->SetIsRewarded(true);
        });
    });
}

// The steps are nested because each needs the one before: the reward is granted, the materials are
// synced, then the popup shows. onSuccess runs even if the switch is gone by then.
void AccountLinkToggle::SendReward(std::function<void()> onSuccess)
{
    engine::Ref<AccountLinkToggle> self(this);
    Social::Account::LinkingAPI::RewardAccountLink([self, onSuccess = std::move(onSuccess)] {
        InventoryMethods::SyncMaterials([self, onSuccess] {
            if (self)
                self->ShowRewardPopup();
            if (onSuccess)
                onSuccess();
        });
    });
}

void AccountLinkToggle::OnAccountLoaded()
{
    if (!engine::FindSceneBuilder(initSceneName)) {
        spdlog::error("there is no scene {} to restart in", initSceneName);
        return;
    }
    engine::World::Current().LoadScene(initSceneName);
}

// Code 1012 leads to the prompt for loading the owner's account. onFinish(false) is called for
// each error, so the switch does not stay busy while that prompt is open. The prompt's buttons
// call onFinish again, so the callback must bear more than one call.
void AccountLinkToggle::OnLinkFailed(const backend::BackendError& error, FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    PlayFabExtensions::HandleError(error, {}, {Social::ErrorAction(1012, [self, onFinish] {
                                       if (self)
                                           self->LoadFromLinkedAccount(onFinish);
                                   })});
    onFinish(false);
}

// Reports a failure without a prompt; the Facebook and Google Play switches have their own version
// that opens one.
void AccountLinkToggle::LoadFromLinkedAccount(FinishCallback onFinish)
{
    onFinish(false);
}

// If the popup cannot be shown, neither callback runs. That does not leave the switch busy,
// because OnLinkFailed reports the failure itself.
void AccountLinkToggle::ShowLoadPrompt(std::function<void()> onLoad, std::function<void()> onCancel)
{
    if (!popupTarget || !engine::World::HasTemplate(confirmPopup)) {
        spdlog::error("the account screen has no load prompt {}", confirmPopup);
        return;
    }
    auto& node = engine::World::Current().Instantiate(confirmPopup, popupTarget.Get());
    auto* popup = node.Get<AccountLinkConfirmPopup>();
    if (!popup || !popup->primary || !popup->secondary)
        return;
    popup->primary->onClick.Add(this, std::move(onLoad));
    popup->secondary->onClick.Add(this, std::move(onCancel));
}

// --- the social network ---

void AccountLinkToggleFacebook::Start()
{
    FacebookAPI::Init({});
}

void AccountLinkToggleFacebook::Link(FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    FacebookAPI::Login(
        [self, onFinish] {
            Social::Account::Send(
                LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook(),
                [onFinish](const tavorin::protocol::Nothing&) { onFinish(true); },
                [self, onFinish](const backend::BackendError& error) {
                    // The cast holds because self was made from this Facebook switch. If the
                    // switch is gone, onFinish still gets its answer.
                    if (self)
                        static_cast<AccountLinkToggleFacebook*>(self.Get())->OnLinkFailed(error, onFinish);
                    else
                        onFinish(false);
                });
        },
        [onFinish] {
            spdlog::info("cannot login Facebook");
            onFinish(false);
        },
        false);
}

void AccountLinkToggleFacebook::Unlink(FinishCallback onFinish)
{
    // The device signs out before the backend answers. If the unlink then fails, the switch shows
    // linked again although the device is signed out.
    FacebookAPI::Logout();
    Social::Account::Send(
        UnlinkRequest{}.ToFacebook(), [onFinish](const tavorin::protocol::Nothing&) { onFinish(true); },
        [onFinish](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            onFinish(false);
        });
}

// Both choices report false, since the identity was not linked to the current account. Loading
// logs in to the owner's account and then restarts at the start scene; cancelling logs out of
// Facebook on this device.
void AccountLinkToggleFacebook::LoadFromLinkedAccount(FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    ShowLoadPrompt(
        [self, onFinish] {
            FacebookAPI::LoadLink([self, onFinish] {
                onFinish(false);
                if (self)
                    self->OnAccountLoaded();
            });
        },
        [onFinish] {
            FacebookAPI::Logout();
            onFinish(false);
        });
}

// Checks once per frame and calls onFinish in the first check that finds no login, which may be at
// once.
engine::Routine AccountLinkToggleFacebook::WaitLogout(std::function<void()> onFinish)
{
    while (FacebookAPI::IsLoggedIn())
        co_await engine::EndOfFrame{};
    if (onFinish)
        onFinish();
}

// --- the games service ---

void AccountLinkToggleGooglePlay::Link(FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    // The auth code from the sign-in goes straight into the link request; if the sign-in fails, no
    // request is sent.
    GooglePlayAPI::Authenticate(
        [self, onFinish](const std::string& code) {
            Social::Account::Send(
                LinkRequest{code, false}.ToGoogle(), [onFinish](const tavorin::protocol::Nothing&) { onFinish(true); },
                [self, onFinish](const backend::BackendError& error) {
                    if (self)
                        static_cast<AccountLinkToggleGooglePlay*>(self.Get())->OnLinkFailed(error, onFinish);
                    else
                        onFinish(false);
                });
        },
        [onFinish] { onFinish(false); }, false);
}

void AccountLinkToggleGooglePlay::Unlink(FinishCallback onFinish)
{
    GooglePlayAPI::SignOut();
    Social::Account::Send(
        UnlinkRequest{}.ToGoogle(), [onFinish](const tavorin::protocol::Nothing&) { onFinish(true); },
        [onFinish](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            onFinish(false);
        });
}

// Works as the Facebook version does, with the Google Play login and sign-out in its place.
void AccountLinkToggleGooglePlay::LoadFromLinkedAccount(FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    ShowLoadPrompt(
        [self, onFinish] {
            GooglePlayAPI::LoadLink([self, onFinish] {
                onFinish(false);
                if (self)
                    self->OnAccountLoaded();
            });
        },
        [onFinish] {
            GooglePlayAPI::SignOut();
            onFinish(false);
        });
}

// --- the iOS games service ---

// On this platform the switch reports the failure and goes back, rather than staying busy for ever.
void AccountLinkToggleGameCenter::Link(FinishCallback onFinish)
{
    spdlog::error("Invalid platform.");
    onFinish(false);
}

void AccountLinkToggleGameCenter::Unlink(FinishCallback onFinish)
{
    spdlog::error("Invalid platform.");
    onFinish(false);
}

void AccountLinkToggleGameCenter::LoadFromLinkedAccount(FinishCallback onFinish)
{
    spdlog::error("Invalid platform.");
    onFinish(false);
}

// Sends the link for an id that the caller already has, so no sign-in happens here.
void AccountLinkToggleGameCenter::LinkPlayFab(const std::string& id, FinishCallback onFinish)
{
    engine::Ref<AccountLinkToggle> self(this);
    Social::Account::Send(
        LinkRequest{id, false}.ToGameCenter(),
        [self, onFinish](const tavorin::protocol::Nothing&) {
            onFinish(true);
            // Init changes the value, the text and the listener but not this setting, so a later
            // Init does not make the switch usable again.
            if (self)
                self->Toggle().SetInteractable(false);
        },
        [self, onFinish](const backend::BackendError& error) {
            if (self)
                static_cast<AccountLinkToggleGameCenter*>(self.Get())->OnLinkFailed(error, onFinish);
            else
                onFinish(false);
        });
}

void AccountLinkToggleGameCenter::ShowErrorPopup()
{
    using Popup::PopupScreen;
    PopupScreen::Display(
        {"Game Center Error", "Please check to see if Game Center is enabled in your device settings.", {}, {}},
        {{std::nullopt, "Back", [] { PopupScreen::Hide(); }}});
}

engine::Routine AccountLinkToggleGameCenter::Timeout(float duration, std::function<void()> onTimeout)
{
    co_await engine::Seconds{duration};
    if (onTimeout)
        onTimeout();
    // Cleared last, so the handle is still set while onTimeout runs.
    timeoutTask = {};
}

} // namespace Brelvik::Tavorin::Account
