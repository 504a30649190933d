/*
 * Checks how a party turns its five hero slots, five gadget slots and multipliers into attack,
 * life and power numbers. Most tests append party entries to the shared hero fixture, load the
 * text as one set and compare the party's results with sums worked out by hand; one builds a party
 * through its setters instead. Slots are numbered from 1 in the JSON and in the slot methods,
 * while the returned arrays start at 0, so slot 2 is entry 1. The later tests add leader skills
 * and worn weapons, which feed the same arrays and totals.
 */
#include "campaign_fixture.h"
#include "engine/scene/world.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"

#include <array>

namespace {

// Throws on a missing id, so a typing error in a test's JSON is reported by name instead of ending
// in a null dereference. The reference points into the set, which the caller must keep alive while
// using the party.
const PartyObject& Party(const engine::assets::DefinitionSet& set, const char* id)
{
    const auto* party = set.Find<PartyObject>(id);
    if (!party)
        throw std::runtime_error(std::string("no party ") + id);
    return *party;
}

} // namespace

TEST(PartyObject, AnEmptyPartyHasFiveEmptySlotsAndNoValues)
{
    // The fixture text is a run of entries without brackets, so the test adds the brackets and a
    // leading comma before its own entry.
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(, {"type": "PartyObject", "id": "P"}])");
    const PartyObject& party = Party(*set, "P");
    for (const auto* hero : party.characterObjects())
        EXPECT_EQ(hero, nullptr);
    for (const auto* record : party.saveableGadgets())
        EXPECT_EQ(record, nullptr);
    EXPECT_EQ(party.ActiveHeroCount(), 0);
    EXPECT_EQ(party.GetAdditionalAttackArray(true), (std::array<int, 5>{}));
    EXPECT_EQ(party.GetAdditionalHpArray(true), (std::array<int, 5>{}));
    EXPECT_EQ(party.partyAttackLevel(), 0);
    EXPECT_EQ(party.partyHpLevel(), 0);
    EXPECT_EQ(party.partyPowerLevel(), 0);
    EXPECT_EQ(party.partyMana(), 0);
    EXPECT_TRUE(party.GetMasterIdList().empty());
    EXPECT_EQ(party.focusCharacterIndexAtStart, -1);
    // A slot without a record reads level 1, not 0, and the highest gadget level of an empty slot
    // is 1 as well.
    EXPECT_EQ(party.SlotLevel(1), 1);
    EXPECT_EQ(party.GadgetMaxLevel(1), 1);
}

TEST(PartyObject, SlotsMultipliersAndGadgetsMakeTheBattleValues)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(, {"type": "PartyObject", "id": "P",
        "slot2Saveable": {"masterID": "H10"}, "slot3Saveable": {"masterID": "H20", "level": 4},
        "slot5Saveable": {"masterID": ""},
        "_slot3CombatStatsModMultiplier": {"offensePowerModMultipler": 2, "lifeTotalModMultiplier": 3},
        "gadget1Saveable": {"masterID": "Gadget"}, "gadget4Saveable": {"masterID": "Gadget"}}])");
    const PartyObject& party = Party(*set, "P");

    // A record without a hero counts as active but adds nothing and reads level 1.
    EXPECT_EQ(party.ActiveHeroCount(), 3);
    // The gadgets sit in slots 1 and 4. Gadget slots are counted apart from hero slots, so it does
    // not matter that neither slot 1 nor slot 4 has a hero.
    EXPECT_EQ(party.ActiveGadgetCount(), 2);
    EXPECT_EQ(party.SlotLevel(3), 4);
    EXPECT_EQ(party.SlotLevel(5), 1);
    EXPECT_EQ(party.characterObjects()[1], set->Find<CharacterObject>("H10"));
    EXPECT_EQ(party.characterObjects()[4], nullptr);

    // Every gadget applies to every hero; the flag changes nothing.
    EXPECT_EQ(party.GetAdditionalAttackArray(false), (std::array<int, 5>{0, 10, 10, 0, 0}));
    EXPECT_EQ(party.GetAdditionalAttackArray(true), party.GetAdditionalAttackArray(false));
    // The two gadgets together give 14 life to both heroes, though the heroes differ in level. The
    // record in slot 5 names no hero and stays at 0.
    EXPECT_EQ(party.GetAdditionalHpArray(true), (std::array<int, 5>{0, 14, 14, 0, 0}));

    // Entry 2 is slot 3. The arguments 2 and 3 are that slot's attack and life multipliers from
    // the JSON, which the party has to apply by itself in the totals below.
    const int atk20AtLevel4 = party.saveableCharacters()[2]->GetAttackLeveledValue(2);
    const int life20AtLevel4 = party.saveableCharacters()[2]->GetHpLeveledValue(3);
    // The expected total is built with the hero's own method, so this bound keeps a value that
    // ignores level or multiplier from slipping through on both sides.
    EXPECT_GT(atk20AtLevel4, 40);
    // H10 brings 10 and 10 from the gadgets; the slot 3 hero brings its multiplied value and
    // another 10 from the gadgets.
    EXPECT_EQ(party.partyAttackLevel(), 10 + 10 + atk20AtLevel4 + 10);
    EXPECT_EQ(party.partyHpLevel(), 100 + 14 + life20AtLevel4 + 14);
    // Power is the integer half of attack plus life, so an odd sum loses its remainder.
    EXPECT_EQ(party.partyPowerLevel(), (party.partyAttackLevel() + party.partyHpLevel()) / 2);
    // The list names the heroes in slot order. It leaves out the gadgets and the record with the
    // blank hero.
    EXPECT_EQ(party.GetMasterIdList(), (std::vector<std::string>{"H10", "H20"}));
    EXPECT_EQ(party.GadgetMaxLevel(1), 20);
}

