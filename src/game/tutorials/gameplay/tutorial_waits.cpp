/*
 * Ties tutorial flow actions to battle, board, map and popup events. Entering a state subscribes
 * the action's handler, the handler sends the flow event named in one of the action's fields, and
 * leaving the state removes that same handler. Popups, maskers, turns, map nodes and the camera
 * raise class-wide events, so those waits need no live object. The board and mana events belong to
 * one object, which has to be found on entry and may be gone by exit. RegisterTutorialWaits files
 * the actions with the flow factory under their names.
 */
#include "game/tutorials/gameplay/tutorial_waits.h"

#include "engine/flow/action_factory.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/board/board_actions.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/omni_spawner_manager.h"
#include "game/core/popups/affinity_popup.h"
#include "game/heroes/card_instance.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_region.h"

#include <stdexcept>

namespace KTR::Tutorials {

namespace {

// Serves the entries only: a wait on the board's own events has nothing to join without a board,
// so this throws, with the action's description in the message, rather than return null. The exits
// ask GridManager themselves, because there a missing board is no error.
GridManager& Board(const flow::Action& action)
{
    GridManager* manager = GridManager::Instance();
    if (!manager)
        throw std::logic_error(action.Describe() + ": no board");
    return *manager;
}

} // namespace

void WaitForAffinityPopupShown::OnEnter()
{
    AffinityPopup::OnShow->Add(this, &WaitForAffinityPopupShown::Handle);
}
void WaitForAffinityPopupShown::OnExit()
{
    // The object and method have to be the pair given to Add, or the handler stays subscribed and
    // goes on sending events after the state has been left.
    AffinityPopup::OnShow->Remove(this, &WaitForAffinityPopupShown::Handle);
}

void WaitForAffinityPopupHidden::OnEnter()
{
    AffinityPopup::OnHide->Add(this, &WaitForAffinityPopupHidden::Handle);
}
void WaitForAffinityPopupHidden::OnExit()
{
    AffinityPopup::OnHide->Remove(this, &WaitForAffinityPopupHidden::Handle);
}

void WaitForCardTapped::OnEnter()
{
    CardInstance::OnAnyCardInstanceTapped->Add(this, &WaitForCardTapped::Handle);
}
void WaitForCardTapped::OnExit()
{
    CardInstance::OnAnyCardInstanceTapped->Remove(this, &WaitForCardTapped::Handle);
}

void WaitForEnemyWaveDied::OnEnter()
{
    RPGGameManager::OnEnemyWaveDiedEvent().Add(this, &WaitForEnemyWaveDied::Handle);
}
void WaitForEnemyWaveDied::OnExit()
{
    RPGGameManager::OnEnemyWaveDiedEvent().Remove(this, &WaitForEnemyWaveDied::Handle);
}

void WaitForGameplayMaskShown::OnEnter()
{
    GameplayVisualMasker::OnMaskShown().Add(this, &WaitForGameplayMaskShown::Handle);
}
void WaitForGameplayMaskShown::OnExit()
{
    GameplayVisualMasker::OnMaskShown().Remove(this, &WaitForGameplayMaskShown::Handle);
}

void WaitForGameplayMaskHidden::OnEnter()
{
    GameplayVisualMasker::OnMaskHidden().Add(this, &WaitForGameplayMaskHidden::Handle);
}
void WaitForGameplayMaskHidden::OnExit()
{
    GameplayVisualMasker::OnMaskHidden().Remove(this, &WaitForGameplayMaskHidden::Handle);
}

void WaitForLevelEnded::OnEnter()
{
    // Success and failure are two events with one handler, so the flow learns that the level ended
    // but not how.
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Add(this, &WaitForLevelEnded::Handle);
    RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Add(this, &WaitForLevelEnded::Handle);
}
void WaitForLevelEnded::OnExit()
{
    // Each event keeps its own listeners, so both need a removal.
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Remove(this, &WaitForLevelEnded::Handle);
    RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Remove(this, &WaitForLevelEnded::Handle);
}

void WaitForLevelNodeTapped::OnEnter()
{
    LevelSelectNode2D::OnAnyTapped().Add(this, &WaitForLevelNodeTapped::Handle);
}
void WaitForLevelNodeTapped::OnExit()
{
    LevelSelectNode2D::OnAnyTapped().Remove(this, &WaitForLevelNodeTapped::Handle);
}

void WaitForRegionNodeTapped::OnEnter()
{
    LevelSelectNodeRegion::OnAnyTapped().Add(this, &WaitForRegionNodeTapped::Handle);
}
void WaitForRegionNodeTapped::OnExit()
{
    LevelSelectNodeRegion::OnAnyTapped().Remove(this, &WaitForRegionNodeTapped::Handle);
}

// Listens from here on: the mana held at entry is not compared, so the first flow event comes with
// the next update.
void WaitForManaUpdate::OnEnter()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw std::logic_error(Describe() + ": no battle");
    // Kept so that the exit unsubscribes from the very pool joined here, even if the party holds
    // another by then. With no pool nothing is subscribed and the wait stays silent.
    mana = manager->playerParty().partyMana;
    if (PartyMana* pool = mana.Get())
        pool->onManaUpdate.Add(this, &WaitForManaUpdate::Handle);
}
void WaitForManaUpdate::OnExit()
{
    if (PartyMana* pool = mana.Get())
        pool->onManaUpdate.Remove(this, &WaitForManaUpdate::Handle);
    // Cleared so that no pool is held between two stays in the state; the next entry takes the
    // party's pool of that moment.
    mana = nullptr;
}
void WaitForManaUpdate::Handle(int current, int)
{
    // One of the three events goes out per update. With a value of 5, a current of 7 sends
    // greaterThanEvent, 5 sends equalEvent and 3 sends lessThanEvent. The second argument plays no
    // part.
    if (current > *value)
        SendEvent(*greaterThanEvent);
    else if (current == *value)
        SendEvent(*equalEvent);
    else
        SendEvent(*lessThanEvent);
}

