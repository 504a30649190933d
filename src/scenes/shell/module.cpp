/*
 * Pairs the game-side shell module with a function, passed along uncalled, that registers the
 * shell's scenes and settings templates; only the account step takes the world.
 */
#include "scenes/shell/module.h"

#include "game/shell/module.h"
#include "scenes/shell/account_scenes.h"
#include "scenes/shell/session_tools_scene.h"
#include "scenes/shell/settings_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World& world)
{
    RegisterShellScenes();
    RegisterAccountScenes(world);
    RegisterSettingsTemplates();
    RegisterSessionToolsScene();
}

} // namespace

Module ShellModule()
{
    return {game::ShellModule(), RegisterScenes};
}

} // namespace scenes
