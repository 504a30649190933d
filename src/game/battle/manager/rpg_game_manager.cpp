/*
 * Coordinates one battle by routing events between the board, the turn manager, the wave handler,
 * both sides' entity managers and the presentation. Start hooks the board and sets the parts up in
 * a fixed order. Matches then flow through OnMatchExecuted, Match_OfType and OnMatchEnded into the
 * turn's execution, and attacks, skills and countdowns report back until their actor is finished.
 * Waves that run out lead to OnEnemyWavesCleared or OnPlayerWavesCleared. Both endings share
 * isGameOverCalled, which lets one of them run once until OnRevive lowers it.
 */
#include "game/battle/manager/rpg_game_manager.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/manager/auto_match_gadget_watcher.h"
#include "game/battle/manager/battle_board.h"
#include "game/battle/manager/battle_phase.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/manager/wave_handler.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/core/popups/input_blocking.h"
#include "game/data/hub/rpg_game_data.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// The live manager and the battle events are kept outside the object, so the events outlast a
// single battle. A listener that belongs to one battle has to remove itself, as OnDestroy does for
// onGameOver.
engine::Static<engine::Ref<RPGGameManager>> instance;
engine::Static<engine::Event<bool>> gameOver;
engine::Static<engine::Event<GameMode>> missionSucceeded;
engine::Static<engine::Event<GameMode>> missionFailed;
engine::Static<engine::Event<int>> enemyWaveDied;
engine::Static<engine::Event<std::function<void()>>> cameraWaypointReached;

GameMode ActiveGameMode()
{
    // With no level loaded the mode is GameMode::None, so callers need no null test of their own.
    const LevelData* level = RPGGameData::Instance().LevelData();
    return level ? level->LevelGameMode() : GameMode::None;
}

} // namespace

RPGGameManager* RPGGameManager::Instance()
{
    return instance->Get();
}

void RPGGameManager::SetMode(std::unique_ptr<BattleMode> mode)
{
    // From here on Mode() returns this object; passing an empty pointer goes back to following the
    // level.
    _mode = std::move(mode);
}

const BattleMode& RPGGameManager::Mode() const
{
    // Without a mode of its own the battle follows its level, read when asked.
    return _mode ? *_mode : BattleMode::ForLevel(ActiveGameMode());
}

engine::Event<bool>& RPGGameManager::onGameOver()
{
    return *gameOver;
}

engine::Event<GameMode>& RPGGameManager::OnMissionTypeFinishedSuccessfully()
{
    return *missionSucceeded;
}

engine::Event<GameMode>& RPGGameManager::OnMissionTypeFinishedUnsuccessfully()
{
    return *missionFailed;
}

engine::Event<int>& RPGGameManager::OnEnemyWaveDiedEvent()
{
    return *enemyWaveDied;
}

engine::Event<std::function<void()>>& RPGGameManager::onCameraWaypointMovementFinished()
{
    return *cameraWaypointReached;
}

void RPGGameManager::SetCurrentState(State state)
{
    // Setting the current state again raises nothing, so listeners hear real changes only. The
    // field is written before the event, so it already holds the new state when they run.
    if (state == _currentState)
        return;
    _currentState = state;
    onStateChange.Raise(state);
}

// Accessors ---------------------------------------------------------------------------------------

PartyManager& RPGGameManager::playerParty() const
{
    // This accessor and the ones below dereference their member directly, so the part must be set
    // before it is asked for. Code that may run without a part tests the member first, as OnRevive
    // does with _presentation.
    return *_playerParty;
}
PartyManager& RPGGameManager::enemyParty() const
{
    return *_enemyParty;
}
EntityManager_RPG& RPGGameManager::playerEntityManager() const
{
    return *_playerEntityManager;
}
EntityManager_RPG& RPGGameManager::enemyEntityManager() const
{
    return *_enemyEntityManager;
}
StatusHandler& RPGGameManager::statusHandler() const
{
    return *_statusHandler;
}
SkillManager& RPGGameManager::skillManager() const
{
    return *_skillManager;
}
TurnManager& RPGGameManager::TurnManager() const
{
    return *_turnManager;
}
WaveHandler& RPGGameManager::waveHandler() const
{
    return *_waveHandler;
}
DamageHandler& RPGGameManager::DamageHandler() const
{
    return *_damageHandler;
}
TargetingHandler& RPGGameManager::TargetingHandler() const
{
    return *_targetingHandler;
}
AttackManager& RPGGameManager::AttackManager() const
{
    return *_attackManager;
}
GameStateHandler& RPGGameManager::gameStateHandler() const
{
    return *_gameStateHandler;
}
BattleBoard& RPGGameManager::board() const
{
    return *_board;
}
BattlePresentation& RPGGameManager::presentation() const
{
    return *_presentation;
}

// Forwarders --------------------------------------------------------------------------------------

