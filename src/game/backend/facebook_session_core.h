#pragma once

#include "engine/device/social_login.h"
#include "engine/events/multicast.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HalvernCore::Social {

/// The picture form asked of the social network.
enum class FbPhotoType { Small = 0, Normal = 1, Album = 2, Large = 3, Square = 4 };

/// The player's session with the social network: the SDK's login with fixed read permissions, the token of the
/// last login and the user's id and name, fetched after it.
class FacebookSessionCore {
public:
    using PhotoCallback = std::function<void(const engine::device::GraphResult&)>;

    static const std::vector<std::string>& permissions();
    static const std::string& FacebookId();
    static void SetFacebookId(std::string value);
    static const std::string& FacebookFullname();
    static void SetFacebookFullname(std::string value);
    /// Nothing fills it: the profile fetch reads only the id and the name.
    static const std::string& FacebookEmail();
    static void SetFacebookEmail(std::string value);
    static const std::optional<engine::device::AccessToken>& AccessToken();
    static void SetAccessToken(std::optional<engine::device::AccessToken> value);
    static bool IsLoggingIn();
    static void SetIsLoggingIn(bool value);

    /// Raised once a login and its profile fetch have succeeded; its first handler clears IsLoggingIn.
    static engine::Event<>& OnLoginSuccess();
    /// Raised when a login or its profile fetch fails; its first handler clears IsLoggingIn.
    static engine::Event<>& OnLoginError();

    static void Init();
    /// Reachable and logged in to the social network.
    static bool IsLoggedIn();
    static std::string AccessTokenString();
    /// Refused with a warning while a login waits, and while logged in unless `allowLogin`.
    static void Login(bool allowLogin);
    static void Logout();
    /// Reads "id" and "name" of "/me"; an answer without them fails the login instead of calling `OnFetch`.
    static void FetchProfileData(std::function<void()> OnFetch);
    static void FetchPhoto(PhotoCallback OnSuccess, std::function<void()> OnCancel);
    static void FetchPhoto(PhotoCallback OnSuccess, std::function<void()> OnCancel, FbPhotoType type, unsigned height,
                           unsigned width);
    /// "me/picture?&type=Square&height=128&width=128" for the defaults.
    static std::string PhotoPath(FbPhotoType type, unsigned height, unsigned width);
};

/// The Android games-service sign-in as the backend session uses it.
class GooglePlaySessionCore {
public:
    /// Configures the client with the scope "profile" and activates it.
    static void Init();
    /// The signed-in player's server auth code; empty while signed out.
    static std::string FetchOauthCode();
};

} // namespace HalvernCore::Social
