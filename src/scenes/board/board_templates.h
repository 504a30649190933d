#pragma once

namespace engine {
class Node;
}
namespace HalvernCore::Match {
class HintManager;
class MatchGrid;
class MatchGridTouchHandlerSwipe;
} // namespace HalvernCore::Match

namespace scenes {

/// Registers the board's templates: "BoardTile", the pooled tile that every tile type names.
void RegisterBoardTemplates();

/// Adds the hint marker under the board's manager: sparks over the move that the hint manager
/// picks when the player waits.
void BuildBoardHint(engine::Node& manager, HalvernCore::Match::MatchGrid& grid, HalvernCore::Match::HintManager& hints);

/// Adds the trace and tap handlers beside the board's swipe handler on its input node: a tap and
/// then a tap on a neighbour swaps as a swipe does (a ring marks the first tile), and the tiles of
/// one kind that a finger traces over light up.
void BuildBoardTouchInput(engine::Node& input, HalvernCore::Match::MatchGrid& grid,
                          HalvernCore::Match::MatchGridTouchHandlerSwipe& swipe);

} // namespace scenes
