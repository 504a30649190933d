#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/tile_type.h"

#include <string>
#include <vector>

namespace HalvernCore::Match {

/// How many copies of each tile type make up one deck of new tiles.
class TileBag : public engine::assets::DataAsset {
public:
    struct TileBagItem {
        engine::assets::DefinitionRef<TileType> tileType;
        int qty = 0;

        BOOST_DESCRIBE_CLASS(TileBagItem, (), (tileType, qty), (), ())
    };

    std::vector<TileBagItem> tileBagItems;

    /// The deck: each item's type `qty` times, in item order; items without a type or with
    /// `qty` <= 0 add nothing. Built once and kept.
    const std::vector<const TileType*>& TileTypeList() const;
    /// What makes the bag unusable ("the deck is empty"), or "" for a good bag. The spawner refuses
    /// a bag with a problem, and the content check reports it.
    std::string Problem() const;

    BOOST_DESCRIBE_CLASS(TileBag, (engine::assets::DataAsset), (tileBagItems), (), ())

private:
    mutable std::vector<const TileType*> tileTypeListCache;
    mutable bool cached = false;
};

} // namespace HalvernCore::Match
