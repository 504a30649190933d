/*
 * Describes the devtools module to the game: its hook registers DebugConfiguration with the
 * definition loader under that same name.
 */
#include "game/devtools/module.h"

#include "engine/assets/definition_loader.h"
#include "game/devtools/debug_configuration.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<DebugConfiguration>("DebugConfiguration");
}

} // namespace

Module DevtoolsModule()
{
    return {.name = "devtools", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
