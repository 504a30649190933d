#pragma once

namespace engine::assets {
class DefinitionLoader;
}

namespace HalvernCore::Match {

/// Makes the board's definition types known: tile types, bags, layouts, settings, chain methods.
void RegisterBoardDefinitions(engine::assets::DefinitionLoader& loader);

/// The name of the board's turn-cycle machine (content/flows/BoardTurnCycle.json).
inline constexpr const char* boardTurnCycleFlow = "BoardTurnCycle";

/// Registers the board's state-machine actions; the board's module does this at launch.
void RegisterBoardFlowActions();

/// Registers the board's state-machine actions and loads its turn-cycle flow once; a flow with
/// errors is reported as a fault. Call before building a scene with a board.
void PrepareBoard();

} // namespace HalvernCore::Match
