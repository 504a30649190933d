/*
 * Pairs the game side of the live subsystem with the function that registers its scenes and
 * templates.
 */
#include "scenes/live/module.h"

#include "engine/scene/world.h"
#include "game/live/challenges/challenge_listeners.h"
#include "game/live/module.h"
#include "scenes/live/challenge_scenes.h"
#include "scenes/live/codex_scene.h"
#include "scenes/live/daily_scenes.h"
#include "scenes/live/events_scenes.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/live/lily_blessing_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World& world)
{
    live::RegisterChallengeTemplates();
    live::RegisterDailyTemplates();
    live::RegisterCodexScene();
    // The one step here that needs the world; the registrations around it take no argument.
    KTR::Challenges::ChallengeTracker::InitializeAfterFirstScene(world);
    RegisterEventsScenes();
    RegisterLevelUpPassScenes();
    RegisterRewardHubScene();
    RegisterRewardsHubWindow();
    RegisterLilyBlessingScenes();
}

} // namespace

Module LiveModule()
{
    // RegisterScenes is handed over, not called: nothing is registered until the module's holder
    // runs it with a world.
    return {game::LiveModule(), RegisterScenes};
}

} // namespace scenes
