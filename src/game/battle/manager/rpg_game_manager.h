#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/battle/manager/battle_mode.h"
#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/level_data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AttackManager;
class AutoMatchGadgetWatcher;
class BattleBoard;
class BattlePresentation;
class CharacterInstance;
class ComboData;
class DamageHandler;
class EntityGroup_Player;
class EntityGroup_RPG;
class EntityManager_RPG;
class GameStateHandler;
class InputMode;
class PartyManager;
class SkillManager;
class StatusHandler;
class TargetingHandler;
class TurnManager;
class WaveHandler;
enum class WaveTransitionEvent;

/// The battle scene's manager: starts the battle's subcomponents in a fixed order, owns the
/// battle's state, turns the board's executed matches into party mana and attackers, and routes
/// every unit action (attacks, skills, countdowns, damage) to the subcomponents that resolve it.
/// One battle exists at a time; it is reached through Instance().
class RPGGameManager : public ManagerSubcomponent {
public:
    using ElementType = CharacterElement::ElementType;

    enum class State {
        None = 0,
        Initializing = 1,
        WaveStarted = 2,
        WaitingForPlayerInput = 3,
        PlayerUseSkill = 4,
        ScanningForMatches = 5,
        GoingToNextWave = 6,
        GameDone = 7,
        StartBoardTileStatusEffect = 8
    };

    /// The live manager, or nullptr.
    static RPGGameManager* Instance();

    /// Raised once when the battle ends; true for a completed mission.
    static engine::Event<bool>& onGameOver();
    static engine::Event<GameMode>& OnMissionTypeFinishedSuccessfully();
    static engine::Event<GameMode>& OnMissionTypeFinishedUnsuccessfully();
    /// Raised with the index of an enemy wave that has died.
    static engine::Event<int>& OnEnemyWaveDiedEvent();
    /// Handed the wave-spawn step when the camera has reached the next wave; a listener may run
    /// it at once or keep it for later.
    static engine::Event<std::function<void()>>& onCameraWaypointMovementFinished();

    /// Declared for the stage; the battle never raises it.
    engine::Event<int> onInitEnemyWave;
    /// Raised with an enemy wave's index once it has spawned.
    engine::Event<int> onFinishSpawnEnemyWave;
    engine::Event<State> onStateChange;

    // Scene references, set when the scene is built and never replaced.
    engine::Ref<PartyManager> _playerParty, _enemyParty;
    engine::Ref<EntityManager_RPG> _playerEntityManager, _enemyEntityManager;
    engine::Ref<::StatusHandler> _statusHandler;
    engine::Ref<::SkillManager> _skillManager;
    engine::Ref<::TurnManager> _turnManager;
    engine::Ref<::WaveHandler> _waveHandler;
    engine::Ref<::DamageHandler> _damageHandler;
    engine::Ref<::TargetingHandler> _targetingHandler;
    engine::Ref<::AttackManager> _attackManager;
    engine::Ref<::GameStateHandler> _gameStateHandler;
    engine::Ref<BattleBoard> _board;
    engine::Ref<BattlePresentation> _presentation;
    /// Started with the board's automation; optional.
    engine::Ref<AutoMatchGadgetWatcher> _automMatchGadgetWatcher;

    /// Whether the player may swipe, tap or hold in this turn.
    bool isMatchInputAllowed = false;
    /// Tutorial predicates that restrict which units the player may pick.
    engine::Predicate<CharacterInstance*> OnPicked;
    /// Set when the battle has ended; a revive clears it.
    bool isGameOverCalled = false;

    /// The kind of battle: how it ends and what it plays. Handed over before the battle starts;
    /// without one the battle plays the mode its level names.
    void SetMode(std::unique_ptr<BattleMode> mode);
    const BattleMode& Mode() const;

    State CurrentState() const { return _currentState; }
    /// Writing the current value changes nothing and raises nothing.
    void SetCurrentState(State state);

