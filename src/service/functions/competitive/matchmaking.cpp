/*
 * Pairs players who wait in the same queue, two to a match, and lets them poll, read and cancel
 * their tickets. The state lives in the ticket rows of context.matchmaking. Creating a ticket
 * either matches it at once with someone who waits or leaves it waiting; the player then polls it
 * until it carries a match id, and GetMatch lists the tickets that share that id. No timer runs
 * here: a ticket past its time is marked canceled when its owner next asks for it.
 */
#include "service/functions/competitive/matchmaking.h"

#include "protocol/calls/matchmaking.h"
#include "service/economy/ledger.h"

#include <algorithm>
#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace calls = protocol::calls;
namespace json = boost::json;

namespace {

// These words are both stored in the ticket rows and sent to the client unchanged, so changing one
// affects rows already stored as well as the client.
constexpr const char* waiting = "WaitingForMatch";
constexpr const char* matched = "Matched";
constexpr const char* canceled = "Canceled";
// The longest a ticket may wait, as the queues are set up.
constexpr std::int64_t longestWait = 600;

/// Every player's entity is his player id.
calls::EntityKeyRecord EntityOf(const std::string& playerId)
{
    return {playerId, "player"};
}

// Gives back the very string it was passed, so the caller must hand in one that outlives the
// result, as the call's arguments do.
const std::string& Queue(const std::string& queue)
{
    args::Limit("QueueName", queue, 64);
    if (queue.empty())
        Refuse(protocol::ErrorCode::InvalidArguments, "a queue must be named");
    return queue;
}

// Attributes are stored as JSON text and parsed again here. Text that does not parse gives a null
// value and does not fail the call; without withAttributes the field stays unset.
calls::MatchmakingPlayer Member(const storage::TicketRow& ticket, bool withAttributes)
{
    calls::MatchmakingPlayer member{EntityOf(ticket.playerId), std::nullopt};
    if (withAttributes) {
        std::error_code failure;
        auto data = json::parse(ticket.attributes, failure);
        member.Attributes = calls::MatchmakingAttributes{failure ? json::value() : data};
    }
    return member;
}

/// The caller's ticket in that queue; another player's ticket is as unknown as a missing one.
storage::TicketRow OwnTicket(Context& context, const calls::MatchmakingTicketArguments& arguments)
{
    const auto& queue = Queue(arguments.QueueName);
    auto ticket = context.matchmaking.Find(args::Limit("TicketId", arguments.TicketId, 64));
    if (!ticket || ticket->queue != queue || ticket->playerId != context.playerId)
        Refuse(protocol::ErrorCode::InvalidRequest, "no such matchmaking ticket");
    // A ticket that waited past its time was given up.
    if (ticket->status == waiting && ticket->giveUpAt <= context.now) {
        // Both the stored row and the copy in hand change, so a poll reports the cancel in the
        // same call and CancelMatchmakingTicket finds nothing left to do.
        context.matchmaking.SetStatus(ticket->ticketId, canceled);
        ticket->status = canceled;
    }
    return *ticket;
}

calls::CreateMatchmakingTicketResult CreateMatchmakingTicket(Context& context,
                                                             const calls::CreateMatchmakingTicketArguments& arguments)
{
    const auto& queue = Queue(arguments.QueueName);
    const auto wait = args::Range("GiveUpAfterSeconds", arguments.GiveUpAfterSeconds, 1, longestWait);
    if (arguments.Creator.Entity.Id != context.playerId)
        Refuse(protocol::ErrorCode::InvalidArguments, "a ticket is made for the caller's own entity");
    // A ticket without attributes stores an empty object, so Member has valid JSON to parse.
    const auto attributes =
        arguments.Creator.Attributes ? json::serialize(arguments.Creator.Attributes->DataObject) : std::string("{}");
    // The limit counts the bytes of the serialized text that goes into the row.
    if (attributes.size() > 4096)
        Refuse(protocol::ErrorCode::RequestTooLarge, "the ticket's attributes are too long");
    // A ticket past its time may still be stored as waiting if nobody polled it, so the time is
    // checked too. One made at 1000 with a wait of 120 blocks a new ticket up to 1119 and no
    // longer at 1120.
    for (const auto& own : context.matchmaking.Waiting(queue, context.playerId))
        if (own.giveUpAt > context.now)
            Refuse(protocol::ErrorCode::InvalidRequest, "the player already waits in this queue");

    // Starts out waiting with an empty match id; the lines below change both if a partner is
    // found, so the row is inserted once, in its final state.
    storage::TicketRow ticket{NewId(), queue, context.playerId, attributes, context.now, context.now + wait,
                              waiting, ""};
    // The longest waiting ticket of someone else is the match, at once.
    if (auto other = context.matchmaking.OldestWaiting(queue, context.playerId, context.now)) {
        // The two tickets are tied by one new match id. The other player learns of it at his next
        // poll, the caller at his first.
        ticket.status = matched;
        ticket.matchId = NewId();
        context.matchmaking.SetStatus(other->ticketId, matched, ticket.matchId);
    }
    context.matchmaking.Insert(ticket);
    return {ticket.ticketId};
}

calls::GetMatchmakingTicketResult GetMatchmakingTicket(Context& context,
                                                       const calls::MatchmakingTicketArguments& arguments)
{
    const auto ticket = OwnTicket(context, arguments);
    calls::GetMatchmakingTicketResult result;
    result.Status = ticket.status;
    result.MatchId = ticket.matchId;
    result.TicketId = ticket.ticketId;
    result.QueueName = ticket.queue;
    // The wait is not stored; it is worked out from the two times, so 1120 less 1000 gives back
    // the 120 asked for.
    result.GiveUpAfterSeconds = ticket.giveUpAt - ticket.createdAt;
    if (ticket.status == canceled)
        result.CancellationReasonString = ticket.giveUpAt <= context.now ? "Timeout" : "Requested";
    // Only the caller is listed, even once matched. The opponent is shown by GetMatch.
    result.Members.push_back(Member(ticket, false));
    return result;
}

calls::GetMatchResult GetMatch(Context& context, const calls::GetMatchArguments& arguments)
{
    const auto& queue = Queue(arguments.QueueName);
    const auto& matchId = args::Limit("MatchId", arguments.MatchId, 64);
    // Tickets without a match carry an empty match id, so looking that up could gather players who
    // have nothing to do with each other.
    auto tickets = matchId.empty() ? std::vector<storage::TicketRow>{} : context.matchmaking.OfMatch(matchId);
    const bool member = std::any_of(tickets.begin(), tickets.end(), [&](const storage::TicketRow& ticket) {
        return ticket.playerId == context.playerId && ticket.queue == queue;
    });
    // A match of others gets the same answer as one that does not exist, so the call does not
    // reveal which ids are in use.
    if (!member)
        Refuse(protocol::ErrorCode::InvalidRequest, "no such match");
    calls::GetMatchResult result{matchId, {}};
    for (const auto& ticket : tickets)
        result.Members.push_back(Member(ticket, arguments.ReturnMemberAttributes.value_or(false)));
    return result;
}

protocol::Nothing CancelMatchmakingTicket(Context& context, const calls::MatchmakingTicketArguments& arguments)
{
    const auto ticket = OwnTicket(context, arguments);
    // A ticket already matched or canceled is left as it is and the call still succeeds, so a
    // cancel that comes too late does not break the match for the other player.
    if (ticket.status == waiting)
        context.matchmaking.SetStatus(ticket.ticketId, canceled);
    return {};
}

protocol::Nothing CancelAll(Context& context, const calls::CancelAllMatchmakingTicketsArguments& arguments)
{
    const auto& queue = Queue(arguments.QueueName);
    if (arguments.Entity.Id != context.playerId)
        Refuse(protocol::ErrorCode::InvalidArguments, "a player cancels only his own tickets");
    // With no waiting ticket in the queue the loop does nothing and the call succeeds.
    for (const auto& ticket : context.matchmaking.Waiting(queue, context.playerId))
        context.matchmaking.SetStatus(ticket.ticketId, canceled);
    return {};
}

} // namespace

// Binds each call of the protocol to its handler above; the protocol's type carries the name,
// which is why CancelAll can be shorter than its call.
void RegisterMatchmaking(CallTable& table)
{
    table.Add<calls::CreateMatchmakingTicket>(CreateMatchmakingTicket);
    table.Add<calls::GetMatchmakingTicket>(GetMatchmakingTicket);
    table.Add<calls::GetMatch>(GetMatch);
    table.Add<calls::CancelMatchmakingTicket>(CancelMatchmakingTicket);
    table.Add<calls::CancelAllMatchmakingTicketsForPlayer>(CancelAll);
}

} // namespace tavorin::service::functions