bool RPGGameManager::canGameProceed() const
{
    return gameStateHandler().canGameProceed();
}
bool RPGGameManager::isPlayerDead() const
{
    return gameStateHandler().isPlayerDead();
}
bool RPGGameManager::isEnemyDead() const
{
    return gameStateHandler().isEnemyDead();
}
int RPGGameManager::currentTurnState() const
{
    return static_cast<int>(TurnManager().turnManagerState);
}
bool RPGGameManager::isCharacterInTurn(const CharacterInstance* ci) const
{
    return TurnManager().DoesCurrentTurnContainActor(ci);
}

PartyManager* RPGGameManager::activeParty() const
{
    // The system turn belongs to neither side and yields nullptr, so callers must test the result.
    switch (TurnManager().turnManagerState) {
    case TurnManager::TurnManagerState::PlayerTurn:
        return &playerParty();
    case TurnManager::TurnManagerState::EnemyTurn:
        return &enemyParty();
    case TurnManager::TurnManagerState::SystemTurn:
        break;
    }
    return nullptr;
}

CharacterInstance* RPGGameManager::randomPlayerCharacter() const
{
    return playerParty().partyDisplay->randomLivingInstance();
}
CharacterInstance* RPGGameManager::randomEnemyCharacter() const
{
    return enemyParty().partyDisplay->randomLivingInstance();
}
void RPGGameManager::CheckTargetCondition()
{
    TargetingHandler().CheckTargetCondition();
}
void RPGGameManager::SetTargetParty_EnemyParty()
{
    TargetingHandler().SetTargetParty_EnemyParty();
}
void RPGGameManager::SetTargetParty_PlayerParty()
{
    TargetingHandler().SetTargetParty_PlayerParty();
}
void RPGGameManager::SetTarget_RandomOpponent(CharacterInstance* ci)
{
    TargetingHandler().SetTarget_Random_OpposingCharacter(ci);
}

bool RPGGameManager::canPauseOnAppResume() const
{
    // A battle that has ended does not pause on resume; a revive lowers the flag and makes it
    // pausable again.
    return !isGameOverCalled;
}

// Lookups -----------------------------------------------------------------------------------------

PartyManager& RPGGameManager::GetAlliedParty(const CharacterInstance* character) const
{
    // Only the enemy display is asked. A unit that is not found there counts as one of the heroes'
    // side, whether or not it is in the player's display.
    return enemyParty().partyDisplay->Contains(character) ? enemyParty() : playerParty();
}

PartyManager& RPGGameManager::GetOpposingParty(const CharacterInstance* character) const
{
    // A unit of neither side (the support ally's leader unit) stands with the heroes, so its
    // opponents are the enemies, as GetAlliedParty has it.
    return enemyParty().partyDisplay->Contains(character) ? playerParty() : enemyParty();
}

bool RPGGameManager::AreTwoCharacterAllies(const CharacterInstance* a, const CharacterInstance* b) const
{
    // Compares addresses: each call returns one of the two party objects, so equal addresses mean
    // the same side.
    return &GetAlliedParty(a) == &GetAlliedParty(b);
}

CharacterInstance* RPGGameManager::GetCharacterInstance(const std::string& masterID) const
{
    // The heroes' side wins when one master id stands on both sides. To reach the enemy in that
    // case, call GetCharacterInstanceFromEnemies directly.
    if (CharacterInstance* ci = GetCharacterInstanceFromAllies(masterID))
        return ci;
    return GetCharacterInstanceFromEnemies(masterID);
}

namespace {
CharacterInstance* FindByMasterID(const PartyManager& party, const std::string& masterID)
{
    // Returns the first match in display order, so of two units with the same master id the later
    // one is not found. Empty slots and units without character data are skipped.
    for (const auto& unit : party.partyDisplay->allInstances()) {
        CharacterInstance* ci = unit.Get();
        if (ci && ci->CharacterData() && ci->CharacterData()->masterID.MasterId() == masterID)
            return ci;
    }
    return nullptr;
}
} // namespace

CharacterInstance* RPGGameManager::GetCharacterInstanceFromAllies(const std::string& masterID) const
{
    return FindByMasterID(playerParty(), masterID);
}

CharacterInstance* RPGGameManager::GetCharacterInstanceFromEnemies(const std::string& masterID) const
{
    return FindByMasterID(enemyParty(), masterID);
}

EntityGroup_RPG* RPGGameManager::GetEntityGroup_OfCharacterInstance(const CharacterInstance* ci) const
{
    if (!ci)
        return nullptr;
    // Reads the members instead of the accessors, so a side whose manager is not set is passed
    // over. The returned pointer is borrowed from the manager's list and must not be kept longer
    // than the group lives.
    for (const EntityManager_RPG* manager : {_playerEntityManager.Get(), _enemyEntityManager.Get()}) {
        if (!manager)
            continue;
        for (const auto& group : manager->entityGroupInstances())
            if (group->characterInstance() == ci)
                return group.get();
    }
    return nullptr;
}

void RPGGameManager::UntargetAlliesOf(CharacterInstance* ci)
{
    // The whole display is walked, so the given unit is untargeted along with its allies when it
    // stands in it.
    for (const auto& unit : GetAlliedParty(ci).partyDisplay->allInstances())
        if (unit)
            unit->OnCharacterUnatargeted();
}

