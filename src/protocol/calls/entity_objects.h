#pragma once

#include "protocol/calls/login.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

// Objects kept on an entity: a few named JSON objects on a player or a group. A player reads and writes his own;
// a group's objects are read by its members and written only by the server functions that run for the group.

struct EntityObjectRecord {
    std::string ObjectName;
    boost::json::value DataObject;
};
BOOST_DESCRIBE_STRUCT(EntityObjectRecord, (), (ObjectName, DataObject))

struct GetObjectsArguments {
    EntityKeyRecord Entity;
};
BOOST_DESCRIBE_STRUCT(GetObjectsArguments, (), (Entity))

struct GetObjectsResult {
    EntityKeyRecord Entity;
    std::map<std::string, EntityObjectRecord> Objects;
};
BOOST_DESCRIBE_STRUCT(GetObjectsResult, (), (Entity, Objects))

struct GetObjects : Call<GetObjectsArguments, GetObjectsResult> {
    static constexpr std::string_view name = "GetObjects";
};

struct SetObjectRecord {
    std::string ObjectName;
    std::optional<boost::json::value> DataObject;
    /// Removes the object instead of writing it.
    std::optional<bool> DeleteObject;
};
BOOST_DESCRIBE_STRUCT(SetObjectRecord, (), (ObjectName, DataObject, DeleteObject))

struct SetObjectsArguments {
    EntityKeyRecord Entity;
    std::vector<SetObjectRecord> Objects;
};
BOOST_DESCRIBE_STRUCT(SetObjectsArguments, (), (Entity, Objects))

struct SetObjectResult {
    std::string ObjectName;
    /// "Created", "Updated", "Deleted" or "None".
    std::string Operation;
};
BOOST_DESCRIBE_STRUCT(SetObjectResult, (), (ObjectName, Operation))

struct SetObjectsResult {
    std::vector<SetObjectResult> SetResults;
};
BOOST_DESCRIBE_STRUCT(SetObjectsResult, (), (SetResults))

/// Writes up to five objects on the caller's own entity, each of up to 4096 characters of JSON; an entity keeps
/// up to twenty.
struct SetObjects : Call<SetObjectsArguments, SetObjectsResult> {
    static constexpr std::string_view name = "SetObjects";
};

/// A server function run for an entity rather than for the caller alone: for the caller's own entity or for a
/// group he is a member of. Answered like "ExecuteFunction", as {"Result", "ScriptError", "Logs"}.
struct ExecuteEntityFunctionArguments {
    EntityKeyRecord Entity;
    std::string FunctionName;
    std::optional<boost::json::value> FunctionParameter;
};
BOOST_DESCRIBE_STRUCT(ExecuteEntityFunctionArguments, (), (Entity, FunctionName, FunctionParameter))

inline constexpr std::string_view executeEntityFunctionName = "ExecuteEntityFunction";

} // namespace tavorin::protocol::calls
