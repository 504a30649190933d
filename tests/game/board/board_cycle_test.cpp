/*
 * Plays the board's full cycle on small authored boards: a swipe goes in as two touched points,
 * the state machine swaps, clears, drops and refills, and the tests read the result back as text
 * rows and event counts. Other tests cover the tile bag that deals new types and the statements
 * that compare counts of spawned tiles. Rows are written top first while points count y from the
 * bottom, so in a board of four rows y = 1 is the third string. Types for the refill are queued
 * with NextTiles before the swipe that needs them.
 */
#include "board_cycle_fixture.h"
#include "game/battle/conditional_statement.h"
#include "game/battle/status/status_conditions.h"
#include "game/board/match_canvas.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace board_test;

// The swap turns the row at y = 1 from RRBR into RRRB, so the reds at x = 0 to 2 are cleared. In
// column 0 the B and the G above drop one cell and the new R lands on top. Column 3 loses nothing
// and only shows the swapped B.
TEST_F(BoardCycleTest, AChainIsClearedTheTilesAboveFallAndNewOnesComeInBagOrder)
{
    Start("Fixed");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GYPB", "BPGY", "RRBR", "YGYP"}));
    ExpectSettled();

    // The next three new tiles, for columns 0, 1 and 2 from the left; they leave a move, so the
    // board is not shuffled.
    NextTiles();
    Swipe({3, 1}, {2, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RGYB", "GYPY", "BPGB", "YGYP"}));
    ExpectSettled();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(ended, 1);
    // Must stop the test on failure, because the next lines index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]) << "the executed and ended events share one record";
    EXPECT_EQ(records[1]->ComboCount(), 1);
    EXPECT_EQ(records[1]->GridClearCount(), 1);
    EXPECT_EQ(grids->CurrentState(), GridManager::State::MatchEnded);
    // A board of 4 by 4 cells needs 16 tiles; three left it and three came in.
    EXPECT_EQ(engine::Pool::Find("TilePool")->Count(), 16) << "the cleared tiles went back to the pool";
}

// Swapping the first two tiles of the bottom row gives GYYP, which makes no run of three in any
// direction, so the rows must read as before and none of the three events may fire.
TEST_F(BoardCycleTest, ASwapWithoutAChainGoesBackAndTellsNoOne)
{
    Start("Fixed");
    Swipe({0, 0}, {1, 0});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GYPB", "BPGY", "RRBR", "YGYP"}));
    ExpectSettled();
    EXPECT_EQ(started + executed + ended, 0);

    // A touch on a tile that is not active is ignored, and the next swipe is still heard.
    board->GetMatchGridTile({0, 0})->SetCurrentTileState(MatchGridTile::TileState::Locked);
    // Goes straight to the touch handler; after one tick the machine must still be waiting for a
    // move.
    MatchGridTouchHandlerBase::TouchActionFinished({{0, 0}, {1, 0}});
    world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove");
    board->GetMatchGridTile({0, 0})->SetCurrentTileState(MatchGridTile::TileState::Active);
    NextTiles();
    Swipe({3, 1}, {2, 1});
    EXPECT_EQ(ended, 1);
    // The touched points are kept in the variables of the board's node, so the machine's own set
    // stays empty.
    EXPECT_EQ(machine->Machine()->Variables().All().size(), 0u);
    EXPECT_EQ(BoardVariables::Of(board->Node())->PointList("TouchedPoints").Value().size(), 2u)
        << "each move replaces the touched points";
}

// Five types are queued for six cells. The bottom row reads P, Y, G from the left, then the top
// row follows. One G is not from the queue, and the bag holds only R and B, so that cell kept its
// own tile.
TEST_F(BoardCycleTest, EmptyAndPlaceholderCellsAreDealtFromTheBagRowByRowFromTheBottom)
{
    const TileType* order[] = {Type("P"), Type("Y"), Type("G"), Type("G"), Type("Y")};
    spawner->Initialize(definitions.Find<TileBag>("Bag"));
    spawner->InsertAtStart(order);
    Start("Open");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GGY", "PYG"}));
}

TEST_F(BoardCycleTest, TheBagDealsWholeShuffledDecksAndRefusesAnEmptyOne)
{
    // Tried before a bag is set, so a refusal must leave the spawner with none; the second refusal
    // below must keep the bag already held.
    EXPECT_FALSE(spawner->Initialize(definitions.Find<TileBag>("Empty")));
    EXPECT_EQ(spawner->Bag(), nullptr);
    EXPECT_EQ(spawner->Spawn({0, 0, 0}), nullptr) << "no bag, nothing to deal";
    ASSERT_TRUE(spawner->Initialize(definitions.Find<TileBag>("Bag")));
    EXPECT_FALSE(spawner->Initialize(definitions.Find<TileBag>("Empty")));
    EXPECT_EQ(spawner->Bag(), definitions.Find<TileBag>("Bag")) << "a refused bag leaves the old one";

    // One deck is five tiles, three R and two B in shuffled order. Counting per deck makes the
    // check independent of that order, and the empty queue after each fifth tile shows that a new
    // deck is dealt only when needed.
    for (int deck = 0; deck < 3; ++deck) {
        std::map<std::string, int> counts;
        for (int i = 0; i < 5; ++i) {
            MatchGridTile* tile = spawner->Spawn({0, 0, 0});
            ASSERT_NE(tile, nullptr);
            ++counts[tile->TileType()->TileName()];
            EXPECT_EQ(tile->CurrentTileState(), MatchGridTile::TileState::Active);
        }
        EXPECT_EQ(counts, (std::map<std::string, int>{{"B", 2}, {"R", 3}})) << "deck " << deck;
        EXPECT_TRUE(spawner->Queue().empty());
    }

    // Inserted types stand at the front in their order; an empty queue is dealt a deck behind them.
    const TileType* scripted[] = {Type("G"), Type("Y")};
    spawner->InsertAtStart(scripted);
    // Two inserted types plus one full deck of five, as the queue was empty before.
    ASSERT_EQ(spawner->Queue().size(), 7u);
    EXPECT_EQ(spawner->Dequeue(), Type("G"));
    EXPECT_EQ(spawner->Dequeue(), Type("Y"));
}

} // namespace

namespace {

TEST_F(BoardCycleTest, BoardStatementsCountTheSpawnedTilesOfAType)
{
    using E = ConditionalEvaluator;
    using Source = ConditionalValue_Board::ConditionalValue_Board_ValueSource;
    // Added before Start, so the viewer is present when the first tiles are spawned.
    grids->Node().Add<SpawnedTileViewer>();
    Start("Fixed");
    // Builds an operand that counts the tiles of one type; the reference holds only an id until
    // Resolve finds the definition.
    auto count = [this](const char* type) {
        ConditionalValue_Board value;
        value.tileType = engine::assets::DefinitionRef<TileType>(type);
        EXPECT_TRUE(value.tileType.Resolve(definitions));
        return value;
    };
    // Builds an operand with a fixed number, which needs no tile type.
    auto number = [](int n) {
        ConditionalValue_Board value;
        value.valueSource = Source::Override;
        value.overrideValue = n;
        return value;
    };
    // One statement, read as "a evaluator b", and whether it should hold. For example, G stands
    // once in each of three rows, so 2 < 3 is true.
    struct Row {
        ConditionalValue_Board a;
        E evaluator;
        ConditionalValue_Board b;
        bool valid;
    };
    // "GYPB", "BPGY", "RRBR", "YGYP": three red, three blue, no omni.
    const Row rows[] = {
        {count("R"), E::EqualTo, number(3), true},
        {count("R"), E::GreaterThan, number(3), false},
        {count("R"), E::EqualTo, count("B"), true},
        {count("AnyTile"), E::EqualTo, number(0), true},
        {number(2), E::LessThan, count("G"), true},
        // A count without a tile type is empty: nothing is counted.
        {ConditionalValue_Board{}, E::GreaterThan, number(0), false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StatusConditions::IsValid(ConditionalStatement_Board{rows[i].a, rows[i].evaluator, rows[i].b}),
                  rows[i].valid);
    }
}

} // namespace
