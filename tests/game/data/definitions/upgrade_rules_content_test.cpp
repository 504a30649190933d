#include "engine/assets/definition_loader.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/definitions/requirement_data.h"
#include "service/content/title_content.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path content = TAVORIN_CONTENT_DIR;

template <class T> const T* Only(const engine::assets::DefinitionSet& set, std::string_view id)
{
    return set.Find<T>(std::string(id));
}

void ExpectSameCurves(const std::vector<tavorin::service::CostCurve>& service,
                      const std::vector<CurveMinMaxByTierRequirement>& game, const std::string& what)
{
    ASSERT_EQ(service.size(), game.size()) << what;
    for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_EQ(service[i].minValue, game[i].MinValue()) << what << " rarity " << i;
        EXPECT_EQ(service[i].maxValue, game[i].MaxValue()) << what << " rarity " << i;
    }
}

/// The curve of requirement entry `entry` in each rarity's pattern.
std::vector<CurveMinMaxByTierRequirement> EntryCurves(const RequirementData& data, int entry)
{
    std::vector<CurveMinMaxByTierRequirement> curves;
    for (const auto& pattern : data._curvePatterns)
        curves.push_back(pattern.GetCurveRequiredAtIndex(entry));
    return curves;
}

} // namespace

// The server decides upgrades from content/title/upgrades.json while the game shows costs and levels from its
// definitions; the two must hold the same numbers.
TEST(UpgradeRulesContent, TheServiceAndTheDefinitionsHoldTheSameNumbers)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");
    const auto& rules = title.upgrades;

    const auto* cards = Only<PlayerLevelInterpreterMasterList>(set, "PlayerLevelInterpreterMasterList");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(rules.cardBaseXp, cards->levelInterpreter_Cards.baseXPReq);
    EXPECT_EQ(rules.cardXpMultPerLevel, cards->levelInterpreter_Cards.xpMultPerLevel);

    ASSERT_EQ(rules.heroTierCaps.size(), static_cast<std::size_t>(HeroLevelTable::MaxTier));
    for (int tier = 1; tier <= HeroLevelTable::MaxTier; ++tier)
        EXPECT_EQ(rules.heroTierCaps[static_cast<std::size_t>(tier - 1)], HeroLevelTable::PeekMaxLevelInTier(tier));
    for (std::size_t rarity = 0; rarity < rules.gearLevelCaps.size(); ++rarity)
        EXPECT_EQ(rules.gearLevelCaps[rarity], GearLevelTable::PeekMaxLevelInTier(static_cast<int>(rarity) + 1, 0));
    EXPECT_EQ(rules.gearAwakenLevels, GearLevelTable::AwakenLvlIncrease);
    EXPECT_EQ(rules.maxAwaken, HeroLevelTable::MaxAwaken);

    for (const auto* hero : set.All<CharacterObject>()) {
        if (title.Item(hero->MasterId()) == nullptr)
            continue;
        ASSERT_NE(hero->CardRarityData(), nullptr) << hero->MasterId();
        EXPECT_EQ(rules.Rarity(hero->MasterId()), static_cast<int>(hero->CardRarityData()->rarity)) << hero->MasterId();
        const auto* fragment = hero->character.fragmentMaterial.Get();
        ASSERT_NE(fragment, nullptr) << hero->MasterId();
        ASSERT_TRUE(rules.fragments.contains(hero->MasterId())) << hero->MasterId();
        EXPECT_EQ(rules.fragments.at(hero->MasterId()), fragment->MasterId());
    }
    for (const auto* gear : set.All<EquipableObject>()) {
        if (title.Item(gear->MasterId()) == nullptr)
            continue;
        ASSERT_NE(gear->CardRarityData(), nullptr) << gear->MasterId();
        EXPECT_EQ(rules.Rarity(gear->MasterId()), static_cast<int>(gear->CardRarityData()->rarity)) << gear->MasterId();
    }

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

    const auto* rankUp = Only<RankUpRequirementMasterList>(set, "RankUpRequirementMasterList");
    ASSERT_NE(rankUp, nullptr);
    ExpectSameCurves(rules.rankUpCurrencyCurves, rankUp->goldCostPattern._itemListCurves, "rank-up currency");
    ExpectSameCurves(rules.rankUpMaterialCurves, EntryCurves(*rankUp->defaultRequirement.Get(), 0), "rank-up chips");
    ExpectSameCurves(rules.rankUpFragmentCurves, EntryCurves(*rankUp->defaultRequirement.Get(), 1),
                     "rank-up fragments");
    const auto* awaken = Only<AwakenCharacterRequirementMasterList>(set, "AwakenCharacterRequirementMasterList");
    ASSERT_NE(awaken, nullptr);
    EXPECT_EQ(rules.awakenModule, awaken->AwakeningModule()->MasterId());
    ExpectSameCurves(rules.awakenCurrencyCurves, awaken->goldCostPattern._itemListCurves, "awaken currency");
    ExpectSameCurves(rules.awakenModuleCurves, EntryCurves(*awaken->defaultRequirement.Get(), 0), "awaken modules");
    ExpectSameCurves(rules.awakenFragmentCurves, EntryCurves(*awaken->defaultRequirement.Get(), 1), "awaken fragments");
    const auto* gearAwaken = Only<AwakenWeaponRequirementMasterList>(set, "AwakenWeaponRequirementMasterList");
    ASSERT_NE(gearAwaken, nullptr);
    ExpectSameCurves(rules.gearAwakenCurrencyCurves, gearAwaken->goldCostPattern._itemListCurves, "gear awaken");
}
