/*
 * Describes the board to the module system as a name and two registration functions; calling
 * BoardModule registers nothing itself, as the functions run only when called.
 */
#include "game/board/module.h"

#include "engine/assets/definition_loader.h"
#include "game/board/board_setup.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    HalvernCore::Match::RegisterBoardDefinitions(loader);
}

void RegisterFlowActions()
{
    HalvernCore::Match::RegisterBoardFlowActions();
}

} // namespace

Module BoardModule()
{
    return {.name = "board", .registerDefinitions = RegisterDefinitions, .registerFlowActions = RegisterFlowActions};
}

} // namespace game
