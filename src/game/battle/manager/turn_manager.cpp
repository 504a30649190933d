/*
 * Drives the cycle from player to enemy to system and back by switching which of three long-lived
 * turn objects is current. A turn that is over requests its end, a routine waits, and EndNow then
 * updates the cycle count, reports the end to the battle manager and lets SetTurn start the next
 * turn. The current turn is looked up from turnManagerState on each access, so calls forwarded
 * after a change reach the new turn. AdvanceTurnState makes the same steps without the wait.
 */
#include "game/battle/manager/turn_manager.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

// Each turn keeps a pointer to this manager, so the manager must stay at the same address for as
// long as its turns are used.
TurnManager::TurnManager() : _playerTurn(*this), _enemyTurn(*this), _systemTurn(*this) {}

Turn& TurnManager::currentTurn()
{
    switch (turnManagerState) {
    case TurnManagerState::EnemyTurn:
        return _enemyTurn;
    case TurnManagerState::SystemTurn:
        return _systemTurn;
    case TurnManagerState::PlayerTurn:
        break;
    }
    return _playerTurn;
}

const Turn& TurnManager::currentTurn() const
{
    // The non-const overload only selects a member, so casting const away here modifies nothing.
    return const_cast<TurnManager*>(this)->currentTurn();
}

PartyTurn* TurnManager::currentPartyTurn()
{
    switch (turnManagerState) {
    case TurnManagerState::PlayerTurn:
        return &_playerTurn;
    case TurnManagerState::EnemyTurn:
        return &_enemyTurn;
    case TurnManagerState::SystemTurn:
        break;
    }
    return nullptr;
}

bool TurnManager::isCurrentState_Skillable() const
{
    const Turn::TurnState s = currentStateState();
    // Eval is left out here but accepted by isCurrentState_Matchable, so matching can go on during
    // evaluation when skills no longer can.
    return s == Turn::TurnState::PreStart || s == Turn::TurnState::Start;
}

bool TurnManager::isCurrentState_Matchable() const
{
    const Turn::TurnState s = currentStateState();
    return s == Turn::TurnState::PreStart || s == Turn::TurnState::Start || s == Turn::TurnState::Eval;
}

bool TurnManager::DoesCurrentTurnContainActor(const CharacterInstance* ci) const
{
    const ActorList* list = currentActors();
    // Without a list, as in the system turn, the answer is no for every unit.
    if (!list)
        return false;
    return std::ranges::any_of(*list, [ci](const auto& actor) { return actor.Same(ci); });
}

void TurnManager::SetPartyManagers(PartyManager* player, PartyManager* enemy)
{
    _playerTurn.SetPartyManager(player);
    _enemyTurn.SetPartyManager(enemy);
}

void TurnManager::SetTurn(TurnManagerState state)
{
    // Set before TurnStart, because currentTurn() goes by this value; in the other order the turn
    // being left would be started again.
    turnManagerState = state;
    currentTurn().TurnStart();
    Manager().OnCurrentTurn_Start();
}

void TurnManager::Initialize()
{
    ManagerSubcomponent::Initialize();
    // The first player turn starts twice: once here and once through OnTurnStart. Both find no
    // party manager yet, so the party's own turn start is skipped.
    SetTurn(TurnManagerState::PlayerTurn);
    // Set between the two starts: the first still sees the old count, 0 on a fresh manager, and
    // the second sees 1.
    totalTurnCycles = 1;
    OnTurnStart();
}

void TurnManager::OnTurnStart()
{
    currentTurn().TurnStart();
    Manager().OnCurrentTurn_Start();
}

float TurnManager::DelayBefore(TurnManagerState nextState)
{
    switch (nextState) {
    case TurnManagerState::EnemyTurn:
        return TURN_DELAY_TOENEMY;
    case TurnManagerState::SystemTurn:
        return TURN_DELAY_TOSYSTEM;
    case TurnManagerState::PlayerTurn:
        return TURN_DELAY_TOPLAYER;
    }
    return 0;
}

void TurnManager::OnTurnEnd(TurnManagerState endState, TurnManagerState nextState)
{
    DelayedTurnEnd(endState, nextState);
}

void TurnManager::DelayedTurnEnd(TurnManagerState /*endState*/, TurnManagerState nextState)
{
    // A single slot holds the pending end, so two requests in quick succession give one switch. A
    // second request 1 second into the 1.5 second wait starts it anew, and the turn changes 2.5
    // seconds after the first.
    pendingEnd.Restart(this, EndAfterDelay(nextState));
}

engine::Routine TurnManager::EndAfterDelay(TurnManagerState nextState)
{
    co_await engine::Seconds{DelayBefore(nextState)};
    EndNow(nextState);
}

void TurnManager::OnTurnEnd_Immediate(TurnManagerState /*endState*/, TurnManagerState nextState)
{
    EndNow(nextState);
}

// The count must be updated before SetTurn changes the current turn. Ending the system turn of
// cycle 1 makes it 2; ending a player or enemy turn leaves it alone.
void TurnManager::EndNow(TurnManagerState nextState)
{
    // The ending turn is whichever is current once the wait is over.
    if (isCurrentTurn_System())
        ++totalTurnCycles;
    Manager().OnCurrentTurn_End();
    SetTurn(nextState);
}

void TurnManager::DelayedTurnStart()
{
    pendingStart.Restart(this, StartAfterDelay());
}

engine::Routine TurnManager::StartAfterDelay()
{
    // The length is chosen from the turn current before the wait, but the turn started is the one
    // current after it. The system turn gets the player's delay.
    co_await engine::Seconds{isCurrentTurn_Enemy() ? TURN_DELAY_TOENEMY : TURN_DELAY_TOPLAYER};
    currentTurn().TurnStart();
    Manager().OnCurrentTurn_Start();
}

void TurnManager::AdvanceTurnState()
{
    spdlog::info("[AdvanceTurnState] ");
    // The value is read once, so a call moves exactly one step. Neither the cycle count nor the
    // end notice is touched here; both belong to EndNow.
    switch (turnManagerState) {
    case TurnManagerState::PlayerTurn:
        SetTurn(TurnManagerState::EnemyTurn);
        break;
    case TurnManagerState::EnemyTurn:
        SetTurn(TurnManagerState::SystemTurn);
        break;
    case TurnManagerState::SystemTurn:
        SetTurn(TurnManagerState::PlayerTurn);
        break;
    }
    OnTurnStateChanged();
}

void TurnManager::OnTurnStateChanged()
{
    if (onTurnStateChanged.HasListeners())
        onTurnStateChanged.Raise(&currentTurn());
}

void TurnManager::Set_IgnoreEndOfTurn(bool willIgnore, TurnManagerState turnState)
{
    // A request for the system turn matches neither branch and has no effect.
    if (turnState == TurnManagerState::EnemyTurn)
        _enemyTurn.ignore_EndTurnInternal = willIgnore;
    else if (turnState == TurnManagerState::PlayerTurn)
        _playerTurn.ignore_EndTurnInternal = willIgnore;
}

const char* TurnManager::StateName(TurnManagerState state)
{
    switch (state) {
    case TurnManagerState::PlayerTurn:
        return "PlayerTurn";
    case TurnManagerState::EnemyTurn:
        return "EnemyTurn";
    case TurnManagerState::SystemTurn:
        return "SystemTurn";
    }
    return "?";
}
