/*
 * Checks how the groups around single units, the displays that spawn them and the party managers
 * behave, using extra content records that each isolate one rule. Most tests start a battle,
 * attach listeners to a unit's group, then change life, mana or turns and compare the exact list
 * of events heard. Listeners go on after StartBattle, since the groups exist only then, so events
 * raised during the spawn are not in those lists. The same heroes and enemies recur in several
 * records on purpose, to tell equal records from identical ones.
 */
#include "battle_fixture.h"
#include "engine/scene/registry.h"
#include "game/battle/sides/party.h"
#include "game/battle_view/hud/unit_hud.h"

#include <fmt/format.h>

namespace battle_test {
namespace {

/// Waves with a hole in the first slot, a boss level, and heroes with tags.
constexpr std::string_view groupContent = R"([
  {"type": "PartyObject", "id": "GapWave",
   "_slot2CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 2},
   "_slot3CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 3},
   "slot2Saveable": {"masterID": "Imp"}, "slot3Saveable": {"masterID": "Brute"}},
  {"type": "PartyObject", "id": "GapWaveCopy",
   "_slot2CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 2},
   "_slot3CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 3},
   "slot2Saveable": {"masterID": "Imp"}, "slot3Saveable": {"masterID": "Brute"}},
  {"type": "LevelData", "id": "BossLevel", "m_GameMode": "Story", "m_IsBossLevel": true,
   "m_BossWaveIdx": 1, "m_BossIdx": 3,
   "m_LevelWaveList": [{"m_Party": "GapWaveCopy"}, {"m_Party": "GapWave"}]},
  {"type": "CharacterObject", "id": "TaggedKnight", "character": {"elementProperties": "Red",
    "tags": {"tagData": ["DPS", "Tank"]},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "CharacterObject", "id": "TaggedArcher", "character": {"elementProperties": "Blue",
    "tags": {"tagData": ["Tank"]},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "TaggedHeroes", "slot1Saveable": {"masterID": "TaggedKnight"},
   "slot2Saveable": {"masterID": "TaggedArcher"}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "T_Fortify",
   "_statusData": {"displayName": "Fortify", "_targetAttribute": "Attack", "_intendedEffect": "Increase",
     "_values": {"_useOverride": true, "_overrideFlatValue": 4}}},
  {"type": "PassiveSkillObject", "id": "P_Guard", "passiveSkillData": {"debugName": "Guard", "_effects": [
     {"effectToApply": "T_Fortify", "applicationTarget": "Self", "displayName": "Fortify",
      "activationExpiry": {"doesNotExpire": true}, "durationExpiry": {"doesNotExpire": true}}]}},
  {"type": "CharacterObject", "id": "Warden", "character": {"elementProperties": "Green",
    "skills": {"passiveSkill": "P_Guard"},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "OneWarden",
   "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 2},
   "slot1Saveable": {"masterID": "Warden"}},
  {"type": "PartyObject", "id": "WardenHeroes", "slot1Saveable": {"masterID": "Warden"}},
  {"type": "LevelData", "id": "WardenLevel", "m_GameMode": "Story", "m_LevelWaveList": [{"m_Party": "OneWarden"}]},
  {"type": "CharacterObject", "id": "Captain", "character": {"elementProperties": "Red",
    "skills": {"leveledLeaderSkills": ["P_Guard"]},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "CaptainHeroes", "slot1Saveable": {"masterID": "Captain"},
   "slot2Saveable": {"masterID": "Archer"}},
  {"type": "PartyObject", "id": "CaptainCopy", "slot1Saveable": {"masterID": "Captain"}},
  {"type": "ActiveSkillObject", "id": "S_Spark", "activeSkillData": {"debugName": "Spark", "_requiredPoints": 3,
   "_effects": [{"effectToApply": "T_Fortify", "applicationTarget": "Self"}]}},
  {"type": "CharacterObject", "id": "Sparker", "character": {"elementProperties": "Blue",
    "skills": {"activeSkill": "S_Spark"},
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "SparkerHeroes", "slot1Saveable": {"masterID": "Sparker"},
   "slot2Saveable": {"masterID": "Knight"}}
])";

class EntityGroupTest : public BattleFixture {
protected:
    // The content is set in the constructor so that it is in place before a test body calls
    // StartBattle with one of its ids.
    EntityGroupTest() { extraContent = groupContent; }

    /// What a group told its listeners, in order.
    struct Heard {
        // All kinds of events share one list of texts, arguments included, so a single comparison
        // covers both their values and their order across kinds.
        std::vector<std::string> events;
        // The callbacks keep a pointer to this object, so it must neither move nor die while the
        // group can still raise events to the owner.
        void Listen(EntityGroup_RPG& group, const engine::Trackable* owner)
        {
            group.onDamaged.Add(owner, [this] { events.emplace_back("damaged"); });
            group.onKilled.Add(owner, [this] { events.emplace_back("killed"); });
            group.onHealed.Add(owner, [this](int amount) { events.push_back(fmt::format("healed {}", amount)); });
            group.onRevived.Add(owner, [this](float share) { events.push_back(fmt::format("revived {}", share)); });
            group.onEntityUIToggled.Add(owner, [this](bool shown, bool countdown) {
                events.push_back(fmt::format("ui {} {}", shown, countdown));
            });
        }
    };

    /// A hit of exactly `amount`, past defence and affinity.
    static void Hit(CharacterInstance& unit, int amount)
    {
        unit.OnCharacterDamaged(amount, Element::Generic, true, true);
    }

    // The unit must stand in one of the manager's groups, because the result of the lookup is
    // dereferenced without a check.
    EntityGroup_RPG& GroupOf(CharacterInstance* unit) { return *manager->GetEntityGroup_OfCharacterInstance(unit); }
};

TEST_F(EntityGroupTest, AFallenEnemysWidgetsLeaveWhateverLifeItFellTo)
{
    StartBattle("OneWave");
    struct Case {
        // Life the Imp has after the hit; zero and below count as fallen.
        int lifeLeft;
        // True binds the widgets to the group, so its events update them; false binds them without
        // a group, and the test has to call Refresh.
        bool throughGroup;
        bool widgetsShown;
    };
    // The Imp has 15 life. -1 is where a bar that took -1 for "not read yet" used to keep showing.
    const Case cases[] = {
        {1, true, true},  {0, true, false},  {-1, true, false},  {-37, true, false},
        {1, false, true}, {0, false, false}, {-1, false, false}, {-37, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("life {} {}", c.lifeLeft, c.throughGroup ? "group" : "polled"));
        CharacterInstance* imp = Enemies()[0];
        // Life goes back to full before the widgets are bound, so they start out shown and the hit
        // is reckoned from 15 in each case.
        imp->ForceSetHPPercentage(1);
        auto& hud = world.CreateNode("Hud").Add<UnitHud>();
        hud.Bind(*imp, nullptr, c.throughGroup ? &GroupOf(imp) : nullptr);
        ASSERT_TRUE(hud.Node().ActiveSelf());

        // The hit is the distance from the present life to the wanted one: 15 - 1 = 14 leaves 1,
        // and 15 - (-37) = 52 leaves -37.
        Hit(*imp, imp->stats().currentHP() - c.lifeLeft);
        ASSERT_EQ(imp->stats().currentHP(), c.lifeLeft);
        if (!c.throughGroup)
            hud.Refresh();
        EXPECT_EQ(hud.Node().ActiveSelf(), c.widgetsShown);

        hud.Node().Destroy();
        // The unit is also raised through its group, so that unit and group agree that it lives
        // before the next case. The tick then lets the destroyed widgets go.
        GroupOf(imp).Try_Revive(1);
        world.Tick(frame);
    }
}

TEST_F(EntityGroupTest, ADeathIsToldOnceAndARevivedUnitCanFallAgain)
{
    StartBattle("OneWave");
    CharacterInstance* knight = Heroes()[0];
    EntityGroup_RPG& group = GroupOf(knight);
    Heard heard;
    heard.Listen(group, &world.CreateNode("Listener"));

    // Of 100 life the first hit leaves 70 and is told as damage. The second is fatal and is told
    // as hidden widgets and a kill, with no damage event of its own. The third finds a fallen
    // hero.
    Hit(*knight, 30);
    Hit(*knight, 500);
    Hit(*knight, 5);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"damaged", "ui false false", "killed"}))
        << "hits on the fallen hero tell nothing more";

    heard.events.clear();
    // Half of 100 gives 50 life. The group tells the revival twice, once before and once after the
    // widgets return, and the exact list pins both.
    heroes->Try_ReviveEntities(0.5f);
    EXPECT_EQ(knight->stats().currentHP(), knight->stats().maxHP() / 2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"revived 0.5", "ui true true", "revived 0.5"}));

