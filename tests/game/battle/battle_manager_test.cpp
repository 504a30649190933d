/*
 * Plays small battles through the shared fixture and checks what the manager does to turns, mana,
 * units and the log of presentation calls. Each test calls StartBattle first, because that spawns
 * the sides, and then feeds in chains, matches, hits or swipes by hand. Results are read back from
 * the same live objects, so the order of the calls within a test matters.
 */
#include "battle_fixture.h"

namespace battle_test {
namespace {

using Log = std::vector<std::string>;

TEST_F(BattleFixture, StartUpSpawnsBothSidesInOrderAndStartsThePlayerTurnTwice)
{
    StartBattle("TwoWaves");

    // The whole log is compared, so an extra, missing or reordered presentation call fails the
    // test.
    EXPECT_EQ(presentation->log,
              (Log{"banner player", "banner player", "stage", "curtain 0", "camera", "waypoints 2", "camera"}))
        << "the first turn starts twice; the first wave spawns inside the curtain, which has no closing half, "
           "and without a focus unit the camera snaps to its default view";
    EXPECT_EQ(manager->CurrentState(), RPGGameManager::State::Initializing);
    EXPECT_EQ(turns->totalTurnCycles, 1);
    ASSERT_EQ(Heroes().size(), 2u);
    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(Heroes()[0]->stats().currentHP(), 100);
    EXPECT_EQ(Heroes()[0]->stats().offenseVal(), 10);
    EXPECT_EQ(Enemies()[0]->stats().currentHP(), 15);
    EXPECT_EQ(enemies->entityGroupInstances()[1]->rpgInstanceID, "id.changeMe.1");
    EXPECT_EQ(Enemies()[1]->Node().Name(), "EnemyEntity_ 1") << "an enemy's unit is named by its place in the wave";
    // The typed lists keep list order and leave the other kind's entries empty.
    EXPECT_EQ(enemies->egp_Instaneces().size(), 2u);
    EXPECT_EQ(heroes->egp_Instaneces()[0]->characterInstance(), Heroes()[0]);
    EXPECT_TRUE(playerParty->isPartyAlive());
    EXPECT_TRUE(enemyParty->isPartyAlive());
    EXPECT_TRUE(manager->isMatchInputAllowed);
    EXPECT_EQ(board->timerStarts, 2);
    EXPECT_EQ(turns->playerTurn().state, Turn::TurnState::PreStart) << "both starts found no party manager yet";

    // Once the curtain is open the player's banner shows again. Only the last entry is checked, so
    // other calls logged on the way do not matter.
    presentation->Curtain(WaveTransitionEvent::OpenDone);
    EXPECT_EQ(presentation->log.back(), "banner player");
}

TEST_F(BattleFixture, MatchIntakeChargesManaPerChainAndAddsLivingHeroesOfTheElementOnce)
{
    StartBattle("TwoWaves");
    CharacterInstance* knight = Heroes()[0];

    manager->OnChainsExecuted(3);
    EXPECT_EQ(playerMana->currentMana(), 3);
    EXPECT_FALSE(manager->isMatchInputAllowed);
    manager->OnChainsExecuted(0);
    EXPECT_EQ(playerMana->currentMana(), 3) << "an execution without chains adds nothing";

    manager->Match_OfType(Element::Green, 3, 1);
    EXPECT_EQ(turns->playerTurn().actorCount(), 0) << "no hero of that element";
    EXPECT_EQ(turns->playerTurn().state, Turn::TurnState::Eval) << "the match still evaluates the turn";
    EXPECT_FALSE(turns->isCurrentState_Skillable());

    // Both matches are Red and the knight is the Red hero, so the second match finds him already
    // among the actors and the count stays 1.
    manager->Match_OfType(Element::Red, 3, 2);
    manager->Match_OfType(Element::Red, 4, 2);
    ASSERT_EQ(turns->playerTurn().actorCount(), 1);
    EXPECT_TRUE(turns->DoesCurrentTurnContainActor(knight));
    EXPECT_EQ(manager->activeParty(), playerParty);

    // The pool holds 3 and five more chains would make 8; the lowered maximum of 4 cuts that.
    playerMana->_partyMaxMana = 4;
    manager->OnChainsExecuted(5);
    EXPECT_EQ(playerMana->currentMana(), 4) << "gains stop at the maximum";
}

TEST_F(BattleFixture, ARefusedAttackClearsTheActorsAndLeavesNoAttackerBehind)
{
    StartBattle("TwoWaves");
    // Every hero is made unable to attack, so whichever actor is asked first refuses.
    for (CharacterInstance* hero : Heroes())
        hero->stats()._canAttack = false;
    manager->Match_OfType(Element::Red, 3, 2);
    manager->Match_OfType(Element::Blue, 3, 2);
    ASSERT_EQ(turns->playerTurn().actorCount(), 2);
    manager->OnMatchEnded(ComboData::Shared());

    EXPECT_EQ(manager->AttackManager().attacker(), nullptr)
        << "a later hit on the refused unit must not read as the end of its attack";
    EXPECT_EQ(turns->playerTurn().actorCount(), 0) << "one refusal clears every remaining actor";
    EXPECT_EQ(presentation->Count("attack id.changeMe.0"), 0);
    EXPECT_TRUE(turns->isTurnEndPending()) << "the turn still ends toward the enemy";
}

TEST_F(BattleFixture, AUnitDeathIsHandledOnceHoweverOftenTheDeadUnitIsHit)
{
    StartBattle("TwoWaves");
    int deaths = 0;
    StatusHandler::OnCharacterDeath().Add(manager, [&deaths](CharacterInstance*) { ++deaths; });
    CharacterInstance* imp = Enemies()[0];

    // The Imp starts at 15: the first hit leaves -85 and reports the death, the second leaves -185
    // and reports nothing.
    imp->OnCharacterDamaged(100, Element::Red);
    imp->OnCharacterDamaged(100, Element::Red);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(imp->stats().currentHP(), -185) << "life is not clamped";

    // Setting the life back to full, without a call to a revive method, is enough for the next
    // fatal hit to be reported again.
    imp->ForceSetHPPercentage(1);
    imp->OnCharacterDamaged(100, Element::Red);
    EXPECT_EQ(deaths, 2) << "a revived unit dies again";
}

TEST_F(BattleFixture, ALevelWithoutWavesIsWonAtStartAndStillOpensItsScreen)
{
    StartBattle("NoWaves");
    // Comparing the whole list shows that the win is announced exactly once.
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(presentation->Count("victory"), 1);
    EXPECT_EQ(manager->CurrentState(), RPGGameManager::State::GameDone);
    EXPECT_TRUE(manager->isGameOverCalled);
}

TEST_F(BattleFixture, AnEnemyWithoutANormalAttackRestartsItsCountdownAndTheTurnGoesOn)
{
    StartBattle("OneWave");
    auto* imp = dynamic_cast<EnemyCharacterInstance*>(Enemies()[0]);
    ASSERT_NE(imp, nullptr);
    // The pattern is replaced on the spawned unit and holds only a skill, so no normal attack is
    // left to pick when the countdown ends.
    imp->characterEnemyBehaviour.enemyAttackPattern = {CharacterEnemyBehaviour::AttackType::EnemySkill};

    // No hero of the default party is Green, so the swipe uses up the player's turn without an
    // attack on the Imp.
    Swipe(Element::Green);
    Run(1.5f);
    ASSERT_TRUE(presentation->FinishEnemyBanner());
    EXPECT_EQ(imp->turnsUntilAction_Current(), 1) << "counted down to 0, attacked nothing, restarted";
    EXPECT_EQ(presentation->Count("attack id.changeMe.0"), 0);
    EXPECT_TRUE(turns->isTurnEndPending()) << "the enemy turn ends toward the system turn";
    Run(0.5f);
    EXPECT_TRUE(turns->isCurrentTurn_Player());
}

} // namespace
} // namespace battle_test
