#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <glm/vec3.hpp>
#include <span>

namespace engine {
class Node;
class Pool;
} // namespace engine

namespace HalvernCore::Match {

class TileBag;
class TileType;
class MatchGridTile;

/// Deals tile types from a bag, a shuffled deck at a time, and places pooled tiles of them.
/// Every order of a deck is equally likely and each copy is dealt once per deck; a new deck is
/// dealt only when the queue is empty. Tutorials put chosen types at the front.
class MatchGridTileSpawner : public engine::Component {
public:
    /// The default parent of spawned tiles (the spawner's node when unset).
    engine::Ref<engine::Node> poolRoot;
    /// The board's tile pool ("TilePool" when unset).
    engine::Ref<engine::Pool> tilePool;

    const TileBag* Bag() const { return tileBag; }
    const std::deque<const TileType*>& Queue() const { return tileTypesQueue; }

    /// Uses `bag` from now on; queued types are still dealt first. A bag whose deck is empty is
    /// refused with an error, and the old bag stays. Returns whether the bag was taken.
    bool Initialize(const TileBag* bag);

    /// A tile of `specificTileType`, or of the next queued type when none is given, at a world
    /// position under `parent` (the pool root when null). nullptr, with an error, when there is
    /// no type to deal or no pool.
    MatchGridTile* Spawn(glm::vec3 worldPos, const TileType* specificTileType = nullptr);
    MatchGridTile* Spawn(glm::vec3 worldPos, engine::Node* parent, const TileType* specificTileType);

    /// Appends one shuffled deck of the bag.
    void ResetQueue();
    /// The front type, or nullptr when the queue is empty.
    const TileType* Dequeue();
    void Enqueue(const TileType* newTileType) { tileTypesQueue.push_back(newTileType); }
    /// Puts a type at the front; an empty queue is dealt a deck first, behind it.
    void InsertAtStart(const TileType* newTileType);
    /// Puts the types at the front in their given order.
    void InsertAtStart(std::span<const TileType* const> newTileTypes);
    /// Returns the tile's node to the pool.
    void Despawn(MatchGridTile& tile);

private:
    engine::Pool* Pool() const;

    const TileBag* tileBag = nullptr;
    std::deque<const TileType*> tileTypesQueue;
};

} // namespace HalvernCore::Match
