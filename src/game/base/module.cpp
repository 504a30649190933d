#include "game/base/module.h"

#include "engine/assets/definition_loader.h"
#include "game/base/base_definitions.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    RegisterBaseDefinitions(loader);
}

} // namespace

Module BaseModule()
{
    return {.name = "base", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
