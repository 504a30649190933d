#pragma once

#include "game/battle/status_effect.h"
#include "game/battle/status_effect_instance.h"
#include "game/battle/status_effect_object.h"

#include <memory>
#include <string>

namespace HalvernCore::Match {
class MatchGridTile;
class TileType;
} // namespace HalvernCore::Match

class TileStatusEffectPrefab;

/// A battle status effect that puts effect objects on board tiles: bombs, traps, shuffles and
/// tile generations. `prefab` names the registered template of the object; the template's
/// component decides the kind. One record is shared by every object it places.
class TileStatusEffectData : public StatusEffect_Targeted {
public:
    std::string prefab;
    /// May replace an effect a tile already carries.
    bool spawnOnExistingStatusEffects = false;
    bool isInteractable = true;
    bool canBeMatched = true;
    bool destroyOnActivate = true;
    /// Ticks until activation; 0 or less never activates.
    int activateCountdown = 1;
    int affectedTileCount = 1;
    /// Hit points added to each covered tile.
    int armor = 0;
    /// Seconds before the object shows (with a spawn particle), before a generation activates and
    /// (plus 0.5) before the rescan of possible moves.
    float spawnDelay = 1;
    float despawnDelay = 0;
    int damageOnSpawn = 0;
    int damageOnCountdownTick = 0;
    int damageOnActiavte = 0;
    int damageOnMatched = 0;

    /// Copies every field of `source`, the battle effect's own values included.
    void InitAs_TileStatus(const TileStatusEffectData& source) { *this = source; }
    void SetBoardValueOverrides(const StatusEffect_BoardModifiers& modifiers)
    {
        activateCountdown = modifiers.spawnDurationOverride;
        affectedTileCount = modifiers.spawnCountOverride;
    }
    /// The battle runs the effect: placed once per unit its activation target yields (the battle
    /// counts them), then a rescan after the objects have shown.
    void Execute(int targetUnitCount) const;
    /// Places the effect once on random tiles.
    virtual void ApplyEffect() const;
    /// A copy of the same kind, which the objects of one placement share.
    virtual std::shared_ptr<const TileStatusEffectData> Clone() const
    {
        return std::make_shared<TileStatusEffectData>(*this);
    }
    /// Puts an object of `data` on `tile`; nullptr when the kind leaves none on a tile (or the
    /// template is missing).
    static TileStatusEffectPrefab* InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                           HalvernCore::Match::MatchGridTile& tile);

    BOOST_DESCRIBE_CLASS(TileStatusEffectData, (StatusEffect_Targeted),
                         (prefab, spawnOnExistingStatusEffects, isInteractable, canBeMatched, destroyOnActivate,
                          activateCountdown, affectedTileCount, armor, spawnDelay, despawnDelay, damageOnSpawn,
                          damageOnCountdownTick, damageOnActiavte, damageOnMatched),
                         (), ())
};

/// Turns covered tiles into `tileType`; tiles already of that kind are never covered.
class StatusEffect_TileGeneration : public TileStatusEffectData {
public:
    engine::assets::DefinitionRef<HalvernCore::Match::TileType> tileType;

    void InitializeAs_TileGeneration(const StatusEffect_TileGeneration& source) { *this = source; }
    void ApplyEffect() const override;
    std::shared_ptr<const TileStatusEffectData> Clone() const override
    {
        return std::make_shared<StatusEffect_TileGeneration>(*this);
    }

    BOOST_DESCRIBE_CLASS(StatusEffect_TileGeneration, (TileStatusEffectData), (tileType), (), ())
};

/// The status effect definitions through which skills reference tile effects.
class StatusEffect_TileObject : public StatusEffectObject {
public:
    TileStatusEffectData _statusData;

    const StatusEffect* statusEffectData() const override { return &_statusData; }

    BOOST_DESCRIBE_CLASS(StatusEffect_TileObject, (StatusEffectObject), (_statusData), (), ())
};

class StatusEffect_TileGenerationObject : public StatusEffectObject {
public:
    StatusEffect_TileGeneration _statusData;

    const StatusEffect* statusEffectData() const override { return &_statusData; }

    BOOST_DESCRIBE_CLASS(StatusEffect_TileGenerationObject, (StatusEffectObject), (_statusData), (), ())
};