    heard.events.clear();
    // Healing from 50 to 57 shows that the revived hero takes part again, and the fatal hit after
    // it shows that the kill can be told a second time.
    knight->OnCharacterHealed(7);
    Hit(*knight, 1000);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"healed 7", "ui false false", "killed"}));
}

TEST_F(EntityGroupTest, AWaveWithAHoleKeepsSlotPlacesAndOnlyTheVeryBossRecordIsTheBoss)
{
    // The level names wave 1, counted from 0, and slot 3, counted from 1, as its boss: the Brute
    // of GapWave. The first wave, GapWaveCopy, has the same contents under another record.
    StartBattle("BossLevel");
    presentation->Curtain(WaveTransitionEvent::OpenDone);
    // This refers to the display's own list rather than a copy, so it is read only while the first
    // wave stands.
    const auto& first = enemies->entityGroupInstances();
    ASSERT_EQ(first.size(), 2u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        auto* enemy = dynamic_cast<EntityGroup_Enemy*>(first[i].get());
        ASSERT_NE(enemy, nullptr);
        // Slot 1 is empty, so the Imp from slot 2 stands at position 1 and the Brute from slot 3
        // at position 2. The instance ids ignore the hole and count the units themselves: 0 and 1.
        EXPECT_EQ(enemy->spawnedPositionIndex(), static_cast<int>(i) + 1);
        EXPECT_EQ(enemy->rpgInstanceID, fmt::format("id.changeMe.{}", i));
        EXPECT_FALSE(enemy->characterInstance()->isEnemyBoss) << "an equal record of another wave is no boss";
    }

    // The order matters: the state check must come after the kills to find the wave beaten, the
    // run gives the transition time to begin, and the end of the curtain's closing half brings in
    // the second wave.
    Kill(Enemies());
    gameState->CheckGameState();
    Run(1.3f);
    presentation->Curtain(WaveTransitionEvent::CloseDone);
    ASSERT_EQ(waves->currentEnemyWaveIndex(), 1);
    ASSERT_EQ(Enemies().size(), 2u);
    CharacterInstance* imp = Enemies()[0];
    CharacterInstance* boss = Enemies()[1];
    EXPECT_FALSE(imp->isEnemyBoss);
    ASSERT_TRUE(boss->isEnemyBoss);

    // A fallen boss keeps its bar, badge and icons; its countdown leaves like anyone's.
    Heard heard;
    heard.Listen(GroupOf(boss), &world.CreateNode("Listener"));
    // The hit takes 3 more than the boss has left, so its life ends at -3 and not just at zero.
    Hit(*boss, boss->stats().currentHP() + 3);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"ui true false", "killed"}));
}

