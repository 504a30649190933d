/*
 * Describes the heroes module to the game: its name, the hook that registers HeroDismissalData
 * with the definition loader, and CheckOrigins as its content check.
 */
#include "game/heroes/module.h"

#include "engine/assets/definition_loader.h"
#include "game/heroes/hero_dismissal.h"
#include "game/heroes/origin_check.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<HeroDismissalData>("HeroDismissalData");
}

} // namespace

Module HeroesModule()
{
    return {.name = "heroes", .registerDefinitions = RegisterDefinitions, .checkContent = CheckOrigins};
}

} // namespace game
