#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/data/definitions/character_element.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine::render {
class ParticleSystem;
}

namespace HalvernCore::Match {
class MatchGrid;
class TileType;
} // namespace HalvernCore::Match

class TileStatusEffectData;

/// Runs the board's tile effects: their countdown, the damage they gather for the heroes, and the
/// placements that battle skills request. Reached through the grid manager.
class BoardTileStatusEffectManager : public engine::Component {
public:
    /// Every tile handler with an effect object listens.
    static engine::Event<>& OnCountdownTick();

    /// Effects waiting for the next tile-effect step.
    std::vector<std::shared_ptr<const TileStatusEffectData>> tileStatusEffectRequests;
    /// Damage gathered per element since the last tile-effect step, in the order first hurt.
    std::vector<std::pair<CharacterElement::ElementType, int>> totalDamageToChars;
    /// Damage that reaches the heroes: of that element, or every hero for Generic. The battle's
    /// damage handler listens.
    engine::Event<CharacterElement::ElementType, int> onDamageToPlayer;

    /// The grid manager's manager, or nullptr.
    static BoardTileStatusEffectManager* Instance();
    HalvernCore::Match::MatchGrid* matchGrid() const;

    void CountdownTick();
    void AddTileStatusEffectRequest(const TileStatusEffectData& effect);
    void SpawnTileBoardStatusEffectRequested();
    /// Puts the effect on up to its tile count of random tiles that match `matchValue` and carry
    /// no effect (unless it may replace one). The objects share one copy of the record.
    void ExecuteTileStatusEffectInstant(const TileStatusEffectData& effect, int matchValue);
    void AddDamageToPlayer(int value, CharacterElement::ElementType elementType, bool instant);
    void ApplyTotalDamageToPlayer();
    /// Rescans the possible moves `delay` + 0.5 seconds from now.
    void DelayScanPossibleMoves(float delay);

private:
    engine::Routine ScanAfter(float seconds);
};

/// A tile's particles by tile type: the one whose type has exactly the given mask plays.
class TileLockManager : public engine::Component {
public:
    struct LockTypePair {
        const HalvernCore::Match::TileType* tileType = nullptr;
        engine::Ref<engine::render::ParticleSystem> lockParticle;
    };
    std::vector<LockTypePair> lockPairs;

    void PlayLockParticle(const HalvernCore::Match::TileType* type);
    void StopLockParticle();
};

class TileDeathManager : public engine::Component {
public:
    struct DeathTypePair {
        const HalvernCore::Match::TileType* tileType = nullptr;
        engine::Ref<engine::render::ParticleSystem> lockParticle;
    };
    std::vector<DeathTypePair> lockPairs;

    void PlayDeathParticle(const HalvernCore::Match::TileType* type);
    void StopLockParticle();
};
