#pragma once

#include "game/backend/backend_client.h"

#include <functional>
#include <string>

namespace Brelvik::Social {

/// The game's side of the games-service sign-in: it hands out server auth codes for the backend's
/// Google-account login and link, and ties the identity to an account as the social network's client does.
class GooglePlayAPI {
public:
    using Callback = std::function<void()>;
    using AuthCallback = std::function<void(const std::string&)>;

    /// Configures and activates the client (scope "profile", a server auth code and an id token).
    static void Init();
    /// Logs "unable to authenticate Google Play" when the sign-in fails.
    static void Authenticate(AuthCallback onAuth);
    /// Signed in already: a fresh code, re-authenticating. Otherwise a sign-in; `onError` when it fails.
    static void Authenticate(AuthCallback onAuth, Callback onError, bool forceLogout);
    static void SignOut();
    static void LinkAccount(Callback onSuccess, Callback onPromptSave, Callback onPromptLoad);
    static void SaveLink(Callback onSuccess);
    static void LoadLink(Callback onSuccess);

    static void OnAccountLinked();
    /// Only logs the error line.
    static void OnPlayFabError(const backend::BackendError& error);
};

} // namespace Brelvik::Social
