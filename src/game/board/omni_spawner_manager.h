#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

class ComboData;

namespace engine::render {
class ParticleSystem;
}

namespace HalvernCore::Match {
class MatchGridTile;
class TileType;
} // namespace HalvernCore::Match

/// The effect that turns one board tile into the wild tile: a particle, then after
/// `transformDelay` the tile becomes wild (losing any tile effect), and after `destroyDelay` the
/// effect goes back to its pool.
class OmniTransformationEffect : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> spawnParticle;
    float transformDelay = 0.4f;
    float destroyDelay = 0.8f;

    /// Raised after each tile's transformation (tutorial steps wait on it).
    static engine::Event<>& OnOmniSpawned();

    void Transform(HalvernCore::Match::MatchGridTile& matchGridTile);
    bool Transforming() const { return transforming.Running(); }

private:
    engine::Routine _Transform(engine::Ref<HalvernCore::Match::MatchGridTile> tile);

    engine::RoutineHandle transforming;
};

/// Earns wild tiles from large matched groups (six tiles or more, at most two pending) and places
/// them on random tiles when the board's tile-effect step asks.
class OmniSpawnerManager : public engine::Component {
public:
    static constexpr int MinConnectedCount = 6;
    static constexpr int MaxRequestOmniCount = 2;

    const HalvernCore::Match::TileType* omniTile = nullptr;
    /// The registered template of the transformation effect.
    std::string omniEffectPref = "OmniEffect";
    engine::Ref<engine::Pool> spawnPool;
    /// The connected groups of the last clear examined.
    std::vector<std::vector<engine::Ref<HalvernCore::Match::MatchGridTile>>> connectedTileList;
    int requestOmniTileCount = 0;

    static OmniSpawnerManager* Instance();

    const HalvernCore::Match::TileType* OmniTile() const { return omniTile; }
    engine::Pool* SpawnPool() const { return spawnPool.Get(); }

    /// Places the pending wild tiles: false when none are pending.
    bool SpawnOmniTiles();
    void RandomSpawn(int count, bool immediateScanPossibleMoves);
    /// Counts a clear's groups; the grid manager's executed event calls it.
    void OnMatchExecuted(ComboData& comboData);
    /// Whether a transformation placed by this manager is still running.
    bool AnyTransforming() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<OmniTransformationEffect>> running;
};
