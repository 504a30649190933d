#include "scenes/tutorials/module.h"

#include "game/tutorials/module.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&) {}

} // namespace

Module TutorialsModule()
{
    return {game::TutorialsModule(), RegisterScenes};
}

} // namespace scenes
