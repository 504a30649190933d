/*
 * Checks the board's data without playing a move: where a falling tile comes to rest, which points
 * lie on the grid, how a tile's state follows its health, and how saved layouts keep their layers
 * the same size. Boards come from text rows through the shared fixture, while layouts are built
 * directly or loaded from JSON into the same definition set, so they can refer to its tile types.
 */
#include "board_fixture.h"
#include "game/data/definitions/board_layout.h"

namespace board_test {
namespace {

using HalvernCore::Match::Extensions;
using HalvernCore::Match::GridPointExtension;
using HalvernCore::Match::MatchGridEditorSavedLevelData;
using HalvernCore::Match::MatchLayerGrid;

class BoardModel : public BoardFixture {};

TEST_F(BoardModel, FloorsAndBounds)
{
    // Three wide and four high: R stands at (0, 2) and G at (1, 1), and the columns differ in
    // where a fall ends.
    MatchGrid& grid = Board({"...", "R..", ".G.", "..."});
    struct {
        Point start, floor;
    } const cases[] = {
        {{1, 3}, {1, 2}}, // down an empty run to the tile below it
        {{2, 3}, {2, 0}}, // an empty column to the bottom
        {{0, 2}, {0, 3}}, // an occupied start: the point above it
        {{0, 0}, {0, 0}}, // the bottom cell itself
        {{5, 1}, {5, 2}}, // off the grid: the point above
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::FindFloor(grid, c.start), c.floor) << c.start.Text();
    // Valid points run from 0 to 2 in x and 0 to 3 in y, so x = 3 is the first one outside.
    EXPECT_FALSE(GridPointExtension::IsValidRectPoint({3, 0}, grid));
    EXPECT_FALSE(GridPointExtension::IsValidRectPoint({0, -1}, grid));
    EXPECT_TRUE(GridPointExtension::IsValidRectPoint({2, 3}, grid));
}

TEST_F(BoardModel, TileStatesRaiseOnChangeAndDamageComesBackActive)
{
    MatchGrid& grid = Board({"RR"});
    // Without this tick the tile would not yet listen to its health, and the damage below would
    // change no state.
    world.Tick(1.0f / 60); // the tile hears its health from its start on
    MatchGridTile& tile = *grid.GetMatchGridTile({0, 0});
    std::vector<MatchGridTile::TileState> seen;
    // The listener is added after the tick, so the list holds only changes made by this test.
    tile.onTileStateChanged.Add(&grid, [&seen](MatchGridTile::TileState s) { seen.push_back(s); });
    tile.SetCurrentTileState(MatchGridTile::TileState::Active);
    EXPECT_TRUE(seen.empty()) << "the state it already has raises nothing";

    tile.TileHealth()->SetHealth(3);
    // Damage of zero or less is ignored; in particular -2 must not heal, so the health stays 3.
    tile.TileHealth()->DealDamage(0);
    tile.TileHealth()->DealDamage(-2);
    EXPECT_EQ(tile.TileHealth()->Health(), 3);
    tile.TileHealth()->DealDamage(1);
    // One point leaves 2, so the tile passes through Damaged and returns to Active within the same
    // call.
    EXPECT_EQ(seen, (std::vector{MatchGridTile::TileState::Damaged, MatchGridTile::TileState::Active}));
    EXPECT_EQ(tile.CurrentTileState(), MatchGridTile::TileState::Active);
    // Five points against the 2 left stop at 0 instead of going negative, and the tile stays Dead
    // rather than coming back to Active.
    tile.TileHealth()->DealDamage(5);
    EXPECT_EQ(tile.TileHealth()->Health(), 0);
    EXPECT_EQ(tile.CurrentTileState(), MatchGridTile::TileState::Dead);
    EXPECT_FALSE(tile.IsInteractible());
}

TEST_F(BoardModel, LayoutsCountResizeAndCopyTheirLayers)
{
    MatchGridEditorSavedLevelData layout;
    EXPECT_EQ(layout.ColumnCount(), 8);
    EXPECT_EQ(layout.RowCount(), 8);
    EXPECT_EQ(MatchLayerGrid{}.Width(), 8);

    // Counts follow the main grid, so replacing it changes them at once.
    layout.mainGrid = MatchLayerGrid(1, 1, "Main");
    EXPECT_EQ(layout.ColumnCount(), 1);
    EXPECT_EQ(layout.RowCount(), 0) << "a single cell has no rows";
    layout.mainGrid = MatchLayerGrid(0, 0, "Main");
    EXPECT_EQ(layout.ColumnCount(), 0);

    engine::assets::DefinitionLoader loader(definitions);
    GameDefinitions::RegisterTypes(loader);
    // The layers differ on purpose: Main is 3 by 2, Small is 1 by 1 and Big is 4 by 3. The empty
    // string stands for a cell without a tile. The tutorial reference names a tile type merely to
    // have a definition whose address can be compared.
    loader.LoadText("layouts.json", R"([{"type": "MatchGridEditorSavedLevelData", "id": "L", "tutorialData": "R",
      "mainGrid": {"name": "Main", "rows": [["R", "G", "B"], ["Y", "", "P"]]},
      "secondaryGrids": [{"name": "Small", "rows": [["R"]]}, {"name": "Big", "rows": [["G", "G", "G", "G"],
        ["G", "G", "G", "G"], ["G", "G", "G", "G"]]}]}])");
    loader.ResolveReferences();
    ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    const auto& authored = Def<MatchGridEditorSavedLevelData>("L");
    EXPECT_EQ(authored.GetInvertedYTile(0, 0), Type('Y')) << "the bottom row is the last authored row";
    // With two rows, y = 1 from the bottom is authored row 0, whose third entry is B.
    EXPECT_EQ(authored.GetInvertedYTile(2, 1), Type('B'));
    EXPECT_EQ(authored.GetInvertedYTile(1, 0), nullptr);

    MatchGridEditorSavedLevelData copy;
    // Loading fits each secondary layer to the main grid: Small grows from 1 by 1 and Big is cut
    // from 4 by 3, both to 3 by 2.
    copy.Load(authored);
    EXPECT_EQ(copy.tutorialData.Get(), Type('R')) << "the tutorial reference is shared, not copied";
    ASSERT_EQ(copy.SecondaryGrids().size(), 2u);
    for (const MatchLayerGrid& layer : copy.SecondaryGrids()) {
        EXPECT_EQ(layer.Width(), 3) << layer.name;
        EXPECT_EQ(layer.Height(), 2) << layer.name;
    }
    EXPECT_EQ(copy.SecondaryGrids()[0].Tile(0, 0), Type('R'));
    EXPECT_EQ(copy.SecondaryGrids()[0].Tile(2, 1), nullptr) << "a smaller layer is empty where it is short";

    // Resizing goes through the main grid and both secondary layers, narrowing from 3 to 2 columns
    // and adding two rows.
    copy.SetColumnCount(2);
    copy.SetRowCount(4);
    for (const MatchLayerGrid* layer : {&copy.MainGrid(), &copy.SecondaryGrids()[0], &copy.SecondaryGrids()[1]}) {
        EXPECT_EQ(layer->Width(), 2) << layer->name;
        EXPECT_EQ(layer->Height(), 4) << layer->name;
    }
    // Tile counts rows from the authored top, unlike GetInvertedYTile, so (1, 0) is the G of the
    // first row and (0, 3) lies in an added, empty row.
    EXPECT_EQ(copy.MainGrid().Tile(1, 0), Type('G'));
    EXPECT_EQ(copy.MainGrid().Tile(0, 3), nullptr);
}

} // namespace
} // namespace board_test
