/*
 * Finds the board's grids and spawner below this node, and the variables component above a given
 * node.
 */
#include "game/board/board_variables.h"

#include "engine/scene/node.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile_spawner.h"

namespace HalvernCore::Match {

MatchGrid* BoardVariables::Grid(std::string_view nodeName) const
{
    // This node is tested by name first; if it has no MatchGrid, the search goes on among its
    // descendants.
    if (Node().Name() == nodeName)
        if (auto* grid = Node().Get<MatchGrid>())
            return grid;
    engine::Node* node = Node().FindDeep(nodeName);
    return node ? node->Get<MatchGrid>() : nullptr;
}

MatchGridTileSpawner* BoardVariables::Spawner() const
{
    return Node().GetInChildren<MatchGridTileSpawner>(true);
}

BoardVariables* BoardVariables::Of(const engine::Node& node)
{
    return node.GetInParent<BoardVariables>(true);
}

} // namespace HalvernCore::Match
