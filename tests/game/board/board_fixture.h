/*
 * Gives board tests a small world whose boards are typed as text. SetUp loads the tile types and
 * chain methods into one definition set, Type and Def look them up there, and Board turns rows of
 * letters into a grid by calling Tile for each filled cell. Text goes the other way and prints a
 * chain as a string that can be compared. Each test starts with a fault count of zero and must end
 * with it.
 */
#pragma once

#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/shared_lists.h"
#include "game/board/tile_parts.h"
#include "game/board/tile_status_gate.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace board_test {

using engine::grid::Point;
using HalvernCore::Match::MatchGrid;
using HalvernCore::Match::MatchGridTile;
using HalvernCore::Match::PointList;
using HalvernCore::Match::TileType;

/// A status effect that forbids matching its tile.
class Unmatchable : public engine::Component, public HalvernCore::Match::TileStatusGate {
public:
    // Only matching is refused; the tile stays interactable, so a test that uses it sees the
    // effect of this one answer.
    bool CanBeMatched() const override { return false; }
    bool IsInteractable() const override { return true; }
    void OnMatched() override {}
    void Reset() override {}
};

/// Tile types by letter (R G Y P B: masks 1 2 4 8 16; W: the wild mask 0) and the chain methods,
/// read as the game reads them, and boards written as rows, the top row first. In a row, '.' is
/// an empty cell and 'X' a red tile whose status effect forbids matching.
class BoardFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, since Type and Def find nothing
    // until the definitions are loaded.
    void SetUp() override
    {
        // The count outlives a single test, so it is cleared here for the check in TearDown to
        // cover this test alone.
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("board.json", R"([
          {"type": "TileType", "id": "R", "tileName": "R", "matchValue": 1},
          {"type": "TileType", "id": "G", "tileName": "G", "matchValue": 2},
          {"type": "TileType", "id": "Y", "tileName": "Y", "matchValue": 4},
          {"type": "TileType", "id": "P", "tileName": "P", "matchValue": 8},
          {"type": "TileType", "id": "B", "tileName": "B", "matchValue": 16},
          {"type": "TileType", "id": "W", "tileName": "W", "matchValue": 0},
          {"type": "ChainMethodHorizontal", "id": "H"},
          {"type": "ChainMethodVertical", "id": "V"},
          {"type": "ChainMethodHorizontalAndVertical", "id": "HV", "chainMethodHorizontal": "H", "chainMethodVertical": "V"},
          {"type": "ChainMethodHorizontalAndVerticalFromPoint", "id": "HVPoint", "chainMethodHorizontal": "H",
           "chainMethodVertical": "V"},
          {"type": "ChainMethodAdjacentSet", "id": "Adjacent"},
          {"type": "ChainMethodInputOutput", "id": "Identity"}
        ])");
        // Runs after all the text is loaded, because HV and HVPoint name H and V by id. The error
        // text on the next line is read only when loading failed.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    }
    // Fails a test whose own checks passed if the engine reported a fault along the way.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Throws on an unknown id or a wrong type instead of returning null, so a misspelled id in a
    // test fails with its name.
    template <class T> const T& Def(const std::string& id) const
    {
        const T* found = definitions.Find<T>(id);
        if (!found)
            throw std::invalid_argument("no definition " + id);
        return *found;
    }
    // 'X' gives the red type, as its difference lies in the component that Tile adds. '.' has no
    // type and would throw, so Board skips it.
    const TileType* Type(char letter) const { return &Def<TileType>(std::string(1, letter == 'X' ? 'R' : letter)); }

    /// A board from rows, the top row first.
    MatchGrid& Board(const std::vector<std::string>& rows)
    {
        // The first row sets the width, so there must be at least one row and none may be shorter
        // than the first.
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        // Each call makes a new node, so one test can hold several boards at once.
        auto& grid = world.CreateNode("Board").Add<MatchGrid>();
        grid.Initialize(MatchGrid::Cells(width, height), engine::grid::GridMap(width, height, {1, 1}));
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < width; ++x) {
                const char letter = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                if (letter == '.')
                    continue;
                // Turns the row index upside down: with four rows, r = 0 becomes y = 3 and r = 3
                // becomes y = 0.
                const Point p{x, height - 1 - r};
                grid.SetMatchGridTile(p, &Tile(grid.Node(), letter, p));
            }
        return grid;
    }

    // Makes the tile as a child of the given node and hands it its point, but does not put it in a
    // grid; Board does that with the same point.
    MatchGridTile& Tile(engine::Node& parent, char letter, Point p)
    {
        engine::Node& node = parent.AddChild(std::string(1, letter));
        auto& tile = node.Add<MatchGridTile>();
        // The two parts are linked by hand before Initialize, which is given the type the tile is
        // to hold.
        tile.tileTypeContainer = &node.Add<HalvernCore::Match::TileTypeContainer>();
        tile.tileHealth = &node.Add<HalvernCore::Match::TileHealth>();
        if (letter == 'X')
            node.Add<Unmatchable>();
        tile.Initialize(Type(letter));
        tile.SetCurrentRectPoint(p);
        return tile;
    }

    engine::World world;
    engine::assets::DefinitionSet definitions;
};

/// "(x,y) (x,y)" for a point list, so a failing case prints the chain.
inline std::string Text(const PointList& points)
{
    std::string out;
    for (const Point p : points)
        out += (out.empty() ? "" : " ") + p.Text();
    return out;
}

} // namespace board_test
