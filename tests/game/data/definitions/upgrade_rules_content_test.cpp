/*
 * Compares two readings of the same content folder: the game's definitions and the service's title
 * content. Each test loads both afresh, joins them by master id or currency name, and checks that
 * costs, levels, revive price and sell prices agree. Most lookups are asserted before use, so a
 * missing entry ends the test with its name instead of a crash. Where the definitions take their
 * requirement lists from static instances, UseLists installs the lists of the local set for the
 * length of the test.
 */
#include "engine/assets/definition_loader.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/definitions/requirement_data.h"
#include "rules/progression.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The root of the real content, given by the build; the definitions are read from here and the
// service's files from the "title" folder below it.
const std::filesystem::path content = TAVORIN_CONTENT_DIR;

// Returns null when the id is missing or the entry has another type, so callers assert the result
// before they use it.
template <class T> const T* Only(const engine::assets::DefinitionSet& set, std::string_view id)
{
    return set.Find<T>(std::string(id));
}

/// The game's amount of entry `entry` at a tier for a rarity.
int Amount(const RequirementData& data, int entry, int rarity, int tier)
{
    // A missing requirement gives -1 rather than 0, so it cannot pass for an upgrade that costs
    // nothing.
    const auto* raw = data.GetRequirementAtIndex(entry, rarity);
    return raw ? raw->GetValueRequiredByTier(tier) : -1;
}

using tavorin::service::UpgradeRules;

/// Every rarity a hero or gear item can have (the test above holds the service's rarities to the game's).
constexpr int maxRarity = static_cast<int>(CardRarityData::Rarity::Legendary);

/// Hands the requirement lists of a local set to the definitions, and the game's back afterwards.
struct UseLists {
    // Stores plain pointers in the static instances without taking ownership, so the set that
    // holds the lists must outlive this object.
    UseLists(const RankUpRequirementMasterList* rankUp, const AwakenCharacterRequirementMasterList* awaken,
             const AwakenWeaponRequirementMasterList* gearAwaken)
    {
        RankUpRequirementMasterList::SetInstance(rankUp);
        AwakenCharacterRequirementMasterList::SetInstance(awaken);
        AwakenWeaponRequirementMasterList::SetInstance(gearAwaken);
    }
    // A failed ASSERT returns from the test early, and the destructor still runs then, so no
    // instance is left pointing into a set that is about to be destroyed.
    ~UseLists()
    {
        RankUpRequirementMasterList::SetInstance(nullptr);
        AwakenCharacterRequirementMasterList::SetInstance(nullptr);
        AwakenWeaponRequirementMasterList::SetInstance(nullptr);
    }
    // A copy would clear the instances at its own end while the first object is still meant to
    // hold them.
    UseLists(const UseLists&) = delete;
    UseLists& operator=(const UseLists&) = delete;
};

} // namespace

