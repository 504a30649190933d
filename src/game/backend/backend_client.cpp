#include "game/backend/backend_client.h"

#include "engine/scene/statics.h"
#include "protocol/transport.h"

#include <boost/json.hpp>
#include <deque>
#include <spdlog/spdlog.h>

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
};

struct State {
    std::shared_ptr<tavorin::protocol::Transport> transport;
    std::deque<std::shared_ptr<Entry>> entries;
    std::string sessionTicket;
    json::value entityToken;
};

engine::Static<State> state;

void OpenSession(const Answer& answer)
{
    if (!answer.Ok() || !answer.Value().is_object())
        return;
    const auto& object = answer.Value().get_object();
    if (const auto* ticket = object.if_contains("SessionTicket"); ticket && ticket->is_string()) {
        state->sessionTicket = std::string(ticket->get_string());
        if (const auto* token = object.if_contains("EntityToken"))
            state->entityToken = *token;
    }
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
    state->transport->Send(tavorin::protocol::Request{std::move(name), std::move(arguments), state->sessionTicket},
                           [entry](Answer answer) { entry->answer = std::move(answer); });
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
        OpenSession(*entry->answer);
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
