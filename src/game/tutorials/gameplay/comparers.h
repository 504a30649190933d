#pragma once

#include "engine/grid/point.h"
#include "game/tutorials/framework/rpg_segment_element.h"

#include <cstddef>
#include <functional>

namespace KTR::Tutorials {

/// Board points compare and hash as the grid library's points do; the board maskers key their sets
/// and tables with it.
struct RectPointComparer {
    bool operator()(engine::grid::Point a, engine::grid::Point b) const { return a == b; }
    std::size_t operator()(engine::grid::Point p) const { return std::hash<engine::grid::Point>{}(p); }
};

/// Battle-screen elements compare by value and hash as their 32-bit number.
struct RpgSegmentElementComparer {
    bool operator()(RpgSegmentElement a, RpgSegmentElement b) const { return a == b; }
    std::size_t operator()(RpgSegmentElement e) const { return std::hash<std::int32_t>{}(ExtensionMethods::ToInt(e)); }
};

struct Comparers {
    static inline constexpr KTR::Tutorials::RectPointComparer RectPointComparer{};
    static inline constexpr KTR::Tutorials::RpgSegmentElementComparer RpgSegmentElementComparer{};
};

} // namespace KTR::Tutorials
