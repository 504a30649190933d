/*
 * Pairs the game-side devtools module with a registration callback; that callback, given a world,
 * registers the debug options scene and its panel first, then the demo scenes.
 */
#include "scenes/devtools/module.h"

#include "game/devtools/debug_panel_options.h"
#include "game/devtools/module.h"
#include "scenes/devtools/debug_options_scene.h"
#include "scenes/devtools/demo_scenes.h"
#include "scenes/devtools/tutorial_demo_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World& world)
{
    RegisterDebugOptionsScene();
    DebugPanelOptions::RegisterOptionsPanel(world);
    RegisterDemoScenes();
    RegisterTutorialDemoScenes();
    // Below the demo scenes.
    RegisterOlderScreenOptions();
}

} // namespace

Module DevtoolsModule()
{
    return {game::DevtoolsModule(), RegisterScenes};
}

} // namespace scenes
