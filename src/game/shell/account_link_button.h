#pragma once

#include "engine/scene/component.h"
#include "game/backend/backend_client.h"
#include "game/core/ui/screen_buttons.h"
#include "game/shell/account_requests.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Brelvik {
class LoadingIndicator;
}

namespace Brelvik::Tavorin::Account {

/// The identity entries of the account info that the buttons read.
struct AccountInfoView {
    bool facebook = false;
    bool google = false;
};

/// A button that links the account to an outside identity. It first asks the backend who owns the identity:
/// this account turns the button linked, another player's brings the "Load Game" prompt, a free one is linked
/// (a first link shows the reward popup). A click while linked only signs out on this device.
class AccountLinkButtonBase : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;
    std::string rewardPopup = "AccountLinkRewardPopup";
    engine::Ref<engine::Node> popupTarget;
    engine::Ref<engine::Node> rewardIcon;
    std::string linkedText;
    std::string unlinkedText;

    /// Reads the account info: the badge shows and the button reads unlinked when the identity is absent.
    void FetchLinkStatus();
    void ToggleButton(bool connected);
    void ShowRewardPopup();
    void PromptNewGame();
    void PromptLoad();
    /// Asks to sign in to the account that owns the identity; yes restarts the game there, no signs out.
    void PromptSwitchToOwner(std::string title, std::string message);
    /// Starts the game again at the start scene, with the daily-reward check to run again.
    void RestartGame();
    void AttemptUnlink();

protected:
    void Start() override;

    void SetBusy(bool busy);
    /// The identity's entry in the account info.
    virtual bool HasIdentity(const AccountInfoView& info) const = 0;
    /// The click while not linked: sign in, then check.
    virtual void SignInAndCheck() = 0;
    virtual void SignOut() = 0;
    /// The login that the prompts' Confirm sends.
    virtual void LoginToOwner(std::function<void()> onSuccess) = 0;
    /// Handles a link's answer: success shows the reward, 1011 and 1012 prompt, others are routed.
    void OnLinkAnswer(const backend::BackendError* error);
    /// Shows the busy indicator and sends `request`; its answer goes to OnLinkAnswer while this button lives.
    void SendLink(const Social::Account::LinkCall& request);
    /// The network whose ids a lookup asks about.
    enum class Network { Facebook, Google };
    /// Sends the lookup and decides from its pairs; with `needsPlayerId` a pair without a player id is not owned.
    void CheckOwner(Network network, const std::string& id, bool needsPlayerId, std::function<void()> onFree);
    /// Decides from the lookup's pairs of outside id and player id.
    void OnOwners(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& id,
                  bool needsPlayerId, const std::function<void()>& onFree);
};

/// The social network's button.
class AccountLinkButtonFacebook : public AccountLinkButtonBase {
public:
    void InitFb();
    void LoginFb();
    void CheckFbAccountAlreadyLinked();
    void AttemptLink();

protected:
    void Start() override;
    bool HasIdentity(const AccountInfoView& info) const override { return info.facebook; }
    void SignInAndCheck() override { LoginFb(); }
    void SignOut() override;
    void LoginToOwner(std::function<void()> onSuccess) override;
};

/// The games service's button.
class AccountLinkButtonGooglePlay : public AccountLinkButtonBase {
public:
    void InitGooglePlay();
    void LoginGooglePlay();
    void CheckGooglePlayAccountAlreadyLinked();
    /// Asks for a fresh server auth code, re-authenticating, and hands it on.
    void RefreshAuth(std::function<void(const std::string&)> onRefresh);
    void AttemptLink(const std::string& authCode);

protected:
    void Start() override;
    bool HasIdentity(const AccountInfoView& info) const override { return info.google; }
    void SignInAndCheck() override { LoginGooglePlay(); }
    void SignOut() override;
    void LoginToOwner(std::function<void()> onSuccess) override;
};

/// A button with a first-link badge.
class AccountLinkButton : public Brelvik::DynamicButton {
public:
    engine::Ref<engine::Node> rewardDisplay;

    void SetIsRewardvisible(bool value);
};

} // namespace Brelvik::Tavorin::Account
