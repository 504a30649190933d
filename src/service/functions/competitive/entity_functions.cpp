/*
 * Serves the calls that act on an entity's stored JSON objects and the one call that runs named
 * entity functions. Each call first checks that the caller may act for the entity: a player for
 * himself, and for reading or running functions also a member for his guild. Objects go through
 * context.objects as serialized text under entity type, entity id and name. Entity functions are
 * looked up by name in a table built once from the guild raid functions and run inside a
 * savepoint.
 */
#include "service/functions/competitive/entity_functions.h"

#include "protocol/calls/entity_objects.h"
#include "protocol/display_name.h"
#include "service/functions/competitive/guild_raid.h"
#include "service/functions/competitive/guild_rules.h"
#include "service/storage/database.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <map>

namespace tavorin::service::functions {

namespace calls = protocol::calls;
namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::size_t objectsPerCall = 5;
constexpr std::size_t objectsPerEntity = 20;
constexpr std::size_t objectLength = 4096;

/// Refuses a caller who may not act for the entity: he acts for himself and for the guilds he is a member of.
void RequireActingFor(Context& context, const calls::EntityKeyRecord& entity)
{
    // The type alone picks the rule, so a key with its type left out is held to RequireSelf and
    // refused, although GuildOf itself would take it for a guild.
    if (entity.Type == groupEntityType)
        RequireMember(context, GuildOf(context, entity));
    else
        RequireSelf(context, entity, "acts");
}

calls::GetObjectsResult GetObjects(Context& context, const calls::GetObjectsArguments& arguments)
{
    RequireActingFor(context, arguments.Entity);
    calls::GetObjectsResult result{arguments.Entity, {}};
    for (const auto& row : context.objects.All(arguments.Entity.Type, arguments.Entity.Id)) {
        // Text that does not parse leaves the object listed with a null value, so one unreadable
        // row does not fail the whole read.
        std::error_code failure;
        auto data = json::parse(row.data, failure);
        result.Objects[row.name] = {row.name, failure ? json::value() : std::move(data)};
    }
    return result;
}

const std::string& ObjectName(const std::string& name)
{
    args::Limit("ObjectName", name, 64);
    if (name.empty() || protocol::HasControlCharacter(name))
        Refuse(ErrorCode::InvalidArguments, "an object needs a plain name");
    return name;
}

calls::SetObjectsResult SetObjects(Context& context, const calls::SetObjectsArguments& arguments)
{
    // Guild objects such as the raid boss record change only through the entity functions, which
    // keep their rules; a member may still read them with GetObjects.
    if (arguments.Entity.Type == groupEntityType)
        Refuse(ErrorCode::NotAuthorized, "a guild's objects are written by its server functions");
    RequireSelf(context, arguments.Entity, "writes objects");
    if (arguments.Objects.empty() || arguments.Objects.size() > objectsPerCall)
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument Objects must hold 1 to {} objects", objectsPerCall));
    calls::SetObjectsResult result;
    for (const auto& object : arguments.Objects) {
        const auto& name = ObjectName(object.ObjectName);
        const auto& entity = arguments.Entity;
        // A deletion ignores any DataObject sent with it, and deleting a name that is not there
        // answers "None" instead of refusing.
        if (object.DeleteObject.value_or(false)) {
            const bool removed = context.objects.Remove(entity.Type, entity.Id, name);
            result.SetResults.push_back({name, removed ? "Deleted" : "None"});
            continue;
        }
        if (!object.DataObject || !object.DataObject->is_object())
            Refuse(ErrorCode::InvalidArguments, fmt::format("object {} needs a DataObject that is an object", name));
        const auto text = json::serialize(*object.DataObject);
        if (text.size() > objectLength)
            Refuse(ErrorCode::RequestTooLarge,
                   fmt::format("object {} is longer than {} characters", name, objectLength));
        const bool created = context.objects.Set(entity.Type, entity.Id, name, text, context.now);
        // Counted after the write and only for a new name: with 20 objects kept, replacing one
        // passes and a 21st is refused. Entries are handled in order, so a deletion earlier in the
        // same call makes room for a later creation.
        if (created && context.objects.All(entity.Type, entity.Id).size() > objectsPerEntity)
            Refuse(ErrorCode::RequestTooLarge, fmt::format("an entity keeps up to {} objects", objectsPerEntity));
        result.SetResults.push_back({name, created ? "Created" : "Updated"});
    }
    return result;
}

const std::map<std::string, EntityFunction::Handler, std::less<>>& EntityFunctions()
{
    // Built on the first call and kept for the life of the program. If two functions shared a
    // name, emplace would keep the first.
    static const auto functions = [] {
        std::map<std::string, EntityFunction::Handler, std::less<>> byName;
        for (const auto& function : GuildRaidFunctions())
            byName.emplace(function.name, function.handler);
        return byName;
    }();
    return functions;
}

// Result is left out altogether when the function answered nothing, which is how the game sees a
// silent refusal.
json::value Answer(std::optional<json::value> result)
{
    json::object answer{{"Logs", json::array{}}};
    if (result)
        answer["Result"] = std::move(*result);
    return answer;
}

json::value Refusal(const protocol::Error& error)
{
    return json::object{
        {"ScriptError", json::object{{"Name", error.name}, {"Message", error.message}, {"StackTrace", ""}}},
        {"Logs", json::array{json::object{{"Level", "Error"}, {"Message", error.message}}}}};
}

// Answered as a server function is: a refusal of the function itself reaches the game as its script error, with
// whatever it had written undone; a refusal of the call (a caller who may not act for the entity) as an error.
json::value ExecuteEntityFunction(Context& context, const json::object& raw)
{
    const auto arguments = ReadArguments<calls::ExecuteEntityFunctionArguments>(raw);
    const auto& name = args::Limit("FunctionName", arguments.FunctionName, 64);
    // This check, the name lookup and the parameter check stand outside the try block, so their
    // refusals leave as errors of the call and not as a ScriptError.
    RequireActingFor(context, arguments.Entity);
    const auto found = EntityFunctions().find(name);
    if (found == EntityFunctions().end())
        Refuse(ErrorCode::UnknownCall, fmt::format("no entity function {}", name));
    static const json::object none;
    const auto& parameter = arguments.FunctionParameter;
    if (parameter && !parameter->is_object() && !parameter->is_null())
        Refuse(ErrorCode::InvalidArguments, "argument FunctionParameter must be an object");
    // A missing parameter and a null one both become the empty object, so a handler is always
    // given an object to read.
    const json::object& input = parameter && parameter->is_object() ? parameter->get_object() : none;
    storage::Savepoint step(context.database);
    try {
        // The savepoint is released only for a result. A silent refusal and a CallError both leave
        // without Release, so neither keeps its writes.
        auto result = found->second(context, arguments.Entity, input);
        if (result)
            step.Release();
        return Answer(std::move(result));
    } catch (const CallError& refused) {
        return Refusal(refused.error);
    }
}

} // namespace

void RegisterEntityCalls(CallTable& table)
{
    table.Add<calls::GetObjects>(GetObjects);
    table.Add<calls::SetObjects>(SetObjects);
    // Registered by name with the raw JSON, since the shape of the result depends on which
    // function runs.
    table.AddCall(std::string(calls::executeEntityFunctionName), ExecuteEntityFunction);
}

} // namespace tavorin::service::functions
