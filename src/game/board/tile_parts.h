#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Node;
}

class TileLockManager;

namespace HalvernCore::Match {

class TileType;
class MatchGridTile;

/// Holds a tile's current type and reports each change.
class TileTypeContainer : public engine::Component {
public:
    engine::Event<> OnTileTypeChanged;

    const HalvernCore::Match::TileType* TileType() const { return tileType; }
    const HalvernCore::Match::TileType* GetTileType() const { return tileType; }
    /// Stores the type, then raises OnTileTypeChanged.
    void SetTileType(const HalvernCore::Match::TileType* value);

private:
    const HalvernCore::Match::TileType* tileType = nullptr;
};

/// A tile's hit points. A hit that leaves some raises OnDamaged; one that reaches 0 raises OnDeath.
class TileHealth : public engine::Component {
public:
    static constexpr const char* POOL_NAME = "TilePool";

    /// The object that Despawn returns to the tile pool (the tile's own node when unset).
    engine::Ref<engine::Node> target;
    int health = 1;
    engine::Event<> OnDeath;
    engine::Event<> OnDamaged;

    int Health() const { return health; }
    /// Nothing below 1 damage; otherwise health drops, at least to 0.
    void DealDamage(int damage);
    void Kill() { DealDamage(health); }
    /// Sets or adds hit points without events.
    void SetHealth(int value) { health = value; }
    void ModifyHealth(int value) { health += value; }
    bool IsDead() const { return health < 1; }
    /// Returns a live spawn of "TilePool" to it and raises OnDeath; nothing otherwise.
    void Despawn();
};

/// The death animation: a random delay, a pop, then the tile's picture hides.
class TileDeath : public engine::Component {
public:
    /// The tile's visible object, hidden at the end.
    engine::Ref<engine::Node> target;
    /// The tile's lock glow, stopped when the pop starts.
    engine::Ref<::TileLockManager> tileLockManager;
    /// Bounds of the random delay before the pop, in game seconds.
    glm::vec2 minMaxPlayDelay{0, 0.5f};
    /// Seconds from the pop to hiding the tile.
    float hideDelay = 1;

    /// Stops a running animation and starts a new one.
    void Play();
    bool IsPlaying() const { return playCoroutine.Running(); }
    /// Shows the tile again; a running animation goes on.
    void Rewind();
    void Pause() {}

private:
    engine::Routine PlayRoutine();

    engine::RoutineHandle playCoroutine;
};

/// The slight idle jitter of a tile's picture (the node it sits on), from Perlin noise.
class TileHoverEffect : public engine::Component {
public:
    float speed = 0.1f;
    float intensity = 1;
    float originalSpeed = 0.1f;
    float originalintensity = 0.1f;

    float RandomSeedX() const { return randomSeedX; }
    void SetRandomSeedX(float value) { randomSeedX = value; }
    float RandomSeedY() const { return randomSeedY; }
    void SetRandomSeedY(float value) { randomSeedY = value; }

    void SetValues(float newSpeed, float newIntensity)
    {
        speed = newSpeed;
        intensity = newIntensity;
    }
    void ResetValues() { SetValues(originalSpeed, originalintensity); }
    void RandomizeSeed();

protected:
    void Awake() override;
    void Update() override;

private:
    float randomSeedX = 0;
    float randomSeedY = 0;
    glm::vec3 localPos{0, 0, 0};
};

} // namespace HalvernCore::Match
