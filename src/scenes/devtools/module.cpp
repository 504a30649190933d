#include "scenes/devtools/module.h"

#include "game/devtools/module.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&) {}

} // namespace

Module DevtoolsModule()
{
    return {game::DevtoolsModule(), RegisterScenes};
}

} // namespace scenes
