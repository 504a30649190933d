/*
 * Runs the automatic player on the live board and checks how it picks a move, when it moves and
 * when touches count again. The base fixture builds the board and its flow, and the player is then
 * wired to that board and to its list of possible moves. Moves reach the tests through OnMoveFound
 * and collect in a list. Tests change the shared setting object between moves to steer the choice.
 */
#include "board_cycle_fixture.h"
#include "game/board/auto_match_ai.h"
#include "game/board/possible_moves.h"

#include <gtest/gtest.h>

namespace board_test {
namespace {

using Points = AutoMatchAI::PointList;

/// The live board with an automatic player that hears every move it hands over.
class AutoMatchTest : public BoardCycleTest {
protected:
    void SetUp() override
    {
        // The base must run first, as the board, the grid manager and its variables used below are
        // created there.
        BoardCycleTest::SetUp();
        // The tests allow 0.3 or 0.5 seconds for a single move, which is longer than the upper
        // value here. Raising these values means raising those waits as well.
        setting.matchSpeedMin = 0.1f;
        setting.matchSpeedMax = 0.2f;
        ai = &world.CreateNode("Auto").Add<AutoMatchAI>();
        // The player gets the address of the fixture's own setting, so a test can change a chance
        // or a minimum after SetUp and the next move follows it.
        ai->_automatchSettings = {&setting};
        ai->matchGrid = board;
        ai->possibleMoveList = &grids->Node().Get<BoardVariables>()->Moves("PossibleMoves");
        ai->OnMoveFound.Add(&ai->Node(), [this](const Points& move) { moves.push_back(move); });
    }
    // Direction matters: the move must start at the target tile and end at the destination, and
    // the same pair reversed is not counted as known.
    bool IsKnown(const Points& move) const
    {
        for (const PossibleMove& known : ai->possibleMoveList->Value())
            if (known.TargetTile->CurrentRectPoint() == move[0] && known.DestinationTile->CurrentRectPoint() == move[1])
                return true;
        return false;
    }
    // Steps in sixtieths of a second, so 0.3 seconds is about 18 ticks. A turn standing in Hold is
    // started before the tick, or the cycle would stay there and never wait for a move.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (autoStartTurns && machine->ActiveStateName() == "Hold")
                timer->StartTimer();
            world.Tick(1.0f / 60);
        }
    }

    AutoMatchSetting setting;
    AutoMatchAI* ai = nullptr;
    std::vector<Points> moves;
};

TEST_F(AutoMatchTest, WhileOnTheBoardPlaysItsOwnMovesAndTouchesAreIgnored)
{
    setting.chanceForCorrectMatch = 1;
    Start("Fixed");
    ai->SetIsActivated(true);
    ai->SetIsActivated(true); // the same value starts nothing more
    Run(0.1f);
    // The touch arrives while the board waits for a move, and the one tick after it is when a
    // heard swipe would leave that state.
    MatchGridTouchHandlerBase::TouchActionFinished({Point{0, 0}, Point{1, 0}});
    world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove") << "a touch is not a move while auto play is on";
    Run(0.3f);
    ASSERT_EQ(moves.size(), 1u) << "one routine, one move";
    EXPECT_GT(executed, 0) << "the known move made a chain";

    // Off: a move still waiting is not played, and the player's swipes are heard again.
    WaitFor("WaitForMove");
    ai->SetIsActivated(false);
    const int matches = executed;
    // One second is five times the longest move time set in SetUp, so a move that was still
    // pending would have been played by now.
    Run(1);
    EXPECT_EQ(executed, matches);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove");
    ASSERT_FALSE(ai->possibleMoveList->Value().empty());
    const PossibleMove& known = ai->possibleMoveList->Value().front();
    Swipe(known.TargetTile->CurrentRectPoint(), known.DestinationTile->CurrentRectPoint());
    EXPECT_GT(executed, matches);
}

TEST_F(AutoMatchTest, TheFirstMovesOfATurnAreKnownMovesThenTheChanceDecides)
{
    struct Case {
        int minMatches;
        float chance;
        std::vector<bool> known; // per move of the turn
    };
    Start("Fixed");
    ASSERT_FALSE(ai->possibleMoveList->Value().empty());
    // With a minimum of 2 and a chance of 0, moves 0 and 1 are known because of the minimum, and
    // moves 2 and 3 are random. With a minimum of 0 and a chance of 1, the chance alone makes all
    // four known.
    for (const Case& c : {Case{2, 0, {true, true, false, false}}, Case{0, 1, {true, true, true, true}}}) {
        SCOPED_TRACE(c.minMatches);
        setting.minMatchesPerTurn = c.minMatches;
        setting.chanceForCorrectMatch = c.chance;
        // With auto play off the board ignores these moves, so it stays as it is.
        ai->moveCount = 0;
        for (std::size_t i = 0; i < c.known.size(); ++i) {
            moves.clear();
            // Each call asks for one move. The loop below ends as soon as it arrives, or after 30
            // ticks, which is half a second.
            ai->MakeReady();
            for (int f = 0; f < 30 && moves.empty(); ++f)
                world.Tick(1.0f / 60);
            ASSERT_EQ(moves.size(), 1u);
            // A random swap may happen to be a known move, so the other case checks only the shape
            // of the swap and never that it is unknown.
            if (c.known[i]) {
                EXPECT_TRUE(IsKnown(moves[0])) << "move " << i;
                continue;
            }
            // A random swap is between neighbours, in any of the eight directions.
            EXPECT_LE(std::abs(moves[0][0].x - moves[0][1].x), 1);
            EXPECT_LE(std::abs(moves[0][0].y - moves[0][1].y), 1);
            EXPECT_NE(moves[0][0], moves[0][1]);
        }
    }
}

TEST_F(AutoMatchTest, WithNoKnownMoveOrNoActiveTileTheMoveFallsBackOrIsNone)
{
    setting.chanceForCorrectMatch = 1;
    Start("Fixed");
    // The chance of 1 asks for a known move, so with the list emptied only the fallback can supply
    // one.
    ai->possibleMoveList->Value().clear();
    ai->MakeReady();
    Run(0.3f);
    ASSERT_EQ(moves.size(), 1u) << "an empty list gives a random swap";
    for (const Point p : board->Grid().Points())
        board->GetMatchGridTile(p)->SetCurrentTileState(MatchGridTile::TileState::Locked);
    EXPECT_FALSE(ai->MoveRandom().has_value()) << "no active neighbour anywhere";
}

} // namespace
} // namespace board_test
