/*
 * Expands item quantities into a flat deck on first use, and judges the bag by whether that deck
 * is empty.
 */
#include "game/data/definitions/tile_bag.h"

namespace HalvernCore::Match {

const std::vector<const TileType*>& TileBag::TileTypeList() const
{
    // The flag, unlike an emptiness test, also keeps an empty deck from being rebuilt.
    if (cached)
        return tileTypeListCache;
    for (const TileBagItem& item : tileBagItems)
        if (const TileType* type = item.tileType.Get())
            for (int i = 0; i < item.qty; ++i)
                tileTypeListCache.push_back(type);
    cached = true;
    return tileTypeListCache;
}

std::string TileBag::Problem() const
{
    return TileTypeList().empty() ? "the deck is empty: no item has a tile type and a positive qty" : "";
}

} // namespace HalvernCore::Match
