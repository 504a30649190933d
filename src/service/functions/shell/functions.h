/*
 * Declares the shell handlers that ShellModule registers. Each takes the call's Context and its
 * arguments, protocol::Nothing when there are none, and answers in an optional.
 */
#pragma once

#include "protocol/functions/shell.h"
#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::functions {

std::optional<protocol::functions::CheckApplicationVersionResult>
CheckApplicationVersion(Context& context, const protocol::functions::CheckApplicationVersionArguments& arguments);
// Writes as well as checks: it adds newly reached ranks to the stored codex, then answers true
// whether or not anything changed.
std::optional<protocol::functions::RecordCheckResult> CheckCodexUpdate(Context& context, const protocol::Nothing&);
std::optional<protocol::functions::RecordCheckResult> CheckCampaignUpdates(Context& context, const protocol::Nothing&);
std::optional<std::string> GetServerTime(Context& context, const protocol::Nothing&);
std::optional<std::vector<std::int64_t>> GetRandomIndex(Context& context,
                                                        const protocol::functions::GetRandomIndexArguments& arguments);
std::optional<std::vector<boost::json::object>> GrantInitialItems(Context& context, const protocol::Nothing&);

} // namespace tavorin::service::functions