TEST_F(EntityGroupTest, TheEnemyCountdownIsToldThroughItsGroup)
{
    StartBattle("OneWave");
    presentation->Curtain(WaveTransitionEvent::OpenDone);
    auto* group = dynamic_cast<EntityGroup_Enemy*>(enemies->entityGroupInstances().front().get());
    ASSERT_NE(group, nullptr);
    std::vector<std::pair<int, int>> shown;
    group->onCountdownChanged.Add(&world.CreateNode("Listener"),
                                  [&shown](int max, int current) { shown.emplace_back(max, current); });
    // The swipe has to wait until the turn is the player's and the board takes input; before that
    // it would not play the turn.
    ASSERT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 5));
    Swipe(Element::Blue);
    ASSERT_TRUE(PlayUntil([&] { return presentation->enemyAttacks > 0; }, 20));
    // Waiting for the player's next turn makes sure that the attack has finished and the restarted
    // countdown has been told.
    ASSERT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player(); }, 20));
    // The countdown of 1 reaches 0 as the attack starts, and the finished attack restarts it.
    auto* imp = dynamic_cast<EnemyCharacterInstance*>(group->characterInstance());
    ASSERT_FALSE(shown.empty());
    // The pair is searched for anywhere in the list, since only its presence matters here, not
    // what was told before or after it.
    EXPECT_NE(std::ranges::find(shown, std::pair{1, 0}), shown.end());
    EXPECT_EQ(shown.back(), (std::pair{imp->_turnsUntilAction_Max(), imp->turnsUntilAction_Current()}));
    // The line above ties the last event to the live unit; these fixed numbers also catch a unit
    // and a group that agree on a wrong value.
    EXPECT_EQ(shown.back(), (std::pair{1, 1}));
}

TEST_F(EntityGroupTest, AUnitOfNeitherSideStandsWithTheHeroes)
{
    StartBattle("OneWave");
    // The unit is made from the base class on a node of its own, so it belongs to neither display
    // and is no enemy instance. The lookup then has to fall back on a side.
    auto& ally = world.CreateNode("AllyCharacterInstance").Add<CharacterInstance>();
    EXPECT_EQ(&manager->GetOpposingParty(&ally), enemyParty) << "a hostile ally leader skill hits the enemies";
    EXPECT_EQ(&manager->GetAlliedParty(&ally), playerParty);
    EXPECT_EQ(&manager->GetOpposingParty(Heroes()[0]), enemyParty);
    EXPECT_EQ(&manager->GetOpposingParty(Enemies()[0]), playerParty);
}

