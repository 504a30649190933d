/*
 * Plays a two-wave story battle to its end, with the test standing in for the player and the
 * presentation. Each round waits until input is allowed, reports the chains, then their matches,
 * then the end of the move, and answers the curtain if a wave change begins. The loop ends with
 * the first outcome, and the closing checks compare turns, mana and life with worked-out totals.
 */
#include "battle_fixture.h"

namespace battle_test {
namespace {

/// A whole battle without drawing: every player turn the board reports one red and one blue
/// chain; every banner, attack and curtain is played out by the test as the presentation would.
TEST_F(BattleFixture, AWholeBattleRunsFromTheFirstSwipeToVictory)
{
    StartBattle("TwoWaves");
    GameMode won = GameMode::None;
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Add(manager, [&won](GameMode mode) { won = mode; });
    presentation->Curtain(WaveTransitionEvent::OpenDone);

    int swipes = 0;
    // The guard bounds the loop; a battle without an outcome after 40 rounds fails the checks
    // below instead of hanging.
    for (int guard = 0; outcomes.empty() && guard < 40; ++guard) {
        ASSERT_TRUE(PlayUntil(
            [&] {
                return !outcomes.empty() ||
                       (turns->isCurrentTurn_Player() && manager->isMatchInputAllowed && !turns->isTurnEndPending());
            },
            10))
            << "the battle stalled";
        // The wait also ends when the battle is decided, and no swipe may follow that.
        if (!outcomes.empty())
            break;
        manager->OnChainsExecuted(2);
        manager->Match_OfType(Element::Red, 3, 2);
        manager->Match_OfType(Element::Blue, 3, 2);
        manager->OnMatchEnded(ComboData::Shared());
        ++swipes;
        // The curtain of a wave change is played out at once.
        PlayUntil(
            [&] {
                return presentation->curtain && gameState->state() != GameStateHandler::GSM_State::Idle &&
                       presentation->log.back() == "curtain 1 close";
            },
            3);
        // Most moves change no wave, so the wait above may simply run out; the log is checked
        // again before answering.
        if (!presentation->log.empty() && presentation->log.back() == "curtain 1 close") {
            presentation->Curtain(WaveTransitionEvent::CloseDone);
            presentation->Curtain(WaveTransitionEvent::OpenDone);
        }
    }

    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(won, GameMode::Story);
    EXPECT_EQ(wavesDied, (std::vector<int>{0, 1}));
    EXPECT_EQ(presentation->Count("victory"), 1);
    EXPECT_EQ(manager->CurrentState(), RPGGameManager::State::GameDone);
    EXPECT_EQ(swipes, 5) << "two imps of 15 in two turns, then a brute of 50 in three";
    EXPECT_EQ(turns->totalTurnCycles, 5) << "from 1, one more at the end of each of the four system turns";
    EXPECT_EQ(playerMana->currentMana(), 10) << "two chains a move, up to the maximum";
    int heroLife = 0;
    for (CharacterInstance* hero : Heroes())
        heroLife += hero->stats().currentHP();
    EXPECT_GE(presentation->enemyAttacks, 2) << "the brute attacked in each of its two enemy turns";
    // The heroes start with 200 life together and each attack takes 30, so two attacks leave 140.
    EXPECT_EQ(heroLife, 200 - 30 * presentation->enemyAttacks);
    EXPECT_FALSE(turns->isTurnEndPending() && turns->isCurrentTurn_Enemy());
}

} // namespace
} // namespace battle_test