// Start-up ----------------------------------------------------------------------------------------

void RPGGameManager::Awake()
{
    *instance = this;
}

void RPGGameManager::Start()
{
    // Raised before Initialize, so a listener that calls SetMode here still decides which mode the
    // music and the rest of the battle follow.
    BattleNotices::Woke().Raise(*this);
    SubscribeToBoard();
    Initialize();
}

void RPGGameManager::OnDestroy()
{
    // The event outlives this object; a handler left behind would open the result screen on a
    // destroyed battle.
    onGameOver().RemoveAll(this);
    MissionRewards::ReleaseRewardAssets();
    if (GridManager* grid = GridManager::Instance()) {
        grid->onMatchStarted.RemoveAll(this);
        grid->onMatchExecuted.RemoveAll(this);
        grid->onMatchStarted.RemoveAll(this);
        grid->onMatchEnded.RemoveAll(this);
    }
    // If another manager has registered since, its entry must stay, so only an own one is reset.
    if (instance->Same(this))
        instance->Reset();
}

void RPGGameManager::SubscribeToBoard()
{
    // Without a grid the battle still starts but hears no matches, and boardSubscribed is not
    // raised.
    GridManager* grid = GridManager::Instance();
    if (!grid)
        return;
    boardSubscribed = true;
    grid->onMatchExecuted.Add(this, &RPGGameManager::OnMatchExecuted);
    grid->onMatchStarted.Add(this, [] { BattlePhaseNotices().Raise(BattlePhase::MATCH_STARTED); });
}

void RPGGameManager::Initialize()
{
    SetCurrentState(State::Initializing);
    MissionRewards::PlayBGM(Mode().playsVersusMusic());
    // The record has to exist before the reward request below, because the preview's answer writes
    // its loot into it.
    MissionRewards::TryInit_MissionResult(RPGGameData::Instance().ActivePlayerParty());
    MissionRewards::TryInitRewards();
    // The result screen's opener comes first: a level without waves is won inside the first
    // wave transition, which would otherwise end the battle before anything opens its screen.
    TryInit_UI();
    // Everything after this line spawns units or plays transitions and relies on the parts being
    // initialised.
    InitializeSubcomponents();
    presentation().InitializeStage();
    // The heroes spawn before the first transition, whose OpenDone step applies their skills.
    TryInit_PlayerParty();
    PlayFirstWaveTransition();
    TryInit_Automation();
    presentation().SetActiveWaypoint_EnemyWaves(waveHandler().maxEnemyWaves());
    presentation().SetCam_Default_Snap();
}

void RPGGameManager::InitializeSubcomponents()
{
    statusHandler().Initialize();
    skillManager().Initialize();
    enemyEntityManager().Initialize();
    playerEntityManager().Initialize();
    TurnManager().Initialize();
    // Handed over as pointers: the turn manager works on the same two party objects as the rest of
    // the battle.
    TurnManager().SetPartyManagers(&playerParty(), &enemyParty());
    waveHandler().Initialize();
    DamageHandler().Initialize();
    TargetingHandler().Initialize();
    gameStateHandler().Initialize();
    // Read after the wave handler's Initialize, so the table belongs to the starting wave.
    // TrySpawnNextEnemyWave sets it again for each wave it spawns.
    enemyEntityManager().views().SetDropTable(waveHandler().currentDropTable());
}

void RPGGameManager::TryInit_PlayerParty()
{
    WaveHandler& waves = waveHandler();
    // Runs at the start and again from TryRespawn when the party is dead. When no party may spawn
    // any more, the battle is lost here instead of going on with an empty side.
    if (!waves.canPlayerSpawn()) {
        OnPlayerWavesCleared();
        return;
    }
    // When the views give no points, the spawn positions are left as they were.
    if (const auto points = playerEntityManager().views().SpawnPoints())
        playerEntityManager().SetPossibleWorldSpawnPoints(*points);
    // The last argument stays empty for the heroes; the enemy wave passes its behaviours in that
    // place.
    playerEntityManager().SpawnArrayOfEntities(
        waves.currentPlayerCharacterDataList(), waves.currentPlayerAdditionalAttackArray(),
        waves.currentPlayerAdditionalHpArray(), waves.currentPlayerCombatStatsModifiers(), {});
    // The party is initialised from the manager, so the units must have been spawned into it
    // first.
    playerParty().Initialize(playerEntityManager());
}

void RPGGameManager::PlayFirstWaveTransition()
{
    // The transition may call back after the battle is destroyed; the Ref then tests false and the
    // event is dropped.
    const engine::Ref<RPGGameManager> self(this);
    presentation().PlayWaveTransition(waveHandler().currentEnemyWaveIndex(), waveHandler().maxEnemyWaves(), false, 0, 1,
                                      [self](WaveTransitionEvent event) {
                                          if (self)
                                              self->OnFirstWaveTransition(event);
                                      });
}

