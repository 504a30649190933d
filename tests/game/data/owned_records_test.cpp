/*
 * Checks the records a player owns: heroes, gear, currencies, materials and lent allies. Most
 * tests build a record from a master id and experience, then compare the level, tier, caps, JSON
 * or sell value derived from them with numbers worked out from the fixture's definitions. The
 * tests for equipping, requirements and composites first put records into the account's inventory,
 * because the code under test looks them up there by id. Null results and neutral defaults for
 * unknown ids are checked beside the normal cases.
 */
#include "engine/scene/trackable.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/support_ally.h"
#include "owned_fixture.h"

#include <boost/json/parse.hpp>

namespace {

using OwnedRecords = OwnedFixture;

// Builds a hero that has just reached `level` on the fixture's curve: Hero(11) holds 1000
// experience. The tier passed on is not needed, since it is derived from the level.
std::shared_ptr<SaveableCharacterData> Hero(int level, std::string id = "h1")
{
    return std::make_shared<SaveableCharacterData>("t_hero", 100 * (level - 1), 0, 0, std::move(id));
}

} // namespace

TEST_F(OwnedRecords, HeroTiersLevelsAndDisplayFollowTheCumulativeTable)
{
    // Pairs sit on both sides of each tier border. The tiers span 10, 20, 30, 40, 50 and 60
    // levels, so they end at the running sums 10, 30, 60, 100, 150 and 210; level 0 alone gives
    // tier 0.
    const std::pair<int, int> tiers[] = {{0, 0},  {1, 1},   {10, 1},  {11, 2},  {30, 2},  {31, 3},  {60, 3},
                                         {61, 4}, {100, 4}, {101, 5}, {150, 5}, {151, 6}, {210, 6}, {211, 7}};
    for (auto [level, tier] : tiers)
        EXPECT_EQ(SaveableCharacterData::PeekTierInLevel(level), tier) << level;

    // Level 10 is the last of tier 1 and so shows "Max", while level 11 opens tier 2 and counts
    // from 1 again: 11 − 10 = 1.
    const auto ten = Hero(10);
    EXPECT_EQ(ten->GetLevel(), 10);
    EXPECT_EQ(ten->LevelInTier(), 10);
    EXPECT_TRUE(ten->IsMaxLevel());
    EXPECT_EQ(ten->DisplayLevel(), "Max");
    const auto eleven = Hero(11);
    EXPECT_EQ(eleven->tier(), 2);
    EXPECT_EQ(eleven->LevelInTier(), 1);
    EXPECT_EQ(eleven->DisplayLevel(), "1");
    EXPECT_FALSE(eleven->IsMaxLevel());
    EXPECT_EQ(Hero(15)->DisplayLevel(), "5");

    EXPECT_EQ(SaveableCharacterData::PeekMinLevelInTier(2), 11);
    EXPECT_EQ(SaveableCharacterData::PeekMinLevelInTier(7), 211);
    // Entering a tier costs the experience of its first level, here level 11.
    EXPECT_EQ(ten->PeekXPByTier(2), ten->PeekXP(11));

    // Negative experience and awaken counts are raised to level 1 and 0.
    const SaveableCharacterData raised("t_hero", -50, 3, -2, "x");
    EXPECT_EQ(raised.xpTotal, 0);
    EXPECT_EQ(raised.awaken, 0);
    EXPECT_EQ(raised.GetLevel(), 1);
}

TEST_F(OwnedRecords, HeroFodderValueCountsAtMostTheTableLevels)
{
    const auto hero = Hero(35);
    // The numbers fit ten points per level times the level's tier: 10 × 10 + 20 × 20 + 5 × 30 =
    // 650 for level 35. Each receiver tier above 1 halves that, rounded down (650 / 4 gives 162),
    // and receiver 0 doubles it.
    const std::pair<int, int> byReceiver[] = {{1, 650}, {2, 325}, {3, 162}, {0, 1300}};
    for (auto [receiver, xp] : byReceiver)
        EXPECT_EQ(hero->ScapForXPValue(receiver), xp) << receiver;
    // The full table: 100 + 400 + 900 + 1600 + 2500 + 3600 = 9100.
    EXPECT_EQ(Hero(210)->ScapForXPValue(1), 9100);
    // Levels past 210 (a dummy may draw 9,999,999 experience) add nothing and read no further.
    EXPECT_EQ(Hero(5000)->ScapForXPValue(1), 9100);
    // Without a definition the fodder value is 0, however much experience the record holds.
    EXPECT_EQ(SaveableCharacterData("unknown", 5000, 0, 0, "u").ScapForXPValue(1), 0);
}