// The server decides upgrades from content/title/upgrades.json and from what it reads of the definitions (card
// curve, chips, rarities, fragments), while the game shows costs and levels from its definitions; both must come
// to the same numbers.
TEST(UpgradeRulesContent, TheServiceAndTheDefinitionsHoldTheSameNumbers)
{
    engine::assets::DefinitionSet set;
    // Read returns the problems it met, so an empty result means that the definitions loaded and a
    // comparison is worthwhile.
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");
    const auto& rules = title.upgrades;

    const auto* cards = Only<PlayerLevelInterpreterMasterList>(set, "PlayerLevelInterpreterMasterList");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(rules.cardBaseXp, cards->levelInterpreter_Cards.baseXPReq);
    EXPECT_EQ(rules.cardXpMultPerLevel, cards->levelInterpreter_Cards.xpMultPerLevel);

    // The size is asserted first because the loop indexes the list. Tiers count from 1 and the
    // list from 0, so tier 1 is entry 0.
    ASSERT_EQ(rules.heroTierCaps.size(), static_cast<std::size_t>(HeroLevelTable::MaxTier));
    for (int tier = 1; tier <= HeroLevelTable::MaxTier; ++tier)
        EXPECT_EQ(rules.heroTierCaps[static_cast<std::size_t>(tier - 1)], HeroLevelTable::PeekMaxLevelInTier(tier));
    // For gear the table's tier argument is the rarity plus one, so rarity 0 asks for tier 1. The
    // 0 behind it is the awaken level, which leaves the cap without awaken levels.
    for (std::size_t rarity = 0; rarity < rules.gearLevelCaps.size(); ++rarity)
        EXPECT_EQ(rules.gearLevelCaps[rarity], GearLevelTable::PeekMaxLevelInTier(static_cast<int>(rarity) + 1, 0));
    EXPECT_EQ(rules.gearAwakenLevels, GearLevelTable::AwakenLvlIncrease);
    EXPECT_EQ(rules.maxAwaken, HeroLevelTable::MaxAwaken);

    for (const auto* hero : set.All<CharacterObject>()) {
        // Definitions that are not in the service's catalog are passed over, since the service has
        // no numbers for them to agree with.
        if (title.Item(hero->MasterId()) == nullptr)
            continue;
        ASSERT_NE(hero->CardRarityData(), nullptr) << hero->MasterId();
        EXPECT_EQ(rules.Rarity(hero->MasterId()), static_cast<int>(hero->CardRarityData()->rarity)) << hero->MasterId();
        const auto* fragment = hero->character.fragmentMaterial.Get();
        ASSERT_NE(fragment, nullptr) << hero->MasterId();
        // Asserted before the lookup below, because at() throws on a missing key and the test
        // would end without naming the hero.
        ASSERT_TRUE(rules.fragments.contains(hero->MasterId())) << hero->MasterId();
        EXPECT_EQ(rules.fragments.at(hero->MasterId()), fragment->MasterId());
    }
    for (const auto* gear : set.All<EquipableObject>()) {
        if (title.Item(gear->MasterId()) == nullptr)
            continue;
        ASSERT_NE(gear->CardRarityData(), nullptr) << gear->MasterId();
        EXPECT_EQ(rules.Rarity(gear->MasterId()), static_cast<int>(gear->CardRarityData()->rarity)) << gear->MasterId();
    }

    // The service keeps one chip list while the game has three, so each game list must match it:
    // the sizes are equal and every chip in the list is found with the same cost and experience.
    for (const char* list : {"PowerUp_Heroes", "PowerUp_Weapons", "PowerUp_Accessories"}) {
        const auto* manager = Only<RequirementPowerUpManager>(set, list);
        ASSERT_NE(manager, nullptr) << list;
        ASSERT_EQ(manager->consumablePowerUpDataList.size(), rules.chips.size()) << list;
        for (const auto& data : manager->consumablePowerUpDataList) {
            const auto* chip = rules.Chip(data.currencyObject.Get()->MasterId());
            ASSERT_NE(chip, nullptr) << list;
            EXPECT_EQ(chip->scrapCost, data.scrapCost) << list;
            EXPECT_EQ(chip->baseXp, data.ScrapForXPBaseValue) << list;
        }
    }

    // Every amount either side computes, at every tier and awaken level of every rarity: the hero's entries
    // are its fragment first and then the shared material, as the hero definition builds them.
    const auto* rankUp = Only<RankUpRequirementMasterList>(set, "RankUpRequirementMasterList");
    const auto* awaken = Only<AwakenCharacterRequirementMasterList>(set, "AwakenCharacterRequirementMasterList");
    const auto* gearAwaken = Only<AwakenWeaponRequirementMasterList>(set, "AwakenWeaponRequirementMasterList");
    ASSERT_NE(rankUp, nullptr);
    ASSERT_NE(awaken, nullptr);
    ASSERT_NE(gearAwaken, nullptr);
    ASSERT_NE(rankUp->defaultRequirement.Get(), nullptr);
    EXPECT_EQ(rules.awakenModule, awaken->AwakeningModule()->MasterId());
    // The definitions build their requirements from these lists.
    const UseLists lists(rankUp, awaken, gearAwaken);
    for (const auto* hero : set.All<CharacterObject>()) {
        // The fragment is read with at() just below, which would throw for a hero that has none on
        // the service's side.
        if (!rules.fragments.contains(hero->MasterId()) || hero->Element() == nullptr)
            continue;
        const auto fragment = rules.fragments.at(hero->MasterId());
        const auto heroRankUp = hero->RankUpRequirement();
        const auto heroAwaken = hero->AwakenRequirement();
        ASSERT_NE(heroRankUp, nullptr);
        ASSERT_NE(heroAwaken, nullptr);
        // Asserted, not just expected, because the next lines read entries 0 and 1 directly.
        ASSERT_EQ(heroRankUp->GetRequirementCount(), 2);
        EXPECT_EQ(heroRankUp->_requirements[0].requiredObjectID, fragment) << hero->MasterId();
        EXPECT_EQ(heroRankUp->_requirements[1].requiredObjectID, rules.rankUpMaterials.at(hero->MasterId()))
            << hero->MasterId();
        EXPECT_EQ(heroAwaken->_requirements[1].requiredObjectID, rules.awakenModule) << hero->MasterId();
        // The rarity is an argument of the cost lookup, so each hero is asked about every rarity
        // and not just its own. A wrong row shows up even when no hero has that rarity yet.
        for (int rarity = 0; rarity <= maxRarity; ++rarity) {
            for (int tier = 1; tier <= tavorin::rules::heroMaxTier; ++tier) {
                // Built once for the three checks below and streamed only on failure, so a
                // mismatch names the hero, rarity and tier.
                const auto at = ::testing::Message() << hero->MasterId() << " rarity " << rarity << " tier " << tier;
                EXPECT_EQ(Amount(*heroRankUp, 0, rarity, tier),
                          UpgradeRules::CostAt(rules.rankUpFragmentCurves, rarity, tier))
                    << at << " rank-up fragments";
                EXPECT_EQ(Amount(*heroRankUp, 1, rarity, tier),
                          UpgradeRules::CostAt(rules.rankUpMaterialCurves, rarity, tier))
                    << at << " rank-up chips";
                // The currency curves for rank-up are not indexed by rarity itself: RankUpGoldRow
                // turns the rarity into a row. The awaken currency further down uses the rarity
                // directly.
                EXPECT_EQ(RankUpRequirementMasterList::Instance()->GetGoldRequirement(rarity, tier),
                          UpgradeRules::CostAt(rules.rankUpCurrencyCurves, tavorin::rules::RankUpGoldRow(rarity), tier))
                    << at << " rank-up currency";
            }
            // Counts the awaken level being bought, not the one already held, so it starts at 1.
            for (int next = 1; next <= tavorin::rules::maxAwaken; ++next) {
                const auto at = ::testing::Message() << hero->MasterId() << " rarity " << rarity << " awaken " << next;
                EXPECT_EQ(Amount(*heroAwaken, 0, rarity, next),
                          UpgradeRules::CostAt(rules.awakenFragmentCurves, rarity, next))
                    << at << " awaken fragments";
                EXPECT_EQ(Amount(*heroAwaken, 1, rarity, next),
                          UpgradeRules::CostAt(rules.awakenModuleCurves, rarity, next))
                    << at << " awaken modules";
                EXPECT_EQ(awaken->GetGoldRequirement(rarity, next),
                          UpgradeRules::CostAt(rules.awakenCurrencyCurves, rarity, next))
                    << at << " awaken currency";
            }
        }
    }
    for (const auto* gear : set.All<EquipableObject>()) {
        if (title.Item(gear->MasterId()) == nullptr || gear->Element() == nullptr)
            continue;
        const auto copies = gear->AwakenRequirement();
        ASSERT_NE(copies, nullptr);
        // Gear is awakened with copies of itself, so the required object is the gear's own id, in
        // contrast to a hero's fragment.
        EXPECT_EQ(copies->_requirements[0].requiredObjectID, gear->MasterId());
        for (int rarity = 0; rarity <= maxRarity; ++rarity) {
            for (int next = 1; next <= tavorin::rules::maxAwaken; ++next) {
                const auto at = ::testing::Message() << gear->MasterId() << " rarity " << rarity << " awaken " << next;
                // The requirement entry exists but has to ask for nothing at every step, which
                // leaves the currency below as the cost that is compared.
                EXPECT_EQ(Amount(*copies, 0, rarity, next), 0) << at << ": the service takes no copies";
                EXPECT_EQ(gearAwaken->GetGoldRequirement(rarity, next),
                          UpgradeRules::CostAt(rules.gearAwakenCurrencyCurves, rarity, next))
                    << at << " gear awaken";
            }
        }
    }
}

