#pragma once

#include "engine/grid/grid.h"

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>
#include <vector>

namespace HalvernCore::Utilities {

/// A copy of `original` at cols x rows: cells inside both sizes keep their place, new cells hold
/// the default value. `original` is left as it was.
template <class T> engine::grid::Grid<T> ResizeArray(const engine::grid::Grid<T>& original, int cols, int rows)
{
    engine::grid::Grid<T> out(cols, rows, original.NeighbourSetting());
    const int keepCols = std::min(cols, original.Width());
    const int keepRows = std::min(rows, original.Height());
    for (int x = 0; x < keepCols; ++x)
        for (int y = 0; y < keepRows; ++y)
            out[{x, y}] = original[{x, y}];
    return out;
}

/// Every value of a described enumeration, in ascending numeric order.
template <class E>
requires std::is_enum_v<E> std::vector<E> GetEnumValues()
{
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { values.push_back(d.value); });
    std::ranges::sort(values, {}, [](E e) { return static_cast<std::underlying_type_t<E>>(e); });
    return values;
}

} // namespace HalvernCore::Utilities
