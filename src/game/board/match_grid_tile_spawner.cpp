/*
 * Turns a tile bag into placed tiles: ResetQueue shuffles the bag's deck onto the back of the
 * queue, Dequeue takes from the front, and Spawn fetches a pooled node for that type and
 * initialises its tile. Initialize must accept a bag before the queue can refill itself. Types put
 * in by hand share the same queue as the shuffled ones.
 */
#include "game/board/match_grid_tile_spawner.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_parts.h"
#include "game/data/definitions/tile_bag.h"
#include "game/data/definitions/tile_type.h"

#include <spdlog/spdlog.h>
#include <vector>

namespace HalvernCore::Match {

bool MatchGridTileSpawner::Initialize(const TileBag* bag)
{
    if (!bag) {
        spdlog::error("{}: no tile bag given; the bag in use stays", Describe());
        return false;
    }
    if (const std::string problem = bag->Problem(); !problem.empty()) {
        spdlog::error("{}: tile bag {} refused: {}", Describe(), bag->MasterId(), problem);
        return false;
    }
    tileBag = bag;
    return true;
}

engine::Pool* MatchGridTileSpawner::Pool() const
{
    if (auto* pool = tilePool.Get())
        return pool;
    return engine::Pool::Find(TileHealth::POOL_NAME);
}

MatchGridTile* MatchGridTileSpawner::Spawn(glm::vec3 worldPos, const TileType* specificTileType)
{
    return Spawn(worldPos, nullptr, specificTileType);
}

MatchGridTile* MatchGridTileSpawner::Spawn(glm::vec3 worldPos, engine::Node* parent, const TileType* specificTileType)
{
    // A given type bypasses the queue, so placing a chosen tile uses up nothing from the deck.
    const TileType* type = specificTileType;
    if (!type) {
        if (tileTypesQueue.empty())
            ResetQueue();
        type = Dequeue();
    }
    engine::Pool* pool = Pool();
    if (!type || !pool) {
        spdlog::error("{}: cannot spawn a tile: {}", Describe(), !type ? "no tile bag to deal from" : "no tile pool");
        return nullptr;
    }
    engine::Node* under = parent ? parent : (poolRoot ? poolRoot.Get() : &Node());
    engine::Node& node = pool->Spawn(type->Prefab(), worldPos, glm::quat(1, 0, 0, 0), under);
    // Set explicitly because nodes are reused: the swipe handler enlarges a picked tile, and that
    // scale must not carry over into the next placement.
    node.SetLocalScale(1.0f);
    auto* tile = node.Get<MatchGridTile>();
    if (!tile) {
        spdlog::error("{}: template {} has no MatchGridTile", Describe(), type->Prefab());
        pool->Despawn(node);
        return nullptr;
    }
    tile->Initialize(type);
    return tile;
}

void MatchGridTileSpawner::ResetQueue()
{
    if (!tileBag)
        return;
    const std::vector<const TileType*>& deck = tileBag->TileTypeList();
    std::vector<int> positions(deck.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<int>(i);
    // Draws positions without putting them back. With positions {0, 1, 2}, a pick of 1 deals
    // deck[1] and leaves {0, 2}; the deck itself is not changed.
    while (!positions.empty()) {
        const int pick = engine::Rng().Range(0, static_cast<int>(positions.size()));
        tileTypesQueue.push_back(deck[static_cast<std::size_t>(positions[static_cast<std::size_t>(pick)])]);
        positions.erase(positions.begin() + pick);
    }
}

const TileType* MatchGridTileSpawner::Dequeue()
{
    if (tileTypesQueue.empty())
        return nullptr;
    const TileType* front = tileTypesQueue.front();
    tileTypesQueue.pop_front();
    return front;
}

void MatchGridTileSpawner::InsertAtStart(const TileType* newTileType)
{
    if (tileTypesQueue.empty())
        ResetQueue();
    tileTypesQueue.push_front(newTileType);
}

void MatchGridTileSpawner::InsertAtStart(std::span<const TileType* const> newTileTypes)
{
    // Walks backwards because each insert goes to the front: for A, B, C it pushes C, then B, then
    // A, which leaves A first. An empty queue is dealt its deck on the first push.
    for (auto it = newTileTypes.rbegin(); it != newTileTypes.rend(); ++it)
        InsertAtStart(*it);
}

void MatchGridTileSpawner::Despawn(MatchGridTile& tile)
{
    if (engine::Pool* pool = Pool())
        pool->Despawn(tile.Node());
}

} // namespace HalvernCore::Match
