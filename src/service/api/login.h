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

/// Refuses a login, link or lookup through an outside social network.
[[noreturn]] void RefuseSocialNetwork();

/// "LoginWithCustomId" {CustomId, CreateAccount} and "LoginWithDeviceId" {DeviceId, Platform, CreateAccount}:
/// finds or creates the account and opens a session. Logins through outside social networks are refused, as
/// there is none here. Nullopt when `name` is not a login.
std::optional<boost::json::value> Login(Context& context, const std::string& pepper, const std::string& name,
                                        const boost::json::object& arguments);

} // namespace tavorin::service
