#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/tile_bag.h"
#include "game/data/definitions/tile_type.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace HalvernCore::Match {

/// A board size in cells.
struct GridDimensions {
    int columns = 8;
    int rows = 8;

    int Columns() const { return columns; }
    int Rows() const { return rows; }

    static const GridDimensions DEFAULT;
};
inline const GridDimensions GridDimensions::DEFAULT{8, 8};

/// One layer of a board layout: a tile type (or nothing) per cell. Authored as rows, row 0 on top
/// of the board; an element is read as [column, row] of that authored order. Ragged rows read as
/// empty where they are short.
struct MatchLayerGrid {
    using Cell = engine::assets::DefinitionRef<TileType>;

    std::string name = "New LayerGrid";
    /// Row 0 on top. A layer made without rows is GridDimensions::DEFAULT of empty cells.
    std::vector<std::vector<Cell>> rows = EmptyRows(GridDimensions::DEFAULT.columns, GridDimensions::DEFAULT.rows);

    MatchLayerGrid() = default;
    MatchLayerGrid(int colSize, int rowSize, std::string layerName)
        : name(std::move(layerName)), rows(EmptyRows(colSize, rowSize))
    {
    }

    /// Columns (the longest row).
    int Width() const;
    /// Rows.
    int Height() const { return static_cast<int>(rows.size()); }
    int ElementCount() const { return Width() * Height(); }
    /// The cell [column, row] as authored, or nullptr when it is empty or outside the layer.
    const TileType* Tile(int column, int row) const;
    /// The reference in a cell, or an empty one outside the layer.
    Cell Element(int column, int row) const;

    /// Replaces the cells by colSize x rowSize, keeping every cell that lies inside both sizes.
    void ResizeGrid(int colSize, int rowSize);

    static std::vector<std::vector<Cell>> EmptyRows(int columns, int rowCount);

    BOOST_DESCRIBE_CLASS(MatchLayerGrid, (), (name, rows), (), ())
};

/// A goal kept with a layout; no board code evaluates it.
struct GoalData {
    engine::assets::DefinitionRef<TileType> tileType;
    int qty = 0;

    BOOST_DESCRIBE_CLASS(GoalData, (), (tileType, qty), (), ())
};

/// A board layout: the main layer decides the board's size and starting tiles; an empty cell or
/// the placeholder type ("AnyTile") gets a random tile from the bag when the board is populated.
/// The board's grid counts rows from the bottom, so board point (x, y) reads the main layer's
/// element [x, Height - 1 - y].
class MatchGridEditorSavedLevelData : public engine::assets::DataAsset {
public:
    /// A bag kept with the layout; battles take theirs from the level instead.
    engine::assets::DefinitionRef<TileBag> tileBag;
    std::vector<GoalData> levelGoalListData;
    /// The tutorial that belongs to the layout (none for most).
    engine::assets::DefinitionRef<engine::assets::DataAsset> tutorialData;
    MatchLayerGrid mainGrid = MatchLayerGrid(GridDimensions::DEFAULT.columns, GridDimensions::DEFAULT.rows, "Main");
    /// Further layers, kept at the main layer's size; no board code reads their cells.
    std::vector<MatchLayerGrid> secondaryGrids;

    const MatchLayerGrid& MainGrid() const { return mainGrid; }
    void SetMainGrid(MatchLayerGrid value) { mainGrid = std::move(value); }
    const std::vector<MatchLayerGrid>& SecondaryGrids() const { return secondaryGrids; }
    void SetSecondaryGrids(std::vector<MatchLayerGrid> value) { secondaryGrids = std::move(value); }

    /// The main layer's width when it has at least 1 element, else 0.
    int ColumnCount() const;
    /// The main layer's height when it has at least 2 elements, else 0 (so a 1 x 1 layer has none).
    int RowCount() const;
    /// Resizes every secondary layer, then the main layer, keeping the other count.
    void SetColumnCount(int value);
    void SetRowCount(int value);

    /// The main layer's element for board point (x, y): [x, Height - 1 - y].
    const TileType* GetInvertedYTile(int x, int y) const;

    /// Makes this layout a copy of `data` (bag, goals and tutorial shared, layers copied at data's size, a
    /// smaller secondary layer read as empty where it is short) and returns it.
    MatchGridEditorSavedLevelData& Load(const MatchGridEditorSavedLevelData& data);
    /// A columns x rows copy of `data` with its name.
    static MatchLayerGrid LoadMatchLayerGrid(const MatchLayerGrid& data, int columns, int rows);

    BOOST_DESCRIBE_CLASS(MatchGridEditorSavedLevelData, (engine::assets::DataAsset),
                         (tileBag, levelGoalListData, tutorialData, mainGrid, secondaryGrids), (), ())
};

/// A width and height in world units, as definitions hold them.
struct CellDimensions {
    float x = 1;
    float y = 1;

    glm::vec2 Vector() const { return {x, y}; }

    BOOST_DESCRIBE_CLASS(CellDimensions, (), (x, y), (), ())
};

/// The board's global settings (one for the game).
class LevelSettings : public engine::assets::DataAsset {
public:
    /// World width and height of one cell; also the drag distance of the swipe input.
    CellDimensions cellDimensions;
    /// How near a touch must be to a cell's centre to pick it.
    float cellTouchRadius = 0.25f;

    /// The first loaded settings, or a default-valued instance when the content has none.
    static const LevelSettings& Instance();

    BOOST_DESCRIBE_CLASS(LevelSettings, (engine::assets::DataAsset), (cellDimensions, cellTouchRadius), (), ())
};

} // namespace HalvernCore::Match
