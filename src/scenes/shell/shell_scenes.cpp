#include "scenes/shell/shell_scenes.h"

#include "game/shell/startup_actions.h"

namespace scenes {

void RegisterShellScenes()
{
    Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions();
    RegisterTransitionTemplate();
    RegisterInitializationScene();
    RegisterCdnLoaderScene();
}

} // namespace scenes
