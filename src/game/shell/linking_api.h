#pragma once

#include "game/backend/backend_client.h"
#include "game/shell/account_requests.h"
#include "game/shell/account_type.h"

#include <functional>

namespace Brelvik::Social::Account {

/// Links the device's identifier (or a custom id) to the logged-in account, loads the account that owns a
/// social identity, requests the first-link reward and sorts the two link conflicts. Every failed link ends,
/// after the caller's own `onError`, in the network-error event.
class LinkingAPI {
public:
    using SuccessCallback = std::function<void(const LinkResult&)>;
    using ErrorCallback = std::function<void(const backend::BackendError&)>;

    /// The custom-id link of `request`.
    static void Link(LinkRequest request, SuccessCallback onSuccess, ErrorCallback onError);
    /// A forced link of the device's identifier along `accountType`.
    static void Link(AccountType accountType, SuccessCallback onSuccess, ErrorCallback onError);
    /// Android and custom ids only: the social kinds are linked by their own clients and log "unsupported"
    /// here with no callback; Ios throws PlatformNotSupported.
    static void Link(LinkRequest request, AccountType accountType, SuccessCallback onSuccess, ErrorCallback onError);

    static void LinkCustom(const LinkRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
    static void LinkAndroid(const LinkRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
    static void LinkIos(const LinkRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
    /// Moves this device's identifier to the logged-in account.
    static void LinkCurrentDevice(SuccessCallback onSuccess, ErrorCallback onError);

    /// Logs in to the account that owns the identity of `accountType`, then moves this device to it.
    static void LoadFromAccount(AccountType accountType, std::function<void()> onSuccess);
    /// Asks for the first-link reward (50 gems); a script error is logged and `onSuccess` does not run.
    static void RewardAccountLink(std::function<void()> onSuccess);

    /// 1011 (another identity of this kind is linked) and 1012 (another player owns this one) go to their
    /// callbacks; anything else is routed by code and then raises the network-error event.
    static void HandleLinkError(const backend::BackendError& error, std::function<void()> onAccountAlreadylinked,
                                std::function<void()> onLinkedAccountAlreadyClaimed);

    static void OnResult(const LinkResult& result);
    static void OnPlayFabError(const backend::BackendError& error);
};

} // namespace Brelvik::Social::Account
