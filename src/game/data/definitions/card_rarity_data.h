#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"

/// A colour as definitions write it: {"r": 1, "g": 0.8, "b": 0.2, "a": 1}, components in 0..1.
struct DefinitionColor {
    float r = 1, g = 1, b = 1, a = 1;

    engine::Color ToColor() const { return {r, g, b, a}; }
};
BOOST_DESCRIBE_STRUCT(DefinitionColor, (), (r, g, b, a))

/// A rarity: its rank, the borders drawn around cards, mini cards and gadgets, and its colour.
class CardRarityData : public engine::assets::DataAsset {
public:
    enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };
    BOOST_DESCRIBE_NESTED_ENUM(Rarity, Common, Uncommon, Rare, Epic, Legendary)

    Rarity rarity = Rarity::Common;
    engine::assets::PictureKey borderSprite;
    engine::assets::PictureKey borderSpriteMiniCard;
    engine::assets::PictureKey borderSpriteGadget;
    DefinitionColor color;

    BOOST_DESCRIBE_CLASS(CardRarityData, (engine::assets::DataAsset),
                         (rarity, borderSprite, borderSpriteMiniCard, borderSpriteGadget, color), (), ())
};
