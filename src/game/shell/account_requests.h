#pragma once

#include "game/backend/backend_client.h"
#include "protocol/calls/identity.h"
#include "protocol/calls/login.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Brelvik::Social::Account {

/// A declared call ready to go: its argument record.
template <class C> struct Request {
    using Call = C;
    typename C::Arguments arguments;
};

/// A login by one identity, ready to send.
using LoginCall = std::variant<
    Request<tavorin::protocol::calls::LoginWithCustomId>, Request<tavorin::protocol::calls::LoginWithDeviceId>,
    Request<tavorin::protocol::calls::LoginWithFacebook>, Request<tavorin::protocol::calls::LoginWithGoogleAccount>,
    Request<tavorin::protocol::calls::LoginWithGameCenter>>;

/// A link or unlink of one identity, ready to send.
using LinkCall = std::variant<
    Request<tavorin::protocol::calls::LinkCustomId>, Request<tavorin::protocol::calls::LinkDeviceId>,
    Request<tavorin::protocol::calls::LinkFacebookAccount>, Request<tavorin::protocol::calls::LinkGoogleAccount>,
    Request<tavorin::protocol::calls::LinkGameCenterAccount>, Request<tavorin::protocol::calls::UnlinkCustomId>,
    Request<tavorin::protocol::calls::UnlinkDeviceId>, Request<tavorin::protocol::calls::UnlinkFacebookAccount>,
    Request<tavorin::protocol::calls::UnlinkGoogleAccount>, Request<tavorin::protocol::calls::UnlinkGameCenterAccount>>;

/// A login by one identity. No id means the device's unique identifier.
struct LoginRequest {
    std::optional<std::string> id;
    bool createAccount = true;

    LoginCall ToCustom() const;
    LoginCall ToIos() const;
    LoginCall ToAndroid() const;
    /// The social-network login; `id` is the access token's text.
    LoginCall ToFacebook() const;
    /// The Google-account login; `id` is a server auth code.
    LoginCall ToGoogle() const;
    LoginCall ToGameCenter() const;
};

/// A link of one identity to the logged-in account. `forceLink` takes it from another account.
struct LinkRequest {
    std::optional<std::string> id;
    bool forceLink = false;

    LinkCall ToCustom() const;
    LinkCall ToIos() const;
    LinkCall ToAndroid() const;
    LinkCall ToFacebook() const;
    LinkCall ToGoogle() const;
    LinkCall ToGameCenter() const;
};

/// Removes a link. The device and custom unlinks name their id; the social ones remove the logged-in account's
/// link of that kind and carry nothing.
struct UnlinkRequest {
    std::optional<std::string> id;
    bool forceLink = false;

    LinkCall ToCustom() const;
    LinkCall ToIos() const;
    LinkCall ToAndroid() const;
    LinkCall ToFacebook() const;
    LinkCall ToGoogle() const;
    LinkCall ToGameCenter() const;
};

/// What every successful link or unlink hands on: nothing.
struct LinkResult {};
struct UnlinkResult {};

/// Sends a login; a failure goes to `onError`, the answer to `onSuccess`.
void Send(const LoginCall& request, std::function<void(const tavorin::protocol::calls::LoginResult&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError);
/// Sends a link or unlink; a failure goes to `onError`, the (empty) answer to `onSuccess`.
void Send(const LinkCall& request, std::function<void(const tavorin::protocol::Nothing&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError);

} // namespace Brelvik::Social::Account

namespace Brelvik::Social {

/// The same login with an optional create flag: unset leaves the backend's default.
struct LoginRequest {
    std::string Id;
    std::optional<bool> CreateAccount;

    Account::LoginCall ToCustom() const;
    Account::LoginCall ToIos() const;
    Account::LoginCall ToAndroid() const;
    Account::LoginCall ToFacebook() const;
    Account::LoginCall ToGoogle() const;
    Account::LoginCall ToGameCenter() const;
};

/// The same link with an optional force flag: unset leaves the backend's default.
struct LinkRequest {
    std::string Id;
    std::optional<bool> ForceLink;

    Account::LinkCall ToCustom() const;
    Account::LinkCall ToIos() const;
    Account::LinkCall ToAndroid() const;
    Account::LinkCall ToFacebook() const;
    Account::LinkCall ToGoogle() const;
    Account::LinkCall ToGameCenter() const;
};

} // namespace Brelvik::Social