TEST_F(OwnedRecords, HeroJsonWritesTheDerivedTierAndIgnoresItOnReading)
{
    // 4400 experience is level 45, which lies in tier 3 (31 to 60). The text therefore has tier 3
    // although 0 is passed to the constructor.
    SaveableCharacterData hero("t_hero", XPOfLevel(45), 0, 2, "character_0");
    EXPECT_EQ(hero.ToJSONString(),
              R"({"xpTotalKey":4400,"tierKey":3,"awakenKey":2,"masterID":"t_hero","instanceIDKey":"character_0"})");

    SaveableCharacterData read;
    read.InitFromJSON(hero.ToJSONString());
    // Comparing the written text covers all stored fields at once, their order included.
    EXPECT_EQ(read.ToJSONString(), hero.ToJSONString());

    // The stored tier 6 contradicts 0 experience. The level is 1, so the tier reads as 1 and an
    // edited save cannot raise it.
    read.InitFromJSON(R"({"xpTotalKey":0,"tierKey":6,"awakenKey":1,"masterID":"t_hero","instanceIDKey":"a"})");
    EXPECT_EQ(read.tier(), 1);

    // Covers wrong root types, wrong value types, cut-off text and numbers far outside int.
    // Reading must neither throw nor leave a negative level.
    for (const char* hostile : {"", "null", "[1,2]", R"({"xpTotalKey":"lots","masterID":7})", "{\"xpTotalKey\":1",
                                R"({"xpTotalKey":1e300,"awakenKey":-1e300})"}) {
        SaveableCharacterData h;
        h.InitFromJSON(hostile);
        EXPECT_GE(h.GetLevel(), 0) << hostile;
    }
}

TEST_F(OwnedRecords, GearKindsFollowTheDefinitionAndTheFormLeavesOutAwaken)
{
    EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableWeaponData>(
        SaveableEquipableData::NewEquipable("t_sword", 0, "e0").get()));
    EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableAccessoryData>(
        SaveableEquipableData::NewEquipable("t_ring", 0, "e1").get()));
    EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableGadgetData>(
        SaveableEquipableData::NewEquipable("t_gadget", 0, "e2").get()));
    // The base record answers to its own type but not to a derived one.
    const auto plain = SaveableEquipableData::NewEquipable("", 0, "e3");
    EXPECT_FALSE(SaveableEquipableDataExtention::IsTypeOf<SaveableGadgetData>(plain.get()));
    EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableEquipableData>(plain.get()));

    auto gadget = SaveableEquipableData::NewEquipable("t_gadget", 500, "equipable_0");
    // Set only to show that it is not written: the expected text has no awaken key, so the copy
    // read back has 0.
    gadget->awaken = 3;
    const char* stored = R"({"xpTotalKey":500,"masterID":"t_gadget","instanceIDKey":"equipable_0"})";
    EXPECT_EQ(gadget->ToJSONString(), stored);
    // The text names no kind; the gadget type is found again through the definition behind
    // "masterID".
    const auto read = SaveableEquipableData::NewEquipableFromJSON(stored);
    EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableGadgetData>(read.get()));
    EXPECT_EQ(read->xpTotal, 500);
    EXPECT_EQ(read->awaken, 0);
}

