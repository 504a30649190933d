/*
 * Reads, resizes and copies board layouts, and finds the board's global settings. Cell reads
 * answer outside positions with an empty cell, and resizing and copying rely on that: they fill a
 * fresh grid by reading the old one, so ragged or short layers come out rectangular. A layout
 * takes its size from its main layer.
 */
#include "game/data/definitions/board_layout.h"

#include "game/data/definitions/game_definitions.h"

#include <algorithm>

namespace HalvernCore::Match {

int MatchLayerGrid::Width() const
{
    // Rows may differ in length: rows of 3 and 5 cells give 5, and no rows give 0.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

MatchLayerGrid::Cell MatchLayerGrid::Element(int column, int row) const
{
    // Negative indices have to be caught before the casts to size_t, which would turn them into
    // huge ones.
    if (row < 0 || row >= Height() || column < 0)
        return {};
    const auto& cells = rows[static_cast<std::size_t>(row)];
    // Checked against this row's own length rather than Width(), since a row may be shorter than
    // the longest.
    if (column >= static_cast<int>(cells.size()))
        return {};
    return cells[static_cast<std::size_t>(column)];
}

const TileType* MatchLayerGrid::Tile(int column, int row) const
{
    if (row < 0 || row >= Height() || column < 0)
        return nullptr;
    const auto& cells = rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size()))
        return nullptr;
    return cells[static_cast<std::size_t>(column)].Get();
}

void MatchLayerGrid::ResizeGrid(int colSize, int rowSize)
{
    // Built aside because Element still reads the old rows until the move below.
    std::vector<std::vector<Cell>> resized = EmptyRows(colSize, rowSize);
    for (int r = 0; r < static_cast<int>(resized.size()); ++r)
        for (int c = 0; c < static_cast<int>(resized[static_cast<std::size_t>(r)].size()); ++c)
            resized[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = Element(c, r);
    rows = std::move(resized);
}

std::vector<std::vector<MatchLayerGrid::Cell>> MatchLayerGrid::EmptyRows(int columns, int rowCount)
{
    // Negative counts become 0 here instead of wrapping to a huge size in the cast.
    return std::vector<std::vector<Cell>>(static_cast<std::size_t>(std::max(rowCount, 0)),
                                          std::vector<Cell>(static_cast<std::size_t>(std::max(columns, 0))));
}

int MatchGridEditorSavedLevelData::ColumnCount() const
{
    return mainGrid.ElementCount() >= 1 ? mainGrid.Width() : 0;
}

int MatchGridEditorSavedLevelData::RowCount() const
{
    return mainGrid.ElementCount() >= 2 ? mainGrid.Height() : 0;
}

void MatchGridEditorSavedLevelData::SetColumnCount(int value)
{
    const int rows = RowCount();
    for (MatchLayerGrid& layer : secondaryGrids)
        layer.ResizeGrid(value, rows);
    mainGrid.ResizeGrid(value, rows);
}

void MatchGridEditorSavedLevelData::SetRowCount(int value)
{
    const int columns = ColumnCount();
    for (MatchLayerGrid& layer : secondaryGrids)
        layer.ResizeGrid(columns, value);
    mainGrid.ResizeGrid(columns, value);
}

const TileType* MatchGridEditorSavedLevelData::GetInvertedYTile(int x, int y) const
{
    // With a height of 8, y = 0 reads row 7 and y = 7 reads row 0. A y outside the board gives a
    // row outside the layer, which Tile answers with nullptr.
    return mainGrid.Tile(x, mainGrid.Height() - 1 - y);
}

MatchGridEditorSavedLevelData& MatchGridEditorSavedLevelData::Load(const MatchGridEditorSavedLevelData& data)
{
    const int columns = data.ColumnCount();
    const int rows = data.RowCount();
    tileBag = data.tileBag;
    levelGoalListData = data.levelGoalListData;
    tutorialData = data.tutorialData;
    mainGrid = LoadMatchLayerGrid(data.mainGrid, columns, rows);
    // A separate list keeps the loop over data.secondaryGrids valid even when `data` is this same
    // layout.
    std::vector<MatchLayerGrid> layers;
    for (const MatchLayerGrid& layer : data.secondaryGrids)
        layers.push_back(LoadMatchLayerGrid(layer, columns, rows));
    secondaryGrids = std::move(layers);
    return *this;
}

MatchLayerGrid MatchGridEditorSavedLevelData::LoadMatchLayerGrid(const MatchLayerGrid& data, int columns, int rows)
{
    MatchLayerGrid copy(columns, rows, data.name);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            copy.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = data.Element(c, r);
    return copy;
}

const LevelSettings& LevelSettings::Instance()
{
    // Static, so the returned reference outlives the call. The choice is made anew on each call,
    // so settings loaded later replace the fallback.
    static const LevelSettings fallback;
    if (GameDefinitions::Loaded())
        if (const auto* settings = GameDefinitions::First<LevelSettings>())
            return *settings;
    return fallback;
}

} // namespace HalvernCore::Match
