#pragma once

#include "engine/grid/point.h"

#include <vector>

namespace HalvernCore::Match {

using PointList = std::vector<engine::grid::Point>;
/// A list of chains; each chain is the point list of cells resolved together.
using ChainList = std::vector<PointList>;

/// A shared list of integers (the columns to refill).
struct IntList {
    std::vector<int> value;

    std::vector<int>& Value() { return value; }
    const std::vector<int>& Value() const { return value; }
    void SetValue(std::vector<int> v) { value = std::move(v); }
};

/// A shared point list (the touched points, the dead tiles).
struct RectPointList {
    PointList value;

    PointList& Value() { return value; }
    const PointList& Value() const { return value; }
    void SetValue(PointList v) { value = std::move(v); }
};

/// A shared list of chains (the chains of a clear).
struct RectPointListList {
    ChainList value;

    ChainList& Value() { return value; }
    const ChainList& Value() const { return value; }
    void SetValue(ChainList v) { value = std::move(v); }
};

} // namespace HalvernCore::Match