void WaitForMatchStarted::OnEnter()
{
    // Throws out of the entry when there is no board, before anything is subscribed.
    Board(*this).onMatchStarted.Add(this, &WaitForMatchStarted::Handle);
}
void WaitForMatchStarted::OnExit()
{
    // The listener list is part of the board, so if the board has gone there is nothing left to
    // remove.
    if (GridManager* manager = GridManager::Instance())
        manager->onMatchStarted.Remove(this, &WaitForMatchStarted::Handle);
}

void WaitForMatchEnded::OnEnter()
{
    Board(*this).onMatchEnded.Add(this, &WaitForMatchEnded::Handle);
}
void WaitForMatchEnded::OnExit()
{
    if (GridManager* manager = GridManager::Instance())
        manager->onMatchEnded.Remove(this, &WaitForMatchEnded::Handle);
}

void WaitForMatchEvent::OnEnter()
{
    // Fetched first, so that a missing board throws before the class-wide OnMatch is joined and no
    // half-made subscription stays behind.
    GridManager& manager = Board(*this);
    manager.onMatchStarted.Add(this, &WaitForMatchEvent::Started);
    HalvernCore::Match::FlowdeckActions::FindChains::OnMatch().Add(this, &WaitForMatchEvent::Matched);
    manager.onMatchEnded.Add(this, &WaitForMatchEvent::Ended);
}
void WaitForMatchEvent::OnExit()
{
    // Stands outside the board check because OnMatch does not belong to the board; inside it, a
    // vanished board would leave this action subscribed.
    HalvernCore::Match::FlowdeckActions::FindChains::OnMatch().Remove(this, &WaitForMatchEvent::Matched);
    if (GridManager* manager = GridManager::Instance()) {
        manager->onMatchStarted.Remove(this, &WaitForMatchEvent::Started);
        manager->onMatchEnded.Remove(this, &WaitForMatchEvent::Ended);
    }
}

void WaitForPausePopupEvent::OnEnter()
{
    RPGPauseCanvasManager::OnShow->Add(this, &WaitForPausePopupEvent::Shown);
    RPGPauseCanvasManager::OnHide->Add(this, &WaitForPausePopupEvent::Hidden);
}
void WaitForPausePopupEvent::OnExit()
{
    RPGPauseCanvasManager::OnShow->Remove(this, &WaitForPausePopupEvent::Shown);
    RPGPauseCanvasManager::OnHide->Remove(this, &WaitForPausePopupEvent::Hidden);
}

