#pragma once

#include "service/api/context.h"

#include <string>

namespace tavorin::service {

class CallTable;

/// Keyed hash of a secret (login identity or session token) so the database never holds it in clear.
std::string HashSecret(const std::string& pepper, const std::string& secret);

/// The identity kind of a device's "Platform": "android" or "ios"; anything else refuses the call.
std::string DeviceKind(const std::string& platform);

/// Refuses a login, link or lookup through an outside network that this backend cannot check.
[[noreturn]] void RefuseSocialNetwork();

/// The outside user that a social-network access token or a games-service server auth code names. Both are
/// "<user>.<nonce>.<signature>", the signature being base64 HMAC-SHA256 over "<user>.<nonce>" with the sign-in
/// key that the sign-in service shares with this backend. Refuses a credential that does not verify, and every
/// credential when no key is set.
std::string SignedInUser(const std::string& signInKey, const std::string& credential);

/// Adds the logins by custom id, device id, social network and games service: each finds or creates the account
/// and opens a session. The iOS games service is refused.
void RegisterLogins(CallTable& table);

} // namespace tavorin::service