TEST(PartyObject, BehavioursAreCopiesAndTheMasterListFindsByIdentity)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(,
        {"type": "PartyObject", "id": "A", "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["EnemySkill"]}},
        {"type": "PartyObject", "id": "B"}, {"type": "PartyObject", "id": "C"},
        {"type": "PartyObjectMasterList", "id": "L", "m_PartyObjectDataList": ["A", "B"]}])");
    const PartyObject& a = Party(*set, "A");
    // The behaviours come back by value. Stepping the copy must leave the definition's own attack
    // index at 0, or one battle would change where the next one starts.
    auto behaviours = a.characterEnemyBehaviours();
    behaviours[0].MoveToNextAttack();
    EXPECT_EQ(a._slot1CharacterEnemyBehaviour._attackIndex, 0);
    // The pattern has one entry, so moving on from it arrives at the same attack again.
    EXPECT_EQ(behaviours[0].CurrentAttack(), CharacterEnemyBehaviour::AttackType::EnemySkill);
    // Slot 2 has no behaviour in the JSON and falls back to a default pattern of two attacks.
    EXPECT_EQ(behaviours[1].enemyAttackPattern.size(), 2u);

    const auto* list = set->Find<PartyObjectMasterList>("L");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PartyObjectDataCount(), 2);
    // Lookup compares identity and counts from 0, so B in the list A, B is 1. C is in the same set
    // but not in the list, which gives -1 and null.
    EXPECT_EQ(list->GetPartyObjectIndex(&Party(*set, "B")), 1);
    EXPECT_EQ(list->GetPartyObjectIndex(&Party(*set, "C")), -1);
    EXPECT_EQ(list->GetPartyObjectData(&Party(*set, "C")), nullptr);
    EXPECT_FALSE(list->IsPartyObjectDataExist(nullptr));
}

TEST(PartyObject, SlotSettersMakeRecordsAndLevelOnlyNamedHeroes)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + "]");
    const auto* hero = set->Find<CharacterObject>("H20");
    const auto* gadget = set->Find<EquipableObject>("Gadget");
    // Built in code rather than loaded, so it starts without records and the setters below have to
    // create them.
    PartyObject party;

    party.SetSlotLevel(2, 30);
    EXPECT_EQ(party.ActiveHeroCount(), 0) << "a level alone makes no record";
    // Naming a hero creates the record, so the same level that was dropped above is kept when it
    // is set after this call.
    party.SetSlotCharacter(2, hero);
    party.SetSlotLevel(2, 30);
    EXPECT_EQ(party.SlotCharacter(2), hero);
    EXPECT_EQ(party.SlotLevel(2), 30);
    EXPECT_EQ(party.characterObjects()[1], hero);

    // Emptying the hero keeps the record: it still counts, reads level 1 and takes no level.
    party.SetSlotCharacter(2, nullptr);
    party.SetSlotLevel(2, 50);
    EXPECT_EQ(party.ActiveHeroCount(), 1);
    EXPECT_EQ(party.SlotLevel(2), 1);
    EXPECT_EQ(party.GetAdditionalAttackArray(true), (std::array<int, 5>{}));

    party.SetSlotGadget(5, gadget);
    // Slot 5 has no hero, which does not keep its gadget record from being made and leveled.
    party.SetGadgetLevel(5, 7);
    EXPECT_EQ(party.SlotGadget(5), gadget);
    EXPECT_EQ(party.GadgetLevel(5), 7);
    // A gadget record takes a level even when it names nothing, but reads level 1.
    party.SetSlotGadget(1, nullptr);
    party.SetGadgetLevel(1, 9);
    EXPECT_EQ(party.gadget1Saveable->level, 9);
    EXPECT_EQ(party.GadgetLevel(1), 1);
    EXPECT_EQ(party.GadgetMaxLevel(1), 1);
    // Counts the record in slot 5 and the one in slot 1 that names nothing, since a record is
    // enough to count.
    EXPECT_EQ(party.ActiveGadgetCount(), 2);

    // Slots outside 1 to 5 are ignored.
    party.SetSlotCharacter(6, hero);
    party.SetSlotGadget(0, gadget);
    EXPECT_EQ(party.ActiveHeroCount(), 1);
    EXPECT_EQ(party.ActiveGadgetCount(), 2);
}

