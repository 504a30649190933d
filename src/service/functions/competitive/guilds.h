#pragma once

#include "service/api/call_table.h"

namespace tavorin::service::functions {

/// The guilds' calls: creating, finding and deleting a guild, its members, applications and invitations.
void RegisterGuilds(CallTable& table);

} // namespace tavorin::service::functions
