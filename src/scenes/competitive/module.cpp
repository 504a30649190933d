#include "scenes/competitive/module.h"

#include "game/competitive/module.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&) {}

} // namespace

Module CompetitiveModule()
{
    return {game::CompetitiveModule(), RegisterScenes};
}

} // namespace scenes
