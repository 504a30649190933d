#include "scenes/live/module.h"

#include "game/live/module.h"
#include "scenes/live/events_scenes.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/live/lily_blessing_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterEventsScenes();
    RegisterLevelUpPassScenes();
    RegisterRewardHubScene();
    RegisterLilyBlessingScenes();
}

} // namespace

Module LiveModule()
{
    return {game::LiveModule(), RegisterScenes};
}

} // namespace scenes