// Levels, tiers, caps and chip experience at every level and tier: the game's definitions and tables against
// the service's upgrade file, both through the shared rules.
TEST(UpgradeRulesContent, TheServiceAndTheGameLevelCardsAlike)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");
    const auto& rules = title.upgrades;
    const auto* cards = Only<PlayerLevelInterpreterMasterList>(set, "PlayerLevelInterpreterMasterList");
    ASSERT_NE(cards, nullptr);
    const auto& curve = cards->levelInterpreter_Cards;

    // Goes one level past the highest a card can reach, so the handling of surplus experience is
    // compared too.
    for (int level = 1; level <= HeroLevelTable::ActualMaxLevel + 1; ++level) {
        const int start = curve.GetXPToLevel(level);
        // Stops at the first level whose threshold differs, since the checks below are built on
        // that threshold.
        ASSERT_EQ(start, rules.CardXp(level)) << "level " << level;
        // One point before the threshold, the threshold itself and one after it: an off-by-one on
        // either side shows at these three values. A threshold of 0 would give -1, which is
        // skipped.
        for (int xp : {start - 1, start, start + 1}) {
            if (xp < 0)
                continue;
            // The curve's level is cut to the card limit here before it is compared, because the
            // service's CardLevel must come out capped by itself.
            const int shown = std::min(curve.GetLevelOfXP(xp), HeroLevelTable::ActualMaxLevel);
            EXPECT_EQ(shown, rules.CardLevel(xp)) << "experience " << xp;
            // The shared rule takes a level while the service's method takes experience, so this
            // also checks that the service goes through the same level.
            EXPECT_EQ(tavorin::rules::HeroTier(shown), rules.HeroTier(xp)) << "experience " << xp;
        }
    }
    // Starts at 0 and ends one past the last tier, so both sides must also agree on tiers outside
    // the valid range.
    for (int tier = 0; tier <= HeroLevelTable::MaxTier + 1; ++tier)
        EXPECT_EQ(HeroLevelTable::PeekMaxLevelInTier(tier), rules.HeroTierCap(tier)) << "tier " << tier;
    for (int rarity = 0; rarity <= maxRarity; ++rarity)
        for (int awakenLevel = 0; awakenLevel <= HeroLevelTable::MaxAwaken; ++awakenLevel)
            EXPECT_EQ(GearLevelTable::PeekMaxLevelInTier(rarity + 1, awakenLevel),
                      rules.GearLevelCap(rarity, awakenLevel))
                << "rarity " << rarity << " awaken " << awakenLevel;

    for (const char* list : {"PowerUp_Heroes", "PowerUp_Weapons", "PowerUp_Accessories"}) {
        const auto* manager = Only<RequirementPowerUpManager>(set, list);
        ASSERT_NE(manager, nullptr) << list;
        for (const auto& data : manager->consumablePowerUpDataList) {
            const auto* chip = rules.Chip(data.currencyObject.Get()->MasterId());
            ASSERT_NE(chip, nullptr) << list;
            // Includes the tier after the last, where a chip's value must be the same on both
            // sides as well.
            for (int tier = 1; tier <= HeroLevelTable::MaxTier + 1; ++tier)
                EXPECT_EQ(data.ScapForXPValue(tier), UpgradeRules::ChipExperience(*chip, tier))
                    << list << " tier " << tier;
        }
    }
}