void RPGGameManager::OnFirstWaveTransition(WaveTransitionEvent event)
{
    // The wave spawns at CloseDone and the skills are applied at OpenDone, so skills that should
    // find enemies depend on CloseDone coming first.
    if (event == WaveTransitionEvent::CloseDone) {
        TrySpawnNextEnemyWave();
    } else if (event == WaveTransitionEvent::OpenDone) {
        presentation().ShowTurnIndicator(true, nullptr);
        TryInit_PlayerPassiveSkills();
    }
}

void RPGGameManager::TryInit_PlayerPassiveSkills()
{
    // The effect events come last, after all three kinds of skill were tried, so one pass per side
    // covers what they added. The enemies are included because a hero's skill may also act on
    // them.
    playerEntityManager().Try_ApplyPassiveSkills();
    playerEntityManager().Try_ApplyLeaderSkill();
    playerEntityManager().Try_ApplyAllyLeaderSkill();
    enemyEntityManager().TryShow_EffectEvents();
    playerEntityManager().TryShow_EffectEvents();
}

void RPGGameManager::TryInit_Automation()
{
    GridManager* grid = GridManager::Instance();
    if (!grid)
        return;
    // OnMatchEnded executes the turn, so it is hooked only here, once InitializeSubcomponents has
    // set up the turn manager. SubscribeToBoard, which runs earlier, leaves it out.
    grid->onMatchEnded.Add(this, &RPGGameManager::OnMatchEnded);
    // A unit panel never stays open through a combo.
    grid->onMatchStarted.Add(this, &RPGGameManager::HideInfoOverlay);
    // The watcher is optional; a battle without one runs the same.
    if (_automMatchGadgetWatcher)
        _automMatchGadgetWatcher->Init();
}

void RPGGameManager::TryInit_UI()
{
    onGameOver().Add(this, &RPGGameManager::OpenResultScreen);
    presentation().ResetMatchTimer();
}

void RPGGameManager::OpenResultScreen(bool completed)
{
    // The state changes first: OnPlayerTurnStart and OnPlayerMoveTimeUp return in GameDone, so no
    // turn opens or passes behind the result screen.
    SetCurrentState(State::GameDone);
    // The record is completed before ShowEnd, so whatever the mode shows can read the final
    // outcome, turn count and ally.
    MissionRewards::FillOnGameOver(completed, TurnManager().totalTurnCycles, waveHandler().SupportAlly(),
                                   Node().Scene().Name());
    Mode().ShowEnd(presentation(), completed);
}

// Match intake ------------------------------------------------------------------------------------

void RPGGameManager::OnMatchExecuted(ComboData& comboData)
{
    BattlePhaseNotices().Raise(BattlePhase::MATCH_EXECUTED);
    // Counts single chains, not groups: one group with 2 chains and another with 1 give 3, and 3
    // is what the mana increment receives.
    int chainCount = 0;
    for (const TileChainData& group : comboData.TileChainsGroups())
        chainCount += static_cast<int>(group.CurrentChains.size());
    OnChainsExecuted(chainCount);
    presentation().ResetMatchTimer();
    // Marks that the player has moved this turn. OnPlayerMoveTimeUp then leaves the turn alone,
    // and OnAnimationDelayFinished_Player is allowed to execute it.
    board().SetHasTimerStartedThisTurn(true);
}

void RPGGameManager::OnChainsExecuted(int chainCount)
{
    // Input stays closed from the first executed match until the next OnPlayerTurnStart.
    isMatchInputAllowed = false;
    playerParty().IncrementMana(chainCount);
}

void RPGGameManager::Match_OfType(ElementType element, int tileCount, int /*totalMatches*/)
{
    // Computed first, because UpdateDamageCalculationUI at the end reads the board's multiplier
    // and would otherwise show the one from before this match.
    board().ComputeDamage();
    OnCurrentTurn_Eval();
    playerParty().OnMatchOfType(element, tileCount);
    // Only living heroes of the matched element join the turn. If none is left, the match adds no
    // actor, though OnMatchOfType has still run for the party.
    const auto living = playerParty().partyDisplay->livingInstances_OfType(element);
    TurnManager().AddActors(living);
    UpdateDamageCalculationUI();
}

void RPGGameManager::UpdateDamageCalculationUI()
{
    // A turn without an actor list has no numbers to show.
    const ActorList* actors = TurnManager().currentActors();
    if (!actors)
        return;
    const float multiplier = board().DamageMultiplier();
    for (const auto& actor : *actors) {
        if (!actor)
            break;
        // The number shown is cut toward zero, not rounded: a multiplier of 1.5 on an offence of
        // 101 gives 151.5 and shows 151. A unit without a group has nowhere to show it and is
        // skipped.
        EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(actor.Get());
        if (group)
            group->Show_CalculatedDamage(
                static_cast<int>(std::trunc(multiplier * static_cast<float>(actor->stats().offenseVal()))));
    }
}

void RPGGameManager::OnMatchEnded(ComboData& /*comboData*/)
{
    BattlePhaseNotices().Raise(BattlePhase::MATCH_ENDED);
    // The combo is over: the turn executes its latest actor, and the board dims until the next turn.
    HideInfoOverlay();
    Try_EvalNext();
    board().ToggleOverlay(true);
}