    // Accessors of the subcomponents.
    PartyManager& playerParty() const;
    PartyManager& enemyParty() const;
    EntityManager_RPG& playerEntityManager() const;
    EntityManager_RPG& enemyEntityManager() const;
    ::StatusHandler& statusHandler() const;
    ::SkillManager& skillManager() const;
    ::TurnManager& TurnManager() const;
    ::WaveHandler& waveHandler() const;
    ::DamageHandler& DamageHandler() const;
    ::TargetingHandler& TargetingHandler() const;
    ::AttackManager& AttackManager() const;
    ::GameStateHandler& gameStateHandler() const;
    BattleBoard& board() const;
    BattlePresentation& presentation() const;

    // Forwarders.
    bool canGameProceed() const;
    bool isPlayerDead() const;
    bool isEnemyDead() const;
    int currentTurnState() const;
    bool isCharacterInTurn(const CharacterInstance* ci) const;
    /// The player party in the player's turn, the enemy party in the enemy's, none in the system turn.
    PartyManager* activeParty() const;
    CharacterInstance* randomPlayerCharacter() const;
    CharacterInstance* randomEnemyCharacter() const;
    void CheckTargetCondition();
    void SetTargetParty_EnemyParty();
    void SetTargetParty_PlayerParty();
    void SetTarget_RandomOpponent(CharacterInstance* ci);
    /// Whether the pause screen may open when the application regains focus.
    bool canPauseOnAppResume() const;

    // Side and unit lookups.
    /// The enemy party when its display lists `character`, otherwise the player party.
    PartyManager& GetAlliedParty(const CharacterInstance* character) const;
    /// The player party when the enemy display lists `character`, otherwise the enemy party.
    PartyManager& GetOpposingParty(const CharacterInstance* character) const;
    bool AreTwoCharacterAllies(const CharacterInstance* a, const CharacterInstance* b) const;
    CharacterInstance* GetCharacterInstance(const std::string& masterID) const;
    CharacterInstance* GetCharacterInstanceFromAllies(const std::string& masterID) const;
    CharacterInstance* GetCharacterInstanceFromEnemies(const std::string& masterID) const;
    /// The group of `ci` among the player's, then the enemy's groups; nullptr when none.
    EntityGroup_RPG* GetEntityGroup_OfCharacterInstance(const CharacterInstance* ci) const;
    /// Every ally of `ci` is told it is no longer targeted.
    void UntargetAlliesOf(CharacterInstance* ci);

    // Start-up.
    void Initialize() override;
    void TryInit_PlayerParty();
    void TryInit_PlayerPassiveSkills();

    // Match intake from the board.
    /// An executed step of matched chains: mana for each chain.
    void OnMatchExecuted(ComboData& comboData);
    /// The same with the step's chain count summed over all tile types.
    void OnChainsExecuted(int chainCount);
    /// One chain of the current step; `totalMatches` is not used.
    void Match_OfType(ElementType element, int tileCount, int totalMatches);
    /// The combo has ended: the turn executes its actors.
    void OnMatchEnded(ComboData& comboData);
    void UpdateDamageCalculationUI();

    // Turn hooks, called by the turns.
    void OnCurrentTurn_Start();
    void OnCurrentTurn_Eval();
    void OnCurrentTurn_Execute();
    /// The current turn executes its next actor.
    void Try_EvalNext();
    void OnCurrentTurn_End();
    void OnPlayerTurnStart();
    /// The board's move timer ran out: a player turn without a move ends without an attack.
    void OnPlayerMoveTimeUp();
    void AddEnemyToEval(CharacterInstance* ci);
    /// Kept for its callers; the player turn's execution needs nothing more of the manager.
    void OnPlayerTurnExecute() {}

