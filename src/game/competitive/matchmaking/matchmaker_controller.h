#pragma once

#include "engine/scene/component.h"
#include "game/competitive/matchmaking/matchmaker_core.h"

#include <boost/json/value.hpp>
#include <functional>
#include <string>

namespace HalvernCore::Social::Matchmaking {

/// One player's matchmaking over the queue "test_queue": the ticket, its last state, the match found and the
/// player's rating. A game's matchmaking derives from it for the ticket's attributes and what a match does.
class MatchmakerController : public engine::Component {
public:
    static constexpr const char* queueName = "test_queue";

    std::string statisticName = "Mmr";
    /// Seconds after which the service gives the ticket up.
    int timeout = 15;
    /// Seconds between two polls of the ticket.
    float ticketStatusFetchInterval = 15;
    std::string MatchmakingTicketId;
    std::string MatchStatus;
    std::string MatchId;
    int StatisticValue = 0;

    bool HasTicketId() const { return !MatchmakingTicketId.empty(); }
    bool HasMatch() const { return !MatchId.empty(); }
    static bool HasEntityKey() { return MatchmakerCore::HasEntityKey(); }
    static const GenericEntityKey& EntityKey() { return MatchmakerCore::EntityKey(); }

    void GetEntityToken() { MatchmakerCore::GetEntityToken(); }
    /// Empties the ticket id at once, then asks for a ticket with TicketData's attributes.
    void CreateMatchmakingTicket();
    /// Empties the state and the match id at once, then polls the ticket.
    void GetMatchmakingTicket();
    void GetMatch();
    void GetStatistic(std::function<void()> onSuccess = {});
    void CancelTicket(std::function<void()> onResult = {});
    void CancelAllTickets() { MatchmakerCore::CancelMatchmakingAll(queueName); }

protected:
    virtual void OnGetMatchResult(const MatchmakerCore::MatchResult& /*result*/) {}
    /// The ticket's attributes; none here.
    virtual boost::json::value TicketData() { return nullptr; }
};

} // namespace HalvernCore::Social::Matchmaking
