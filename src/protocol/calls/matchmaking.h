#pragma once

#include "protocol/calls/login.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

// Matchmaking in named queues: a ticket carries its creator's entity and attributes; the service pairs two waiting
// tickets of different players in one queue into a match, and gives a ticket up after its time.

/// What a ticket tells the other side: an object of the game's own.
struct MatchmakingAttributes {
    boost::json::value DataObject;
};
BOOST_DESCRIBE_STRUCT(MatchmakingAttributes, (), (DataObject))

struct MatchmakingPlayer {
    EntityKeyRecord Entity;
    std::optional<MatchmakingAttributes> Attributes;
};
BOOST_DESCRIBE_STRUCT(MatchmakingPlayer, (), (Entity, Attributes))

struct CreateMatchmakingTicketArguments {
    MatchmakingPlayer Creator;
    std::int64_t GiveUpAfterSeconds = 0;
    std::string QueueName;
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingTicketArguments, (), (Creator, GiveUpAfterSeconds, QueueName))

struct CreateMatchmakingTicketResult {
    std::string TicketId;
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingTicketResult, (), (TicketId))

/// A ticket of the caller's own entity; one ticket a player and queue waits at a time.
struct CreateMatchmakingTicket : Call<CreateMatchmakingTicketArguments, CreateMatchmakingTicketResult> {
    static constexpr std::string_view name = "CreateMatchmakingTicket";
};

struct MatchmakingTicketArguments {
    std::string TicketId;
    std::string QueueName;
};
BOOST_DESCRIBE_STRUCT(MatchmakingTicketArguments, (), (TicketId, QueueName))

struct GetMatchmakingTicketResult {
    /// "WaitingForMatch", "Matched" or "Canceled".
    std::string Status;
    std::string MatchId;
    std::string TicketId;
    std::string QueueName;
    std::string CancellationReasonString;
    std::vector<MatchmakingPlayer> Members;
    std::int64_t GiveUpAfterSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(GetMatchmakingTicketResult, (),
                      (Status, MatchId, TicketId, QueueName, CancellationReasonString, Members, GiveUpAfterSeconds))

/// One of the caller's tickets; a ticket waiting past its time reads as cancelled.
struct GetMatchmakingTicket : Call<MatchmakingTicketArguments, GetMatchmakingTicketResult> {
    static constexpr std::string_view name = "GetMatchmakingTicket";
};

struct GetMatchArguments {
    std::string MatchId;
    std::string QueueName;
    std::optional<bool> ReturnMemberAttributes;
};
BOOST_DESCRIBE_STRUCT(GetMatchArguments, (), (MatchId, QueueName, ReturnMemberAttributes))

struct GetMatchResult {
    std::string MatchId;
    /// The tickets' creators in the order their tickets were made.
    std::vector<MatchmakingPlayer> Members;
};
BOOST_DESCRIBE_STRUCT(GetMatchResult, (), (MatchId, Members))

/// A match the caller is a member of.
struct GetMatch : Call<GetMatchArguments, GetMatchResult> {
    static constexpr std::string_view name = "GetMatch";
};

/// Gives up one of the caller's waiting tickets; a matched ticket stays matched.
struct CancelMatchmakingTicket : Call<MatchmakingTicketArguments, Nothing> {
    static constexpr std::string_view name = "CancelMatchmakingTicket";
};

struct CancelAllMatchmakingTicketsArguments {
    EntityKeyRecord Entity;
    std::string QueueName;
};
BOOST_DESCRIBE_STRUCT(CancelAllMatchmakingTicketsArguments, (), (Entity, QueueName))

struct CancelAllMatchmakingTicketsForPlayer : Call<CancelAllMatchmakingTicketsArguments, Nothing> {
    static constexpr std::string_view name = "CancelAllMatchmakingTicketsForPlayer";
};

} // namespace tavorin::protocol::calls
