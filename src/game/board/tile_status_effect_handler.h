#pragma once

#include "engine/scene/component.h"
#include "game/board/tile_status_effect_prefab.h"
#include "game/board/tile_status_gate.h"

#include <memory>

namespace HalvernCore::Match {
class MatchGridTile;
}

class TileStatusEffectData;

/// Holds a tile's one board effect object and tells the board whether the tile may be touched and
/// matched. Every tile carries one.
class TileStatusEffectHandler : public engine::Component, public HalvernCore::Match::TileStatusGate {
public:
    engine::Ref<HalvernCore::Match::MatchGridTile> matchGridTile;

    TileStatusEffectPrefab* CurrentStatusEffect() const { return currentStatusEffect.Get(); }

    bool CanBeMatched() const override;
    bool IsInteractable() const override;
    void OnMatched() override;
    /// The tile died: its effect ends at once.
    void Reset() override;

    /// Replaces the current effect with an object of `data`; nothing for no data.
    void AddTileStatusEffect(std::shared_ptr<const TileStatusEffectData> data);
    void RemoveTileStatusEffect();

protected:
    void OnDestroy() override;

private:
    void Tick();

    engine::Ref<TileStatusEffectPrefab> currentStatusEffect;
};
