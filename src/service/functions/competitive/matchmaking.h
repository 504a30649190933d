#pragma once

#include "service/api/call_table.h"

namespace tavorin::service::functions {

/// The matchmaking queues' calls: tickets, their polls, matches and cancels.
void RegisterMatchmaking(CallTable& table);

} // namespace tavorin::service::functions
