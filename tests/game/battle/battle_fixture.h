/*
 * Sets up a small battle without real board or visuals and lets tests play it step by step. The
 * scripted presentation notes what the rules request and holds their callbacks, and the fixed
 * board returns values that the test chooses. The fixture loads definitions in SetUp, builds and
 * wires the scene in StartBattle, and then advances it by frames, swipes and finished animations.
 * A battle does not move past a pending attack, skill or enemy banner by itself: the test, or
 * PlayUntil for attacks and banners, has to complete it.
 */
#pragma once

#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/battle_board.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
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
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "unit_spawners.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace battle_test {

using Element = CharacterElement::ElementType;
using TurnKind = TurnManager::TurnManagerState;

/// The presentation as the tests drive it: it records what the rules asked for, with the game
/// time, and keeps the callbacks that the rules wait on until the test runs them.
class ScriptedPresentation : public BattlePresentation {
public:
    // One entry per request, in the order the rules made them, such as "move 1" or "banner enemy".
    std::vector<std::string> log;
    // The listener of the latest wave transition. It is kept after use, as one transition reports
    // several events through it.
    std::function<void(WaveTransitionEvent)> curtain;
    std::function<void()> enemyBanner;
    // The group whose attack waits for FinishAttack; empty when none does. A further attack before
    // that replaces it, so just the latest can be finished.
    engine::Ref<EntityGroup_RPG> attacker;
    engine::Ref<EntityGroup_RPG> skillCaster;
    // Remembered with the attacker, because the two sides end an attack through different calls.
    bool attackIsPlayer = false;
    int enemyAttacks = 0;

    void InitializeStage() override { Note("stage"); }
    void SetActiveWaypoint_EnemyWaves(int waveCount) override { Note(fmt::format("waypoints {}", waveCount)); }
    void AnimateEnvironment(int waveIndex) override { Note(fmt::format("move {}", waveIndex)); }
    void SetCam_Default_Snap() override { Note("camera"); }
    void PlayWaveTransition(int waveIndex, int, bool playClose, float, float,
                            std::function<void(WaveTransitionEvent)> listener) override
    {
        Note(fmt::format("curtain {}{}", waveIndex, playClose ? " close" : ""));
        curtain = listener;
        // Without a closing half there is nothing to wait for, so the listener hears CloseDone
        // before this call returns. With one, the test sends the event through Curtain.
        if (!playClose)
            listener(WaveTransitionEvent::CloseDone);
    }
    void ShowTurnIndicator(bool isPlayerTurn, std::function<void()> whenFinished) override
    {
        Note(isPlayerTurn ? "banner player" : "banner enemy");
        // A banner without a callback is logged but leaves an earlier pending callback in place.
        if (whenFinished)
            enemyBanner = whenFinished;
    }
    void AnimateCharacterAttack(EntityGroup_RPG& group, EntityGroup_RPG*, bool isPlayer) override
    {
        Note(fmt::format("attack {}", group.rpgInstanceID));
        attacker = &group;
        attackIsPlayer = isPlayer;
        enemyAttacks += isPlayer ? 0 : 1;
    }
    /// The skill waits for FinishSkill, as the cut-scene would.
    void AnimateCharacterSkill(EntityGroup_RPG& caster, bool) override
    {
        Note(fmt::format("skill {}", caster.rpgInstanceID));
        skillCaster = &caster;
    }
    void ShowSkillProc(EntityGroup_RPG&, EntityGroup_RPG& target) override
    {
        Note(fmt::format("proc {}", target.rpgInstanceID));
    }
    void ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices) override
    {
        for (const auto& notice : notices)
            Note(fmt::format("notice {} {}", host.rpgInstanceID, notice.displayName));
    }
    // Not logged, so tests that compare the log do not see it.
    void ResetMatchTimer() override {}
    void ShowVictorySplash() override { Note("victory"); }

    /// Plays the pending skill to its end: the effect step, then the end of its queue entry.
    bool FinishSkill()
    {
        if (!skillCaster)
            return false;
        EntityGroup_RPG* group = skillCaster.Get();
        // Cleared before the rules are called. They may start another skill in response, and
        // clearing afterwards would wipe that new one.
        skillCaster.Reset();
        // The effect comes before the end of the queue entry, since ending the entry lets the next
        // queued action start.
        RPGGameManager::Instance()->CharacterSkill_ProcEffect(group->characterInstance());
        group->OnAnimationFinish(RPGGameQueueManager::QueueGroup::Skill);
        return true;
    }
    void ShowMissionFailed() override { Note("failed"); }

    /// Plays the pending attack to its end as the presentation would: the hit, then the end.
    bool FinishAttack()
    {
        if (!attacker)
            return false;
        EntityGroup_RPG* group = attacker.Get();
        // Cleared first for the same reason as in FinishSkill: the calls below can lead straight
        // to the next attack.
        attacker.Reset();
        CharacterInstance* unit = group->characterInstance();
        RPGGameManager::Instance()->CharacterAttack_DealDamage(unit);
        // A hero's attack ends its entry in the attack queue. An enemy's attack is reported to the
        // game manager instead.
        if (attackIsPlayer)
            group->OnAnimationFinish(RPGGameQueueManager::QueueGroup::Attack);
        else
            RPGGameManager::Instance()->CharacterAttack_Finished(unit);
        return true;
    }
    bool FinishEnemyBanner()
    {
        if (!enemyBanner)
            return false;
        // Moved out before it runs, because the callback may bring up another banner and store a
        // new one. The explicit null is needed since a moved-from std::function has no specified
        // content.
        auto done = std::move(enemyBanner);
        enemyBanner = nullptr;
        done();
        return true;
    }
    void Curtain(WaveTransitionEvent event)
    {
        // Works on a copy, as the listener may start a new transition and so replace the stored
        // function while it is running.
        auto listener = curtain;
        listener(event);
    }
    // Counts entries equal to the whole text, so "move 1" does not match "move 10".
    int Count(const std::string& entry) const { return static_cast<int>(std::ranges::count(log, entry)); }

