#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <optional>
#include <string>

namespace tavorin::service {

/// The logged-in caller's identity calls: "LinkCustomId" {CustomId, ForceLink}, "LinkDeviceId" {DeviceId, Platform,
/// ForceLink}, "UnlinkCustomId" {CustomId?}, "UnlinkDeviceId" {Platform, DeviceId?}, and the player-id lookups by
/// outside social network ids. Nullopt when `name` is none of them.
std::optional<boost::json::value> IdentityCall(Context& context, const std::string& pepper, const std::string& name,
                                               const boost::json::object& arguments);

} // namespace tavorin::service
