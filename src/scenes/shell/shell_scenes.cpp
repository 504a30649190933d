/*
 * Calls the four register functions of the shell, transition template first.
 */
#include "scenes/shell/shell_scenes.h"

namespace scenes {

void RegisterShellScenes()
{
    RegisterTransitionTemplate();
    RegisterInitializationScene();
    RegisterCdnLoaderScene();
    RegisterLobbyScene();
}

} // namespace scenes
