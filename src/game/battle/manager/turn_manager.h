#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/manager/turn.h"

#include <vector>

class PartyManager;

/// Holds the three turns, knows which one is current, waits the fixed delays between them and
/// counts completed turn cycles (from 1; the mission's turn count).
class TurnManager : public ManagerSubcomponent {
public:
    enum class TurnManagerState { PlayerTurn = 0, EnemyTurn = 1, SystemTurn = 2 };
    /// The state's name, as the battle's logs write it.
    static const char* StateName(TurnManagerState state);

    static constexpr float TURN_DELAY_TOENEMY = 1.5f;
    static constexpr float TURN_DELAY_TOSYSTEM = 0.25f;
    static constexpr float TURN_DELAY_TOPLAYER = 0.25f;

    TurnManager();

    /// Raised by AdvanceTurnState with the new current turn.
    engine::Event<Turn*> onTurnStateChanged;
    int totalTurnCycles = 0;
    TurnManagerState turnManagerState = TurnManagerState::PlayerTurn;

    PlayerTurn& playerTurn() { return _playerTurn; }
    EnemyTurn& enemyTurn() { return _enemyTurn; }
    SystemTurn& systemTurn() { return _systemTurn; }

    Turn& currentTurn();
    const Turn& currentTurn() const;
    /// The player or the enemy turn; nullptr in the system turn.
    PartyTurn* currentPartyTurn();
    bool isPartyTurn() const { return turnManagerState != TurnManagerState::SystemTurn; }
    bool isCurrentTurn_Player() const { return turnManagerState == TurnManagerState::PlayerTurn; }
    bool isCurrentTurn_Enemy() const { return turnManagerState == TurnManagerState::EnemyTurn; }
    bool isCurrentTurn_System() const { return turnManagerState == TurnManagerState::SystemTurn; }
    Turn::TurnState currentStateState() const { return currentTurn().state; }
    bool isCurrentState_Skillable() const;
    bool isCurrentState_Matchable() const;
    /// The current turn's actors; nullptr in the system turn.
    const ActorList* currentActors() const { return currentTurn().actors(); }
    bool DoesCurrentTurnContainActor(const CharacterInstance* ci) const;
    /// Whether a delayed turn end is waiting.
    bool isTurnEndPending() const { return pendingEnd.Running(); }

    void TryAddActor(CharacterInstance* cid) { currentTurn().Try_AddActor(cid); }
    void AddActors(const std::vector<CharacterInstance*>& cids) { currentTurn().Try_AddActors(cids); }
    void ClearActors() { currentTurn().ClearActors(); }
    void SetPartyManagers(PartyManager* player, PartyManager* enemy);
    void OnTurnEval() { currentTurn().TurnEval(); }
    void OnTurnExecute() { currentTurn().TurnExecute(); }

    /// Makes `state` current and starts its turn.
    void SetTurn(TurnManagerState state);
    void Initialize() override;
    void OnTurnStart();
    /// Ends the current turn after the wait before `nextState`; replaces a pending end.
    void OnTurnEnd(TurnManagerState endState, TurnManagerState nextState);
    void DelayedTurnEnd(TurnManagerState endState, TurnManagerState nextState);
    void OnTurnEnd_Immediate(TurnManagerState endState, TurnManagerState nextState);
    void DelayedTurnStart();
    void AdvanceTurnState();
    void OnTurnStateChanged();
    void Set_IgnoreEndOfTurn(bool willIgnore, TurnManagerState turnState);

    /// The wait before a turn of that kind begins.
    static float DelayBefore(TurnManagerState nextState);

private:
    engine::Routine EndAfterDelay(TurnManagerState nextState);
    engine::Routine StartAfterDelay();
    void EndNow(TurnManagerState nextState);

    PlayerTurn _playerTurn;
    EnemyTurn _enemyTurn;
    SystemTurn _systemTurn;
    engine::RoutineSlot pendingEnd;
    engine::RoutineSlot pendingStart;
};
