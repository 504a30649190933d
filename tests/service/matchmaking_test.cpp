/*
 * Follows matchmaking tickets from creation to a match, a timeout or a cancellation, and checks
 * that players act only on their own tickets and ratings. Ticket queues a player in test_queue,
 * Poll reads the state back, and both go through Ok, which fails the test on an error answer. Time
 * passes only when a test moves the backend's clock, so no test has to wait. The last test checks
 * the limits of the Mmr statistic.
 */
#include "backend_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

struct Matchmaking : ::testing::Test {
    // Must stay above the two tokens, since their initializers log in through it.
    tavorin::test::Backend backend;
    std::string first = backend.Login("queue-first");
    std::string second = backend.Login("queue-second");

    // On an error it records the failure and returns a null value; a caller that then reads a
    // field with at() gets an exception, which ends the test.
    json::value Ok(const std::string& name, json::object arguments, const std::string& token)
    {
        auto answer = backend.Call(name, std::move(arguments), token);
        EXPECT_TRUE(answer.Ok()) << name << ": " << (answer.Ok() ? "" : answer.Error().message);
        return answer.Ok() ? answer.Value() : json::value{};
    }
    // Queues the token's own player, with data as the attributes that other members of the match
    // can read. wait is the ticket's lifetime in seconds. The id is copied into a std::string
    // because the answer it is read from is a temporary.
    std::string Ticket(const std::string& token, json::object data, std::int64_t wait = 15)
    {
        json::object creator{{"Entity", {{"Id", backend.PlayerId(token)}, {"Type", "player"}}},
                             {"Attributes", {{"DataObject", std::move(data)}}}};
        return std::string(Ok("CreateMatchmakingTicket",
                              {{"Creator", creator}, {"GiveUpAfterSeconds", wait}, {"QueueName", "test_queue"}}, token)
                               .at("TicketId")
                               .as_string());
    }
    json::value Poll(const std::string& token, const std::string& ticket)
    {
        return Ok("GetMatchmakingTicket", {{"TicketId", ticket}, {"QueueName", "test_queue"}}, token);
    }
};

TEST_F(Matchmaking, TwoWaitingPlayersAreMatchedAndReadEachOthersAttributes)
{
    const auto a = Ticket(first, {{"Name", "first"}});
    // Alone in the queue, the ticket waits and already has a MatchId field, which stays blank
    // until there is a match.
    EXPECT_EQ(Poll(first, a).at("Status").as_string(), "WaitingForMatch");
    EXPECT_EQ(Poll(first, a).at("MatchId").as_string(), "");

    const auto b = Ticket(second, {{"Name", "second"}});
    // The first player does nothing but poll again: the second ticket is enough to complete the
    // match, and both polls must name the same MatchId.
    const auto polled = Poll(first, a);
    EXPECT_EQ(polled.at("Status").as_string(), "Matched");
    const auto matchId = std::string(polled.at("MatchId").as_string());
    EXPECT_EQ(Poll(second, b).at("MatchId").as_string(), matchId);

    // Asked with the second player's token, so reading the first player's Name shows that
    // attributes are shared between the members. ReturnMemberAttributes requests them.
    auto match =
        Ok("GetMatch", {{"MatchId", matchId}, {"QueueName", "test_queue"}, {"ReturnMemberAttributes", true}}, second);
    const auto& members = match.at("Members").as_array();
    ASSERT_EQ(members.size(), 2u);
    // The members stand in the order their tickets were made.
    EXPECT_EQ(members[0].at("Entity").at("Id").as_string(), backend.PlayerId(first));
    EXPECT_EQ(members[0].at("Attributes").at("DataObject").at("Name").as_string(), "first");
    EXPECT_EQ(members[1].at("Attributes").at("DataObject").at("Name").as_string(), "second");
}

