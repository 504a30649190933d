/*
 * Builds small boards from rows of letters, scans them for swaps and compares the resulting move
 * list with readable strings. A scan fills a PossibleMoveList that is sorted by tile count, and
 * GetMove picks from that order, so the scan tests and the list test rest on the same ordering.
 * The last string of a board is row y = 0 and x counts from the left: in {"BYPR", "RRGY"} the red
 * that ends the first string is at (3, 1).
 */
#include "board_fixture.h"
#include "engine/scene/world.h"
#include "game/board/possible_moves.h"

#include <fmt/format.h>

namespace board_test {
namespace {

using HalvernCore::Match::PossibleMove;
using HalvernCore::Match::PossibleMoveList;
using HalvernCore::Match::ScanBoardMoves;
using HalvernCore::Match::ScanType;

/// "(x, y)->(x, y) n": target, destination and tile count.
std::string Describe(const PossibleMove& move)
{
    return fmt::format("{}->{} {}", move.TargetTile->CurrentRectPoint().Text(),
                       move.DestinationTile->CurrentRectPoint().Text(), move.tiles.size());
}

struct ScanCase {
    const char* name;
    std::vector<std::string> rows;
    ScanType type;
    std::vector<std::string> moves;
};

class MoveScan : public BoardFixture {};

TEST_F(MoveScan, ListsExactlyTheseMovesMostTilesFirst)
{
    // In the second case the reds at (2, 0) and (2, 2) each complete a row of four, so they come
    // first. The red at (1, 1) leaves its row and completes only the column, for 3. The red at (3,
    // 1) completes both the row from x = 0 to 2 and the column, which are listed as two moves of
    // 3.
    const ScanCase cases[] = {
        {"a swap to the right of a pair; the other side makes nothing",
         {"RRBR"},
         ScanType::HorizontalVertical,
         {"(3, 0)->(2, 0) 3"}},
        {"a row and a column through one cell give two moves for the pair; ties keep the scan's order",
         {"GYRPG", "RRBRP", "PGRGY"},
         ScanType::HorizontalVertical,
         {"(2, 0)->(2, 1) 4", "(2, 2)->(2, 1) 4", "(1, 1)->(2, 1) 3", "(3, 1)->(2, 1) 3", "(3, 1)->(2, 1) 3"}},
        {"the side swaps never try a diagonal", {"BYPR", "RRGY"}, ScanType::HorizontalVertical, {}},
        {"the diagonal scan does", {"BYPR", "RRGY"}, ScanType::HorizontalVerticalDiagonal, {"(3, 1)->(2, 0) 3"}},
        {"an adjacency scan lists each connected set from each of its tiles",
         {"RRG", "GRB"},
         ScanType::Adjacent,
         {"(0, 1)->(0, 1) 3", "(1, 0)->(1, 0) 3", "(1, 1)->(1, 1) 3"}},
    };
    for (const ScanCase& c : cases) {
        MatchGrid& grid = Board(c.rows);
        PossibleMoveList list;
        ScanBoardMoves(grid, c.type, 3, list);
        std::vector<std::string> found;
        for (const PossibleMove& move : list.Value())
            found.push_back(Describe(move));
        EXPECT_EQ(found, c.moves) << c.name;
        grid.Node().Destroy();
        world.Tick(1.0f / 60);
    }
}

TEST_F(MoveScan, AWildTargetJudgesEachSideByItsOwnKind)
{
    // On (2, 1) the wild tile from (3, 1) ends the red row and also starts a column under the
    // blues at (2, 2) and (2, 3), so one swap yields two moves. Reading the kind from the front
    // tile relies on a coloured tile standing there.
    MatchGrid& grid = Board({"PYBG", "GPBY", "RRGW", "YGPP"});
    PossibleMoveList list;
    ScanBoardMoves(grid, ScanType::HorizontalVertical, 3, list);
    const auto moves = list.GetPossibleMove(grid.GetMatchGridTile({3, 1}), grid.GetMatchGridTile({2, 1}));
    std::vector<std::string> kinds;
    for (const PossibleMove* move : moves)
        if (move->TargetTile.Get() == grid.GetMatchGridTile({3, 1}))
            kinds.push_back(move->tiles.front()->TileType()->TileName() + std::to_string(move->tiles.size()));
    EXPECT_EQ(kinds, (std::vector<std::string>{"R3", "B3"}));
}

TEST_F(MoveScan, TilesThatAreNotActiveOrCannotBeTouchedTakeNoPart)
{
    MatchGrid& grid = Board({"RRBR"});
    grid.GetMatchGridTile({3, 0})->SetCurrentTileState(MatchGridTile::TileState::Locked);
    PossibleMoveList list;
    ScanBoardMoves(grid, ScanType::HorizontalVertical, 3, list);
    EXPECT_TRUE(list.Value().empty());

    // The red is made Active again first, so only the dead blue at (2, 0) can keep the second scan
    // empty.
    grid.GetMatchGridTile({3, 0})->SetCurrentTileState(MatchGridTile::TileState::Active);
    grid.GetMatchGridTile({2, 0})->TileHealth()->SetHealth(0);
    ScanBoardMoves(grid, ScanType::HorizontalVertical, 3, list);
    EXPECT_TRUE(list.Value().empty()) << "a dead destination is no swap partner";
}

TEST_F(MoveScan, GetMoveKeepsToTheBiggestMovesByPriority)
{
    MatchGrid& grid = Board({"RGBYP"});
    PossibleMoveList list;
    // The sizes arrive unsorted to exercise the insertion order; size - 3 gives x from 0 to 2,
    // inside the five-cell row.
    for (int size : {5, 3, 4, 3, 3}) {
        PossibleMove move(grid.GetMatchGridTile({size - 3, 0}), grid.GetMatchGridTile({size - 3, 0}));
        move.tiles.assign(static_cast<std::size_t>(size), move.TargetTile);
        list.AddToPossibleMove(move);
    }
    std::vector<std::size_t> sizes;
    for (const PossibleMove& move : list.Value())
        sizes.push_back(move.tiles.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 4, 3, 3, 3}));

    EXPECT_EQ(list.GetMove(0), &list.Value()[0]);
    EXPECT_EQ(list.GetMove(-2), &list.Value()[0]);
    for (int i = 0; i < 200; ++i) {
        const PossibleMove* half = list.GetMove(0.5f);
        EXPECT_LT(half - list.Value().data(), 3) << "0.5 of 5 moves keeps to the first 3";
    }
    EXPECT_EQ(PossibleMoveList{}.GetMove(1), nullptr);
}

} // namespace
} // namespace board_test