    // Attacks, routed from the units and the animation events.
    void CharacterAttack(CharacterInstance* cid, bool isPlayer);
    void CharacterAttack_DealDamage(CharacterInstance* cid);
    void CharacterAttack_Connected(CharacterInstance* cid);
    void CharacterAttack_FX(CharacterInstance* cid);
    void CharacterAttack_Finished(CharacterInstance* cid);
    void OnCharacterAttackEnd(CharacterInstance* cid);

    // Skills.
    /// The skill's effect step: the side pays the mana and the skill is applied.
    void CharacterSkill_ProcEffect(CharacterInstance* cid);
    void Player_Use_ActiveSkill(CharacterInstance* cid);
    void Player_Use_EnemySkill(CharacterInstance* cid);
    void Player_Init_PassiveSkill(CharacterInstance* cid);
    void CharacterSkill_Finished(CharacterInstance* cid);

    // Countdowns.
    /// An enemy's countdown was set or advanced.
    void CharacterCountdown_Finished(CharacterInstance* cid);
    /// The enemy group has finished what its countdown triggered.
    void OnCharacterCountdownFinished(CharacterInstance* cid);

    // Damage and healing.
    void Try_DirectDamage(CharacterInstance* cid, int val);
    void Try_DirectHeal(CharacterInstance* cid, int val);
    /// After damage is applied to `victim`; the death steps run once, on the change to dead.
    void OnDamageDealt(CharacterInstance* victim, int val, DamageType damageType);
    void OnHPRestored(CharacterInstance* healed, int val);
    void OnCharacterSpawned(CharacterInstance* cid);

    // Battle end.
    void OnEnemyWavesCleared();
    void OnPlayerWavesCleared();
    void OnRevive();
    /// Developer ends, for a debug options panel, which runs the next actor afterwards: 999999
    /// Rainbow damage to every hero, or to every enemy of the wave, then the game-state test.
    void Debug_Suicide();
    void Debug_WipeWave();

    // Waves.
    void TrySpawnNextEnemyWave();
    void OnEnemyWaveDied();
    void OnPlayerWaveDied();
    void OnCameraMoveFinished();
    void EvalPartyRespawn();
    void TryRespawn();

    // Portrait input: taps fire a hero's skill or lock an enemy, holds open the unit's panel.
    /// The full-screen button that closes the unit panels while one is open.
    engine::Ref<engine::Node> _hideInfoOverlayBTN;
    engine::Ref<::InputMode> _inputMode;
    /// Taps and holds count between a player turn's start and its first match, in a state that
    /// allows skills, with no input blocker, no skill playing and both unit panels closed.
    bool canInteractWithPortraits() const;
    /// Logs each failing condition of the interaction test.
    void Debug_CanIInteractWithPortraits() const;
    void OnCharacterPortraitClicked(CharacterInstance* ci);
    void Eval_CasterClick(CharacterInstance* ci);
    void OnEnemyPortraitClicked(CharacterInstance* ci);
    void OnCharacterPortraitHeld(CharacterInstance* ci);
    void OnEnemyPortraitHeld(CharacterInstance* ci);
    void ShowCharacterInfo(CharacterInstance* ci);
    void HideInfoOverlay();
    void HideTargetedSkillInterface(CharacterInstance* caster);
    void CancelCharacterSkill();

    // Finished animation delays.
    void OnAnimationDelayFinished_Enemy();
    void OnAnimationDelayFinished_Player();
    void OnAnimationDelayFinished_UI();
    void OnAnimationDelayFinished_Match();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeSubcomponents();
    void PlayFirstWaveTransition();
    void OnFirstWaveTransition(WaveTransitionEvent event);
    void TryInit_Automation();
    void TryInit_UI();
    void OpenResultScreen(bool completed);
    /// Both sides close their unit panels.
    void HideUnitInfo();
    /// An enemy that died rolls the wave's drop table and shows what it dropped.
    void TryShowLoot(CharacterInstance* victim);
    void SubscribeToBoard();

    State _currentState = State::None;
    bool boardSubscribed = false;
    std::unique_ptr<BattleMode> _mode;
};
