/*
 * Runs the three kinds of turn from their start to their end request. A party turn passes its
 * start to its side's party manager, executes the actor at the back of its list and, when an actor
 * reports that it has finished, either asks the battle manager for the next evaluation or treats
 * the turn as over. The enemy and system turns push themselves on to execution through calls into
 * the battle manager, while the player turn leaves evaluation to its callers. End requests go to
 * the turn manager along with the turn to follow: player to enemy, enemy to system, system to
 * player.
 */
#include "game/battle/manager/turn.h"

#include "engine/scene/statics.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Event<Turn*>> onStartTurn;
engine::Static<engine::Event<std::function<void()>>> evalPartyRespawnHook;

// Callers get a reference and need no null check: a missing battle manager surfaces as a
// MissingObject exception at the call.
RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

engine::Event<Turn*>& Turn::OnStartTurn()
{
    return *onStartTurn;
}

void Turn::InvokeOnStartTurnEvent(Turn* turn)
{
    if (onStartTurn->HasListeners())
        onStartTurn->Raise(turn);
}

void Turn::TurnEnd()
{
    if (state == TurnState::End)
        return;
    state = TurnState::End;
    EndInternal();
}

// Party turns ------------------------------------------------------------------------------------

PartyManager* PartyTurn::partyManager() const
{
    return _partyManager.Get();
}

void PartyTurn::AddActor(CharacterInstance* cid)
{
    if (!cid)
        return;
    // Identity is compared, so a unit already listed keeps its place and gets no second action.
    const bool listed = std::ranges::any_of(_actors, [cid](const auto& actor) { return actor.Same(cid); });
    if (!listed)
        _actors.emplace_back(cid);
}

void PartyTurn::AddActors(const std::vector<CharacterInstance*>& cids)
{
    for (CharacterInstance* cid : cids)
        AddActor(cid);
}

void PartyTurn::Try_AddActor(CharacterInstance* cid)
{
    if (cid && cid->isAlive())
        AddActor(cid);
}

void PartyTurn::TurnStart()
{
    if (state == TurnState::Start)
        return;
    state = TurnState::Start;
    InvokeOnStartTurnEvent(this);
    StartInternal();
}

void PartyTurn::StartInternal()
{
    if (!_partyManager)
        return;
    state = TurnState::Start;
    _partyManager->TurnStart();
}

void PartyTurn::TurnEval()
{
    // A repeat while evaluating is dropped. After an execute the state is Execute, so the
    // evaluation for the next actor gets through.
    if (state == TurnState::Eval)
        return;
    state = TurnState::Eval;
    EvalInternal();
}

void PartyTurn::EvalInternal()
{
    if (_partyManager)
        state = TurnState::Eval;
}

void PartyTurn::TurnExecute()
{
    state = TurnState::Execute;
    ExecuteInternal();
}

// The acting unit stays listed until OnActorFinished removes it. With A, B and C added in that
// order, C acts first; its finish leaves A and B, and the next execute picks B.
void PartyTurn::ExecuteInternal()
{
    state = TurnState::Execute;
    if (_actors.empty()) {
        OnActors_Empty();
        return;
    }
    spdlog::info("[ExecuteInternal] ");
    // An actor destroyed with its wave is dropped, so the turn moves on to a live one.
    while (!_actors.empty() && !_actors.back())
        _actors.pop_back();
    if (_actors.empty()) {
        OnActors_Empty();
        return;
    }
    _actors.back()->OnTurnExecute();
}

void PartyTurn::OnActorFinished(CharacterInstance* characterInstanceDisplay)
{
    // Expired entries are swept from the whole list here, whereas ExecuteInternal drops them only
    // from the back. Otherwise a destroyed unit deeper in the list would keep it from counting as
    // empty.
    std::erase_if(_actors, [&](const auto& actor) { return actor.Same(characterInstanceDisplay) || !actor; });
    if (_actors.empty())
        OnActors_Empty();
    else
        Manager().Try_EvalNext();
}

void PartyTurn::OnActors_Empty()
{
    TurnEnd();
}

void PartyTurn::SetPartyManager(PartyManager* partyManager)
{
    _partyManager = partyManager;
}

void PartyTurn::TurnEnd()
{
    if (state == TurnState::End)
        return;
    state = TurnState::End;
    EndInternal();
}

void PartyTurn::EndInternal()
{
    if (_partyManager)
        _partyManager->OnTurnEnd();
}

// Player turn ------------------------------------------------------------------------------------