TEST_F(OwnedRecords, GearAwakenComesFromTheItemsCustomData)
{
    // A paid limit break lives in the backend item's custom data; the rebuild must not lose it.
    auto sword = SaveableEquipableData::NewEquipable("t_sword", 0, "w");
    // Custom data holds its numbers as strings, so they are converted on reading.
    sword->InitFromCustomData(boost::json::parse(R"({"xpTotalKey":"3900","awakenKey":"3"})").as_object());
    EXPECT_EQ(sword->xpTotal, 3900);
    EXPECT_EQ(sword->awaken, 3);
    // Tier 3 gear stops at level 40 and each awaken adds ten levels here: 40 + 3 × 10 = 70.
    EXPECT_EQ(sword->MaxLevelByTierAwaken(), 70);
    // Values above the limit are cut to MaxAwaken, and text that is no number counts as 0 and does
    // not keep the earlier value.
    sword->InitFromCustomData(boost::json::parse(R"({"awakenKey":"99"})").as_object());
    EXPECT_EQ(sword->awaken, SaveableEquipableData::MaxAwaken);
    sword->InitFromCustomData(boost::json::parse(R"({"awakenKey":"broken"})").as_object());
    EXPECT_EQ(sword->awaken, 0);
}

TEST_F(OwnedRecords, GearCapsDisplayAndPower)
{
    // 3900 experience is level 40, exactly the cap of tier 3 without awaken, so the item is at its
    // maximum.
    auto gadget = SaveableEquipableData::NewEquipable("t_gadget", XPOfLevel(40), "g");
    EXPECT_EQ(gadget->tier(), 3);
    EXPECT_EQ(gadget->MaxLevelByTierAwaken(), 40);
    EXPECT_TRUE(gadget->IsMaxLevel());
    // Gear puts a line break before "Max", which heroes do not.
    EXPECT_EQ(gadget->DisplayLevel(), "\nMax");
    // The same level 40 is no longer the maximum once the cap is 70, so the number is shown again.
    // The cap is worked out on each call, not stored.
    gadget->awaken = 3;
    EXPECT_EQ(gadget->MaxLevelByTierAwaken(), 70);
    EXPECT_EQ(gadget->DisplayLevel(), "40");
    EXPECT_EQ(gadget->PowerLevel(), (gadget->GetAttackLeveledValue() + gadget->GetHpLeveledValue()) / 2);
    // Gear gives nothing as fodder, even with experience on it.
    EXPECT_EQ(gadget->ScapForXPValue(1), 0);

    // Tiers outside the table are limited to it; without a definition the tier is 0.
    EXPECT_EQ(SaveableEquipableData::PeekMaxLevelInTier(9, 0), 60);
    EXPECT_EQ(SaveableEquipableData::PeekMaxLevelInTier(-4, 0), 1);
    // Tier 0 has a cap of 1, the same value the negative tier above is limited to.
    const SaveableEquipableData unknown("nothing", 900, "n");
    EXPECT_EQ(unknown.tier(), 0);
    EXPECT_EQ(unknown.MaxLevelByTierAwaken(), 1);
    EXPECT_EQ(unknown.PowerLevel(), 0);
}