// Turn hooks --------------------------------------------------------------------------------------

void RPGGameManager::OnCurrentTurn_Start()
{
    spdlog::info("[RPGGameManager] [CurrentTurn_Start]");
    // Effects that act on the prioritised target still see the last turn's choice.
    statusHandler().OnTurnStart(TurnManager().turnManagerState);
    TargetingHandler().Clear();
    // The system turn matches neither branch, so only the status effects and the cleared targets
    // apply to it.
    if (TurnManager().isCurrentTurn_Enemy())
        enemyEntityManager().OnTurnStart();
    else if (TurnManager().isCurrentTurn_Player())
        playerEntityManager().OnTurnStart();
}

void RPGGameManager::OnCurrentTurn_Eval()
{
    // After the ending no further evaluation starts; OnRevive lowers the flag and lets turns go
    // on.
    if (!isGameOverCalled)
        TurnManager().OnTurnEval();
}

void RPGGameManager::OnCurrentTurn_Execute()
{
    if (!isGameOverCalled)
        TurnManager().OnTurnExecute();
}

void RPGGameManager::Try_EvalNext()
{
    TurnManager().OnTurnExecute();
}

void RPGGameManager::OnCurrentTurn_End()
{
    // Combo damage belongs to one turn and is dropped before the next one can add to it.
    board().ClearDamage();
    statusHandler().OnTurnEnd(TurnManager().turnManagerState);
    // End-of-turn effects such as damage over time can kill, so the state is checked after them
    // and before the side's own OnTurnEnd.
    gameStateHandler().CheckGameState();
    // The last branch is the system turn, where effects counted in whole cycles get the cycle
    // total.
    if (TurnManager().isCurrentTurn_Enemy())
        enemyEntityManager().OnTurnEnd();
    else if (TurnManager().isCurrentTurn_Player())
        playerEntityManager().OnTurnEnd();
    else
        statusHandler().OnTurnCycle(TurnManager().totalTurnCycles);
    presentation().ResetMatchTimer();
}

void RPGGameManager::OnPlayerTurnStart()
{
    // A turn may still be started after the result screen has opened; without this test it would
    // unlock the board and restart the timer.
    if (CurrentState() == State::GameDone)
        return;
    isMatchInputAllowed = true;
    playerEntityManager().ResetDamageCalc();
    board().StartTimer();
    // False means that no match was made yet, not that the timer stands still: it was started on
    // the line above, and OnMatchExecuted sets the flag at the first match.
    board().SetHasTimerStartedThisTurn(false);
    board().ToggleOverlay(false);
    BattlePhaseNotices().Raise(BattlePhase::PLAYER_TURN);
}

void RPGGameManager::OnPlayerMoveTimeUp()
{
    // After a move the turn goes on by itself; only a turn whose time ran out with no move is ended here.
    if (CurrentState() == State::GameDone || !TurnManager().isCurrentTurn_Player() || board().HasTimerStartedThisTurn())
        return;
    spdlog::info("[RPGGameManager] the move timer ran out: the player's turn passes");
    // Closed before the turn executes, so no late match can join a turn that is already passing.
    isMatchInputAllowed = false;
    Try_EvalNext();
}

void RPGGameManager::AddEnemyToEval(CharacterInstance* ci)
{
    TurnManager().TryAddActor(ci);
}

// Attacks -----------------------------------------------------------------------------------------

void RPGGameManager::CharacterAttack(CharacterInstance* cid, bool isPlayer)
{
    board().ComputeDamage();
    ::AttackManager& attacks = AttackManager();
    // The calls below take no unit, so the attacker has to be set before them.
    attacks.SetActiveCharacter(cid);
    attacks.TryOptimizeTarget();
    // A resolvable attack only starts its animation here. The hit and the end arrive through
    // CharacterAttack_DealDamage and CharacterAttack_Finished, so the actor is not finished yet.
    if (attacks.CanAttackResolve()) {
        if (isPlayer)
            attacks.Try_Animate_Character2DAttack();
        else
            attacks.Try_Animate_Character3DAttack();
        return;
    }
    // A refusal drops the turn's actors and still reports this unit as finished, so the turn does
    // not wait for an attack that will never play.
    spdlog::error("[CharacterAttack ] {}", ToString(attacks.attackManagerState()));
    if (PartyTurn* turn = TurnManager().currentPartyTurn())
        turn->ClearActors();
    // A refused attack leaves no attacker behind: a later hit on this unit must not read as the
    // end of its attack.
    attacks.SetActiveCharacter(nullptr);
    OnCharacterAttackEnd(cid);
}

void RPGGameManager::CharacterAttack_DealDamage(CharacterInstance* /*cid*/)
{
    AttackManager().Try_Damage_CharacterAttack();
    // The hit may have killed the last unit of a side, so the state is checked now and not only
    // when the attack ends.
    gameStateHandler().CheckGameState();
}

void RPGGameManager::CharacterAttack_Connected(CharacterInstance* /*cid*/)
{
    AttackManager().Try_ShowVisuals_CharacterAttack();
}

