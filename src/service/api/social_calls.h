#pragma once

#include "protocol/calls/social.h"
#include "service/api/context.h"

namespace tavorin::service {

/// A player's id, name and avatar, found by display name in this game, by id, or the caller's own.
protocol::calls::GetAccountInfoResult GetAccountInfo(Context& context,
                                                     const protocol::calls::GetAccountInfoArguments& arguments);

} // namespace tavorin::service
