/*
 * Bundles the results templates and the loot scene into one module, whose callback registers both
 * without using the world.
 */
#include "scenes/results/module.h"

#include "scenes/results/loot_scene.h"
#include "scenes/results/result_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterResultTemplates();
    RegisterLootScene();
}

} // namespace

Module ResultsModule()
{
    return {{.name = "results"}, RegisterScenes};
}

} // namespace scenes
