/*
 * Declares the profile handlers, which share the shape of the other social calls; those without
 * input take protocol::Nothing so that the call table can treat them alike.
 */
#pragma once

#include "protocol/functions/profile.h"
#include "service/api/context.h"

#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::functions {

std::optional<protocol::functions::IsNameValidResult>
IsNameValid(Context& context, const protocol::functions::IsNameValidArguments& arguments);
std::optional<protocol::functions::NameChangeCostResult> GetNameChangeCost(Context& context,
                                                                           const protocol::Nothing& arguments);
// Derived from the same price as GetNameChangeCost: free means that its amount is 0.
std::optional<protocol::functions::IsNameChangeFreeResult> IsNameChangeFree(Context& context,
                                                                            const protocol::Nothing& arguments);
std::optional<std::vector<std::string>> GetUnlockedAvatars(Context& context, const protocol::Nothing& arguments);

} // namespace tavorin::service::functions