TEST_F(Matchmaking, TicketsAreGivenUpAfterTheirTimeOrWhenCancelled)
{
    const auto late = Ticket(first, {}, 15);
    // One second past the ticket's 15.
    backend.now += 16;
    auto polled = Poll(first, late);
    EXPECT_EQ(polled.at("Status").as_string(), "Canceled");
    EXPECT_EQ(polled.at("CancellationReasonString").as_string(), "Timeout");
    // A ticket given up is never matched.
    const auto other = Ticket(second, {});
    // The first player's expired ticket is still on record. If it counted as waiting, this one
    // would be matched with it at once.
    EXPECT_EQ(Poll(second, other).at("Status").as_string(), "WaitingForMatch");

    Ok("CancelMatchmakingTicket", {{"TicketId", other}, {"QueueName", "test_queue"}}, second);
    EXPECT_EQ(Poll(second, other).at("Status").as_string(), "Canceled");
    // The same rule for a cancelled ticket: the new one must not be paired with it. It also shows
    // that a timed-out ticket does not keep its player from queueing again.
    const auto fresh = Ticket(first, {});
    EXPECT_EQ(Poll(first, fresh).at("Status").as_string(), "WaitingForMatch");
}

TEST_F(Matchmaking, APlayerActsOnlyForHimself)
{
    // Stays open through the refusals below, so the second player asks for a ticket that really
    // exists.
    const auto own = Ticket(first, {});
    // A second ticket in the same queue waits behind none: it is refused.
    json::object creator{{"Entity", {{"Id", backend.PlayerId(first)}, {"Type", "player"}}}};
    EXPECT_FALSE(backend
                     .Call("CreateMatchmakingTicket",
                           {{"Creator", creator}, {"GiveUpAfterSeconds", 15}, {"QueueName", "test_queue"}}, first)
                     .Ok());
    // Nobody makes a ticket in another's name, reads another's ticket or a match he is not in.
    EXPECT_FALSE(backend
                     .Call("CreateMatchmakingTicket",
                           {{"Creator", creator}, {"GiveUpAfterSeconds", 15}, {"QueueName", "test_queue"}}, second)
                     .Ok());
    EXPECT_FALSE(backend.Call("GetMatchmakingTicket", {{"TicketId", own}, {"QueueName", "test_queue"}}, second).Ok());
    EXPECT_FALSE(backend.Call("GetMatch", {{"MatchId", "none"}, {"QueueName", "test_queue"}}, first).Ok());
    // Cancelling every ticket of the player frees the queue for a new one.
    Ok("CancelAllMatchmakingTicketsForPlayer",
       {{"Entity", {{"Id", backend.PlayerId(first)}, {"Type", "player"}}}, {"QueueName", "test_queue"}}, first);
    EXPECT_EQ(Poll(first, own).at("Status").as_string(), "Canceled");
    // The check is inside Ticket, through Ok: a queue still blocked by the old ticket would fail
    // there.
    Ticket(first, {});
}

TEST_F(Matchmaking, TheGymRatingStartsAtAHundredAndNeverFallsBelowNought)
{
    const auto id = backend.PlayerId(first);
    // The first win starts from 100, so a score of 30 gives 130.
    auto gained = backend.Function(first, "UpdateMmr", {{"PlayFabId", id}, {"Score", 30}, {"HasWon", true}});
    EXPECT_EQ(gained.at("Result").at("Mmr").as_int64(), 130);
    // Six losses of 30 would take 130 to -50. The rating reaches 10 after four, and from the fifth
    // on it is held at 0.
    for (int i = 0; i < 6; ++i)
        backend.Function(first, "UpdateMmr", {{"PlayFabId", id}, {"Score", -30}, {"HasWon", false}});
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", {"Mmr"}}}, first);
    ASSERT_TRUE(stats.Ok());
    EXPECT_EQ(stats.Value().at("Statistics").at(0).at("Value").as_int64(), 0);
    // The id belongs to the first player and the token to the second: a rating can't be changed by
    // another player, even upwards.
    EXPECT_FALSE(
        backend.Refusal(backend.Function(second, "UpdateMmr", {{"PlayFabId", id}, {"Score", 15}, {"HasWon", true}}))
            .empty());
}

} // namespace
