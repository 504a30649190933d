#pragma once

namespace engine {
class Node;
}
namespace HalvernCore::Match {
class HintManager;
class MatchGrid;
} // namespace HalvernCore::Match

namespace scenes {

/// Registers the board's templates: "BoardTile", the pooled tile that every tile type names.
void RegisterBoardTemplates();

/// Adds the hint marker under the board's manager: sparks over the move that the hint manager
/// picks when the player waits.
void BuildBoardHint(engine::Node& manager, HalvernCore::Match::MatchGrid& grid, HalvernCore::Match::HintManager& hints);

} // namespace scenes
