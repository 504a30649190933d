#pragma once

#include "engine/grid/point.h"
#include "engine/math/random.h"

#include <deque>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::grid {

/// Which cells count as a cell's neighbours.
enum class Neighbourhood { Sides, Diagonals, SidesAndDiagonals };

/// A W x H grid of cells, each holding a T (use std::optional or a handle for cells that may be
/// empty). Cells are visited row by row from the bottom, each row from left to right.
template <class T> class Grid {
    static_assert(!std::is_same_v<T, bool>, "cells are returned by reference: use char or an enum for flags");

public:
    Grid() = default;
    Grid(int width, int height, Neighbourhood neighbourhood = Neighbourhood::Sides)
        : width(width < 0 ? 0 : width), height(height < 0 ? 0 : height), neighbourhood(neighbourhood),
          cells(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height))
    {
    }

    int Width() const { return width; }
    int Height() const { return height; }
    int Count() const { return width * height; }
    bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

    /// The neighbour set that Neighbours(p) uses.
    Neighbourhood NeighbourSetting() const { return neighbourhood; }
    void SetNeighbourSetting(Neighbourhood n) { neighbourhood = n; }

    /// The cell at `p`; a point off the grid throws std::out_of_range.
    T& operator[](Point p) { return cells[Index(p)]; }
    const T& operator[](Point p) const { return cells[Index(p)]; }
    /// The cell at `p`, or nullptr off the grid.
    T* TryGet(Point p) { return Contains(p) ? &cells[Unchecked(p)] : nullptr; }
    const T* TryGet(Point p) const { return Contains(p) ? &cells[Unchecked(p)] : nullptr; }

    /// Every point in visiting order.
    std::vector<Point> Points() const
    {
        std::vector<Point> out;
        out.reserve(cells.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.push_back({x, y});
        return out;
    }

    /// Calls f(point, cell) for every cell in visiting order.
    template <class F> void ForEach(F&& f)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                f(Point{x, y}, cells[Unchecked({x, y})]);
    }
    template <class F> void ForEach(F&& f) const
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                f(Point{x, y}, cells[Unchecked({x, y})]);
    }

    /// The neighbours of `p` that lie on the grid: sides in the order right, left, up, down, then
    /// diagonals up-right, down-left, up-left, down-right.
    std::vector<Point> Neighbours(Point p, Neighbourhood set) const
    {
        static constexpr Point sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        static constexpr Point diagonals[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
        std::vector<Point> out;
        if (set != Neighbourhood::Diagonals)
            for (Point d : sides)
                if (Contains(p + d))
                    out.push_back(p + d);
        if (set != Neighbourhood::Sides)
            for (Point d : diagonals)
                if (Contains(p + d))
                    out.push_back(p + d);
        return out;
    }
    std::vector<Point> Neighbours(Point p) const { return Neighbours(p, neighbourhood); }

    /// The cells reachable from `start` through neighbour pairs that `connects(from, to)` accepts:
    /// the start first, then breadth first. Empty when `start` is off the grid.
    template <class Pair> std::vector<Point> ConnectedSet(Point start, Pair&& connects) const
    {
        std::vector<Point> out;
        if (!Contains(start))
            return out;
        std::vector<bool> seen(cells.size(), false);
        std::deque<Point> queue{start};
        seen[Unchecked(start)] = true;
        while (!queue.empty()) {
            const Point p = queue.front();
            queue.pop_front();
            out.push_back(p);
            for (Point n : Neighbours(p)) {
                if (seen[Unchecked(n)] || !connects(p, n))
                    continue;
                seen[Unchecked(n)] = true;
                queue.push_back(n);
            }
        }
        return out;
    }

    /// Shuffles the cells' contents: every value lands in some cell, each cell keeps one value.
    /// Visiting order i from the first cell, each swapped with a cell drawn from [i, count).
    void Shuffle(Random& random)
    {
        const int count = Count();
        for (int i = 0; i + 1 < count; ++i) {
            const int j = random.Range(i, count);
            using std::swap;
            swap(cells[static_cast<std::size_t>(i)], cells[static_cast<std::size_t>(j)]);
        }
    }

private:
    std::size_t Unchecked(Point p) const
    {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x);
    }
    std::size_t Index(Point p) const
    {
        if (!Contains(p))
            throw std::out_of_range("grid point " + p.Text() + " is off the grid");
        return Unchecked(p);
    }

    int width = 0;
    int height = 0;
    Neighbourhood neighbourhood = Neighbourhood::Sides;
    std::vector<T> cells;
};

} // namespace engine::grid