TEST_F(EntityGroupTest, AnEnemyWaveBringsItsPassiveSkillsAndShowsTheirNotices)
{
    // The same Warden stands on both sides with the same passive skill, so any difference between
    // the two units comes from the side alone.
    StartBattle("WardenLevel", "WardenHeroes");
    CharacterInstance* enemy = Enemies()[0];
    CharacterInstance* hero = Heroes()[0];
    EXPECT_EQ(manager->statusHandler().GetAllEffectsOn(enemy).size(), 1u);
    EXPECT_TRUE(manager->statusHandler().GetAllEffectsOn(hero).empty()) << "a hero's passive never applies";
    EXPECT_EQ(presentation->Count("notice id.changeMe.0 Fortify"), 1) << "the wave shows its effects as it spawns";
}

TEST_F(EntityGroupTest, OnlyTheVeryRecordOfTheFirstSlotLeads)
{
    // The Captain's leader skill uses a passive that targets Self, so its effect can be counted on
    // him and must be missing on the Archer beside him.
    StartBattle("OneWave", "CaptainHeroes");
    CharacterInstance* captain = Heroes()[0];
    // The same hero from another party record is no leader of this one.
    RPGGameData::Instance().SetActivePlayerParty(&Def<PartyObject>("CaptainCopy"));
    heroes->Try_ApplyLeaderSkill();
    // The empty result also shows that the start of the battle left no effect on him, so the one
    // counted below comes from the second call.
    EXPECT_TRUE(manager->statusHandler().GetAllEffectsOn(captain).empty());

    RPGGameData::Instance().SetActivePlayerParty(&Def<PartyObject>("CaptainHeroes"));
    heroes->Try_ApplyLeaderSkill();
    EXPECT_EQ(manager->statusHandler().GetAllEffectsOn(captain).size(), 1u);
    EXPECT_TRUE(manager->statusHandler().GetAllEffectsOn(Heroes()[1]).empty());
}

TEST_F(EntityGroupTest, ADisplayOfItsOwnMakesOneUnitASlotOnTheSlotsSpawnPoint)
{
    StartBattle("OneWave");
    // Neither call goes through this test's world, so the name may still be registered from an
    // earlier run in the same process; the check keeps it to one registration.
    if (!engine::World::HasTemplate("DisplayUnit"))
        engine::RegisterTemplate("DisplayUnit", [](engine::Node& root) { root.Add<EnemyCharacterInstance>(); });
    engine::Node& stage = world.CreateNode("Stage");
    auto& display = stage.Add<EnemyPartyDisplay>();
    display.prefabCharDisplay = "DisplayUnit";
    // Five points are made, named from 0, so a slot's unit belongs on the point numbered one
    // lower: slot 2 on Point1, slot 3 on Point2.
    for (int i = 0; i < 5; ++i)
        display._spawnLocations.emplace_back(&stage.AddChild(fmt::format("Point{}", i)));
    auto& mana = stage.AddChild("Mana").Add<PartyMana>();
    auto& party = stage.AddChild("Party").Add<PartyManager>();
    // The display and the mana pool are linked before Initialize, which spawns through the one and
    // hands the slots' heroes to the other.
    party.partyDisplay = &display;
    party.partyMana = &mana;

    // Slot 1 is empty; slots 2 and 3 hold an Imp and a Brute.
    const PartyObject& wave = Def<PartyObject>("GapWave");
    // The second round repeats the same call on a display that is already filled; units left over
    // from the first would make 4 instead of 2.
    for (int round = 0; round < 2; ++round) {
        party.Initialize(wave.saveableCharacters(), {}, {}, wave.combatStatsModMultipliers());
        const auto& units = display.allInstances();
        ASSERT_EQ(units.size(), 2u) << "round " << round << ": the earlier units are cleared first";
        EXPECT_EQ(units[0]->Node().Parent()->Name(), "Point1");
        EXPECT_EQ(units[1]->Node().Parent()->Name(), "Point2");
        EXPECT_EQ(units[0]->characterObject(), &Def<CharacterObject>("Imp"));
        EXPECT_EQ(units[1]->stats().maxHP(), 50);
        EXPECT_EQ(party.characterObjects().size(), 2u) << "the pool's maximum is made of the slots' heroes";
    }
    // The units cleared by the second round leave their spawn points with the tick, so the child
    // count is read only after it.
    world.Tick(frame);
    EXPECT_EQ(stage.Find("Point1")->ChildCount(), 1);

    // A slot without a template makes nothing and says so; the battle goes on.
    display.prefabCharDisplay = "NoSuchUnit";
    party.Initialize(wave.saveableCharacters(), {}, {}, wave.combatStatsModMultipliers());
    // The two units of the second round are gone from the list as well: it is emptied even when
    // nothing new can be made.
    EXPECT_TRUE(display.allInstances().empty());
}

