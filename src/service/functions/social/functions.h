#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result SendFriendRequest(Context& context, const boost::json::object& arguments);
Result AcceptFriendRequest(Context& context, const boost::json::object& arguments);
Result RejectFriendRequest(Context& context, const boost::json::object& arguments);
Result RemoveFriend(Context& context, const boost::json::object& arguments);
Result AddFriend(Context& context, const boost::json::object& arguments);
Result UpdateSupportCharacter(Context& context, const boost::json::object& arguments);
Result RewardSupportCharacter(Context& context, const boost::json::object& arguments);
Result RetrieveMatchPartyData(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
