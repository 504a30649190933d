#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <optional>
#include <string>

namespace tavorin::service {

/// Keyed hash of a secret (login identity or session token) so the database never holds it in clear.
std::string HashSecret(const std::string& pepper, const std::string& secret);

/// The identity kind of a device argument "Platform": "android" or "ios"; anything else refuses the call.
std::string DeviceKind(const boost::json::object& arguments);

/// Refuses a login, link or lookup through an outside network that this backend cannot check.
[[noreturn]] void RefuseSocialNetwork();

/// The outside user that a social-network access token or a games-service server auth code names. Both are
/// "<user>.<nonce>.<signature>", the signature being base64 HMAC-SHA256 over "<user>.<nonce>" with the sign-in
/// key that the sign-in service shares with this backend. Refuses a credential that does not verify, and every
/// credential when no key is set.
std::string SignedInUser(const std::string& signInKey, const std::string& credential);

/// "LoginWithCustomId" {CustomId, CreateAccount}, "LoginWithDeviceId" {DeviceId, Platform, CreateAccount},
/// "LoginWithFacebook" {AccessToken, CreateAccount} and "LoginWithGoogleAccount" {ServerAuthCode, CreateAccount}:
/// finds or creates the account and opens a session. The iOS games service is refused. Nullopt when `name` is
/// not a login.
std::optional<boost::json::value> Login(Context& context, const std::string& pepper, const std::string& signInKey,
                                        const std::string& name, const boost::json::object& arguments);

} // namespace tavorin::service
