#pragma once

#include "service/functions/competitive/entity_functions.h"

#include <span>

namespace tavorin::service::functions {

/// The guild raid boss's functions, run for the guild's entity.
std::span<const EntityFunction> GuildRaidFunctions();

} // namespace tavorin::service::functions
