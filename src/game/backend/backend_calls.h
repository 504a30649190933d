#pragma once

#include "game/backend/backend_client.h"
#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/json/value.hpp>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace backend {

/// The answer of a declared server function: the untyped answer, and its result read into the declared record.
/// A result that does not read as its record is absent here and reported as the function's script error.
template <class F> struct FunctionAnswer : ExecuteFunctionResult {
    std::optional<typename F::Result> Result;
};

namespace detail {

template <class F>
void ExecuteParameter(std::optional<boost::json::value> parameter, bool generatePlayStreamEvent,
                      std::function<void(const FunctionAnswer<F>&)> onResult, BackendClient::ErrorCallback onError)
{
    BackendClient::ExecuteFunction(
        std::string(F::name), std::move(parameter), generatePlayStreamEvent,
        [onResult = std::move(onResult)](const ExecuteFunctionResult& untyped) {
            FunctionAnswer<F> answer;
            static_cast<ExecuteFunctionResult&>(answer) = untyped;
            if (untyped.FunctionResult) {
                typename F::Result record{};
                if (auto problem = tavorin::protocol::FromJson(*untyped.FunctionResult, record)) {
                    if (!answer.Error)
                        answer.Error =
                            ScriptError{"UnreadableResult", "result " + problem->path + " " + problem->message, ""};
                } else {
                    answer.Result = std::move(record);
                }
            }
            if (onResult)
                onResult(answer);
        },
        std::move(onError));
}

} // namespace detail

/// Runs a server function declared under protocol/functions/ with its argument record. A function that takes
/// Nothing is sent without a parameter.
template <tavorin::protocol::FunctionDeclaration F>
void Execute(const typename F::Arguments& arguments, bool generatePlayStreamEvent,
             std::function<void(const FunctionAnswer<F>&)> onResult, BackendClient::ErrorCallback onError)
{
    std::optional<boost::json::value> parameter;
    if constexpr (!std::is_same_v<typename F::Arguments, tavorin::protocol::Nothing>)
        parameter = tavorin::protocol::ToJson(arguments);
    detail::ExecuteParameter<F>(std::move(parameter), generatePlayStreamEvent, std::move(onResult),
                                std::move(onError));
}

/// Runs a server function without sending any arguments, as the game does for the functions that take none
/// (and for those whose arguments are all optional and left out); the service reads them as empty.
template <tavorin::protocol::FunctionDeclaration F>
void Execute(std::nullopt_t, bool generatePlayStreamEvent, std::function<void(const FunctionAnswer<F>&)> onResult,
             BackendClient::ErrorCallback onError)
{
    detail::ExecuteParameter<F>(std::nullopt, generatePlayStreamEvent, std::move(onResult), std::move(onError));
}

/// Sends a plain call declared under protocol/calls/ with its argument record; a result that does not read as
/// its record goes to `onError` as a ServiceUnavailable error.
template <tavorin::protocol::CallDeclaration C>
void Call(const typename C::Arguments& arguments, std::function<void(const typename C::Result&)> onResult,
          BackendClient::ErrorCallback onError)
{
    BackendClient::Send(
        std::string(C::name), tavorin::protocol::ToJson(arguments),
        [onResult = std::move(onResult), onError = std::move(onError)](tavorin::protocol::Answer answer) {
            if (!answer.Ok()) {
                if (onError)
                    onError(answer.Error());
                return;
            }
            typename C::Result record{};
            if (auto problem = tavorin::protocol::FromJson(answer.Value(), record)) {
                if (onError)
                    onError(tavorin::protocol::Error::Make(
                        tavorin::protocol::ErrorCode::ServiceUnavailable,
                        fmt::format("{}: result {} {}", C::name, problem->path, problem->message)));
                return;
            }
            if (onResult)
                onResult(record);
        });
}

} // namespace backend
