/*
 * Builds a small battle for the unit tests: one manager, two sides, the rule components, and a
 * board and a stage that a test can steer and inspect. SetUp loads the definitions, builds both
 * sides, then hangs the rules on the manager; Spawn adds units afterwards, and the tests call the
 * manager and the units directly. The board turns tile counts into a multiplier and the stage
 * notes which attacks were started. TearDown fails a test during which the engine counted a fault.
 */
#pragma once

#include "../unit_spawners.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/battle_board.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/match_damage_formula.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"
#include "game/data/definitions/game_definitions.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace units_test {

/// The board as the battle reads it: the tile counts of this turn's matches, turned into the
/// multiplier by the formula.
class TurnMatches : public BattleBoard {
public:
    MatchDamageFormula formula;
    // One entry per match, in the order made. The order matters, because the first entry is priced
    // by a different formula from the rest.
    std::vector<int> tileCounts;
    // Starts at the neutral factor 1, so a board that has computed no match leaves damage
    // unscaled.
    float multiplier = 1;

    void ComputeDamage() override
    {
        // The first match assigns and later ones add, so computing the same list twice gives the
        // same result. With a first-match value of 1.0, a succeeding value of 0.25 and counts {3,
        // 3}, the multiplier goes to 1.0 and then to 1.25.
        for (std::size_t i = 0; i < tileCounts.size(); ++i)
            multiplier = i == 0 ? formula.GetDamage_FirstMatch(tileCounts[i])
                                : multiplier + formula.GetDamage_SucceedingMatches(tileCounts[i]);
    }
    float DamageMultiplier() const override { return multiplier; }
    void ClearDamage() override { tileCounts.clear(); }
    void StartTimer() override {}
    bool HasTimerStartedThisTurn() const override { return timerStarted; }
    void SetHasTimerStartedThisTurn(bool value) override { timerStarted = value; }
    void ToggleOverlay(bool) override {}

private:
    bool timerStarted = false;
};

/// The stage without drawing: it notes which units were asked to play an attack; the test raises
/// the clip events itself.
class SilentStage : public BattlePresentation {
public:
    // Grows by one for each attack started and is not cleared here, so a test compares its size
    // before and after a step. The pointers do not own the units.
    std::vector<const EntityGroup_RPG*> animatedAttackers;
    int dims = 0;

    void InitializeStage() override {}
    void SetActiveWaypoint_EnemyWaves(int) override {}
    void AnimateEnvironment(int) override {}
    void SetCam_Default_Snap() override {}
    void PlayWaveTransition(int, int, bool, float, float, std::function<void(WaveTransitionEvent)>) override {}
    void ShowTurnIndicator(bool, std::function<void()>) override {}
    void AnimateCharacterAttack(EntityGroup_RPG& attacker, EntityGroup_RPG*, bool) override
    {
        // Nothing plays and no event follows: the attack stays open until the test reports its hit
        // and its end to the manager.
        animatedAttackers.push_back(&attacker);
    }
    void AnimateCharacterSkill(EntityGroup_RPG&, bool) override {}
    void ShowSkillProc(EntityGroup_RPG&, EntityGroup_RPG&) override {}
    void ShowEffectNotices(EntityGroup_RPG&, const std::vector<StatusEffectNotice>&) override {}
    void DimBackground() override { ++dims; }
    void ResetMatchTimer() override {}
    void ShowVictorySplash() override {}
    void ShowMissionFailed() override {}
};

/// A battle manager with its rule subcomponents and two sides, never started: units are spawned
/// by the entity managers from the definitions below and then used as plain data. Elements: Red
/// takes 1.5 from Blue and 0.5 from Green; Blue takes 1.5 from Green; Green takes 1.5 from Red.
/// Each unit's life and offence are exactly the additional amounts it is spawned with (the
/// definitions have no curves).
class BattleWorld : public ::testing::Test {
protected:
    using Element = CharacterElement::ElementType;

    void SetUp() override
    {
        // The count is shared outside the fixture, so it is reset here to make the check in
        // TearDown cover this test alone.
        engine::ResetFaultCount();
        // A fixed seed makes random draws repeat from run to run.
        engine::Rng().Seed(7);
        // The loader is gone when SetUp returns; what it read stays in the definitions member,
        // where Spawn looks units up.
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("units.json", R"([
          {"type": "CharacterElement", "id": "Red", "element": "Red",
           "weakAgainst": {"damageMultiplier": 1.5, "values": ["Blue"]},
           "strongAgainst": {"damageMultiplier": 0.5, "values": ["Green"]}},
          {"type": "CharacterElement", "id": "Blue", "element": "Blue",
           "weakAgainst": {"damageMultiplier": 1.5, "values": ["Green"]}},
          {"type": "CharacterElement", "id": "Green", "element": "Green",
           "weakAgainst": {"damageMultiplier": 1.5, "values": ["Red"]}},
          {"type": "ActiveSkillObject", "id": "Flare", "skillID": "Flare", "activeSkillData": {
            "debugName": "Flare", "_requiredPoints": 5, "_effects": []}},
          {"type": "CharacterObject", "id": "RedHero", "character": {"elementProperties": "Red",
           "displayStats": {"displayName": "Ember"}, "skills": {"activeSkill": "Flare"}}},
          {"type": "CharacterObject", "id": "BlueHero", "character": {"elementProperties": "Blue",
           "displayStats": {"displayName": "Tide"}}},
          {"type": "CharacterObject", "id": "RedFoe", "character": {"elementProperties": "Red"}},
          {"type": "CharacterObject", "id": "BlueFoe", "character": {"elementProperties": "Blue"}},
          {"type": "CharacterObject", "id": "GreenFoe", "character": {"elementProperties": "Green"}}
        ])");
        // Resolving is a separate step after loading because entries name later ones: Red lists
        // Blue and Green before either has been read.
        loader.ResolveReferences();
        // A failed load ends SetUp here. The message is built only on failure, so front() is not
        // called on an empty error list.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();