TEST_F(EntityGroupTest, ASkillsReadinessIsToldOnChangeOnlyAndNeverForAHeroWithoutSkill)
{
    StartBattle("OneWave", "SparkerHeroes");
    std::vector<bool> sparker;
    std::vector<bool> knight;
    GroupOf(Heroes()[0]).onSkillReadyChanged.Add(&world.CreateNode("Listener"), [&sparker](bool ready) {
        sparker.push_back(ready);
    });
    GroupOf(Heroes()[1]).onSkillReadyChanged.Add(&world.CreateNode("Listener"), [&knight](bool ready) {
        knight.push_back(ready);
    });
    PartyMana& mana = *playerParty->partyMana;
    // Starting from 0 puts the skill in the not ready state; as that is no change, nothing is told
    // and the list stays empty.
    mana.ForceManaValue(0);
    // 2 of 3 is short, 3 and 4 are enough, 1 is short again; a fallen hero is never ready.
    for (const int value : {2, 3, 4, 1, 5})
        mana.ForceManaValue(value);
    // Mana is still 5 here, enough for the skill, so the false that follows comes from the hero's
    // death and not from the cost.
    Hit(*Heroes()[0], 1000);
    mana.ForceManaValue(6);
    // Of the values, 2 is silent, 3 tells true, 4 is silent, 1 tells false and 5 tells true. The
    // death tells false, and 6 stays silent because the hero is down.
    EXPECT_EQ(sparker, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(knight.empty()) << "a hero without an active skill is never ready";
}

TEST_F(EntityGroupTest, TagsAreCountedPerUnitAndTag)
{
    StartBattle("OneWave", "TaggedHeroes");
    using Tag = CharacterTags::CharacterTag;
    // A unit counts once for each asked tag it carries: the knight has both and gives 2, the
    // archer has only Tank and gives 1, so the sum is 3 from two units.
    EXPECT_EQ(playerDisplay->CharactersWithTags_Count({Tag::DPS, Tag::Tank}), 3);
    EXPECT_EQ(playerDisplay->CharactersWithTags_Count({Tag::Support}), 0);
}

TEST_F(EntityGroupTest, APartyRecordSharesOneLifePoolAndAttacksAsOne)
{
    // No battle is started here, as the party is built straight from character records.
    Party party;
    party.AddCharacter(&Def<CharacterObject>("Knight"));
    party.AddCharacter(&Def<CharacterObject>("Brute"));
    // The pool is the sum of the members' life: 100 for the Knight and 50 for the Brute.
    ASSERT_EQ(party.lifeTotal(), 150);
    party._currentLife = party.lifeTotal();
    std::vector<float> left;
    party.onDamageResolved.Add(&world.CreateNode("Listener"), [&left](float share) { left.push_back(share); });
    std::pair<Element, int> attack{Element::Generic, 0};
    party.onPartyAttack.Add(&world.CreateNode("Listener"), [&attack](Element type, int damage) {
        attack = {type, damage};
    });

    // Neither member is Blue, yet the attack carries the matched element and the damage of both.
    party.OnMatchOfType(Element::Blue, 3);
    EXPECT_EQ(attack, (std::pair{Element::Blue, party.damageTotal()})) << "every element deals the whole attack";
    party.OnPartyDamaged(75);
    party.OnPartyDamaged(90);
    // The share is life left over the total: 150 - 75 = 75 gives 0.5, and 75 - 90 = -15 gives
    // -0.1. The pool is not clamped at zero, so listeners must cope with a negative share.
    EXPECT_EQ(left, (std::vector<float>{0.5f, -0.1f}));
    EXPECT_FALSE(party.isAlive());
    // The party takes the element of the Knight, who was added first, although the Brute is Green.
    EXPECT_EQ(party.element(), Element::Red);
    EXPECT_EQ(party.GetCharactersOftype(Element::Green).size(), 1u);
    // Indexes count from 0, so 2 is one past the last of two members and yields null.
    EXPECT_EQ(party.GetCharacter_ByIndex(2), nullptr);
}

} // namespace
} // namespace battle_test
