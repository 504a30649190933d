/*
 * Keeps the running record of a move. Reset starts a move, GridCleared starts a clear, and
 * AddChainList files that clear's chains by tile type while the combo count keeps growing.
 */
#include "game/board/combo_data.h"

#include "engine/scene/statics.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"

#include <algorithm>

const TileChainData* ComboData::Group(const HalvernCore::Match::TileType* type) const
{
    const auto it = std::ranges::find(tileChainsGroups, type, &TileChainData::TileType);
    return it == tileChainsGroups.end() ? nullptr : &*it;
}

void ComboData::Reset()
{
    comboCount = 0;
    gridClearCount = 0;
    tileChainsGroups.clear();
}

void ComboData::GridCleared()
{
    // Groups are emptied but kept, so their order lasts for the whole move.
    for (TileChainData& group : tileChainsGroups)
        group.CurrentChains.clear();
    ++gridClearCount;
}

void ComboData::AddChainList(const HalvernCore::Match::ChainList& chains, const HalvernCore::Match::MatchGrid& board)
{
    for (const HalvernCore::Match::PointList& chain : chains) {
        if (chain.empty())
            continue;
        // The type is read from the board at this moment, so chains must be added while their
        // tiles are still in place. An empty cell files its chain under the null type.
        const auto* tile = board.GetMatchGridTile(chain.front());
        const HalvernCore::Match::TileType* type = tile ? tile->TileType() : nullptr;
        auto it = std::ranges::find(tileChainsGroups, type, &TileChainData::TileType);
        if (it == tileChainsGroups.end())
            it = tileChainsGroups.insert(tileChainsGroups.end(), TileChainData(type));
        it->CurrentChains.push_back(chain);
        lastMatchedTileType = type;
    }
    // Counts chains, not clears: 2 chains and then 1 make a combo of 3.
    comboCount += static_cast<int>(chains.size());
}

ComboData& ComboData::Shared()
{
    static engine::Static<ComboData> shared;
    return *shared;
}
