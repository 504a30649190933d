/*
 * Describes the battle view as one Module value: its name, a callback that registers the stage and
 * unit view definitions with a loader, and CheckFigures as the content check.
 */
#include "game/battle_view/module.h"

#include "engine/assets/definition_loader.h"
#include "game/battle_view/fx/character_fx_data.h"
#include "game/battle_view/stage/camera_event.h"
#include "game/battle_view/units/figure_check.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    RegisterStageDefinitions(loader);
    RegisterUnitViewDefinitions(loader);
}

} // namespace

Module BattleViewModule()
{
    return {.name = "battle_view", .registerDefinitions = RegisterDefinitions, .checkContent = CheckFigures};
}

} // namespace game
