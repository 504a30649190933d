#pragma once

#include "protocol/call.h"

#include <boost/json/value.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::protocol {
class Transport;
}

namespace backend {

/// The error record of a failed call, as every error callback receives it.
using BackendError = tavorin::protocol::Error;

/// The error a server function's script raised.
struct ScriptError {
    std::string Name;
    std::string Message;
    std::string StackTrace;
};

/// One log line written by a server function.
struct LogStatement {
    std::string Level;
    std::string Message;
    std::optional<boost::json::value> Data;
};

/// The answer of a server function: its result (absent when the function returned nothing), the script
/// error when it threw, and its log lines.
struct ExecuteFunctionResult {
    std::string FunctionName;
    std::optional<boost::json::value> FunctionResult;
    std::optional<backend::ScriptError> Error;
    std::vector<LogStatement> Logs;
};

/// The game's one connection to the backend. Calls leave at once; their answers run on the game's thread at
/// the start of a later frame, in request order, never inside the call. Holds the session of the last login.
class BackendClient {
public:
    using AnswerCallback = std::function<void(tavorin::protocol::Answer)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    /// The transport given at start-up; without one every call fails as a lost connection.
    static void SetTransport(std::shared_ptr<tavorin::protocol::Transport> transport);
    static bool HasTransport();

    /// Sends a plain call with the session token. Answers that carry a "SessionTicket" (the logins) open the
    /// session before `done` runs.
    static void Send(std::string name, boost::json::value arguments, AnswerCallback done);
    /// Answers a call without the backend, still on a later frame and in request order.
    static void AnswerLocally(tavorin::protocol::Answer answer, AnswerCallback done);

    /// Runs a server function; a failed request goes to `onError`, a function's answer (result, script
    /// error or both) to `onResult`.
    static void ExecuteFunction(std::string functionName, std::optional<boost::json::value> parameter,
                                bool generatePlayStreamEvent,
                                std::function<void(const ExecuteFunctionResult&)> onResult, ErrorCallback onError);

    /// Runs the answers that have arrived; the backend system calls it once a frame.
    static int Deliver();
    /// Calls whose answers have not run yet.
    static int Pending();

    /// True once a login has opened a session.
    static bool IsClientLoggedIn();
    static const std::string& SessionTicket();
    /// Ends the session on this side only (tests, account switches).
    static void ForgetSession();
    /// The entity token that came with the last login, as {"EntityToken", "Entity": {"Id", "Type"}}.
    static const boost::json::value& LoginEntityToken();
};

/// Reads a function answer from its wire form {"Result", "ScriptError", "Logs"}.
ExecuteFunctionResult ReadFunctionAnswer(const std::string& functionName, const boost::json::value& answer);

} // namespace backend
