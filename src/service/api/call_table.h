#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>
#include <map>
#include <optional>
#include <string>

namespace tavorin::service {

/// A plain call: reads its arguments, works inside the transaction, answers JSON or throws CallError.
using CallHandler = boost::json::value (*)(Context&, const boost::json::object& arguments);
/// A server function: answers its result, or nothing for a silent refusal; throws CallError to refuse with a
/// message, which reaches the game as a script error with one "Error" log line.
using FunctionHandler = std::optional<boost::json::value> (*)(Context&, const boost::json::object& arguments);

/// Every plain call but the logins, by name.
const std::map<std::string, CallHandler, std::less<>>& Calls();
/// Every server function, by name; a new function is a file in functions/ and a line in this table.
const std::map<std::string, FunctionHandler, std::less<>>& Functions();

} // namespace tavorin::service
