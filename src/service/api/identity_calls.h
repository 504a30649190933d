#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <optional>
#include <string>

namespace tavorin::service {

/// The logged-in caller's identity calls: "LinkCustomId" {CustomId, ForceLink}, "LinkDeviceId" {DeviceId, Platform,
/// ForceLink}, "LinkFacebookAccount" {AccessToken, ForceLink}, "LinkGoogleAccount" {ServerAuthCode, ForceLink},
/// "UnlinkCustomId" {CustomId?}, "UnlinkDeviceId" {Platform, DeviceId?}, "UnlinkFacebookAccount",
/// "UnlinkGoogleAccount", and the player-id lookups by outside ids, which list only the ids that an account holds.
/// The first link of each outside network grants 50 gems once and names the network in "linkedAccounts".
/// Nullopt when `name` is none of them.
std::optional<boost::json::value> IdentityCall(Context& context, const std::string& pepper,
                                               const std::string& signInKey, const std::string& name,
                                               const boost::json::object& arguments);

} // namespace tavorin::service
