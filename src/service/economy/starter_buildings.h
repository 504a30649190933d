#pragma once

#include "service/api/context.h"

#include <string>
#include <vector>

namespace tavorin::service {

/// Gives an account that was granted its starter items before the village grew the starter buildings it
/// lacks, each at its starting level. What the account owns stays as it is. Returns the ids it granted.
std::vector<std::string> RestoreStarterBuildings(Context& context, const std::string& playerId);

} // namespace tavorin::service
