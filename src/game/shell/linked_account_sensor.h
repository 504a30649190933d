#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/shell/account_type.h"

namespace Brelvik::Tavorin {

/// A login prompt for screens that log in on their own rather than through the start-up: it logs in along
/// the last login origin (a Google or social-network sign-in, then a forced link of this device), or as a
/// guest with the device's identity. Its operations are bound to the screen's events and buttons.
class LinkedAccountSensor : public engine::Component {
public:
    /// Raised once the prompt has logged in.
    engine::Event<> onResolve;
    /// The device's account type for the guest login and the link; `Init` makes it the platform's.
    Social::Account::AccountType deviceType = Social::Account::AccountType::Custom;

    void Init();
    /// Stops when the device is offline (the network popup is then up); otherwise signs in along "lastLogin",
    /// falling back to the guest login when the outside sign-in fails.
    void PromptLogin();
    /// Logs in with `accountType`, then moves this device to that account.
    void LoginLinked(Social::Account::AccountType accountType);
    void LoginAsGuest();
    /// Closes the popup screen that shows the prompt.
    void Dismiss();
    void Resolve();
};

} // namespace Brelvik::Tavorin
