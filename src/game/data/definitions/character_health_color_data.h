#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "game/data/definitions/card_rarity_data.h"

#include <vector>

/// One colour of a life bar and the share of life (in percent) it stands for, bounds included.
struct HealthColorData {
    DefinitionColor _color;
    float _minHPPercent = 0;
    float _maxHPPercent = 100;

    bool IsValueWithinRange(float hpPercent) const { return _minHPPercent <= hpPercent && hpPercent <= _maxHPPercent; }
};
BOOST_DESCRIBE_STRUCT(HealthColorData, (), (_color, _minHPPercent, _maxHPPercent))

/// The colours a life bar takes as a unit's life runs down.
class CharacterHealthColorData : public engine::assets::DataAsset {
public:
    std::vector<HealthColorData> _data;

    /// The colour of the first range, in list order, that holds `hpPercent`; opaque black (and a
    /// log line) when none does.
    engine::Color GetHealthColor(float hpPercent) const;

    BOOST_DESCRIBE_CLASS(CharacterHealthColorData, (engine::assets::DataAsset), (_data), (), ())
};