void WaitForTurnStart::OnEnter()
{
    Turn::OnStartTurn().Add(this, &WaitForTurnStart::Handle);
}
void WaitForTurnStart::OnExit()
{
    Turn::OnStartTurn().Remove(this, &WaitForTurnStart::Handle);
}
void WaitForTurnStart::Handle(Turn* turn)
{
    if (!turn)
        return;
    // The first cast that fits wins, so a turn type derived from another in this chain must be
    // tested before its base. A turn of none of the four kinds sends nothing.
    if (dynamic_cast<SystemTurn*>(turn))
        SendEvent(*systemTurnStartEvent);
    else if (dynamic_cast<PlayerTurn*>(turn))
        SendEvent(*playerTurnStartEvent);
    else if (dynamic_cast<EnemyTurn*>(turn))
        SendEvent(*enemyTurnStartEvent);
    else if (dynamic_cast<PartyTurn*>(turn))
        SendEvent(*partyTurnStartEvent);
}

void WaitForWaypointMovementEnded::OnEnter()
{
    RPGCamera::OnCameraMovementEnded().Add(this, &WaitForWaypointMovementEnded::Handle);
}
void WaitForWaypointMovementEnded::OnExit()
{
    RPGCamera::OnCameraMovementEnded().Remove(this, &WaitForWaypointMovementEnded::Handle);
}

void RegisterTutorialWaits()
{
    namespace A = FlowdeckActions;
    // The strings are the names the factory files the types under and do not follow the class
    // names by themselves. Renaming a class is harmless to flows as long as its string stays the
    // same.
    auto& f = flow::Actions();
    f.Add<WaitForAffinityPopupShown>("WaitForAffinityPopupShown");
    f.Add<WaitForAffinityPopupHidden>("WaitForAffinityPopupHidden");
    f.Add<WaitForCardTapped>("WaitForCardTapped");
    f.Add<WaitForEnemyWaveDied>("WaitForEnemyWaveDied");
    f.Add<WaitForGameplayMaskShown>("WaitForGameplayMaskShown");
    f.Add<WaitForGameplayMaskHidden>("WaitForGameplayMaskHidden");
    f.Add<WaitForLevelEnded>("WaitForLevelEnded");
    f.Add<WaitForLevelNodeTapped>("WaitForLevelNodeTapped");
    f.Add<WaitForRegionNodeTapped>("WaitForRegionNodeTapped");
    f.Add<WaitForManaUpdate>("WaitForManaUpdate");
    f.Add<WaitForMatchStarted>("WaitForMatchStarted");
    f.Add<WaitForMatchEnded>("WaitForMatchEnded");
    f.Add<WaitForMatchEvent>("WaitForMatchEvent");
    f.Add<WaitForPausePopupEvent>("WaitForPausePopupEvent");
    f.Add<WaitForTurnStart>("WaitForTurnStart");
    f.Add<WaitForWaypointMovementEnded>("WaitForWaypointMovementEnded");
    // These two come from the nested FlowdeckActions namespace but get plain names like the rest,
    // so a name has to be unique across both namespaces.
    f.Add<A::WaitForOmniSpawned>("WaitForOmniSpawned");
    f.Add<A::WaitForSkillUsed>("WaitForSkillUsed");
}

} // namespace KTR::Tutorials

namespace KTR::Tutorials::FlowdeckActions {

void WaitForOmniSpawned::OnEnter()
{
    OmniTransformationEffect::OnOmniSpawned().Add(this, &WaitForOmniSpawned::Handle);
}
void WaitForOmniSpawned::OnExit()
{
    OmniTransformationEffect::OnOmniSpawned().Remove(this, &WaitForOmniSpawned::Handle);
}

void WaitForSkillUsed::OnEnter()
{
    // Subscribes to the class-wide event, not to one skill, so the wait cannot be narrowed to a
    // particular skill.
    ActiveSkill::OnUsed().Add(this, &WaitForSkillUsed::Handle);
}
void WaitForSkillUsed::OnExit()
{
    ActiveSkill::OnUsed().Remove(this, &WaitForSkillUsed::Handle);
}

} // namespace KTR::Tutorials::FlowdeckActions