private:
    void Note(std::string entry) { log.push_back(std::move(entry)); }
};

/// The board as the battle reads it: a fixed multiplier and the move timer's flag.
class FixedBoard : public BattleBoard {
public:
    float multiplier = 1;
    // Set by Swipe or through the setter. StartTimer counts its calls but leaves this flag alone.
    bool timerStarted = false;
    bool overlay = false;
    int timerStarts = 0;

    void ComputeDamage() override {}
    float DamageMultiplier() const override { return multiplier; }
    void ClearDamage() override {}
    void StartTimer() override { ++timerStarts; }
    bool HasTimerStartedThisTurn() const override { return timerStarted; }
    void SetHasTimerStartedThisTurn(bool value) override { timerStarted = value; }
    void ToggleOverlay(bool shown) override { overlay = shown; }
};

/// A battle scene with the rules' components wired as the scene does it, heroes and enemies from
/// small definitions, and functions that play swipes and presentation callbacks.
class BattleFixture : public ::testing::Test {
protected:
    // Two heroes, two kinds of enemy, and parties and levels built from them. The enemies'
    // strength is set by valModifier: 0.15 and 0.5 on life, 3 on attack. The two imps wait 1 and 2
    // turns, so their attacks fall on different turns. NoWaves has no wave list, for the case of a
    // level without enemies.
    static constexpr std::string_view content = R"([
      {"type": "CharacterElement", "id": "Red", "element": "Red", "tileType": "Red"},
      {"type": "CharacterElement", "id": "Blue", "element": "Blue", "tileType": "Blue"},
      {"type": "CharacterElement", "id": "Green", "element": "Green", "tileType": "Green"},
      {"type": "CurveMinMaxByExpTemplate", "id": "Life", "data": {"_minValue": 100}},
      {"type": "CurveMinMaxByExpTemplate", "id": "Attack", "data": {"_minValue": 10}},
      {"type": "CharacterObject", "id": "Knight", "character": {"elementProperties": "Red",
        "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
      {"type": "CharacterObject", "id": "Archer", "character": {"elementProperties": "Blue",
        "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
      {"type": "CharacterObject", "id": "Imp", "character": {"elementProperties": "Green",
        "combatStats": {"lifeTotal": {"curveDataTemplate": "Life", "valModifier": 0.15},
                        "offensePower": {"curveDataTemplate": "Attack", "valModifier": 3}}}},
      {"type": "CharacterObject", "id": "Brute", "character": {"elementProperties": "Green",
        "combatStats": {"lifeTotal": {"curveDataTemplate": "Life", "valModifier": 0.5},
                        "offensePower": {"curveDataTemplate": "Attack", "valModifier": 3}}}},
      {"type": "PartyObject", "id": "OneBrute",
       "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 1},
       "slot1Saveable": {"masterID": "Brute"}},
      {"type": "PartyObject", "id": "Heroes", "slot1Saveable": {"masterID": "Knight"},
       "slot2Saveable": {"masterID": "Archer"}},
      {"type": "PartyObject", "id": "TwoImps",
       "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 1},
       "_slot2CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 2},
       "slot1Saveable": {"masterID": "Imp"}, "slot2Saveable": {"masterID": "Imp"}},
      {"type": "PartyObject", "id": "OneImp",
       "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 1},
       "slot1Saveable": {"masterID": "Imp"}},
      {"type": "LevelData", "id": "TwoWaves", "m_GameMode": "Story",
       "m_LevelWaveList": [{"m_Party": "TwoImps"}, {"m_Party": "OneBrute"}]},
      {"type": "LevelData", "id": "OneWave", "m_GameMode": "Story", "m_LevelWaveList": [{"m_Party": "OneImp"}]},
      {"type": "LevelData", "id": "NoWaves", "m_GameMode": "Story"}
    ])";

    // A derived fixture sets extraContent before this runs. Its definitions are loaded before
    // references are resolved, so they can refer to the base ones and the other way round.
    void SetUp() override
    {
        // The fault counter is shared by the process, so it starts from zero here and TearDown
        // judges this test alone.
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        // The loader has to know the types before it reads text that names them.
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("battle.json", content);
        if (!extraContent.empty())
            loader.LoadText("extra.json", extraContent);
        loader.ResolveReferences();
        // The streamed message is evaluated on failure only, so taking the first error is valid
        // whenever it happens.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    }
    // Fails a test whose checks all passed if the engine recorded a fault on the way. A test that
    // provokes faults on purpose has to reset the count before it ends.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Throws on an unknown id instead of returning null, so a misspelt level or party fails with
    // its name in the message.
    template <class T> const T& Def(const std::string& id) const
    {
        const T* found = definitions.Find<T>(id);
        if (!found)
            throw std::invalid_argument("no definition " + id);
        return *found;
    }

    /// Builds the battle for `level` with the hero party and runs its start-up.
    void StartBattle(const std::string& level, const std::string& party = "Heroes")
    {
        // The level and party are chosen before any component exists, so they are in place when
        // the battle starts up in the first frame.
        RPGGameData::Instance().SetLevelData(&Def<LevelData>(level));
        RPGGameData::Instance().SetActivePlayerParty(&Def<PartyObject>(party));

        engine::Node& root = world.CreateNode("Battle");
        presentation = &root.AddChild("Presentation").Add<ScriptedPresentation>();
        board = &root.AddChild("Board").Add<FixedBoard>();
        playerMana = &root.AddChild("PlayerMana").Add<PartyMana>();
        // A small round maximum that keeps mana amounts in tests easy to work out.
        playerMana->_partyMaxMana = 10;
        playerDisplay = &root.AddChild("PlayerDisplay").Add<PlayerPartyDisplay>();
        enemyDisplay = &root.AddChild("EnemyDisplay").Add<EnemyPartyDisplay>();
        playerParty = &root.AddChild("PlayerParty").Add<PartyManager>();
        playerParty->partyDisplay = playerDisplay;
        playerParty->partyMana = playerMana;
        // Gets a display but no mana, unlike the player's party.
        enemyParty = &root.AddChild("EnemyParty").Add<PartyManager>();
        enemyParty->partyDisplay = enemyDisplay;
        heroes = &root.AddChild("Heroes").Add<EntityManager_Player>();
        AddUnitSpawners(*heroes, true);
        enemies = &root.AddChild("Enemies").Add<EntityManager_Enemy>();
        AddUnitSpawners(*enemies, false);

        manager = &root.Add<RPGGameManager>();
        // All references are set before the first frame, since start-up uses the sides, handlers,
        // board and presentation together.
        manager->_playerParty = playerParty;
        manager->_enemyParty = enemyParty;
        manager->_playerEntityManager = heroes;
        manager->_enemyEntityManager = enemies;
        manager->_statusHandler = &root.Add<StatusHandler>();
        manager->_skillManager = &root.Add<SkillManager>();
        // The double assignment also keeps the component in the fixture, as it does for the waves
        // and the game state below.
        manager->_turnManager = turns = &root.Add<TurnManager>();
        manager->_waveHandler = waves = &root.Add<WaveHandler>();
        manager->_damageHandler = &root.Add<DamageHandler>();
        manager->_targetingHandler = &root.Add<TargetingHandler>();
        manager->_attackManager = &root.Add<AttackManager>();
        manager->_gameStateHandler = gameState = &root.Add<GameStateHandler>();
        manager->_board = board;
        manager->_presentation = presentation;
        // Called once the sides have their spawners and before the first frame, so units created
        // at start-up can already find their views.
        if (giveViews)
            giveViews(*heroes, *enemies);

        // Subscribed before the first frame, so an outcome decided during start-up is recorded
        // too.
        RPGGameManager::onGameOver().Add(&root, [this](bool won) { outcomes.push_back(won); });
        RPGGameManager::OnEnemyWaveDiedEvent().Add(&root, [this](int index) { wavesDied.push_back(index); });
        // This first frame runs the start-up, so a test can look at the units as soon as
        // StartBattle returns.
        world.Tick(frame);
    }

    /// Runs frames for `seconds` of game time.
    void Run(float seconds)
    {
        // The small margin absorbs rounding in the summed frame times. For 0.1 seconds, six frames
        // are meant, and a sum a hair below 0.1 would otherwise add a seventh.
        for (float t = 0; t < seconds - 1e-4f; t += frame)
            world.Tick(frame);
    }
    double Now() const { return engine::Time().Time(); }

    /// Runs frames until `done` holds or `seconds` of game time have passed, playing every
    /// banner and attack to its end as soon as it starts.
    bool PlayUntil(const std::function<bool()>& done, float seconds)
    {
        // In each round, pending banners and attacks are finished first, then the condition is
        // checked, and then time advances. The condition thus sees a state in which neither is
        // pending.
        for (float t = 0; t < seconds; t += frame) {
            // Repeats because finishing one can start the next at once. Skills are not included: a
            // test that expects one calls FinishSkill itself.
            while (presentation->FinishEnemyBanner() || presentation->FinishAttack()) {
            }
            if (done())
                return true;
            world.Tick(frame);
        }
        // Checks once more, because the last frame may have fulfilled the condition after the
        // check in the loop.
        return done();
    }

    /// A move whose one clear holds `chains` chains of `element`, as the board reports it.
    void Swipe(Element element, int chains = 1, int tileCount = 3)
    {
        // Follows a fixed order: the number of chains, the timer flag, one match per chain, then
        // the end of the move. With 2 chains of 3 tiles, Match_OfType is called twice with a tile
        // count of 3 and a chain count of 2, and OnMatchEnded once.
        manager->OnChainsExecuted(chains);
        board->SetHasTimerStartedThisTurn(true);
        for (int i = 0; i < chains; ++i)
            manager->Match_OfType(element, tileCount, chains);
        manager->OnMatchEnded(ComboData::Shared());
    }

    std::vector<CharacterInstance*> Heroes() const { return heroes->allCharacterInstances(); }
    std::vector<CharacterInstance*> Enemies() const { return enemies->allCharacterInstances(); }
    void Kill(const std::vector<CharacterInstance*>& units)
    {
        // Deals exactly the health a unit has left, straight to the unit, so no attack, multiplier
        // or presentation step is involved.
        for (CharacterInstance* unit : units)
            unit->OnCharacterDamaged(unit->stats().currentHP(), Element::Generic);
    }

    // The step for all simulated time, 60 frames per second, which makes timings the same on each
    // run.
    static constexpr float frame = 1.0f / 60.0f;
    /// More definitions a derived fixture loads with the base ones.
    std::string_view extraContent;
    // Declared before the world and therefore destroyed after it, so units can refer to
    // definitions for as long as they exist.
    engine::assets::DefinitionSet definitions;
    engine::World world;
    // This and the other component pointers are null until StartBattle. The nodes of the world own
    // the components, so the fixture frees none of them.
    ScriptedPresentation* presentation = nullptr;
    FixedBoard* board = nullptr;
    PartyMana* playerMana = nullptr;
    PartyDisplay* playerDisplay = nullptr;
    PartyDisplay* enemyDisplay = nullptr;
    PartyManager* playerParty = nullptr;
    PartyManager* enemyParty = nullptr;
    /// Hands the sides their views before the battle starts; the rules' tests leave it empty.
    std::function<void(EntityManager_Player&, EntityManager_Enemy&)> giveViews;
    EntityManager_Player* heroes = nullptr;
    EntityManager_Enemy* enemies = nullptr;
    RPGGameManager* manager = nullptr;
    TurnManager* turns = nullptr;
    WaveHandler* waves = nullptr;
    GameStateHandler* gameState = nullptr;
    // Gets one entry per event, so a game over reported twice shows up as two entries.
    std::vector<bool> outcomes;
    std::vector<int> wavesDied;
};

} // namespace battle_test