        engine::Node& root = world.CreateNode("Battle");
        manager = &root.Add<RPGGameManager>();
        // Builds one side on a single node and returns its party. The entity manager is stored in
        // the battle manager along the way. Only the heroes get mana; the enemy party's pointer is
        // left as it was.
        auto side = [&](const char* name, bool players) -> PartyManager& {
            engine::Node& node = root.AddChild(name);
            auto& party = node.Add<PartyManager>();
            if (players) {
                party.partyDisplay = &node.Add<PlayerPartyDisplay>();
                party.partyMana = &node.Add<PartyMana>();
            } else {
                party.partyDisplay = &node.Add<EnemyPartyDisplay>();
            }
            // The two branches create different classes, so the cast gives the conditional
            // expression one common base type.
            EntityManager_RPG& spawner = players ? static_cast<EntityManager_RPG&>(node.Add<EntityManager_Player>())
                                                 : node.Add<EntityManager_Enemy>();
            battle_test::AddUnitSpawners(spawner, players);
            spawner.Initialize();
            (players ? manager->_playerEntityManager : manager->_enemyEntityManager) = &spawner;
            return party;
        };
        manager->_playerParty = &side("Heroes", true);
        manager->_enemyParty = &side("Enemies", false);
        engine::Node& rules = root.AddChild("Rules");
        turns = &rules.Add<TurnManager>();
        manager->_turnManager = turns;
        manager->_targetingHandler = &rules.Add<TargetingHandler>();
        manager->_damageHandler = &rules.Add<DamageHandler>();
        manager->_attackManager = &rules.Add<AttackManager>();
        manager->_statusHandler = &rules.Add<StatusHandler>();
        manager->_skillManager = &rules.Add<SkillManager>();
        manager->_gameStateHandler = &rules.Add<GameStateHandler>();
        // The board and the stage are also kept under their own types, since tests use members
        // that the base classes' overrides do not offer, such as tileCounts and animatedAttackers.
        board = &rules.Add<TurnMatches>();
        manager->_board = board;
        stage = &rules.Add<SilentStage>();
        manager->_presentation = stage;
    }

    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    /// Spawns a unit on a side; the side's party is rebuilt so the unit is listed at once.
    CharacterInstance& Spawn(bool hero, const std::string& id, int life, int offense,
                             CharacterEnemyBehaviour behaviour = {})
    {
        PartySlotCharacter& slot = slots.emplace_back();
        slot.masterID = engine::assets::DefinitionRef<CharacterObject>(id);
        // The slot names its character by id, and that link has to be resolved before the spawner
        // reads the slot.
        EXPECT_TRUE(slot.masterID.Resolve(definitions)) << id;
        EntityManager_RPG& spawner = hero ? manager->playerEntityManager() : manager->enemyEntityManager();
        // Mind the order: the spawner takes offence before life, the reverse of this method's own
        // parameters. Both are plain ints, so a swap would compile.
        EntityGroup_RPG* group = spawner.SpawnNewEntity(slot, offense, life, {}, behaviour);
        (hero ? manager->playerParty() : manager->enemyParty()).Initialize(spawner);
        return *group->characterInstance();
    }
    CharacterInstance& Hero(const std::string& id, int life, int offense) { return Spawn(true, id, life, offense); }
    EnemyCharacterInstance& Foe(const std::string& id, int life, int offense, CharacterEnemyBehaviour behaviour = {})
    {
        // The cast holds because the enemy side's template adds an EnemyCharacterInstance; with
        // another unit type it would throw.
        return dynamic_cast<EnemyCharacterInstance&>(Spawn(false, id, life, offense, behaviour));
    }

    // Writes the state alone: no turn start or turn end is run for the units.
    void SetTurn(TurnManager::TurnManagerState state) { turns->turnManagerState = state; }
    TargetingHandler& Aim() { return manager->TargetingHandler(); }

    engine::World world;
    engine::assets::DefinitionSet definitions;
    // A deque keeps its elements in place when it grows at the end, so references to earlier slots
    // stay valid while more units are spawned. A vector could move them.
    std::deque<PartySlotCharacter> slots;
    RPGGameManager* manager = nullptr;
    TurnManager* turns = nullptr;
    TurnMatches* board = nullptr;
    SilentStage* stage = nullptr;
};

} // namespace units_test
