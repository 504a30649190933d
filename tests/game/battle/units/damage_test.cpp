/*
 * Checks damage from the formula to the life lost: single hits, the match formula, the handler's
 * records and the running total. A hit reads its factors from the two units and, in the player's
 * turn, from the board; most tests therefore choose the enemy's turn to keep the board out. The
 * formula test runs a table in which each case spawns its own pair of units, compares the computed
 * total with a number worked out by hand, and then applies it.
 */
#include "battle_world.h"
#include "engine/assets/definition_loader.h"
#include "game/battle/units/damage_accumulator.h"

namespace units_test {
namespace {

using State = TurnManager::TurnManagerState;

/// One hit of a Red hero on a foe, with the factors the formula multiplies in order.
struct HitCase {
    // The defaults are neutral apart from the foe: Green takes 1.5 from Red. A case names just
    // what it changes, and it has to do so in the order of these fields, as designated
    // initializers require.
    const char* name = "";
    State turn = State::PlayerTurn;
    std::vector<int> tiles{};
    int offense = 100;
    float ownColourAttack = 1;
    const char* foe = "GreenFoe";
    float resistance = 0;
    // In whole hundredths, unlike the resistance above: 10 lowers a hit by a tenth and 150 makes
    // its factor -0.5.
    int defenseEffect = 0;
    bool ignoreAffinity = false;
    bool ignoreDefense = false;
    int expected = 0;
    /// Values that are stored but must not count.
    float otherColourAttack = 1;
    // Expected to have no influence: 0.5 here would halve the hit if it counted, yet the case
    // still deals 100.
    float definitionDefense = 0;
    int attackBonusEffect = 0;
};

class Damage : public BattleWorld {};

TEST_F(Damage, FormulaMultipliesInOrderAndTruncatesTowardZero)
{
    // Each pair is the value for three tiles and the bonus for each further one. {3, 3} gives 1.0
    // + 0.25 = 1.25, and {4} gives 1.0 + 0.5 = 1.5.
    board->formula.firstMatchValue = {1.0f, 0.5f};
    board->formula.suceedingMatchValue = {0.25f, 0.5f};
    // The first case is 100 x 1.25 board x 1.5 matchup x 0.8 resistance x 0.9 defence = 135; the
    // enemy's turn drops the 1.25 and leaves 108. Ignoring defence drops resistance and defence:
    // 187.5, dealt as 187. Ignoring affinity drops matchup and resistance: 112.5, dealt as 112.
    // The fraction is cut once at the end, toward zero, so -0.5 becomes 0 and not -1.
    const std::vector<HitCase> cases = {
        {.name = "all factors", .tiles = {3, 3}, .resistance = 0.2f, .defenseEffect = 10, .expected = 135},
        {.name = "enemy turn skips the board",
         .turn = State::EnemyTurn,
         .tiles = {3, 3},
         .resistance = 0.2f,
         .defenseEffect = 10,
         .expected = 108},
        {.name = "ignore defence keeps attack and matchup",
         .tiles = {3, 3},
         .resistance = 0.2f,
         .defenseEffect = 10,
         .ignoreDefense = true,
         .expected = 187},
        {.name = "ignore affinity keeps defence only",
         .tiles = {3, 3},
         .resistance = 0.2f,
         .defenseEffect = 10,
         .ignoreAffinity = true,
         .expected = 112},
        {.name = "a four-tile first match", .tiles = {4}, .foe = "RedFoe", .expected = 150},
        {.name = "99.9 deals 99",
         .turn = State::EnemyTurn,
         .offense = 111,
         .foe = "RedFoe",
         .defenseEffect = 10,
         .expected = 99},
        {.name = "-0.5 deals 0",
         .turn = State::EnemyTurn,
         .offense = 1,
         .foe = "RedFoe",
         .defenseEffect = 150,
         .expected = 0},
        {.name = "defence above 1 turns the hit negative",
         .turn = State::EnemyTurn,
         .foe = "RedFoe",
         .defenseEffect = 200,
         .expected = -100},
        {.name = "the attack factor is the attacker's own colour",
         .turn = State::EnemyTurn,
         .ownColourAttack = 1.2f,
         .foe = "BlueFoe",
         .expected = 120,
         .otherColourAttack = 3},
        {.name = "definition defence and attack bonus effects change nothing",
         .turn = State::EnemyTurn,
         .foe = "BlueFoe",
         .expected = 100,
         .definitionDefense = 0.5f,
         .attackBonusEffect = 50},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterInstance& hero = Hero("RedHero", 500, c.offense);
        CharacterInstance& foe = Foe(c.foe, 1000, 10);
        // The attacker is Red, so this factor counts; the blue one set next must not.
        hero.stats()._red_atk_modifier.currentVal_F = c.ownColourAttack;
        hero.stats()._blue_atk_modifier.currentVal_F = c.otherColourAttack;
        hero.stats()._red_atk_modifier.currentEffectValue = c.attackBonusEffect;
        foe.stats()._red_def_modifier.currentVal_F = c.resistance;
        foe.stats()._instanceDefense.currentVal_F = c.definitionDefense;
        foe.stats().SetActiveEffectValue(StatusEnums::TargetCharacterAttribute::Defense, c.defenseEffect);
        SetTurn(c.turn);
        board->tileCounts = c.tiles;
        DamageInstance hit(&hero, &foe, c.ignoreAffinity, c.ignoreDefense, true);
        EXPECT_EQ(hit.totalDamage(), c.expected);
        // The value stored when the hit was made equals the live total here, because no stat has
        // changed since.
        EXPECT_EQ(hit.damageValue, c.expected);
        hit.ApplyDamage();
        // A negative hit adds life without a limit at the maximum: -100 leaves the foe at 1100.
        EXPECT_EQ(foe.stats().currentHP(), 1000 - c.expected);
    }
}

TEST_F(Damage, MatchupsAndTheLiveTotal)
{
    CharacterInstance& hero = Hero("RedHero", 500, 100);
    CharacterInstance& foe = Foe("GreenFoe", 1000, 100);
    SetTurn(State::EnemyTurn);
    // Red resists Green.
    EXPECT_EQ(DamageInstance(&foe, &hero).totalDamage(), 50);
    DamageInstance hit(&hero, &foe);
    // 100 x 1.5, since Green takes more from Red; the opposite direction above is 100 x 0.5.
    EXPECT_EQ(hit.totalDamage(), 150);
    // The total follows the units' current values; the snapshot does not.
    hero.stats()._instanceOffense.currentEffectValue = 100;
    // The effect on offence is added flat before the matchup: (100 + 100) x 1.5 = 300.
    EXPECT_EQ(hit.totalDamage(), 300);
    EXPECT_EQ(hit.damageValue, 150);
    // The foe still has 1000 life. Once it has 300, a total of exactly 300 counts as lethal.
    EXPECT_FALSE(hit.isTotalDamageLethal());
    foe.stats().SetCurrentLife(300);
    EXPECT_TRUE(hit.isTotalDamageLethal());
    // Without an attacker the base is 0 (or the override) and every factor is 1.
    DamageInstance loose(nullptr, &foe, false, false, false);
    EXPECT_EQ(loose.damageElement, CharacterElement::ElementType::Generic);
    loose.SetOverrideValue(77);
    EXPECT_EQ(loose.totalDamage(), 77);
    // The foe has 300 life left, and the override of 77 is below it.
    EXPECT_FALSE(loose.isTotalDamageLethal());
}

TEST_F(Damage, MatchFormulaByTileCount)
{
    // A second loader adds to the fixture's definitions, so the formula is found beside the units
    // that SetUp loaded.
    engine::assets::DefinitionLoader loader(definitions);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("formula.json", R"([{"type": "MatchDamageFormula", "id": "Formula",
      "firstMatchValue": {"baseValue": 1.0, "bonusValue": 0.5},
      "suceedingMatchValue": {"baseValue": 0.25, "bonusValue": 0.125}}])");
    loader.ResolveReferences();
    ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    const MatchDamageFormula& formula = *definitions.Find<MatchDamageFormula>("Formula");
    // The bonus counts tiles beyond three: 5 tiles give 1.0 + 2 x 0.5 = 2.0 first and 0.25 + 2 x
    // 0.125 = 0.5 later. Two tiles get the plain base, with nothing taken off.
    const std::vector<std::tuple<int, float, float>> cases = {
        {2, 1.0f, 0.25f}, {3, 1.0f, 0.25f}, {4, 1.5f, 0.375f}, {5, 2.0f, 0.5f}, {7, 3.0f, 0.75f}};
    for (const auto& [tiles, first, succeeding] : cases) {
        EXPECT_FLOAT_EQ(formula.GetDamage_FirstMatch(tiles), first) << tiles;
        EXPECT_FLOAT_EQ(formula.GetDamage_SucceedingMatches(tiles), succeeding) << tiles;
    }
}

