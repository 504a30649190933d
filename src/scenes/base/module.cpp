/*
 * Joins the game's base module with a callback that registers the base's scenes.
 */
#include "scenes/base/module.h"

#include "game/base/module.h"
#include "scenes/base/base_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterBaseScenes();
}

} // namespace

Module BaseModule()
{
    return {game::BaseModule(), RegisterScenes};
}

} // namespace scenes
