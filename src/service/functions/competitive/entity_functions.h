#pragma once

#include "protocol/calls/login.h"
#include "protocol/function.h"
#include "protocol/record.h"
#include "service/api/call_table.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::service::functions {

/// A server function run for an entity that the caller may act for: answers its result, or nothing for a
/// silent refusal; throws CallError to refuse with a message.
struct EntityFunction {
    using Handler = std::function<std::optional<boost::json::value>(
        Context&, const protocol::calls::EntityKeyRecord& entity, const boost::json::object& arguments)>;
    std::string_view name;
    Handler handler;
};

/// An entity function against its declaration: the handler receives the argument record and answers the result
/// record.
template <protocol::FunctionDeclaration F>
EntityFunction
DeclaredEntityFunction(std::optional<typename F::Result> (*handler)(Context&, const protocol::calls::EntityKeyRecord&,
                                                                    const typename F::Arguments&))
{
    return {F::name, [handler](Context& context, const protocol::calls::EntityKeyRecord& entity,
                               const boost::json::object& arguments) {
                auto result = handler(context, entity, ReadArguments<typename F::Arguments>(arguments));
                return result ? std::optional<boost::json::value>(protocol::ToJson(*result)) : std::nullopt;
            }};
}

/// "ExecuteEntityFunction", which runs the entity functions, and the object calls "GetObjects" and "SetObjects".
void RegisterEntityCalls(CallTable& table);

} // namespace tavorin::service::functions
