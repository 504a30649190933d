#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "protocol/calls/matchmaking.h"

#include <boost/json/value.hpp>
#include <functional>
#include <string>

namespace HalvernCore::Social::Matchmaking {

/// The ticket states the matchmaking service reports, as text.
enum class MatchmakingStatus { WaitingForPlayers = 1, WaitingForMatch, WaitingForServer, Canceled, Matched };

/// The matchmaking service's calls for the logged-in player's entity, and that entity's key and token.
class MatchmakerCore {
public:
    using CreateResult = tavorin::protocol::calls::CreateMatchmakingTicketResult;
    using TicketResult = tavorin::protocol::calls::GetMatchmakingTicketResult;
    using MatchResult = tavorin::protocol::calls::GetMatchResult;

    /// The error callback of the ticket, match, cancel and statistic requests; its first listener logs the error.
    static engine::Event<const backend::BackendError&>& OnError();

    static bool HasEntityKey();
    static const GenericEntityKey& EntityKey();
    static const std::string& EntityToken();
    static const std::string& PlayfabId() { return PlayfabSessionCore::PlayfabId(); }

    /// Asks for the entity token; a failure is only logged.
    static void GetEntityToken();
    static void CreateMatchmakingTicket(boost::json::value playerData,
                                        std::function<void(const CreateResult&)> onResult, const std::string& queueName,
                                        int timeout);
    static void GetMatchmakingTicket(const std::string& ticketId, std::function<void(const TicketResult&)> onResult,
                                     const std::string& queueName);
    static void GetMatch(const std::string& matchId, std::function<void(const MatchResult&)> onResult,
                         const std::string& queueName);
    static void CancelMatchmaking(const std::string& ticketId, std::function<void()> onResult,
                                  const std::string& queueName);
    static void CancelMatchmakingAll(const std::string& queueName);
    /// The value of the player's statistic, or 100 when he has none.
    static void GetStatistic(const std::string& statisticName, std::function<void(int)> onResult);
};

} // namespace HalvernCore::Social::Matchmaking
