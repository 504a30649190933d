/*
 * Carries a player through matchmaking by storing what each asynchronous answer returns for the
 * next call to use. Creating a ticket yields the ticket id, polling with that id yields the state
 * and in the end the match id, and the match is fetched with that. Failures go to the error event
 * of MatchmakerCore, so the callbacks here run on success only.
 */
#include "game/competitive/matchmaking/matchmaker_controller.h"

#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Matchmaking {

void MatchmakerController::CreateMatchmakingTicket()
{
    // Until the answer arrives, and after a failed request, HasTicketId is false.
    MatchmakingTicketId.clear();
    const engine::Ref<MatchmakerController> self(this);
    MatchmakerCore::CreateMatchmakingTicket(
        TicketData(),
        [self](const MatchmakerCore::CreateResult& result) {
            if (!self)
                return;
            self->MatchmakingTicketId = result.TicketId;
            spdlog::info("Successfully requested matchmaking ticket.");
        },
        queueName, timeout);
}

void MatchmakerController::GetMatchmakingTicket()
{
    MatchStatus.clear();
    MatchId.clear();
    const engine::Ref<MatchmakerController> self(this);
    MatchmakerCore::GetMatchmakingTicket(
        MatchmakingTicketId,
        [self](const MatchmakerCore::TicketResult& result) {
            if (!self)
                return;
            self->MatchStatus = result.Status;
            // Other states, such as "WaitingForMatch", change only MatchStatus, so HasMatch stays
            // false until a poll reports the match.
            if (result.Status == "Matched") {
                self->MatchId = result.MatchId;
                self->MatchmakingTicketId = result.TicketId;
            }
        },
        queueName);
}

void MatchmakerController::GetMatch()
{
    const engine::Ref<MatchmakerController> self(this);
    MatchmakerCore::GetMatch(
        MatchId,
        [self](const MatchmakerCore::MatchResult& result) {
            if (self)
                self->OnGetMatchResult(result);
        },
        queueName);
}

void MatchmakerController::GetStatistic(std::function<void()> onSuccess)
{
    // Gives the answer below something to call, as invoking an empty std::function would throw.
    if (!onSuccess)
        onSuccess = [] { spdlog::warn("No callback for GetStatistic."); };
    const engine::Ref<MatchmakerController> self(this);
    MatchmakerCore::GetStatistic(statisticName, [self, onSuccess = std::move(onSuccess)](int value) {
        if (!self)
            return;
        self->StatisticValue = value;
        onSuccess();
    });
}

void MatchmakerController::CancelTicket(std::function<void()> onResult)
{
    const engine::Ref<MatchmakerController> self(this);
    MatchmakerCore::CancelMatchmaking(
        MatchmakingTicketId,
        [self, onResult = std::move(onResult)] {
            // Runs before the id is cleared, so the callback can still read it, and runs even when
            // the controller is gone.
            if (onResult)
                onResult();
            if (self)
                self->MatchmakingTicketId.clear();
        },
        queueName);
}

} // namespace HalvernCore::Social::Matchmaking
