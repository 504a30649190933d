#pragma once

#include "protocol/error.h"
#include "protocol/function.h"
#include "protocol/record.h"
#include "service/api/context.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavorin::service {

/// A plain call: reads its arguments, works inside the transaction, answers JSON or throws CallError.
using CallHandler = std::function<boost::json::value(Context&, const boost::json::object& arguments)>;
/// A server function: answers its result, or nothing for a silent refusal; throws CallError to refuse with a
/// message, which reaches the game as a script error with one "Error" log line.
using FunctionHandler =
    std::function<std::optional<boost::json::value>(Context&, const boost::json::object& arguments)>;

/// The keys that the logins and identity calls hash and check identities with.
struct IdentityKeys {
    const std::string& pepper;
    /// Checks the credentials of outside sign-ins; empty when none is set up.
    const std::string& signInKey;
};

/// A login or an identity call: a plain call that also needs the identity keys.
using IdentityHandler =
    std::function<boost::json::value(Context&, const IdentityKeys&, const boost::json::object& arguments)>;

/// Reads a call's argument record; a member missing or of the wrong kind refuses the call with InvalidArguments.
template <class Arguments> Arguments ReadArguments(const boost::json::object& arguments)
{
    Arguments record{};
    if (auto problem = protocol::record::ReadMembers(arguments, record, protocol::record::Path()))
        Refuse(protocol::ErrorCode::InvalidArguments, problem->Text());
    return record;
}

/// The calls and server functions that the service answers, by name. Each module adds its own.
class CallTable {
public:
    void AddCall(std::string name, CallHandler handler) { calls.insert_or_assign(std::move(name), std::move(handler)); }
    void AddFunction(std::string name, FunctionHandler handler)
    {
        functions.insert_or_assign(std::move(name), std::move(handler));
    }

    /// Registers a server function against its declaration: the handler receives the argument record and
    /// answers the result record, or nothing for a silent refusal.
    template <protocol::FunctionDeclaration F>
    void Add(std::optional<typename F::Result> (*handler)(Context&, const typename F::Arguments&))
    {
        AddFunction(std::string(F::name), [handler](Context& context, const boost::json::object& arguments) {
            auto result = handler(context, ReadArguments<typename F::Arguments>(arguments));
            return result ? std::optional<boost::json::value>(protocol::ToJson(*result)) : std::nullopt;
        });
    }

    /// Registers a plain call against its declaration.
    template <protocol::CallDeclaration C>
    void Add(typename C::Result (*handler)(Context&, const typename C::Arguments&))
    {
        AddCall(std::string(C::name), [handler](Context& context, const boost::json::object& arguments) {
            return protocol::ToJson(handler(context, ReadArguments<typename C::Arguments>(arguments)));
        });
    }

    /// Registers a login, answered without a session.
    template <protocol::CallDeclaration C>
    void AddLogin(typename C::Result (*handler)(Context&, const IdentityKeys&, const typename C::Arguments&))
    {
        logins.insert_or_assign(std::string(C::name), Identity<C>(handler));
    }

    /// Registers an identity call of the logged-in caller.
    template <protocol::CallDeclaration C>
    void AddIdentityCall(typename C::Result (*handler)(Context&, const IdentityKeys&, const typename C::Arguments&))
    {
        identityCalls.insert_or_assign(std::string(C::name), Identity<C>(handler));
    }

    const std::map<std::string, CallHandler, std::less<>>& Calls() const { return calls; }
    const std::map<std::string, IdentityHandler, std::less<>>& Logins() const { return logins; }
    const std::map<std::string, IdentityHandler, std::less<>>& IdentityCalls() const { return identityCalls; }
    const std::map<std::string, FunctionHandler, std::less<>>& Functions() const { return functions; }

private:
    template <protocol::CallDeclaration C>
    static IdentityHandler Identity(typename C::Result (*handler)(Context&, const IdentityKeys&,
                                                                  const typename C::Arguments&))
    {
        return [handler](Context& context, const IdentityKeys& keys, const boost::json::object& arguments) {
            return protocol::ToJson(handler(context, keys, ReadArguments<typename C::Arguments>(arguments)));
        };
    }

    std::map<std::string, CallHandler, std::less<>> calls;
    std::map<std::string, FunctionHandler, std::less<>> functions;
    std::map<std::string, IdentityHandler, std::less<>> logins;
    std::map<std::string, IdentityHandler, std::less<>> identityCalls;
};

/// Every plain call but the logins, by name, from every module.
const std::map<std::string, CallHandler, std::less<>>& Calls();
/// Every login, by name, from every module.
const std::map<std::string, IdentityHandler, std::less<>>& Logins();
/// Every identity call of a logged-in caller, by name, from every module.
const std::map<std::string, IdentityHandler, std::less<>>& IdentityCalls();
/// Every server function, by name, from every module.
const std::map<std::string, FunctionHandler, std::less<>>& Functions();

} // namespace tavorin::service
