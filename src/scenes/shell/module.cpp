#include "scenes/shell/module.h"

#include "game/shell/startup_actions.h"
#include "scenes/shell/account_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World& world)
{
    RegisterShellScenes();
    RegisterAccountScenes(world);
}

} // namespace

Module ShellModule()
{
    return {
        {.name = "shell", .registerFlowActions = Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions},
        RegisterScenes};
}

} // namespace scenes
