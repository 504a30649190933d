#pragma once

#include "engine/assets/data_asset.h"
#include "game/board/chain_flood.h"
#include "game/board/shared_lists.h"

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTile;

/// A way of finding chains on a board, a definition that the turn cycle's chain search names.
/// Every call stands alone and returns a list that the caller owns; the straight runs keep their
/// cell marks between calls (made once for the board's size, cleared per call), so a method is
/// not re-entrant. Every cell of the board is expected to hold a tile; an empty one matches nothing.
class ChainMethodBase : public engine::assets::DataAsset {
public:
    /// The chains found from `points`, in the order each method describes; none for the base.
    virtual ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const;

    BOOST_DESCRIBE_CLASS(ChainMethodBase, (engine::assets::DataAsset), (), (), ())
};

/// Straight horizontal runs of at least `minChain` matching tiles. A wild tile is tried through
/// its right neighbour and then its left one, so it can join two runs of different kinds.
class ChainMethodHorizontal : public ChainMethodBase {
public:
    int minChain = 3;

    /// Every horizontal run on the board; `points` is ignored.
    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;
    /// The runs through the given points only, in their order.
    ChainList FindChainsFromPoint(const MatchGrid& matchGrid, const PointList& points) const;
    /// Adds the runs through `point` to `result`; cells taken earlier in the same call start none.
    void FindHorizontalChainsFromPoint(const MatchGrid& matchGrid, ChainList& result, engine::grid::Point point) const;

    /// The cells taken by a flood in the current call.
    const FloodMarks& validatedCells() const { return marks; }

    BOOST_DESCRIBE_CLASS(ChainMethodHorizontal, (ChainMethodBase), (minChain), (), ())

private:
    mutable FloodMarks marks;
};

/// The same as the horizontal runs, upwards and downwards (a wild tile: above, then below).
class ChainMethodVertical : public ChainMethodBase {
public:
    int minChain = 3;

    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;
    ChainList FindChainsFromPoint(const MatchGrid& matchGrid, const PointList& points) const;
    void FindVerticalChainsFromPoint(const MatchGrid& matchGrid, ChainList& result, engine::grid::Point point) const;

    const FloodMarks& validatedCells() const { return marks; }

    BOOST_DESCRIBE_CLASS(ChainMethodVertical, (ChainMethodBase), (minChain), (), ())

private:
    mutable FloodMarks marks;
};

/// Every horizontal run of the board, then every vertical one. Crossing runs stay two chains.
class ChainMethodHorizontalAndVertical : public ChainMethodBase {
public:
    engine::assets::DefinitionRef<ChainMethodHorizontal> chainMethodHorizontal;
    engine::assets::DefinitionRef<ChainMethodVertical> chainMethodVertical;

    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;

    BOOST_DESCRIBE_CLASS(ChainMethodHorizontalAndVertical, (ChainMethodBase),
                         (chainMethodHorizontal, chainMethodVertical), (), ())
};

/// Only the horizontal, then the vertical runs through the given points.
class ChainMethodHorizontalAndVerticalFromPoint : public ChainMethodBase {
public:
    engine::assets::DefinitionRef<ChainMethodHorizontal> chainMethodHorizontal;
    engine::assets::DefinitionRef<ChainMethodVertical> chainMethodVertical;

    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;

    BOOST_DESCRIBE_CLASS(ChainMethodHorizontalAndVerticalFromPoint, (ChainMethodBase),
                         (chainMethodHorizontal, chainMethodVertical), (), ())
};

/// The connected set of any shape around the first point, by the board's neighbour setting, when
/// it holds at least `minChain` cells. The test is pairwise, so a wild tile joins kinds.
class ChainMethodAdjacentSet : public ChainMethodBase {
public:
    int minChain = 2;

    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;
    /// Both tiles exist, are interactible and their types match.
    static bool CheckMatch(const MatchGridTile* x, const MatchGridTile* y);

    BOOST_DESCRIBE_CLASS(ChainMethodAdjacentSet, (ChainMethodBase), (minChain), (), ())
};

/// The given points as the one chain, untested.
class ChainMethodInputOutput : public ChainMethodBase {
public:
    ChainList FindChains(const MatchGrid& matchGrid, const PointList& points) const override;

    BOOST_DESCRIBE_CLASS(ChainMethodInputOutput, (ChainMethodBase), (), (), ())
};

} // namespace HalvernCore::Match