void RPGGameManager::CharacterAttack_FX(CharacterInstance* cid)
{
    ::AttackManager& attacks = AttackManager();
    if (attacks.CanAttackResolve()) {
        attacks.Try_ShowVisuals_CharacterAttack();
        return;
    }
    // Ends the attack as a refusal in CharacterAttack does, except that the turn's other actors
    // are kept.
    spdlog::error("[CharacterAttack_FX ] {}", ToString(attacks.attackManagerState()));
    attacks.SetActiveCharacter(nullptr);
    OnCharacterAttackEnd(cid);
}

// A null unit skips the already-ended test and can still close the attack; OnCharacterAttackEnd
// then logs it and finishes no actor.
void RPGGameManager::CharacterAttack_Finished(CharacterInstance* cid)
{
    ::AttackManager& attacks = AttackManager();
    // An attack ends once: an enemy killed during its own attack has already ended it.
    if (cid && attacks.attacker() != cid) {
        spdlog::warn("[CharacterAttack_Finished] the attack of this unit has already ended");
        return;
    }
    if (attacks.CanAttackResolve()) {
        spdlog::debug("[CharacterAttack_Finished] total damage {}", attacks.totalDamage());
        // The attack is closed before the state check, and the actor is finished last because that
        // may move the turn on; a decided battle is known by then.
        attacks.FinishCharacterAttack();
        gameStateHandler().CheckGameState();
        OnCharacterAttackEnd(cid);
        return;
    }
    // Looked up only to name the unit in the log; one without a group logs an empty id.
    const EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(cid);
    spdlog::error("[CharacterAttack_Finished ] {} From Entity {}", ToString(attacks.attackManagerState()),
                  group ? group->rpgInstanceID : std::string());
    attacks.SetActiveCharacter(nullptr);
    OnCharacterAttackEnd(cid);
}

void RPGGameManager::OnCharacterAttackEnd(CharacterInstance* cid)
{
    if (!cid) {
        spdlog::error("[OnCharacterAttackEnd] Passed Attacker entity was null.");
        return;
    }
    // An attack can end when no party turn is current; then there is no actor list to update.
    if (PartyTurn* turn = TurnManager().currentPartyTurn())
        turn->OnActorFinished(cid);
}

// Skills ------------------------------------------------------------------------------------------

void RPGGameManager::CharacterSkill_ProcEffect(CharacterInstance* cid)
{
    if (!cid) {
        spdlog::error("[OnCharacterAttackEnd] Passed Skill User entity was null.");
        return;
    }
    // This also pays the mana and checks the game state, so neither is repeated here.
    Player_Use_ActiveSkill(cid);
    spdlog::info("[ProcEffect] {}", cid->activeSkill() ? cid->activeSkill()->debugName : std::string());
    // The skill may have changed who can be targeted, so the condition is checked after it.
    CheckTargetCondition();
}

void RPGGameManager::Player_Use_ActiveSkill(CharacterInstance* cid)
{
    if (!cid || !cid->activeSkill())
        return;
    // The user's own side pays, and it pays before the skill runs. Whether the mana suffices is
    // not tested in this method, so a caller that cares has to ask first.
    PartyManager& side = GetAlliedParty(cid);
    if (side.partyMana)
        side.partyMana->Decrementmana(cid->activeSkill()->requiredPoints());
    skillManager().Player_Use_ActiveSkill(cid);
    // A unit found in neither entity manager leaves the open panels as they are.
    if (GetEntityGroup_OfCharacterInstance(cid))
        HideUnitInfo();
    // Set before the check below: if that check ends the battle, GameDone must come last and not
    // be overwritten by PlayerUseSkill.
    SetCurrentState(State::PlayerUseSkill);
    gameStateHandler().CheckGameState();
}

void RPGGameManager::Player_Use_EnemySkill(CharacterInstance* cid)
{
    if (!cid)
        return;
    // An enemy skill costs no mana.
    skillManager().Player_Use_EnemySkill(cid);
    if (GetEntityGroup_OfCharacterInstance(cid))
        HideUnitInfo();
    // The same order as for an active skill: the state first, then the check that may replace it
    // with GameDone.
    SetCurrentState(State::PlayerUseSkill);
    gameStateHandler().CheckGameState();
}

void RPGGameManager::HideUnitInfo()
{
    // The open panel can belong to either side, so both are told to hide theirs.
    playerEntityManager().Try_HideHeroInfo();
    enemyEntityManager().Try_HideHeroInfo();
}

void RPGGameManager::Player_Init_PassiveSkill(CharacterInstance* cid)
{
    // A null unit, a missing passive and one without valid effects are all ignored, so callers may
    // pass units unfiltered.
    const PassiveSkill* passive = cid ? cid->skills().passiveSkill() : nullptr;
    if (passive && passive->isSkillEffectsValid())
        skillManager().Init_PassiveSkill(*passive, cid);
}

void RPGGameManager::CharacterSkill_Finished(CharacterInstance* cid)
{
    if (!cid) {
        spdlog::error("[OnCharacterAttackEnd] Passed Skill User entity was null.");
        return;
    }
    if (PartyTurn* turn = TurnManager().currentPartyTurn())
        turn->OnActorFinished(cid);
}

