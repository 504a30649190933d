#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/toggle.h"
#include "game/backend/backend_client.h"
#include "game/shell/account_type.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace Brelvik {
class LoadingIndicator;
}

namespace Brelvik::Tavorin::Account {

/// One switch of the account screen: on while its kind of login is not linked. Flipping it links or unlinks;
/// a first link shows the reward popup, and an identity that another player owns brings the load prompt.
class AccountLinkToggle : public engine::Component {
public:
    using FinishCallback = std::function<void(bool)>;

    static constexpr std::string_view KEY = "linkedAccounts";

    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Node> rewardDisplay;
    engine::Ref<Brelvik::LoadingIndicator> loadingIndicator;
    /// Templates of the two popups, made under `popupTarget`.
    std::string confirmPopup = "AccountLinkConfirmPopup";
    std::string rewardPopup = "AccountLinkRewardPopup";
    engine::Ref<engine::Node> popupTarget;
    std::string signInText;
    std::string signOutText;
    /// This switch's kind of login; its name is looked up in "linkedAccounts", and so is the fallback.
    Social::Account::UserOrigination origination = Social::Account::UserOrigination::Facebook;
    std::optional<std::string> originationFallback;
    /// Real seconds between a link's end and the switch's update.
    float refreshDelay = 3;
    bool isRewarded = false;

    bool IsRewarded() const { return isRewarded; }
    /// Shows the reward badge exactly when `value` is false.
    void SetIsRewarded(bool value);
    void SetIsRewardVisible(bool value);
    engine::ui::Toggle& Toggle() const { return *toggle; }

    /// Sets the switch from the account's state without firing it: on and `signInText` while not linked.
    void Init(bool isLinked);
    /// The switch's listener: on means it stood for a linked identity, so it unlinks.
    void ToggleLink(bool isLinked);
    /// Whether this kind's first-link reward has been given, by the fresh "linkedAccounts" record.
    void CheckRewarded(std::function<void(bool)> onCheck);
    void OnLink(bool success);
    void OnUnlink(bool success);
    void ShowRewardPopup();
    /// Asks the backend for the first-link reward, re-reads the materials and shows the popup.
    void SendReward(std::function<void()> onSuccess);
    /// Restarts the game at the start scene, which logs in along the login just used.
    void OnAccountLoaded();

    virtual void Link(FinishCallback onFinish) = 0;
    virtual void Unlink(FinishCallback onFinish) = 0;

protected:
    void OnEnable() override;

    /// 1012 opens the load prompt, anything else is routed by code; then `onFinish(false)` in every case.
    void OnLinkFailed(const backend::BackendError& error, FinishCallback onFinish);
    virtual void LoadFromLinkedAccount(FinishCallback onFinish);
    /// A callback that reaches this switch only while it lives.
    FinishCallback Bound(void (AccountLinkToggle::*method)(bool));
    /// Creates the load prompt; its buttons run `onLoad` and `onCancel` before it closes.
    void ShowLoadPrompt(std::function<void()> onLoad, std::function<void()> onCancel);

private:
    engine::Routine RefreshAfterLink(bool success);
    void SetBusy(bool busy);
};

/// The social network's switch.
class AccountLinkToggleFacebook : public AccountLinkToggle {
public:
    void Link(FinishCallback onFinish) override;
    void Unlink(FinishCallback onFinish) override;
    /// Waits until the social network reports no user, then calls `onFinish` (when given).
    engine::Routine WaitLogout(std::function<void()> onFinish);

protected:
    void Start() override;
    void LoadFromLinkedAccount(FinishCallback onFinish) override;
};

/// The games service's switch.
class AccountLinkToggleGooglePlay : public AccountLinkToggle {
public:
    void Link(FinishCallback onFinish) override;
    void Unlink(FinishCallback onFinish) override;

protected:
    void LoadFromLinkedAccount(FinishCallback onFinish) override;
};

/// The iOS games service's switch: on this platform every action fails with "Invalid platform.".
class AccountLinkToggleGameCenter : public AccountLinkToggle {
public:
    float timeoutDuration = 10;

    void Link(FinishCallback onFinish) override;
    void Unlink(FinishCallback onFinish) override;
    /// The Game Center link of `id`; success makes the switch non-interactive.
    void LinkPlayFab(const std::string& id, FinishCallback onFinish);
    void ShowErrorPopup();
    engine::Routine Timeout(float duration, std::function<void()> onTimeout);

protected:
    void LoadFromLinkedAccount(FinishCallback onFinish) override;

private:
    engine::RoutineHandle timeoutTask;
};

} // namespace Brelvik::Tavorin::Account
