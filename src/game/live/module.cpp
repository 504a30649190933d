/*
 * Describes the live features as a named module whose callback registers the challenge actions and
 * then the daily reward actions.
 */
#include "game/live/module.h"

#include "game/live/challenges/challenge_actions.h"
#include "game/live/daily/daily_reward_tracker.h"

namespace game {

namespace {

void RegisterFlowActions()
{
    KTR::Challenges::RegisterChallengeActions();
    KTR::FlowdeckActions::RegisterDailyRewardActions();
}

} // namespace

Module LiveModule()
{
    return {.name = "live", .registerFlowActions = RegisterFlowActions};
}

} // namespace game
