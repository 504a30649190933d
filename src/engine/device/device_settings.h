#pragma once

#include "engine/device/push_messaging.h"

#include <string>

namespace engine::device {

/// How the desktop stand-ins of the phone's services behave. Secrets (the store's signing key)
/// come from here, never from the code.
struct DeviceSettings {
    /// The game's version as the platform reports it.
    std::string applicationVersion;
    /// The application id that receipts and sign-ins name.
    std::string packageName = "tavorin";
    /// Whether OpenUrl starts the desktop's browser (otherwise it only logs).
    bool openUrls = false;
    /// Whether the platform has Game Center; only iOS has, never the desktop.
    bool gameCenter = false;
    /// Whether the social-network login answers with a token (otherwise "not configured").
    bool socialLogin = true;
    /// The key the sign-in stand-ins sign their credentials with, shared with the backend that checks them.
    std::string signInKey;
    /// Whether the test store offers purchases at all.
    bool billing = true;
    /// The key the test store signs receipts with; without one every purchase fails its signature.
    std::string storeKey;
    /// Whether a purchase waits for the player on the test store's confirmation sheet; otherwise it goes through
    /// as if confirmed. The game asks; tests that buy without a screen do not.
    bool confirmPurchases = false;
    /// Real seconds a desktop ad "plays" before it reports its end.
    float adSeconds = 3.0f;
    /// How the push service answers the permission request.
    PushAnswer push = PushAnswer::Grant;

    /// The defaults, overridden by TAVORIN_APP_VERSION, TAVORIN_OPEN_URLS (1), TAVORIN_SOCIAL_LOGIN (0 turns it off),
    /// TAVORIN_SIGN_IN_KEY,
    /// TAVORIN_BILLING (0 turns it off), TAVORIN_STORE_KEY, TAVORIN_BILLING_SHEET (0 buys without the sheet),
    /// TAVORIN_AD_SECONDS and TAVORIN_PUSH ("fail" or "refuse").
    static DeviceSettings FromEnvironment();
};

} // namespace engine::device
