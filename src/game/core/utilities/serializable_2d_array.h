#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace HalvernCore::Utilities {

/// A columns x rows table stored flat, one column after the other: cell (column, row) is at
/// row + column * rows. Resizing keeps every cell that lies inside both the old and the new size.
template <class T> class Serializable2DArray {
public:
    Serializable2DArray() = default;
    Serializable2DArray(int columns, int rows) { ResizeArray(columns, rows); }

    int Columns() const { return columns; }
    void SetColumns(int value) { ResizeArray(value, rows); }
    int Rows() const { return rows; }
    void SetRows(int value) { ResizeArray(columns, value); }
    int Length() const { return columns * rows; }

    /// A cell outside the table throws std::out_of_range.
    T& operator()(int column, int row) { return array.at(Index(column, row)); }
    const T& operator()(int column, int row) const { return array.at(Index(column, row)); }

    /// Negative counts read as 0.
    void ResizeArray(int newCols, int newRows)
    {
        newCols = std::max(newCols, 0);
        newRows = std::max(newRows, 0);
        std::vector<T> fresh(static_cast<std::size_t>(newCols) * static_cast<std::size_t>(newRows));
        const int keepCols = std::min(columns, newCols);
        const int keepRows = std::min(rows, newRows);
        for (int c = 0; c < keepCols; ++c)
            for (int r = 0; r < keepRows; ++r)
                fresh[Flat(c, r, newRows)] = std::move(array[Flat(c, r, rows)]);
        array = std::move(fresh);
        columns = newCols;
        rows = newRows;
    }

    /// The flat storage, column after column.
    const std::vector<T>& Cells() const { return array; }

private:
    static std::size_t Flat(int column, int row, int rowCount)
    {
        return static_cast<std::size_t>(row) + static_cast<std::size_t>(column) * static_cast<std::size_t>(rowCount);
    }
    std::size_t Index(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= columns || row >= rows)
            throw std::out_of_range("cell outside the table");
        return Flat(column, row, rows);
    }

    std::vector<T> array;
    int columns = 0;
    int rows = 0;
};

} // namespace HalvernCore::Utilities
