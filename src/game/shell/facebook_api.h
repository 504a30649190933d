#pragma once

#include "game/backend/backend_client.h"

#include <functional>
#include <string>
#include <vector>

namespace Brelvik::Social {

/// The game's side of the social network's login: sign-in, and the three ways to tie its identity to a
/// backend account. The access token stays in the social network's client and is read from there.
class FacebookAPI {
public:
    using Callback = std::function<void()>;

    static const std::vector<std::string>& permissions();

    static bool IsLoggedIn();
    /// The current access token's text; empty when signed out.
    static std::string AccessTokenText();
    /// Initialises the client when needed; `onSuccess` runs once it is.
    static void Init(Callback onSuccess);
    static void Login(Callback onLogin, bool forceLogout);
    /// `onError` runs when the sign-in ends without a logged-in user (cancelled, refused or failed).
    static void Login(Callback onLogin, Callback onError, bool forceLogout);
    static void GetProfile();
    /// Signs in and links the identity to the current account: 1011 runs `onPromptSave`, 1012 `onPromptLoad`.
    static void LinkAccount(Callback onSuccess, Callback onPromptSave, Callback onPromptLoad);
    /// Moves the identity to the current account, away from any other that holds it.
    static void SaveLink(Callback onSuccess);
    /// Switches to the account that owns the identity and moves this device to it.
    static void LoadLink(Callback onSuccess);
    static void Logout();

    static void OnAccountLinked();
    static void OnPlayFabError(const backend::BackendError& error);
};

} // namespace Brelvik::Social
