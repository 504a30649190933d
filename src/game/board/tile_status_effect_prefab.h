#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/board/tile_status_gate.h"
#include "game/data/definitions/character_element.h"

#include <memory>

namespace engine {
class Pool;
namespace render {
class ParticleSystem;
class WorldText;
} // namespace render
} // namespace engine

namespace HalvernCore::Match {
class MatchGridTile;
}

class TileStatusEffectData;
class TileDeathManager;

/// The object of a board tile effect on its tile: shows the effect and its countdown, and acts
/// when the countdown runs out, when its tile is matched, or when it is removed. The variants
/// below change one or two of these steps.
class TileStatusEffectPrefab : public engine::Component {
public:
    /// Shared by every object that one placement made.
    std::shared_ptr<const TileStatusEffectData> Data;
    engine::Ref<engine::render::ParticleSystem> spawnParticle;
    engine::Ref<engine::render::ParticleSystem> countdownParticle;
    engine::Ref<engine::render::ParticleSystem> activateParticle;
    /// The visible part of the effect.
    engine::Ref<engine::Node> displayInfo;
    engine::Ref<engine::render::WorldText> counterLabel;
    int armor = 0;
    engine::Ref<HalvernCore::Match::MatchGridTile> matchGridTile;

    int activateCountdown() const { return _activateCountdown; }
    /// Also writes the number into the label, or nothing below 1.
    void SetActivateCountdown(int value);
    /// The grid manager's status-effect pool.
    static engine::Pool* spawnPool();

    /// Called on a fresh object from the pool: adds the armor, parents the object to the tile and
    /// spawns it. Returns the object that the tile now carries, or nullptr.
    virtual TileStatusEffectPrefab* InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                            HalvernCore::Match::MatchGridTile& tile);
    virtual void OnSpawn();
    virtual void OnCountdownTick();
    virtual void OnMatched();
    virtual void OnActivate();
    /// Ends the effect at once: hidden, back to the pool, removed from the tile.
    virtual void TileDestroyInstant();
    /// Hurts the heroes of the tile's element, now or at the next tile-effect step.
    virtual void DamagePlayer(int damage, bool instant);

protected:
    void ReturnToPool(float delay);
    CharacterElement::ElementType TileElement() const;

private:
    engine::Routine ShowAfter(float seconds);

    int _activateCountdown = 0;
    engine::RoutineSlot display;
};

/// Goes off when its tile is matched.
class TileStatusEffectPrefab_BlinderBomb : public TileStatusEffectPrefab {
public:
    void OnMatched() override;
};

/// A blinder bomb whose appearance asks for a board shuffle.
class TileStatusEffectPrefab_BlinderBombShuffle : public TileStatusEffectPrefab_BlinderBomb {
public:
    void OnSpawn() override;
};

/// Hurts at once when its tile is matched, then goes away without activating.
class TileStatusEffectPrefab_BoardTrap : public TileStatusEffectPrefab {
public:
    engine::Ref<engine::render::ParticleSystem> onMatchParticle;

    void OnMatched() override;
};

/// Spreads to a free neighbour and re-colours its own tile at every tick.
class TileStatusEffectPrefab_Parabomb : public TileStatusEffectPrefab {
public:
    void OnSpawn() override;
    void OnCountdownTick() override;

private:
    engine::Routine Pulse();
    engine::RoutineSlot pulse;
};

/// Leaves no object on a tile: it hurts every hero, asks for a shuffle and activates at once.
class TileStatusEffectPrefab_Shuffle : public TileStatusEffectPrefab {
public:
    TileStatusEffectPrefab* InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                    HalvernCore::Match::MatchGridTile& tile) override;
    void OnSpawn() override;
    void DamagePlayer(int damage, bool instant) override;
};

/// Turns its tile into the generated kind after the spawn delay; input waits until it has.
class TileStatusEffectPrefab_TileGeneration : public TileStatusEffectPrefab {
public:
    engine::Ref<TileDeathManager> spawnEffectManager;

    void OnSpawn() override;
    void OnActivate() override;
    void TileDestroyInstant() override;

protected:
    void OnDisable() override;

private:
    engine::Routine ActivateAfter(float seconds);
    void LeaveGenerationList();

    engine::RoutineSlot activation;
};
