#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <optional>
#include <string>

namespace tavorin::service {

/// Keyed hash of a secret (login identity or session token) so the database never holds it in clear.
std::string HashSecret(const std::string& pepper, const std::string& secret);

/// "LoginWithCustomId" {CustomId, CreateAccount} and "LoginWithDeviceId" {DeviceId, Platform, CreateAccount}:
/// finds or creates the account and opens a session. Nullopt when `name` is not a login.
std::optional<boost::json::value> Login(Context& context, const std::string& pepper, const std::string& name,
                                        const boost::json::object& arguments);

} // namespace tavorin::service
