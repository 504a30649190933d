#pragma once

#include "game/board/shared_lists.h"

#include <vector>

namespace HalvernCore::Match {
class TileType;
class MatchGrid;
} // namespace HalvernCore::Match

/// One tile type's chains within a move: the chains of the latest clear only.
class TileChainData {
public:
    explicit TileChainData(const HalvernCore::Match::TileType* type) : tileType(type) {}

    const HalvernCore::Match::TileType* TileType() const { return tileType; }
    HalvernCore::Match::ChainList CurrentChains;

private:
    const HalvernCore::Match::TileType* tileType;
};

/// The record of one move: its chains grouped by the type of each chain's first tile (in the
/// order the groups were made), the chains so far and the clears so far. The board keeps one
/// shared record; the match events carry it.
class ComboData {
public:
    static constexpr int MIN_CHAIN_COUNT = 3;

    const std::vector<TileChainData>& TileChainsGroups() const { return tileChainsGroups; }
    /// The group of a type, or nullptr.
    const TileChainData* Group(const HalvernCore::Match::TileType* type) const;
    int ComboCount() const { return comboCount; }
    int GridClearCount() const { return gridClearCount; }
    /// The type of the last chain added; kept across resets.
    const HalvernCore::Match::TileType* LastMatchedTileType() const { return lastMatchedTileType; }

    /// A new move: no chains, no clears, no groups.
    void Reset();
    /// A new clear: every group's chains emptied.
    void GridCleared();
    /// Adds a clear's chains, each to the group of the type at its first point on `board`.
    void AddChainList(const HalvernCore::Match::ChainList& chains, const HalvernCore::Match::MatchGrid& board);

    /// The record that the board's match events share; lives for the whole run.
    static ComboData& Shared();

private:
    std::vector<TileChainData> tileChainsGroups;
    int comboCount = 0;
    int gridClearCount = 0;
    const HalvernCore::Match::TileType* lastMatchedTileType = nullptr;
};
