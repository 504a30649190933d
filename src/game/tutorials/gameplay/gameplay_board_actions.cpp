/*
 * Runs three flow actions that read the battle board or steer its drops. Each does its work inside
 * OnEnter and finishes in the same call, so the flow does not wait on them. FindTiles and
 * InsertTilesToSpawnQueue reach the board through the director's init data, while
 * QueueOmniTileSpawnLocations goes to the GridManager instance. An unknown tile type, a missing
 * spawner or a missing manager throws before anything is stored or queued.
 */
#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"
#include "game/tutorials/gameplay/gameplay_actions.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"

#include <span>
#include <stdexcept>

// The battle tutorial's board actions: finding tiles by type and choosing the tiles and omni tiles that drop next.
namespace KTR::Tutorials::FlowdeckActions {

void FindTiles::OnEnter()
{
    const auto* type = GameDefinitions::Set().Find<HalvernCore::Match::TileType>(*tileType);
    if (!type)
        throw std::invalid_argument(Describe() + ": no tile type \"" + *tileType + "\"");
    const auto& init = RequireDirector().InitData();
    // Missing init data or a missing grid is not an error here: the list simply stays empty.
    auto* grid = init ? init->MatchGrid.Get() : nullptr;
    std::vector<glm::vec2> found;
    if (grid)
        for (engine::grid::Point p : grid->Grid().Points())
            if (const auto* tile = grid->GetMatchGridTile(p))
                if (const auto* held = tile->TileType(); held && held->Matches(*type))
                    found.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    // Set even when nothing matched, so a result from an earlier run gives way to an empty list.
    storeTo.Set(found);
    Finish();
}

void InsertTilesToSpawnQueue::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    auto* spawner = init ? init->MatchGridTileSpawer.Get() : nullptr;
    if (!spawner)
        throw std::logic_error(Describe() + ": the battle has no tile spawner");
    // Every id is resolved before the spawner is touched, so one unknown id throws with the queue
    // unchanged.
    std::vector<const HalvernCore::Match::TileType*> types;
    for (const std::string& id : *matchGridTiles) {
        const auto* type = GameDefinitions::Set().Find<HalvernCore::Match::TileType>(id);
        if (!type)
            throw std::invalid_argument(Describe() + ": no tile type \"" + id + "\"");
        types.push_back(type);
    }
    // The list goes in as one block: putting A and then B at the start singly would leave B ahead
    // of A.
    spawner->InsertAtStart(std::span<const HalvernCore::Match::TileType* const>(types));
    Finish();
}

void QueueOmniTileSpawnLocations::OnEnter()
{
    auto* manager = GridManager::Instance();
    if (!manager)
        throw std::logic_error(Describe() + ": no board");
    // Points are added behind those still waiting, and repeats are kept.
    for (glm::vec2 p : *points)
        manager->overrideRandomPoints.push_back(ExtensionMethods::ToRectPoint(p));
    Finish();
}

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

void RegisterBoardActions()
{
    namespace A = FlowdeckActions;
    auto& f = engine::flow::Actions();
    f.Add<A::FindTiles>("FindTiles");
    f.Add<A::InsertTilesToSpawnQueue>("InsertTilesToSpawnQueue");
    f.Add<A::QueueOmniTileSpawnLocations>("QueueOmniTileSpawnLocations");
}

} // namespace KTR::Tutorials
