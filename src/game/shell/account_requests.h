#pragma once

#include "game/backend/backend_client.h"

#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <string>

namespace Brelvik::Social::Account {

/// One backend identity request: the call's name and its arguments.
struct BackendRequest {
    std::string name;
    boost::json::object arguments;
};

/// A login by one identity. No id means the device's unique identifier.
struct LoginRequest {
    std::optional<std::string> id;
    bool createAccount = true;

    BackendRequest ToCustom() const;
    BackendRequest ToIos() const;
    BackendRequest ToAndroid() const;
    /// The social-network login; `id` is the access token's text.
    BackendRequest ToFacebook() const;
    /// The Google-account login; `id` is a server auth code.
    BackendRequest ToGoogle() const;
    BackendRequest ToGameCenter() const;
};

/// A link of one identity to the logged-in account. `forceLink` takes it from another account.
struct LinkRequest {
    std::optional<std::string> id;
    bool forceLink = false;

    BackendRequest ToCustom() const;
    BackendRequest ToIos() const;
    BackendRequest ToAndroid() const;
    BackendRequest ToFacebook() const;
    BackendRequest ToGoogle() const;
    BackendRequest ToGameCenter() const;
};

/// Removes a link. The device and custom unlinks name their id; the social ones remove the logged-in account's
/// link of that kind and carry nothing.
struct UnlinkRequest {
    std::optional<std::string> id;
    bool forceLink = false;

    BackendRequest ToCustom() const;
    BackendRequest ToIos() const;
    BackendRequest ToAndroid() const;
    BackendRequest ToFacebook() const;
    BackendRequest ToGoogle() const;
    BackendRequest ToGameCenter() const;
};

/// What every successful link or unlink hands on: nothing.
struct LinkResult {};
struct UnlinkResult {};

/// Sends `request`; a failure goes to `onError`, an answer to `onSuccess`.
void Send(const BackendRequest& request, std::function<void(const boost::json::value&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError);

} // namespace Brelvik::Social::Account

namespace Brelvik::Social {

/// The same login with an optional create flag: unset leaves the backend's default.
struct LoginRequest {
    std::string Id;
    std::optional<bool> CreateAccount;

    Account::BackendRequest ToCustom() const;
    Account::BackendRequest ToIos() const;
    Account::BackendRequest ToAndroid() const;
    Account::BackendRequest ToFacebook() const;
    Account::BackendRequest ToGoogle() const;
    Account::BackendRequest ToGameCenter() const;
};

/// The same link with an optional force flag: unset leaves the backend's default.
struct LinkRequest {
    std::string Id;
    std::optional<bool> ForceLink;

    Account::BackendRequest ToCustom() const;
    Account::BackendRequest ToIos() const;
    Account::BackendRequest ToAndroid() const;
    Account::BackendRequest ToFacebook() const;
    Account::BackendRequest ToGoogle() const;
    Account::BackendRequest ToGameCenter() const;
};

} // namespace Brelvik::Social
