/*
 * Connects the board to the engine's registries: definition types go to the loader, actions to the
 * shared action factory, and the turn-cycle flow to the template library. Launch code and
 * PrepareBoard both reach the action registration, so it can run more than once in a process.
 */
#include "game/board/board_setup.h"

#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "game/battle/status_conditional_object.h"
#include "game/board/auto_match_setting.h"
#include "game/board/board_actions.h"
#include "game/board/chain_methods.h"
#include "game/board/match_interpreter.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/timer_based_movement.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/tile_bag.h"
#include "game/data/definitions/tile_type.h"

namespace HalvernCore::Match {

// Each string is the type name given to the loader, so it must stay in step with the content that
// uses it.
void RegisterBoardDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<TileType>("TileType");
    loader.Register<TileBag>("TileBag");
    loader.Register<MatchGridEditorSavedLevelData>("MatchGridEditorSavedLevelData");
    loader.Register<LevelSettings>("LevelSettings");
    // The base is registered beside its concrete methods; FindChains looks a method up through
    // this base type, whichever kind it is.
    loader.Register<ChainMethodBase>("ChainMethodBase");
    loader.Register<ChainMethodHorizontal>("ChainMethodHorizontal");
    loader.Register<ChainMethodVertical>("ChainMethodVertical");
    loader.Register<ChainMethodHorizontalAndVertical>("ChainMethodHorizontalAndVertical");
    loader.Register<ChainMethodHorizontalAndVerticalFromPoint>("ChainMethodHorizontalAndVerticalFromPoint");
    loader.Register<ChainMethodAdjacentSet>("ChainMethodAdjacentSet");
    loader.Register<ChainMethodInputOutput>("ChainMethodInputOutput");
    loader.Register<ComboTimerState>("ComboTimerState");
    loader.Register<AutoMatchSetting>("AutoMatchSetting");
    loader.Register<MatchInterpreterData>("MatchInterpreterData");
    loader.Register<StatusEffect_TileObject>("StatusEffect_TileObject");
    loader.Register<StatusEffect_TileGenerationObject>("StatusEffect_TileGenerationObject");
}

void RegisterBoardFlowActions()
{
    FlowdeckActions::RegisterBoardActions(engine::flow::Actions());
}

void PrepareBoard()
{
    // Boards built without the game's launch (unit tests) still find their actions.
    RegisterBoardFlowActions();
    // A flow already in the library is kept, so repeated calls read the file once. While the name
    // is not found, each call tries the file again.
    if (engine::flow::Templates().Find(boardTurnCycleFlow))
        return;
    const auto path = engine::assets::ContentRoot() / "flows" / (std::string(boardTurnCycleFlow) + ".json");
    // Each error becomes its own fault and nothing is returned, so the caller learns of a bad flow
    // only through those reports.
    for (const std::string& error : engine::flow::Templates().LoadFile(path.string()))
        engine::ReportFault("board", error);
}

} // namespace HalvernCore::Match
