/*
 * Sends the matchmaking requests and keeps the entity key and token they rely on in state shared
 * by all callers. GetEntityToken has to be answered before a ticket is created or all tickets are
 * cancelled, because those requests copy the key as it is at that moment. Results go to the
 * caller's callback, while errors of the requests sent here go to the OnError event.
 */
#include "game/competitive/matchmaking/matchmaker_core.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_utility.h"
#include "game/backend/preset_event.h"
#include "protocol/calls/statistics.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Matchmaking {

namespace calls = tavorin::protocol::calls;
using Utilities::NetworkUtility;

namespace {

// One token answer sets all three together; until then the key and token are defaults.
struct Entity {
    bool has = false;
    GenericEntityKey key;
    std::string token;
};

engine::Static<Entity> entity;

// Writes nothing itself but passes the error on to the default error event.
void LogError(const backend::BackendError& error)
{
    NetworkUtility::DefaultError().Raise(error);
}

// The first listener, set when the event is first asked for in a world, logs; others may be added beside it.
engine::Static<backend::PresetEvent<LogError, const backend::BackendError&>> onError;

// The event is looked up when the error arrives, so listeners added after the request was sent
// hear it too.
backend::BackendClient::ErrorCallback RaiseError()
{
    return [](const backend::BackendError& error) { MatchmakerCore::OnError().Raise(error); };
}

} // namespace

engine::Event<const backend::BackendError&>& MatchmakerCore::OnError()
{
    return onError->Event();
}

bool MatchmakerCore::HasEntityKey()
{
    return entity->has;
}

const GenericEntityKey& MatchmakerCore::EntityKey()
{
    return entity->key;
}

const std::string& MatchmakerCore::EntityToken()
{
    return entity->token;
}

// The caller is not told when the answer comes; HasEntityKey turns true then. A later answer
// replaces the key and token.
void MatchmakerCore::GetEntityToken()
{
    PlayfabSessionCore::GetEntityToken([](const GetEntityTokenResponse& response) {
        entity->has = true;
        entity->key = response.Entity;
        entity->token = response.EntityToken;
    });
}

void MatchmakerCore::CreateMatchmakingTicket(boost::json::value playerData,
                                             std::function<void(const CreateResult&)> onResult,
                                             const std::string& queueName, int timeout)
{
    calls::CreateMatchmakingTicketArguments request;
    request.Creator.Entity = {entity->key.Id, entity->key.Type};
    // A null value is sent as the attributes too, which is what a controller without its own
    // TicketData passes.
    request.Creator.Attributes = calls::MatchmakingAttributes{std::move(playerData)};
    request.GiveUpAfterSeconds = timeout;
    request.QueueName = queueName;
    backend::Call<calls::CreateMatchmakingTicket>(request, std::move(onResult), RaiseError());
}

void MatchmakerCore::GetMatchmakingTicket(const std::string& ticketId,
                                          std::function<void(const TicketResult&)> onResult,
                                          const std::string& queueName)
{
    backend::Call<calls::GetMatchmakingTicket>({ticketId, queueName}, std::move(onResult), RaiseError());
}

void MatchmakerCore::GetMatch(const std::string& matchId, std::function<void(const MatchResult&)> onResult,
                              const std::string& queueName)
{
    backend::Call<calls::GetMatch>({matchId, queueName, true}, std::move(onResult), RaiseError());
}

void MatchmakerCore::CancelMatchmaking(const std::string& ticketId, std::function<void()> onResult,
                                       const std::string& queueName)
{
    backend::Call<calls::CancelMatchmakingTicket>(
        {ticketId, queueName},
        [ticketId, onResult = std::move(onResult)](const tavorin::protocol::Nothing&) {
            if (onResult)
                onResult();
            spdlog::info("Successfully cancelled matchmaking for ticket: {}", ticketId);
        },
        RaiseError());
}

void MatchmakerCore::CancelMatchmakingAll(const std::string& queueName)
{
    backend::Call<calls::CancelAllMatchmakingTicketsForPlayer>(
        {{entity->key.Id, entity->key.Type}, queueName},
        [queueName](const tavorin::protocol::Nothing&) {
            spdlog::info("Successfully cancelled matchmaking for all tickets in: [{}]", queueName);
        },
        RaiseError());
}

void MatchmakerCore::GetStatistic(const std::string& statisticName, std::function<void(int)> onResult)
{
    backend::Call<calls::GetStatistics>(
        {{statisticName}},
        [onResult = std::move(onResult)](const calls::GetStatisticsResult& result) {
            // Only an empty list gives 100; a stored 0 stays 0. One name is asked for, so the
            // first entry is the one wanted.
            const int value = result.Statistics.empty() ? 100 : static_cast<int>(result.Statistics.front().Value);
            if (onResult)
                onResult(value);
        },
        RaiseError());
}

} // namespace HalvernCore::Social::Matchmaking
