#pragma once

#include "engine/events/multicast.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/account_requests.h"
#include "game/shell/account_type.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Brelvik::Social::Account {

/// A route that this platform cannot take (the iOS device and games-service logins and links).
class PlatformNotSupported : public std::runtime_error {
public:
    PlatformNotSupported() : std::runtime_error("Called from invalid platform.") {}
};

/// Logs in by account type, keeps the result of the run's last login and remembers its kind across runs.
/// A failed login calls nothing back: it is routed by code (network and maintenance popups, else a log line).
class LoginAPI {
public:
    using SuccessCallback = std::function<void(const backend::LoginResult&)>;

    static constexpr std::string_view LAST_LOGIN_KEY = "lastLogin";

    /// A new request (the device's identifier, creating the account) along `accountType`.
    static void Login(AccountType accountType, SuccessCallback onSuccess);
    /// The custom-id login of `request`.
    static void Login(LoginRequest request, SuccessCallback onSuccess);
    /// `onSuccess` runs before LoginDetails, the session's player id and "lastLogin" change. The social
    /// network's login sends its current access token whatever `request.id` holds; the Google login signs in
    /// to the games service for a server auth code first. Throws PlatformNotSupported for Ios and GameCenter.
    static void Login(LoginRequest request, AccountType accountType, SuccessCallback onSuccess);

    static const std::optional<backend::LoginResult>& LoginDetails();
    static void SetLoginDetails(std::optional<backend::LoginResult> details);

    /// The stored login-origin code; none when "lastLogin" is absent, -1 or unknown.
    static std::optional<UserOrigination> LastOrigination();
    /// Stores the code, or -1 for none.
    static void SetLastOrigination(std::optional<UserOrigination> origination);
    /// True when no code is stored, else whether the stored one is `origination`.
    static bool CheckLastOrigination(UserOrigination origination);

    static AccountType GetDeviceType() { return AccountType::Android; }
    static std::optional<UserOrigination> ToOrigination(AccountType accountType);

    static void OnResult(AccountType accountType, const backend::LoginResult& result);
    static void OnPlayFabError(const backend::BackendError& error);
    /// Raised after a failed login has been routed, so a caller that waits can offer another way on.
    static engine::Event<const backend::BackendError&>& OnLoginFailed();

    /// The device's unique identifier; empty without device services.
    static std::string DeviceUniqueIdentifier();
};

} // namespace Brelvik::Social::Account