TEST(PartySlotCharacter, TierFollowsTheLevel)
{
    // The cases sit on both sides of several tier limits: 10 is still tier 1 and 11 is tier 2, 150
    // is tier 5 and 151 is tier 6. Level 0 reads tier 1, and a level far past the last limit stays
    // at tier 6.
    const struct {
        int level, tier;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {100, 4}, {101, 5}, {150, 5}, {151, 6}, {999, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(PartySlotCharacter::PeekTierInLevel(c.level), c.tier) << c.level;
}

TEST(PartyObject, TheSlotOneHeroLeadsEveryHeroIncludingItself)
{
    // The leader reaches the bonus through three links: its leader skill list names TenPercent,
    // whose effect applies AtkBonus, which targets attack at loadout. The two parties hold the
    // same heroes in swapped slots, so a difference between them comes from the slot order.
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(,
        {"type": "StatusEffect_TargetAttributeObject", "id": "AtkBonus", "_statusData": {
          "_targetAttribute": "Attack", "_procEvent": "ApplyOnLoadout"}},
        {"type": "PassiveSkillObject", "id": "TenPercent", "passiveSkillData": {"_effects": [
          {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
           "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.1}}]}},
        {"type": "CharacterObject", "id": "Leader", "character": {
          "combatStats": {"offensePower": {"curveDataTemplate": "Atk", "valModifier": 10},
                          "lifeTotal": {"curveDataTemplate": "Life", "valModifier": 1}},
          "skills": {"leveledLeaderSkills": ["TenPercent"]}}},
        {"type": "PartyObject", "id": "Led", "slot1Saveable": {"masterID": "Leader"},
         "slot2Saveable": {"masterID": "H10"}},
        {"type": "PartyObject", "id": "Follower", "slot1Saveable": {"masterID": "H10"},
         "slot2Saveable": {"masterID": "Leader"}}])");

    // Attack 100 and 10: a tenth of each comes from the leader; life has no leader bonus.
    const PartyObject& led = Party(*set, "Led");
    EXPECT_EQ(led.GetAdditionalAttackArray(true), (std::array<int, 5>{10, 1, 0, 0, 0}));
    EXPECT_EQ(led.GetAdditionalHpArray(true), (std::array<int, 5>{}));
    EXPECT_EQ(led.partyAttackLevel(), 100 + 10 + 10 + 1);
    // The method works on the base value it is given: a tenth of 50 is 5, also with null as its
    // first argument.
    EXPECT_EQ(led.ApplyLeaderSkillElementalPassiveAttackValue(nullptr, 50), 5);

    // The enemy power of a level counts each wave's leader as the battle does.
    const auto level = LoadDefinitions("[" + HeroFixture() + R"(,
        {"type": "StatusEffect_TargetAttributeObject", "id": "AtkBonus", "_statusData": {
          "_targetAttribute": "Attack", "_procEvent": "ApplyOnLoadout"}},
        {"type": "PassiveSkillObject", "id": "TenPercent", "passiveSkillData": {"_effects": [
          {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
           "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.1}}]}},
        {"type": "CharacterObject", "id": "Leader", "character": {
          "combatStats": {"offensePower": {"curveDataTemplate": "Atk", "valModifier": 10}},
          "skills": {"leveledLeaderSkills": ["TenPercent"]}}},
        {"type": "PartyObject", "id": "Led", "slot1Saveable": {"masterID": "Leader"},
         "slot2Saveable": {"masterID": "H10"}},
        {"type": "LevelData", "id": "L", "m_LevelWaveList": [{"m_Party": "Led"}]}])");
    // The level's power here is the wave's attack alone, 121. H10's life of 100 is not part of it.
    EXPECT_EQ(level->Find<LevelData>("L")->PowerLevel(), 100 + 10 + 10 + 1);

    // Out of slot 1 the same hero leads no one.
    const PartyObject& follower = Party(*set, "Follower");
    EXPECT_EQ(follower.GetAdditionalAttackArray(true), (std::array<int, 5>{}));
    // What remains is the heroes' own attack, 10 and 100, without the 11 that the leader adds from
    // slot 1.
    EXPECT_EQ(follower.partyAttackLevel(), 110);

    // Without a lent hero the support leader adds nothing.
    engine::World world;
    EXPECT_EQ(led.ApplySupportLeaderSkillElementalPassiveAttackValue(nullptr, 50), 0);
    // An ally whose hero is null must count like no ally at all, so both the absent and the
    // incomplete case give 0.
    RPGGameData::Instance().activeSupportAlly = SupportAlly("p", "Ann", 1, true, false, nullptr);
    EXPECT_EQ(led.ApplySupportLeaderSkillElementalPassiveHpValue(nullptr, 50), 0);
    // The game data instance is shared, so the ally is removed again to keep it out of later
    // tests.
    RPGGameData::Instance().activeSupportAlly.reset();
}

TEST(PartyObject, AWeaponsAttackReachesTheBattleAndItsLifeOnlyTheGadgetsBase)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(,
        {"type": "EquipableObject", "id": "Blade", "equipable": {"elementalCombatPassive":
          {"addType": "FixValue", "attackBaseValue": 30, "hpBaseValue": 40}}},
        {"type": "EquipableObject", "id": "Amulet", "equipable": {"elementalCombatPassive":
          {"addType": "Percentage", "hpBaseValue": 1}}},
        {"type": "PartyObject", "id": "Armed", "slot1Saveable": {"masterID": "H10", "weapon": {"masterID": "Blade"}},
         "gadget1Saveable": {"masterID": "Amulet"}},
        {"type": "PartyObject", "id": "Bare", "slot1Saveable": {"masterID": "H10"},
         "gadget1Saveable": {"masterID": "Amulet"}}])");
    const PartyObject& armed = Party(*set, "Armed");
    const PartyObject& bare = Party(*set, "Bare");
    // The blade's values are read through the worn record rather than written as 30 and 40,
    // because the record's level takes part in them.
    const int blade = armed.saveableCharacters()[0]->weapon->GetAttackLeveledValue();
    const int bladeLife = armed.saveableCharacters()[0]->weapon->GetHpLeveledValue();
    // A blade worth 0 would make the armed and the bare party look alike, and the comparisons
    // below would prove nothing.
    ASSERT_GT(blade, 0);
    ASSERT_GT(bladeLife, 0);

    // H10 has attack 10 and life 100; the amulet adds the whole life it is taken on.
    EXPECT_EQ(bare.GetAdditionalAttackArray(true), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(armed.GetAdditionalAttackArray(true), (std::array<int, 5>{blade, 0, 0, 0, 0}));
    EXPECT_EQ(bare.GetAdditionalHpArray(true), (std::array<int, 5>{100, 0, 0, 0, 0}));
    // The amulet takes 100 percent of hero and blade life together, so the entry is 100 plus the
    // blade's life, with that life counted once.
    EXPECT_EQ(armed.GetAdditionalHpArray(true), (std::array<int, 5>{100 + bladeLife, 0, 0, 0, 0}))
        << "the blade's life is not in the entry but under the amulet's bonus";

    // The party's own numbers take the gear only as the base of the bonuses.
    EXPECT_EQ(armed.partyAttackLevel(), 10);
    // The hero's 100 plus 100 from the amulet; the blade's life does not show in this total, nor
    // its attack in the one above.
    EXPECT_EQ(armed.partyHpLevel(), 200);
    EXPECT_EQ(armed.partyPowerLevel(), (10 + 200) / 2);
    // A worn weapon follows its hero in the list, while the amulet in the gadget slot is left out.
    EXPECT_EQ(armed.GetMasterIdList(), (std::vector<std::string>{"H10", "Blade"}));
}
