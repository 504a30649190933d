#include "scenes/live/module.h"

#include "game/live/module.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&) {}

} // namespace

Module LiveModule()
{
    return {game::LiveModule(), RegisterScenes};
}

} // namespace scenes
