#include "game/heroes/module.h"

#include "engine/assets/definition_loader.h"
#include "game/heroes/hero_dismissal.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<HeroDismissalData>("HeroDismissalData");
}

} // namespace

Module HeroesModule()
{
    return {.name = "heroes", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
