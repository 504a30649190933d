/*
 * Joins the board to the program's modules: one callback adds its actions to the shared flow
 * actions, the other registers its templates and ignores the world.
 */
#include "scenes/board/module.h"

#include "engine/flow/action_factory.h"
#include "game/board/board_actions.h"
#include "scenes/board/board_templates.h"

namespace scenes {

namespace {

void RegisterFlowActions()
{
    HalvernCore::Match::FlowdeckActions::RegisterBoardActions(engine::flow::Actions());
}

void RegisterScenes(engine::World&)
{
    RegisterBoardTemplates();
}

} // namespace

Module BoardModule()
{
    return {{.name = "board", .registerFlowActions = RegisterFlowActions}, RegisterScenes};
}

} // namespace scenes
