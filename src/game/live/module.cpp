#include "game/live/module.h"

#include "game/live/challenges/challenge_actions.h"

namespace game {

Module LiveModule()
{
    return {.name = "live", .registerFlowActions = KTR::Challenges::RegisterChallengeActions};
}

} // namespace game
