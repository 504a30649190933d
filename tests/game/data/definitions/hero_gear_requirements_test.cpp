/*
 * Tests what heroes and weapons must pay to rank up, awaken and power up, and how hero stats are
 * previewed, against small lists loaded from inline JSON. The fixture loads the definitions,
 * registers them with the engine and points the global requirement lists and the hub's two cost
 * curves at them. The objects under test then find their costs through those globals, not through
 * arguments. The globals outlive a test while the definitions belong to the fixture, so TearDown
 * puts the lists and curves back. The skin test at the end uses plain values and needs no fixture.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/heroine_prefab_dictionary.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"

#include <gtest/gtest.h>

namespace {

/// Rank-up, awakening and power-up lists of their own. Amounts run linearly by tier from the
/// minimum (tier 1) to the maximum (tier 6), so tier 3 reads two fifths of the way.
class HeroGearRequirements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts the count from zero, so the check at the end of TearDown sees only faults raised
        // during this test.
        engine::ResetFaultCount();
        RPGGameData& hub = RPGGameData::Instance();
        // The hub is shared by all tests. Its curves are saved before anything here can fail,
        // because googletest runs TearDown even after a fatal failure in SetUp and would otherwise
        // restore null.
        savedPowerUp = hub.powerUpCostCurve;
        savedUpgrade = hub.upgradeCostCurve;
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        // Rows in _itemListCurves mean different things by owner: in a requirement's
        // _curvePatterns the pattern is chosen by rarity and the row by entry, while in a gold or
        // power-up pattern the row itself is the rarity. _defaultCurve serves rarities that have
        // no row.
        loader.LoadText("requirements_test.json", R"([
          {"type": "MasterIDManager", "id": "t_registry"},
          {"type": "CharacterElement", "id": "t_red", "element": "Red"},
          {"type": "CharacterElement", "id": "t_blue", "element": "Blue"},
          {"type": "CardRarityData", "id": "t_rare", "rarity": "Rare"},
          {"type": "CardRarityData", "id": "t_epic", "rarity": "Epic"},
          {"type": "CurrencyObject", "id": "t_frag"},
          {"type": "CurrencyObject", "id": "t_chip"},
          {"type": "CurrencyObject", "id": "t_module"},
          {"type": "RankUpRequirementData", "id": "t_rank_default", "_curvePatterns": [
            {"_itemListCurves": [{"_minValue": 1, "_maxValue": 11}, {"_minValue": 10, "_maxValue": 60}]},
            {"_itemListCurves": [{"_minValue": 2, "_maxValue": 22}, {"_minValue": 20, "_maxValue": 120}]},
            {"_itemListCurves": [{"_minValue": 3, "_maxValue": 33}, {"_minValue": 30, "_maxValue": 180}]}]},
          {"type": "RankUpRequirementMasterList", "id": "t_rank", "defaultRequirement": "t_rank_default",
           "goldCostPattern": {"_itemListCurves": [{"_minValue": 100, "_maxValue": 600},
             {"_minValue": 200, "_maxValue": 1200}, {"_minValue": 300, "_maxValue": 1800},
             {"_minValue": 400, "_maxValue": 2400}, {"_minValue": 500, "_maxValue": 3000}]}},
          {"type": "AwakenRequirementData", "id": "t_awaken_mech_red", "_objectClass": "MechCharacter",
           "_characterElement": "t_red",
           "_curvePatterns": [{"_itemListCurves": [{"_minValue": 7, "_maxValue": 7}, {"_minValue": 3, "_maxValue": 3}]}]},
          {"type": "AwakenRequirementData", "id": "t_awaken_default",
           "_curvePatterns": [{"_itemListCurves": [{"_minValue": 1, "_maxValue": 1}, {"_minValue": 2, "_maxValue": 2}]}]},
          {"type": "AwakenCharacterRequirementMasterList", "id": "t_awaken", "_AllRequirementData": ["t_awaken_mech_red"],
           "defaultRequirement": "t_awaken_default", "awakeningModule": "t_module",
           "goldCostPattern": {"_itemListCurves": [{"_minValue": 1000, "_maxValue": 6000}, {"_minValue": 2000, "_maxValue": 7000},
             {"_minValue": 3000, "_maxValue": 8000}, {"_minValue": 4000, "_maxValue": 9000}]}},
          {"type": "AwakenWeaponRequirementMasterList", "id": "t_gear_awaken", "defaultRequirement": "t_awaken_default",
           "goldCostPattern": {"_itemListCurves": [{"_minValue": 50, "_maxValue": 550}], "_defaultCurve": {"_minValue": 5, "_maxValue": 5}}},
          {"type": "RequirementCurvePatternObject", "id": "t_powerup",
           "pattern": {"_itemListCurves": [{"_minValue": 10, "_maxValue": 60}], "_defaultCurve": {"_minValue": 1, "_maxValue": 6}}},
          {"type": "RequirementCurvePatternObject", "id": "t_upgrade",
           "pattern": {"_itemListCurves": [], "_defaultCurve": {"_minValue": 2, "_maxValue": 12}}},
          {"type": "CurveMinMaxByExpTemplate", "id": "t_life", "data": {"_minValue": 101}},
          {"type": "CurveMinMaxByExpTemplate", "id": "t_attack", "data": {"_minValue": 100}},
          {"type": "CharacterObject", "id": "t_mech", "character": {"elementProperties": "t_red",
           "_objectClass": "MechCharacter", "displayStats": {"cardRarityData": "t_epic"},
           "combatStats": {"lifeTotal": {"curveDataTemplate": "t_life"}, "offensePower": {"curveDataTemplate": "t_attack"}},
           "fragmentMaterial": "t_frag", "rankUpMaterial": "t_chip"}},
          {"type": "CharacterObject", "id": "t_plain", "character": {"elementProperties": "t_blue",
           "displayStats": {"cardRarityData": "t_rare"}, "fragmentMaterial": "t_frag", "rankUpMaterial": "t_chip"}},
          {"type": "WeaponObject", "id": "t_sword", "equipable": {"elementProperties": "t_red",
           "displayStats": {"cardRarityData": "t_epic"}}},
          {"type": "WeaponObject", "id": "t_bare", "equipable": {"displayStats": {"cardRarityData": "t_rare"}}}
        ])");
        // References are plain ids in the JSON and may point forwards or backwards, so they are
        // resolved after the whole text is loaded and before anything is looked up.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        // Owned records read their level through the loaded definition.
        auto* registry = const_cast<MasterIDManager*>(definitions.Find<MasterIDManager>("t_registry"));
        // Find returns a const pointer while the registry has to be filled, hence the cast. It is
        // filled from the set before it becomes the global instance.
        registry->AddReferences(definitions);
        MasterIDManager::SetInstance(registry);
        engine::assets::Assets().AddDefinitions(definitions);
        // Only t_mech is loaded by id, since it is the one hero that the saved records in these
        // tests refer to.
        const std::vector<std::string> ids{"t_mech"};
        MasterIDManager::LoadAddressableReferences(ids, nullptr, [] {});
        // One tick follows the load request, so work it leaves for the next frame is done before a
        // test body starts.
        world.Tick(1.0f / 60);
        RankUpRequirementMasterList::SetInstance(definitions.Find<RankUpRequirementMasterList>("t_rank"));
        AwakenCharacterRequirementMasterList::SetInstance(
            definitions.Find<AwakenCharacterRequirementMasterList>("t_awaken"));
        AwakenWeaponRequirementMasterList::SetInstance(
            definitions.Find<AwakenWeaponRequirementMasterList>("t_gear_awaken"));
        // Heroes and gear pay power-up gold from separate curves: this one prices heroes, the next
        // one gear.
        hub.powerUpCostCurve = definitions.Find<RequirementCurvePatternObject>("t_powerup");
        hub.upgradeCostCurve = definitions.Find<RequirementCurvePatternObject>("t_upgrade");
    }
    void TearDown() override
    {
        // Later tests find the game's own lists again.
        RankUpRequirementMasterList::SetInstance(nullptr);
        AwakenCharacterRequirementMasterList::SetInstance(nullptr);
        AwakenWeaponRequirementMasterList::SetInstance(nullptr);
        // These pointers lead into the fixture's own definitions, which are destroyed with it, so
        // the saved values have to go back before that.
        RPGGameData::Instance().powerUpCostCurve = savedPowerUp;
        RPGGameData::Instance().upgradeCostCurve = savedUpgrade;
        // Turns an engine fault raised anywhere in the test into a failure, even if every returned
        // value was right.
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    const CharacterObject& Hero(const char* id) { return *definitions.Find<CharacterObject>(id); }
    const WeaponObject& Weapon(const char* id) { return *definitions.Find<WeaponObject>(id); }

    /// The entry's amount at a tier for a rarity, or −1 without the entry.
    static int Amount(const RequirementData& data, int entry, int rarity, int tier)
    {
        // The rarity chooses the pattern when the entry is fetched, and the tier is applied to
        // that entry afterwards. The amount is read at once, before another fetch can choose a
        // different pattern.
        const auto* raw = data.GetRequirementAtIndex(entry, rarity);
        return raw ? raw->GetValueRequiredByTier(tier) : -1;
    }

    engine::World world;
    engine::assets::DefinitionSet definitions;
    const RequirementCurvePatternObject* savedPowerUp = nullptr;
    const RequirementCurvePatternObject* savedUpgrade = nullptr;
};

} // namespace

TEST_F(HeroGearRequirements, HeroRankUpTakesFragmentThenMaterialFromTheDefaultPatterns)
{
    const auto rankUp = Hero("t_mech").RankUpRequirement();
    ASSERT_NE(rankUp, nullptr);
    // Fatal on purpose: the lines below index the entries directly.
    ASSERT_EQ(rankUp->GetRequirementCount(), 2);
    // The loaded default lists only amounts. The hero supplies the objects, fragment first and
    // rank-up material second, and the order matters because entry 0 reads the first curve of a
    // pattern and entry 1 the second.
    EXPECT_EQ(rankUp->_requirements[0].requiredObjectID, "t_frag");
    EXPECT_EQ(rankUp->_requirements[1].requiredObjectID, "t_chip");
    EXPECT_EQ(Amount(*rankUp, 0, 0, 3), 5);   // 1 + 10 × 0.4
    EXPECT_EQ(Amount(*rankUp, 1, 1, 6), 120); // rarity 1, top tier
    // Epic (3) lies past the three authored patterns: the last one serves.
    EXPECT_EQ(Amount(*rankUp, 0, 3, 1), 3);
    // There are two entries, so index 2 finds none and the helper reports −1.
    EXPECT_EQ(Amount(*rankUp, 2, 0, 1), -1);

    // Each call builds its own, so reading one rarity never changes another caller's entries.
    const auto other = Hero("t_mech").RankUpRequirement();
    EXPECT_NE(other.get(), rankUp.get());
    EXPECT_EQ(Amount(*other, 0, 0, 1), 1);
    EXPECT_EQ(Amount(*rankUp, 0, 3, 1), 3);
}

TEST_F(HeroGearRequirements, HeroAwakeningUsesTheEntryOfItsClassAndElementElseTheDefault)
{
    const auto mech = Hero("t_mech").AwakenRequirement();
    ASSERT_NE(mech, nullptr);
    ASSERT_EQ(mech->GetRequirementCount(), 2);
    EXPECT_EQ(mech->_requirements[0].requiredObjectID, "t_frag");
    // The fragment comes from the hero, but the module comes from the master list's
    // awakeningModule, not from the hero's rank-up material.
    EXPECT_EQ(mech->_requirements[1].requiredObjectID, "t_module");
    // Minimum and maximum are equal in these curves, so the tier has no influence. 7 and 3 can
    // only come from the Mech and red entry, as the default holds 1 and 2. Its single pattern also
    // serves rarity 3.
    EXPECT_EQ(Amount(*mech, 0, 3, 2), 7);
    EXPECT_EQ(Amount(*mech, 1, 3, 2), 3);

    const auto plain = Hero("t_plain").AwakenRequirement(); // a generic blue hero: the default
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Amount(*plain, 0, 2, 2), 1);
    EXPECT_EQ(Amount(*plain, 1, 2, 2), 2);
}

TEST_F(HeroGearRequirements, GoldCostsFollowTheRarityRows)
{
    const CharacterObject& epic = Hero("t_mech");
    const CharacterObject& rare = Hero("t_plain");
    // Rank-up: Epic pays the Rare row.
    EXPECT_EQ(epic.RankUpGoldRequirement(6), 1800);
    // Both read the third row: 300 + 1500 × 0.2 = 600.
    EXPECT_EQ(epic.RankUpGoldRequirement(2), rare.RankUpGoldRequirement(2));
    // Awakening has no such sharing: Epic starts at its own fourth row, 4000, and Rare ends its
    // third row at 8000.
    EXPECT_EQ(epic.AwakenGoldRequirement(1), 4000);
    EXPECT_EQ(rare.AwakenGoldRequirement(6), 8000);
    // Power-up: rarities past the hero curve's rows read its default.
    EXPECT_EQ(epic.PowerUpGoldRequirement(6), 6);

    const WeaponObject& sword = Weapon("t_sword");
    // Gear reads the same rank-up list as heroes, and Epic is again priced by Rare's row, which
    // starts at 300.
    EXPECT_EQ(sword.RankUpGoldRequirement(1), 300);
    // The gear awakening list has one row, so Epic falls to its default, a flat 5.
    EXPECT_EQ(sword.AwakenGoldRequirement(6), 5);
    // The upgrade curve has no rows, so its default from 2 to 12 serves. A 6 here would mean that
    // the hero curve had been read.
    EXPECT_EQ(sword.PowerUpGoldRequirement(6), 12);
}

TEST_F(HeroGearRequirements, GearRankUpIsTheSharedListEntryAndAwakeningTakesCopiesOfItself)
{
    const WeaponObject& sword = Weapon("t_sword");
    // Unlike a hero's, this requirement is not built per call: the pointer is that of the loaded
    // definition itself, so a change made through it would reach every user of the list.
    EXPECT_EQ(sword.RankUpRequirement(), definitions.Find<RequirementData>("t_rank_default"));
    EXPECT_EQ(Weapon("t_bare").RankUpRequirement(), nullptr); // no element

    const auto awaken = sword.AwakenRequirement();
    ASSERT_NE(awaken, nullptr);
    ASSERT_EQ(awaken->GetRequirementCount(), 1);
    // The material is the weapon's own id, so awakening consumes further copies of it.
    EXPECT_EQ(awaken->_requirements[0].requiredObjectID, "t_sword");
    EXPECT_EQ(awaken->_requirements[0].overrideCurveValueTo, CurrencyEnum::ValueType::Value);
    // With one entry, only the first curve of the default pattern is read. The second, with amount
    // 2, has no entry to serve.
    EXPECT_EQ(Amount(*awaken, 0, 3, 1), 1);
}

TEST_F(HeroGearRequirements, PeeksScaleEachCurveByItsOwnMultiplierAndAddTheBonuses)
{
    const CharacterCombatStats& stats = Hero("t_mech").character.combatStats;
    // The fourth argument is the awakening level, 0 here and 1 in the record further down; the
    // other values are the same.
    const SaveableCharacterData fresh("t_mech", 0, 1, 0, "");
    // Life starts at 101 and attack at 100, so that the two cannot be confused and their sum is
    // odd, which shows how the power level is rounded.
    EXPECT_EQ(stats.PeekHpValueWithModMultiplier(&fresh, 0, 1), 101);
    EXPECT_EQ(stats.PeekAttackValueWithModMultiplier(&fresh, 0, 1), 100);
    EXPECT_EQ(stats.PeekPowerLevelWithModMultiplier(&fresh, 0, 0, 1, 1), 100); // 201 / 2, cut
    // The bonus is added after scaling: 101 × 2 + 5 = 207. Scaling the sum would give 212.
    EXPECT_EQ(stats.PeekHpValueWithModMultiplier(&fresh, 5, 2), 207);
    EXPECT_EQ(stats.PeekAttackValueWithModMultiplier(&fresh, 3, 0.5f), 53);
    // The multipliers come life first, then attack. Swapped, the result would be 129, so the order
    // shows. The two bonuses end up in one sum, and swapping them would not change this number.
    EXPECT_EQ(stats.PeekPowerLevelWithModMultiplier(&fresh, 3, 5, 2, 0.5f), 130); // (207 + 53) / 2
    // Awakening lifts both curves by 1.2 per level.
    const SaveableCharacterData awakened("t_mech", 0, 1, 1, "");
    // 101 × 1.2 = 121.2, which becomes 121.
    EXPECT_EQ(stats.PeekHpValueWithModMultiplier(&awakened, 0, 1), 121);
    // No record: nothing but the bonuses.
    EXPECT_EQ(stats.PeekPowerLevelWithModMultiplier(nullptr, 4, 6, 1, 1), 5);
    // Bonuses near the limit saturate rather than wrap.
    EXPECT_EQ(stats.PeekHpValueWithModMultiplier(&fresh, 2147483647, 1), 2147483647);
}

TEST(HeroSkins, LookupsTakeTheLastMatchAndCopyIntoTheDefinition)
{
    RankedSkin_DictionaryEntry first{SkinOwner::Angel, "a1", "a2", "a3", "a4", "a5", "a6"};
    RankedSkin_DictionaryEntry second{SkinOwner::Angel, "b1", "", "b3", "b4", "b5", "b6"};
    // Ranks count from 1 to 6, not from 0; a rank on either side of that range gives an empty
    // name.
    EXPECT_EQ(first.GetPrefabAtRank(6), "a6");
    EXPECT_EQ(first.GetPrefabAtRank(0), "");
    EXPECT_EQ(first.GetPrefabAtRank(7), "");
    EXPECT_FALSE(first.areAnyPrefabsMissing());
    EXPECT_TRUE(second.areAnyPrefabsMissing());

    ThemedSkins_DictionaryEntry summer{ThemedSkinType::Summer, {first, second}};
    // Both entries belong to Angel, and the later one wins, so the answer is b3 and not a3.
    EXPECT_EQ(summer.GetPrefab_OfCharacter_AtRank(SkinOwner::Angel, 3), "b3");
    EXPECT_EQ(summer.GetPrefab_OfCharacter_AtRank(SkinOwner::Hale, 3), "");
    EXPECT_EQ(summer.COLOR_TAG_START() + "x" + ThemedSkins_DictionaryEntry::COLOR_TAG_END(), "<color=yellow>x</color>");

    HeroinePrefabDictionary dictionary;
    dictionary.themedSkins = {ThemedSkins_DictionaryEntry{ThemedSkinType::Summer, {first}}, summer,
                              ThemedSkins_DictionaryEntry{ThemedSkinType::Idol, {}}};
    // Two entries carry the Summer theme. This lookup returns the first, while the prefab lookup
    // below answers b1 from the second, so the two must not be swapped for one another.
    EXPECT_EQ(dictionary.GetThemedEntry(ThemedSkinType::Summer), &dictionary.themedSkins[0]);
    EXPECT_EQ(dictionary.GetThemedEntry(ThemedSkinType::Japan), nullptr);
    EXPECT_EQ(dictionary.GetPrefab_OfGirl_OfTheme_AtRank(SkinOwner::Angel, ThemedSkinType::Summer, 1), "b1");
    EXPECT_EQ(dictionary.GetPrefab_OfGirl_OfTheme_AtRank(SkinOwner::Angel, ThemedSkinType::Idol, 1), "");

    CharacterObject hero;
    hero.character.displayStats.worldAsset = "default";
    hero.SetWorldAssets(second);
    EXPECT_EQ(hero.character.displayStats.worldAsset, "b1");
    EXPECT_EQ(hero.character.displayStats.worldAsset_Rank6, "b6");
    hero.SetWorldAssets(RankedSkin_DictionaryEntry{SkinOwner::Angel, "", "c2", "", "", "", ""});
    EXPECT_EQ(hero.character.displayStats.worldAsset, "b1"); // no rank 1 model: the default stays
    // The last call replaced rank 3's b3 with nothing, so the search steps down from rank 3 to
    // rank 2 and finds c2. The empty rank 1 is the one that was not copied.
    EXPECT_EQ(hero.character.displayStats.GetAvailableWorldAsset_AtRank(3), "c2");
}
