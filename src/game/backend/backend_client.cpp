#include "game/backend/backend_client.h"

#include "engine/scene/statics.h"
#include "game/backend/session_renewal.h"
#include "protocol/transport.h"

#include <boost/json.hpp>
#include <deque>
#include <spdlog/spdlog.h>
#include <utility>

namespace backend {

namespace json = boost::json;
using tavorin::protocol::Answer;
using tavorin::protocol::Error;
using tavorin::protocol::ErrorCode;

namespace {

// One call in flight. The transport fills `answer` inside its own Deliver; the client runs `done` only when
// every earlier call has run, so local answers and transport answers keep one order.
struct Entry {
    std::optional<Answer> answer;
    BackendClient::AnswerCallback done;
    /// What was sent, so that a call refused for an expired session can go again once it is renewed.
    tavorin::protocol::Request request;
    /// A call that needs a session goes again at most once.
    bool renewable = false;
    /// The refusal that a failed renewal hands to the caller.
    std::optional<Answer> refusal;
};

struct State {
    std::shared_ptr<tavorin::protocol::Transport> transport;
    std::deque<std::shared_ptr<Entry>> entries;
    std::string sessionTicket;
    json::value entityToken;
    /// The login that opened the session, sent again to renew it.
    std::optional<tavorin::protocol::Request> loginRoute;
    bool renewing = false;
    /// Calls refused while the session is renewed; they keep their place in `entries`.
    std::vector<std::shared_ptr<Entry>> waitingForSession;
    engine::Event<const Error&> sessionLost;
};

engine::Static<State> state;

bool IsLogin(std::string_view name)
{
    return name.starts_with("Login");
}

bool OpenSession(const Answer& answer)
{
    if (!answer.Ok() || !answer.Value().is_object())
        return false;
    const auto& object = answer.Value().get_object();
    const auto* ticket = object.if_contains("SessionTicket");
    if (!ticket || !ticket->is_string())
        return false;
    state->sessionTicket = std::string(ticket->get_string());
    if (const auto* token = object.if_contains("EntityToken"))
        state->entityToken = *token;
    return true;
}

void Answered(const std::shared_ptr<Entry>& entry, Answer answer);

void Transmit(const std::shared_ptr<Entry>& entry)
{
    entry->request.sessionToken = state->sessionTicket;
    state->transport->Send(entry->request, [entry](Answer answer) { Answered(entry, std::move(answer)); });
}

// The renewal failed. A lost connection reaches the waiting calls as such, for the network's own box; otherwise
// every waiting call gets its own refusal, and the game is told once.
void GiveUpSession(const Error& error)
{
    const bool network = error.IsNetwork();
    for (const auto& entry : std::exchange(state->waitingForSession, {}))
        entry->answer = network ? Answer(error) : std::move(*entry->refusal);
    spdlog::warn("the session could not be renewed: {}", error.message);
    if (!network)
        state->sessionLost.Raise(error);
}

void RenewSession()
{
    if (state->renewing)
        return;
    state->renewing = true;
    spdlog::info("the session has expired; logging in again along the last login");
    state->transport->Send(*state->loginRoute, [](Answer answer) {
        state->renewing = false;
        if (!OpenSession(answer)) {
            GiveUpSession(answer.Ok() ? Error::Make(ErrorCode::NotAuthenticated, "the login opened no session")
                                      : answer.Error());
            return;
        }
        for (const auto& entry : std::exchange(state->waitingForSession, {}))
            if (state->transport)
                Transmit(entry);
    });
}

void Answered(const std::shared_ptr<Entry>& entry, Answer answer)
{
    const bool refused = !answer.Ok() && answer.Error().Is(ErrorCode::NotAuthenticated);
    if (!refused || !entry->renewable) {
        if (refused && entry->refusal) {
            // Refused again under a renewed session: the session cannot be had.
            entry->answer = std::move(answer);
            state->sessionLost.Raise(entry->answer->Error());
            return;
        }
        entry->answer = std::move(answer);
        return;
    }
    entry->renewable = false;
    entry->refusal = std::move(answer);
    if (!state->transport || !state->loginRoute) {
        entry->answer = std::move(*entry->refusal);
        state->sessionLost.Raise(entry->answer->Error());
        return;
    }
    // Renewed since this call left: it goes again at once under the new session.
    if (!state->sessionTicket.empty() && entry->request.sessionToken != state->sessionTicket) {
        Transmit(entry);
        return;
    }
    state->waitingForSession.push_back(entry);
    RenewSession();
}

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

} // namespace

void BackendClient::SetTransport(std::shared_ptr<tavorin::protocol::Transport> transport)
{
    state->transport = std::move(transport);
}

bool BackendClient::HasTransport()
{
    return state->transport != nullptr;
}

void BackendClient::Send(std::string name, json::value arguments, AnswerCallback done)
{
    auto entry = std::make_shared<Entry>();
    entry->done = std::move(done);
    state->entries.push_back(entry);
    if (!state->transport) {
        entry->answer = Error::Make(ErrorCode::ConnectionError, "the game has no connection to a backend");
        return;
    }
    const bool login = IsLogin(name);
    entry->request = tavorin::protocol::Request{std::move(name), std::move(arguments), {}};
    entry->renewable = !login && !state->sessionTicket.empty();
    if (!login) {
        Transmit(entry);
        return;
    }
    // A login that opens a session becomes the route along which an expired session is renewed.
    state->transport->Send(entry->request, [entry](Answer answer) {
        if (OpenSession(answer))
            state->loginRoute = tavorin::protocol::Request{entry->request.name, entry->request.arguments, {}};
        entry->answer = std::move(answer);
    });
}

void BackendClient::AnswerLocally(Answer answer, AnswerCallback done)
{
    auto entry = std::make_shared<Entry>();
    entry->done = std::move(done);
    entry->answer = std::move(answer);
    state->entries.push_back(std::move(entry));
}

void BackendClient::ExecuteFunction(std::string functionName, std::optional<json::value> parameter,
                                    bool generatePlayStreamEvent,
                                    std::function<void(const ExecuteFunctionResult&)> onResult, ErrorCallback onError)
{
    json::object arguments{{"FunctionName", functionName}, {"GeneratePlayStreamEvent", generatePlayStreamEvent}};
    if (parameter)
        arguments["FunctionParameter"] = std::move(*parameter);
    Send("ExecuteFunction", std::move(arguments),
         [functionName, onResult = std::move(onResult), onError = std::move(onError)](Answer answer) {
             if (!answer.Ok()) {
                 if (onError)
                     onError(answer.Error());
                 return;
             }
             if (onResult)
                 onResult(ReadFunctionAnswer(functionName, answer.Value()));
         });
}

int BackendClient::Deliver()
{
    if (state->transport)
        state->transport->Deliver();
    int ran = 0;
    // A callback may send further calls; they join the back and wait for a later frame's answers.
    while (!state->entries.empty() && state->entries.front()->answer) {
        auto entry = state->entries.front();
        state->entries.pop_front();
        ++ran;
        if (entry->done)
            entry->done(std::move(*entry->answer));
    }
    return ran;
}

int BackendClient::Pending()
{
    return static_cast<int>(state->entries.size());
}

bool BackendClient::IsClientLoggedIn()
{
    return !state->sessionTicket.empty();
}

const std::string& BackendClient::SessionTicket()
{
    return state->sessionTicket;
}

void BackendClient::ForgetSession()
{
    state->sessionTicket.clear();
    state->entityToken = nullptr;
    state->loginRoute.reset();
}

engine::Event<const BackendError&>& OnSessionLost()
{
    return state->sessionLost;
}

const json::value& BackendClient::LoginEntityToken()
{
    return state->entityToken;
}

ExecuteFunctionResult ReadFunctionAnswer(const std::string& functionName, const json::value& answer)
{
    ExecuteFunctionResult result;
    result.FunctionName = functionName;
    const auto* object = answer.if_object();
    if (!object)
        return result;
    if (const auto* value = object->if_contains("Result"); value && !value->is_null())
        result.FunctionResult = *value;
    if (const auto* error = object->if_contains("ScriptError"); error && error->is_object())
        result.Error = ScriptError{Text(error->get_object(), "Name"), Text(error->get_object(), "Message"),
                                   Text(error->get_object(), "StackTrace")};
    if (const auto* logs = object->if_contains("Logs"); logs && logs->is_array())
        for (const auto& line : logs->get_array()) {
            if (!line.is_object())
                continue;
            LogStatement statement{Text(line.get_object(), "Level"), Text(line.get_object(), "Message"), {}};
            if (const auto* data = line.get_object().if_contains("Data"); data && !data->is_null())
                statement.Data = *data;
            result.Logs.push_back(std::move(statement));
        }
    return result;
}

} // namespace backend