TEST_F(OwnedRecords, EquippingLinksBothWaysAndRaisesOnlyOnChange)
{
    auto& inventory = Account().inventorySaveData;
    // The factory returns the base type. The cast keeps a weapon pointer for the comparisons below
    // and for the overload of EquipWeapon that takes a record.
    auto sword = std::dynamic_pointer_cast<SaveableWeaponData>(SaveableEquipableData::NewEquipable("t_sword", 0, "w1"));
    inventory.AddNewSaveableEquipable(sword, false);
    // The gadget must be owned as well, so that equipping "g1" later is turned down for its kind
    // and not because the id is unknown.
    inventory.AddNewSaveableEquipable(SaveableEquipableData::NewEquipable("t_gadget", 0, "g1"), false);
    const auto hero = Hero(5);
    int raised = 0;
    engine::Trackable listener;
    // The event belongs to the class, not to one hero, so the handler has to be added before the
    // first equip to count it.
    SaveableCharacterData::OnWeaponEquipped->Add(&listener, [&] { ++raised; });

    hero->EquipWeapon("w1");
    EXPECT_EQ(hero->EquipedWeaponSaveableData(), sword);
    EXPECT_EQ(sword->EquippedToCharacterData(), hero);
    // With true the equipped weapon's leveled attack is added; with false the hero counts alone.
    EXPECT_EQ(hero->GetAttackLeveledValue(true), hero->GetAttackLeveledValue(false) + sword->GetAttackLeveledValue());
    EXPECT_EQ(hero->GetMasterIdList(), (std::vector<std::string>{"t_hero", "t_sword"}));
    // The same weapon again, this time by record: nothing changes, so the count stays at 1.
    hero->EquipWeapon(sword);
    EXPECT_EQ(raised, 1);

    hero->EquipWeapon("g1"); // a gadget is no weapon: the slot empties
    EXPECT_EQ(hero->EquipedWeaponSaveableData(), nullptr);
    // Emptying the slot also clears the weapon's link back to the hero; a link left behind would
    // show the sword as still in use.
    EXPECT_EQ(sword->EquippedToCharacterData(), nullptr);
    EXPECT_EQ(raised, 2);
    hero->EquipWeapon("");
    EXPECT_EQ(raised, 2);
}

TEST_F(OwnedRecords, SellRowsByTierAndTheDefaultWithoutADefinition)
{
    // Rows are chosen by tier minus one: level 5 is tier 1 and takes the first, level 20 is tier 2
    // and takes the second, level 200 is tier 6 and has only three rows to choose from.
    EXPECT_EQ(Hero(5)->GetSellData().front().value, 10);
    EXPECT_EQ(Hero(20)->GetSellData().front().value, 20);
    EXPECT_EQ(Hero(200)->GetSellData().front().value, 30); // past the rows: the last
    const auto fallback = SaveableCharacterData("unknown", 0, 0, 0, "u").GetSellData();
    // One entry worth 0 comes back instead of an empty list, so callers may use front(). The check
    // is fatal because the next line does just that.
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback.front().value, 0);
}

TEST_F(OwnedRecords, DummiesAreDisplayOnlyWithinTheirRanges)
{
    // Dummies are drawn at random, so several draws are checked against the ranges rather than one
    // against fixed values.
    for (int i = 0; i < 20; ++i) {
        const auto hero = SaveableCharacterData::CreateDummy("t_hero");
        EXPECT_EQ(hero->instanceID, "dummy");
        EXPECT_GE(hero->xpTotal, 0);
        EXPECT_LT(hero->xpTotal, 10000000);
        EXPECT_LE(hero->awaken, SaveableCharacterData::MaxAwaken);
        // A draw can reach level 100,000 on this curve, far past the 210 levels of the fodder
        // table.
        EXPECT_GE(hero->ScapForXPValue(1), 0);
        const auto weapon = SaveableEquipableData::CreateDummy<SaveableWeaponData>("t_sword");
        EXPECT_TRUE(SaveableEquipableDataExtention::IsTypeOf<SaveableWeaponData>(weapon.get()));
        EXPECT_LE(weapon->xpTotal, 5);
    }
    // The template argument decides the type of a dummy, not the definition: a base record stays
    // one even for a gadget's id.
    EXPECT_FALSE(SaveableEquipableDataExtention::IsTypeOf<SaveableGadgetData>(
        SaveableEquipableData::CreateDummy<SaveableEquipableData>("t_gadget").get()));
}

TEST_F(OwnedRecords, SupportAllyLendsTheDefinitionOfItsHero)
{
    // The ally finds the definition through its hero's master id. It gives null both when there is
    // no hero and when the id has no loaded definition, so callers have to check.
    const SupportAlly lent("p1", "Ann", 1, true, false, std::make_shared<SaveableCharacterData>("t_hero", 0, 1, 1, ""));
    ASSERT_NE(lent.characterObject(), nullptr);
    EXPECT_EQ(lent.characterObject()->MasterId(), "t_hero");
    EXPECT_EQ(SupportAlly("p2", "Bo", 1, false, false, nullptr).characterObject(), nullptr);
    const SupportAlly unknown("p3", "Cy", 1, false, false,
                              std::make_shared<SaveableCharacterData>("t_missing", 0, 1, 1, ""));
    EXPECT_EQ(unknown.characterObject(), nullptr);
}