// Countdowns --------------------------------------------------------------------------------------

void RPGGameManager::CharacterCountdown_Finished(CharacterInstance* cid)
{
    // Informs the unit's group only; the turn's actor is finished separately, by
    // OnCharacterCountdownFinished.
    if (EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(cid))
        group->OnEntity_CountdownFinished();
}

void RPGGameManager::OnCharacterCountdownFinished(CharacterInstance* cid)
{
    if (!cid) {
        spdlog::error("[OnCharacterAttackEnd] Passed Attacker entity was null.");
        return;
    }
    if (PartyTurn* turn = TurnManager().currentPartyTurn())
        turn->OnActorFinished(cid);
}

// Damage and healing ------------------------------------------------------------------------------

void RPGGameManager::Try_DirectDamage(CharacterInstance* cid, int val)
{
    // There is no attacker to take an element from, so the damage carries the unit's own.
    if (cid)
        cid->OnCharacterDamaged(val, cid->element());
}

void RPGGameManager::Try_DirectHeal(CharacterInstance* cid, int val)
{
    spdlog::info("[Try Direct Heal ] {}", val);
    if (cid)
        cid->OnCharacterHealed(val);
}

void RPGGameManager::OnDamageDealt(CharacterInstance* victim, int val, DamageType damageType)
{
    if (!victim)
        return;
    // Raised before the life and deathHandled tests, so hits on an enemy that is already dead are
    // reported too.
    if (&GetAlliedParty(victim) == &enemyParty())
        BattleNotices::EnemyHit().Raise(static_cast<double>(val));
    if (EntityGroup_RPG* group = GetEntityGroup_OfCharacterInstance(victim)) {
        group->Show_DamageNumbers(val, damageType);
        group->ShowLifeOnBar();
    }
    // Survivors run the effects that react to damage and stop here; what follows is for a unit at
    // its death.
    if (victim->isAlive()) {
        statusHandler().OnCharacterDamaged(victim, val);
        return;
    }
    // Hits on a unit that is already dead (a party-wide skill, damage over time) must not count
    // its death again.
    if (victim->deathHandled)
        return;
    // Raised before the death effects run: if one of them hits this unit again, the nested call
    // returns at the test above instead of handling the death twice.
    victim->deathHandled = true;
    statusHandler().OnDeath(victim);
    // Done once the unit is dead, so that it does not stay a target for the next attack.
    TargetingHandler().ValidateTargets();
    TryShowLoot(victim);
}

void RPGGameManager::TryShowLoot(CharacterInstance* victim)
{
    // Only units of the enemy side drop loot; a fallen hero rolls nothing.
    if (victim && &GetAlliedParty(victim) == &enemyParty())
        enemyEntityManager().views().RollLoot(*victim);
}

void RPGGameManager::OnHPRestored(CharacterInstance* healed, int val)
{
    // The life bar hears of it through the unit's group (a heal or a revive).
    statusHandler().OnCharacterHealed(healed, val);
}

void RPGGameManager::OnCharacterSpawned(CharacterInstance* cid)
{
    statusHandler().OnSpawn(cid);
}

// Battle end --------------------------------------------------------------------------------------

void RPGGameManager::OnEnemyWavesCleared()
{
    // The flag is shared with OnPlayerWavesCleared: whichever ending comes first stands, and
    // repeated calls change nothing.
    if (isGameOverCalled)
        return;
    // Read before the mode's hook runs, so the event below names the mode this battle was played
    // in even if the hook changes the level.
    const GameMode mode = ActiveGameMode();
    Mode().OnEnemyWavesCleared(*this);
    spdlog::info("[Enemy Waves Depleted. Player victory");
    // Raised before the event, so a listener that leads back here returns at the top.
    isGameOverCalled = true;
    OnMissionTypeFinishedSuccessfully().Raise(mode);
    // Both managers are told of a win only. After a loss they are left as they are, and OnRevive
    // can put the battle back in play.
    enemyEntityManager().OnGameOver();
    playerEntityManager().OnGameOver();
}

void RPGGameManager::OnPlayerWavesCleared()
{
    if (isGameOverCalled)
        return;
    const GameMode mode = ActiveGameMode();
    Mode().OnPlayerWavesCleared(*this);
    MissionRewards::PlayDefeatMusic();
    spdlog::info("[Player Depleted. Player Loss");
    isGameOverCalled = true;
    OnMissionTypeFinishedUnsuccessfully().Raise(mode);
}

void RPGGameManager::OnRevive()
{
    // Leaves GameDone before the turn is set: OnPlayerTurnStart returns in that state, and the
    // revived player would get no input.
    SetCurrentState(State::WaitingForPlayerInput);
    // Actors left over from the lost turn are dropped before the fresh one begins, or they would
    // carry over into it.
    TurnManager().ClearActors();
    TurnManager().SetTurn(TurnManager::TurnManagerState::PlayerTurn);
    board().ToggleOverlay(false);
    if (_presentation)
        presentation().HideResultScreen();
    // Lowered so that the battle can end again, by a win or by another loss.
    isGameOverCalled = false;
    MissionRewards::PlayBGM(Mode().playsVersusMusic());
}