void PlayerTurn::TurnStart()
{
    Manager().presentation().ShowTurnIndicator(true, nullptr);
    InvokeOnStartTurnEvent(this);
    StartInternal();
}

void PlayerTurn::StartInternal()
{
    // A skip request left over from before this start is dropped, so it cannot swallow the end of
    // the new turn.
    ignore_EndTurnInternal = false;
    PartyTurn::StartInternal();
    Manager().OnPlayerTurnStart();
}

void PlayerTurn::ExecuteInternal()
{
    // With no actor left, this call may already have requested the turn's end; the execute notice
    // below still goes out.
    PartyTurn::ExecuteInternal();
    Manager().OnPlayerTurnExecute();
}

void PlayerTurn::OnActors_Empty()
{
    // When the battle cannot proceed, the game state check takes over and no end is requested
    // here. EndInternal is called directly, so state does not become End on this path.
    if (Manager().canGameProceed())
        EndInternal();
    else
        Manager().gameStateHandler().CheckGameState();
}

void PlayerTurn::EndInternal()
{
    if (ignore_EndTurnInternal) {
        ignore_EndTurnInternal = false;
        return;
    }
    manager->OnTurnEnd(TurnManager::TurnManagerState::PlayerTurn, TurnManager::TurnManagerState::EnemyTurn);
}

// Enemy turn -------------------------------------------------------------------------------------

void EnemyTurn::TurnStart()
{
    // The indicator may report back after the turn is gone, so the callback tests a tracking
    // reference before using it. Until it runs, the start event is not raised, the party has not
    // started and state keeps its earlier value.
    const engine::Ref<EnemyTurn> self(this);
    Manager().presentation().ShowTurnIndicator(false, [self] {
        if (self)
            self->OnIndicatorFinished();
    });
}

void EnemyTurn::OnIndicatorFinished()
{
    InvokeOnStartTurnEvent(this);
    StartInternal();
}

void EnemyTurn::StartInternal()
{
    PartyTurn::StartInternal();
    Manager().OnCurrentTurn_Eval();
}

void EnemyTurn::EvalInternal()
{
    // The party evaluates before execution is requested, so actors it adds meanwhile are in the
    // list when ExecuteInternal looks. An empty list would send the turn straight to
    // OnActors_Empty.
    if (_partyManager)
        _partyManager->OnTurnEval();
    Manager().OnCurrentTurn_Execute();
}

void EnemyTurn::OnActors_Empty()
{
    if (Manager().canGameProceed())
        EndInternal();
    else
        Manager().gameStateHandler().CheckGameState();
}

void EnemyTurn::EndInternal()
{
    if (ignore_EndTurnInternal) {
        ignore_EndTurnInternal = false;
        return;
    }
    // This only schedules the switch, so the party's own end below still runs while the enemy turn
    // is current.
    manager->OnTurnEnd(TurnManager::TurnManagerState::EnemyTurn, TurnManager::TurnManagerState::SystemTurn);
    PartyTurn::EndInternal();
}

// System turn ------------------------------------------------------------------------------------

engine::Event<std::function<void()>>& SystemTurn::EvalPartyRespawnHook()
{
    return *evalPartyRespawnHook;
}

void SystemTurn::TurnStart()
{
    state = TurnState::Start;
    InvokeOnStartTurnEvent(this);
    StartInternal();
}

void SystemTurn::TurnEval()
{
    state = TurnState::Eval;
    Manager().OnCurrentTurn_Execute();
}

void SystemTurn::TurnExecute()
{
    state = TurnState::Execute;
    // With a listener present, the turn stays in Execute until the function handed over is called;
    // a listener that never calls it holds the cycle here. Without a listener the turn ends at
    // once, even if the battle cannot proceed.
    if (!Manager().canGameProceed() && evalPartyRespawnHook->HasListeners()) {
        const engine::Ref<SystemTurn> self(this);
        evalPartyRespawnHook->Raise([self] {
            if (self)
                self->TurnEnd();
        });
        return;
    }
    TurnEnd();
}

void SystemTurn::TurnEnd()
{
    // Unlike in the party turns, no check for End comes first: a repeated call requests the end
    // again, and the turn manager replaces the pending one.
    state = TurnState::End;
    EndInternal();
}

void SystemTurn::EndInternal()
{
    if (ignore_EndTurnInternal) {
        ignore_EndTurnInternal = false;
        return;
    }
    manager->OnTurnEnd(TurnManager::TurnManagerState::SystemTurn, TurnManager::TurnManagerState::PlayerTurn);
}