TEST_F(Damage, HandlerAppliesAttackSkillAndDirectDamage)
{
    CharacterInstance& hero = Hero("RedHero", 500, 100);
    CharacterInstance& foe = Foe("RedFoe", 1000, 40);
    CharacterInstance& other = Foe("BlueFoe", 1000, 40);
    // Keeps the board's multiplier out, so the attacks below deal the plain offence.
    SetTurn(State::EnemyTurn);
    DamageHandler& handler = manager->DamageHandler();

    // A damage skill before the battle's first attack deals its own value with its own flags.
    DamageInstance skill(&hero, &foe, true, true, false);
    skill.SetOverrideValue(500);
    handler.Apply_SkillDamage(skill);
    EXPECT_EQ(foe.stats().currentHP(), 500);
    ASSERT_TRUE(handler.lastKnownSkillDamageInstance());
    EXPECT_EQ(handler.lastKnownSkillDamageInstance()->damageValue_Override, 500);
    EXPECT_TRUE(handler.lastKnownSkillDamageInstance()->ignoreAffinity);
    // The two records are separate: skill damage leaves the attack record empty.
    EXPECT_FALSE(handler.lastKnownAttackDamageInstance());

    // The attack record is one object, updated in place.
    handler.Apply_AttackDamage(&hero, &foe);
    EXPECT_EQ(foe.stats().currentHP(), 400);
    // Keeps the record's address, so the next attack can be shown to reuse the object. A pointer
    // held from an earlier attack therefore sees the values of the latest one.
    const DamageInstance* record = &*handler.lastKnownAttackDamageInstance();
    handler.Apply_AttackDamage(&foe, &hero);
    EXPECT_EQ(&*handler.lastKnownAttackDamageInstance(), record);
    EXPECT_TRUE(record->attacker.Same(&foe));
    // The foe's offence of 40 taken from 500.
    EXPECT_EQ(hero.stats().currentHP(), 460);

    // Direct damage skips the formula; each unit is hit in order.
    int hits = 0;
    // The handler refers to a local counter and the event is shared by all units, so it is removed
    // again right after the call.
    CharacterInstance::OnDamaged().Add(manager, [&hits](CharacterInstance*, int amount) {
        EXPECT_EQ(amount, 30);
        ++hits;
    });
    handler.ApplyDamage(30, std::vector<CharacterInstance*>{&foe, &other}, CharacterElement::ElementType::Green);
    CharacterInstance::OnDamaged().RemoveAll(manager);
    EXPECT_EQ(hits, 2);
    // With the matchup, Green would deal 15 to the red foe and 45 to the blue one; both lose
    // exactly 30.
    EXPECT_EQ(foe.stats().currentHP(), 370);
    EXPECT_EQ(other.stats().currentHP(), 970);
}

TEST_F(Damage, TheAccumulatorCountsWhatTheEnemiesTakeWhileEnabled)
{
    CharacterInstance& hero = Hero("RedHero", 500, 100);
    CharacterInstance& foe = Foe("RedFoe", 1000, 40);
    // Adding the component is enough to make it the shared instance, as the next check shows.
    auto& accumulator = world.CreateNode("Accumulator").Add<DamageAccumulator>();
    ASSERT_EQ(DamageAccumulator::Instance(), &accumulator);
    SetTurn(State::EnemyTurn);
    DamageHandler& handler = manager->DamageHandler();
    handler.Apply_AttackDamage(&hero, &foe);
    handler.ApplyDamage(25, &foe, Element::Blue);
    handler.Apply_AttackDamage(&foe, &hero);
    // 100 from the attack and 25 direct; the 40 that the hero loses stays out.
    EXPECT_EQ(accumulator.DamageAccumulated(), 125) << "the hero's loss is not counted";
    accumulator.SetEnabled(false);
    handler.ApplyDamage(25, &foe, Element::Blue);
    // Switching it off stops the counting but keeps the total reached so far.
    EXPECT_EQ(accumulator.DamageAccumulated(), 125);
}

} // namespace
} // namespace units_test
