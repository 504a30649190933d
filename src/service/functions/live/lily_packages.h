/*
 * Declares the live handler that answers with a list of Lily package records, or with no result.
 */
#pragma once

#include "protocol/functions/live_packages.h"
#include "service/api/context.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

std::optional<std::vector<protocol::functions::LilyPackageRecord>>
RetrieveLilyPackage(Context& context, const protocol::Nothing& arguments);

} // namespace tavorin::service::functions