// The failure screen shows the gem revive's price from the game's revive rules; the server charges its own.
TEST(UpgradeRulesContent, TheRevivePriceIsTheOneTheGameShows)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");
    const auto* gems = Only<ReviveDataObject>(set, "Revive_Gems");
    ASSERT_NE(gems, nullptr);
    const auto& rules = gems->reviveData();
    EXPECT_EQ(rules._reviveCost_Amount, title.live.revive.amount);
    // The currency is asserted before its master id is read further down.
    ASSERT_NE(rules._reviveCost_CurrencyType.Get(), nullptr);
    // The service names the currency by a short code and the game by master id, so the catalog
    // entry's name is what joins the two.
    const auto* charged = title.FindCurrency(title.live.revive.code);
    ASSERT_NE(charged, nullptr);
    EXPECT_EQ(rules._reviveCost_CurrencyType.Get()->MasterId(), charged->name);
    // Equal amounts would also hold if both were 0; this makes sure that a revive has a price.
    EXPECT_GT(rules._reviveCost_Amount, 0);
}

// Selling a hero or gear item shows the row of its tier (the last row past the list); the server pays the
// catalog's sell price, which does not change with the tier, so every row must be that price.
TEST(UpgradeRulesContent, TheSellPriceShownIsTheOneThePlayerIsPaid)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");
    // Heroes and gear are priced by tier; a stack of a material has one price.
    std::vector<std::pair<const RPGObjectData*, int>> sold;
    // The number beside each definition is how many tiers to check. Heroes and gear both get the
    // heroes' highest tier.
    for (const auto* hero : set.All<CharacterObject>())
        sold.emplace_back(hero, tavorin::rules::heroMaxTier);
    for (const auto* gear : set.All<EquipableObject>())
        sold.emplace_back(gear, tavorin::rules::heroMaxTier);
    for (const auto* material : set.All<CurrencyObject>())
        sold.emplace_back(material, 1);
    int checked = 0;
    for (const auto& [definition, tiers] : sold) {
        const auto* item = title.Item(definition->MasterId());
        if (item == nullptr)
            continue;
        // Keyed by the currency's name instead of its code, so that it can be compared with the
        // map built from the definition's master ids.
        std::map<std::string, std::int64_t> paid;
        for (const auto& [code, amount] : item->sellPrices) {
            const auto* currency = title.FindCurrency(code);
            ASSERT_NE(currency, nullptr) << code;
            paid[currency->name] = amount;
        }
        for (int tier = 1; tier <= tiers; ++tier) {
            // Built anew for each tier. Tier 1 reads row 0; values of the same currency in a row
            // are added up, and a definition without rows leaves the map empty, which matches only
            // an item with no sell price.
            std::map<std::string, std::int64_t> shown;
            if (const auto* row = definition->sellData.GetData(tier - 1))
                for (const auto& value : *row)
                    shown[value.currencyObject.Get() ? value.currencyObject.Get()->MasterId() : ""] += value.value;
            // Comparing whole maps also catches a currency that is on one side only, not just a
            // different amount.
            EXPECT_EQ(shown, paid) << definition->MasterId() << " tier " << tier;
        }
        ++checked;
    }
    // Items missing from the catalog are skipped without a failure, so this count keeps the test
    // from passing when few or none were compared.
    EXPECT_GE(checked, 18);
}