TEST_F(OwnedRecords, RequirementEntriesBecomeRecordsOfTheirKindWithTheOwnedInstance)
{
    // Owned before the requirement is asked for, so that the record can take over its instance id.
    // This hero has no awaken of its own, so the 300 below comes from the curve.
    Account().inventorySaveData.ownedCharacters.AddNewCharacter({Hero(3, "mine")});
    // Builds one requirement whose amount runs in a straight line from 100 at tier 1 to 600;
    // `field` picks the member that receives it.
    const auto entry = [](const char* id, CurrencyEnum::ValueType field) {
        RequirementData::RawData raw;
        raw.requiredObjectID = id;
        raw.overrideCurveValueTo = field;
        raw.SetCurve(CurveMinMaxByTierRequirement(100, 600, ValueCurve::Linear()));
        return raw;
    };
    using Field = CurrencyEnum::ValueType;

    // Tier 3 is two fifths of the way: 300.
    const auto hero =
        std::dynamic_pointer_cast<SaveableCharacterData>(entry("t_hero", Field::Awaken).GetSaveableData(3));
    ASSERT_NE(hero, nullptr);
    // 100 + 500 × 2/5 = 300.
    EXPECT_EQ(hero->awaken, 300);
    EXPECT_EQ(hero->masterID, "t_hero");
    EXPECT_EQ(hero->instanceID, "mine");

    const auto gear =
        std::dynamic_pointer_cast<SaveableEquipableData>(entry("t_sword", Field::Experience).GetSaveableData(3));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->xpTotal, 300);
    EXPECT_EQ(gear->instanceID, ""); // none owned

    const auto gold = std::dynamic_pointer_cast<SaveableCurrencyData>(entry("t_gold", Field::Value).GetSaveableData(1));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->currentValue, 100);
    // The amount goes only where the entry says: a currency asked for experience keeps 0.
    EXPECT_EQ(std::dynamic_pointer_cast<SaveableCurrencyData>(entry("t_gold", Field::Experience).GetSaveableData(1))
                  ->currentValue,
              0);
    // An id without a definition gives no record at all, not an empty one.
    EXPECT_EQ(entry("t_missing", Field::Value).GetSaveableData(1), nullptr);
}

TEST_F(OwnedRecords, CompositesCountEachFragmentOnlyUpToItsOwnRequirement)
{
    auto& materials = Account().inventorySaveData.ownedMaterials;
    materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("t_stone", 15, "s1"));
    // "t_shard" has no definition in the fixture; owned pieces are still counted by their master
    // id.
    materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("t_shard", 2, "s2"));
    CompositeMaterialData composite;
    composite.compositeObjectID = "t_hero";
    composite.compositeFragments = {{10, "t_stone"}, {5, "t_shard"}};
    // min(15, 10) + min(2, 5) = 12. A plain sum would be 17 and look like enough for the 15
    // required.
    EXPECT_EQ(composite.FragmentTotalOwned(), 12); // the surplus of stone does not cover the shards
    EXPECT_EQ(composite.FragmentTotalRequired(), 15);
    ASSERT_NE(composite.GetMainCurrencyRequirement(), nullptr);
    EXPECT_EQ(composite.GetMainCurrencyRequirement()->instanceID, "s1");

    // A fragment of which nothing is owned counts 0 and gives no main record.
    composite.compositeFragments = {{10, "t_none"}};
    EXPECT_EQ(composite.FragmentTotalOwned(), 0);
    EXPECT_EQ(composite.GetMainCurrencyRequirement(), nullptr);
    // An empty fragment list must give null as well, not read a first entry that is not there.
    composite.compositeFragments.clear();
    EXPECT_EQ(composite.GetMainCurrencyRequirement(), nullptr);
    EXPECT_EQ(composite.FragmentTotalOwned(), 0);
}