// Waves -------------------------------------------------------------------------------------------

void RPGGameManager::TrySpawnNextEnemyWave()
{
    WaveHandler& waves = waveHandler();
    // No further wave means victory. A level without waves gets here from its first transition and
    // is won at once.
    if (!waves.canEnemySpawn()) {
        OnEnemyWavesCleared();
        return;
    }
    if (const auto points = enemyEntityManager().views().SpawnPoints())
        enemyEntityManager().SetPossibleWorldSpawnPoints(*points);
    enemyEntityManager().SpawnArrayOfEntities(
        waves.currentEnemyCharacterDataList(), waves.currentEnemyAdditionalAttackArray(),
        waves.currentEnemyAdditionalHpArray(), waves.currentEnemyCombatStatsModifiers(),
        waves.currentCharacterEnemyBehaviours());
    // Initialised from the manager after the spawn, since the passive loop below walks this
    // party's display.
    enemyParty().Initialize(enemyEntityManager());
    // Each wave brings its own table, and it must be in place before the first of these enemies
    // dies and rolls loot.
    enemyEntityManager().views().SetDropTable(waves.currentDropTable());
    waves.TryFocusBoss();
    // Enemies bring their passive skills into each wave; the heroes' own never apply in battle.
    for (const auto& enemy : enemyParty().partyDisplay->allInstances())
        if (enemy && enemy->skills().passiveSkill())
            Player_Init_PassiveSkill(enemy.Get());
    // Shown after the enemies' passives were applied, and for both sides, because a passive may
    // also act on the heroes.
    enemyEntityManager().TryShow_EffectEvents();
    playerEntityManager().TryShow_EffectEvents();
    // Raised last, when the wave stands complete with its party, drop table and passives.
    onFinishSpawnEnemyWave.Raise(waves.currentEnemyWaveIndex());
}

void RPGGameManager::OnEnemyWaveDied()
{
    playerEntityManager().Hide_DamageCalc();
    TurnManager().ClearActors();
    // Taken before the increment, so listeners hear which wave died: with the handler at 0 they
    // get 0, although it moves on right after.
    const int died = waveHandler().currentEnemyWaveIndex();
    OnEnemyWaveDiedEvent().Raise(died);
    waveHandler().IncrementEnemyWave();
    spdlog::info("[OnEnemyWaveDied], Shift Turn to Player->System->Player");
    // Ends the turn as the player's and goes to the system turn, so no enemy turn comes between
    // the dead wave and the next one.
    TurnManager().OnTurnEnd(TurnManager::TurnManagerState::PlayerTurn, TurnManager::TurnManagerState::SystemTurn);
}

void RPGGameManager::OnPlayerWaveDied()
{
    spdlog::info("[PlayerWaveDied]");
    // Only the wave counter moves here; the next party is spawned by TryInit_PlayerParty when
    // TryRespawn finds the player dead.
    waveHandler().IncrementPlayerWave();
}

void RPGGameManager::OnCameraMoveFinished()
{
    const engine::Ref<RPGGameManager> self(this);
    // Spawns nothing itself: the spawn is handed to the listeners, and the next wave appears when
    // one of them calls it. A call made after the battle is gone does nothing.
    onCameraWaypointMovementFinished().Raise([self] {
        if (self)
            self->TrySpawnNextEnemyWave();
    });
}

void RPGGameManager::EvalPartyRespawn()
{
    if (isPlayerDead() || isEnemyDead())
        TryRespawn();
}

void RPGGameManager::TryRespawn()
{
    // The heroes come first when both sides are dead: they respawn, or the battle is lost if no
    // party is left, and the enemy wave is not advanced by this call.
    if (isPlayerDead())
        TryInit_PlayerParty();
    else if (isEnemyDead())
        OnEnemyWaveDied();
}

// Animation delays --------------------------------------------------------------------------------

void RPGGameManager::OnAnimationDelayFinished_Enemy()
{
    // In the player's turn an enemy's delay must not execute anything; that is left to the
    // player's match or the move timer.
    if (!TurnManager().isCurrentTurn_Player())
        Try_EvalNext();
}

void RPGGameManager::OnAnimationDelayFinished_Player()
{
    // Passes when the player has matched this turn or when the enemies are dead and there is
    // nothing left to match against. Otherwise executing would use up the turn before a move was
    // made.
    if (board().HasTimerStartedThisTurn() || isEnemyDead())
        Try_EvalNext();
    else
        spdlog::error("Cannot proceed to excute phase, player has not started matching");
}

void RPGGameManager::OnAnimationDelayFinished_UI()
{
    spdlog::info("[OnFinsh UI Delay]");
    // No turn is tested here or in the match delay below: whichever turn is current gets executed.
    Try_EvalNext();
}

void RPGGameManager::OnAnimationDelayFinished_Match()
{
    spdlog::info("[OnFinsh Match Delay]");
    Try_EvalNext();
}
