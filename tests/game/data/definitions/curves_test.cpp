/*
 * Checks the curves behind levels, stats, fodder XP and material costs, using small hand-made
 * curves whose expected numbers can be worked out on paper. Level curves are read both ways, from
 * a level to its total XP and from XP back to a level, so the two directions have to agree at the
 * thresholds. Stat and cost curves are read by level, tier or rarity, and arguments beyond the
 * tables are among the cases. The tests share no fixture; each builds the objects it needs.
 */
#include "game/data/definitions/curve_min_max.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/definitions/requirement_data.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(LevelCurves, FormulaCardAndTableCurvesConvertBothWays)
{
    LevelInterpreter formula;
    formula.baseXPReq = 100;
    formula.xpMultPerLevel = 0.5f;
    EXPECT_EQ(formula.GetXPToLevel(1), 0);
    // Totals add up step by step: 100 to reach level 2, then 50, then 100 more, giving 100, 150
    // and 250.
    EXPECT_EQ(formula.GetXPToLevel(2), 100);
    EXPECT_EQ(formula.GetXPToLevel(3), 150);
    EXPECT_EQ(formula.GetXPToLevel(4), 250);

    LevelInterpreter_Cards cards;
    cards.baseXPReq = 100;
    cards.xpMultPerLevel = 1;
    EXPECT_EQ(cards.GetXPToLevel(5), 400);
    // 399 is one short of level 5 and 400 is exactly enough: a threshold belongs to the level it
    // opens.
    EXPECT_EQ(cards.GetLevelOfXP(399), 4);
    EXPECT_EQ(cards.GetLevelOfXP(400), 5);
    EXPECT_EQ(cards.GetLevelOfXP(0), 1);
    // The group carries the level being filled towards: 50 XP lies in the span 0 to 100, which
    // ends at level 2.
    EXPECT_EQ(cards.GainedLevels(50, 50), (std::vector<LevelGroup>{{2, 0, 100, 50}}));
    // From 50 to 250 the thresholds 100 and 200 are passed, so three spans are touched.
    EXPECT_EQ(cards.GainedLevels(50, 250).size(), 3u);

    PlayerLevelExpInterpreter account;
    account.levelRequirementArray = {0, 100, 300};
    EXPECT_EQ(account.GetLevelOfXP(299), 2);
    EXPECT_EQ(account.GetLevelOfXP(300), 3);
    EXPECT_EQ(account.GetLevelOfXP(5000), 3);
    // Past the last row the largest int stands in as the next threshold: 2147483647 − 300 =
    // 2147483347.
    EXPECT_EQ(account.XPToNextLevel(300), 2147483347);
    EXPECT_EQ(account.GetLevelOfXP(2147483647), 4); // the table's end is still a threshold
}

TEST(LevelCurves, CurvesThatStopGrowingOrOverflowEndAndSaturate)
{
    LevelInterpreter flat; // xpMultPerLevel 0: every step after level 2 is 0
    flat.baseXPReq = 100;
    EXPECT_EQ(flat.GetLevelOfXP(100000), 2);
    LevelInterpreter empty;
    EXPECT_EQ(empty.GetLevelOfXP(5), 1);
    PlayerLevelExpInterpreter stalled;
    stalled.levelRequirementArray = {0, 100, 100, 300};
    // The search ends at the repeated 100, so the row of 300 is not reached even with 1000 XP.
    EXPECT_EQ(stalled.GetLevelOfXP(1000), 2);

    LevelInterpreter_Cards huge;
    huge.baseXPReq = 2000000000;
    huge.xpMultPerLevel = 3;
    EXPECT_EQ(huge.GetXPToLevel(50), 2147483647);
    EXPECT_EQ(huge.GetLevelOfXP(2147483647), 2);
    LevelInterpreter steep;
    steep.baseXPReq = 1000000000;
    steep.xpMultPerLevel = 2;
    EXPECT_EQ(steep.GetXPToLevel(100), 2147483647);
}

TEST(LevelCurves, MilestoneRewardsSkipTheLevelStillAhead)
{
    PlayerLevelInterpreter curve;
    curve.baseXPReq = 100;
    curve.xpMultPerLevel = 1; // XP(2) 100, XP(3) 300, XP(4) 600
    curve.levelMilestones = {{2, {}}, {3, {}}, {4, {}}};
    // Sizes 1, 2 and 4 give each combination of milestones its own sum, so a total of 3 can only
    // mean levels 2 and 3.
    curve.levelMilestones[0].rewards.resize(1);
    curve.levelMilestones[1].rewards.resize(2);
    curve.levelMilestones[2].rewards.resize(4);
    EXPECT_EQ(curve.levelUpRewards(0, 350).size(), 3u); // levels 2 and 3 reached; 4 is ahead
    EXPECT_TRUE(curve.levelUpRewards(0, 50).empty());
}

TEST(StatCurves, HeroAndGearGrowthFollowTheTiersInFloats)
{
    CurveMinMaxByExp_Character hero(100, 1000, ValueCurve::Linear());
    EXPECT_EQ(hero.GetValueByLevelMod(50, 0, 3, 1), 0);
    const float tier1 = std::nearbyint(100 * std::pow(1.016f, 9.0f));
    EXPECT_EQ(hero.GetValueByLevelMod(10, 1, 0, 1), static_cast<int>(tier1));
    // Tier 1 ends at 115. In float, 115 × 1.1f lands on 126.5, and nearbyint in its default mode
    // takes the even 126, where std::round would give 127.
    EXPECT_EQ(hero.GetValueByLevelMod(11, 2, 0, 1), static_cast<int>(std::nearbyint(tier1 * 1.1f)));
    EXPECT_EQ(hero.GetValueByLevelMod(250, 6, 0, 1), hero.GetValueByLevelMod(210, 6, 0, 1));
    EXPECT_EQ(hero.GetValueByLevelMod(5, 2, 0, 2), 214); // tier 2 at level 5 grows past tier 1 (213)
    // An odd result shows that the multiplier acts before rounding: 100 × 1.016^4 × 2 is 213.1,
    // while doubling the rounded 107 would give 214.
    EXPECT_EQ(hero.GetValueByLevelMod(5, 1, 0, 2), 213);
    EXPECT_GE(hero.GetValueByLevelMod(5, 9, 0, 1), 0); // tiers past the table stay inside it

    const CurveMinMaxByExp_Equipable gear(100);
    EXPECT_EQ(gear.GetValueByLevelMod(1, 1, 0, 1), 100);
    EXPECT_EQ(gear.GetValueByLevelMod(2, 1, 0, 1), 102);
    const int top = static_cast<int>(std::nearbyint(100 * std::pow(1.016f, 19.0f)));
    const int eleven = static_cast<int>(std::nearbyint(100 * std::pow(1.016f, 10.0f)));
    EXPECT_EQ(gear.GetValueByLevelMod(1, 1, 1, 1), 100 + static_cast<int>(top * 0.05f));
    // Each 5% share is cut to an int by itself: 135 gives 6 and 117 gives 5, so the total is 111.
    // Cutting the sum 6.75 + 5.85 once would give 112.
    EXPECT_EQ(gear.GetValueByLevelMod(1, 1, 2, 1),
              100 + static_cast<int>(top * 0.05f) + static_cast<int>(eleven * 0.05f));
    EXPECT_EQ(gear.GetValueByLevelMod(3, 0, 1, 1), gear.GetValueByLevelMod(3, 1, 1, 1)); // tier clamped
    EXPECT_EQ(GearLevelTable::PeekMaxLevelInTier(3, 3), 70);
    EXPECT_EQ(GearLevelTable::PeekMaxLevelInTier(9, 0), 60);
    EXPECT_EQ(GearLevelTable::PeekMaxLevelInTier(-1, 0), 1);
}

TEST(StatCurves, FodderExperience)
{
    EXPECT_EQ(HeroLevelTable::ScapForXPValue(35, 1), 650);
    EXPECT_EQ(HeroLevelTable::ScapForXPValue(35, 2), 325);
    // Each step of the second argument halves the value, and the fraction is cut: 650 / 4 = 162.
    EXPECT_EQ(HeroLevelTable::ScapForXPValue(35, 3), 162);
    EXPECT_EQ(HeroLevelTable::ScapForXPValue(9999999, 1), HeroLevelTable::ScapForXPValue(210, 1));
    EXPECT_EQ(HeroLevelTable::ScapForXPValue(0, 1), 0);

    RequirementPowerUpData chip;
    EXPECT_EQ(chip.ScapForXPValue(1), 100);
    EXPECT_EQ(chip.ScapForXPValue(2), 50);
    EXPECT_EQ(chip.ScapForXPValue(4), 12);
    PowerUpLevelInterpreter powerUp;
    EXPECT_EQ(powerUp.GetScrapXpValue(1, 3), 300);
    EXPECT_EQ(powerUp.GetScrapXpValue(3, 1), 25);
    EXPECT_EQ(powerUp.GetScrapXpValue(2, 2), 100);
    // A second argument of 8 yields the plain 100, not 800, although 3 multiplied by three above.
    EXPECT_EQ(powerUp.GetScrapXpValue(1, 8), 100);
}

TEST(RequirementCurves, PatternsByTierAndRarity)
{
    EXPECT_EQ(BaseRequirementCurvePattern::GetLerpValeCurrentTierToMaxTier(0), 0);
    EXPECT_EQ(BaseRequirementCurvePattern::GetLerpValeCurrentTierToMaxTier(1), 0);
    EXPECT_EQ(BaseRequirementCurvePattern::GetLerpValeCurrentTierToMaxTier(9), 1);

    RankUpRequirementMasterList rankUp;
    for (int r = 0; r < 5; ++r)
        rankUp.goldCostPattern._itemListCurves.emplace_back(100 * (r + 1), 1000 * (r + 1), ValueCurve::Linear());
    // The rows differ, so equality means that rarity 3 reads row 2. At tier 4 that is 300 + 2700 ×
    // 0.6 = 1920; its own row would give 2560.
    EXPECT_EQ(rankUp.GetGoldRequirement(3, 4), rankUp.GetGoldRequirement(2, 4));
    EXPECT_EQ(rankUp.GetGoldRequirement(0, 1), 100);
    EXPECT_EQ(rankUp.GetGoldRequirement(0, 6), 1000);

    CurveMinMax noCurve(5, 10, std::nullopt);
    EXPECT_EQ(noCurve.GetLerpValue(0.5f), 0);

    RequirementData data;
    data._requirements.resize(1);
    data._curvePatterns.resize(2);
    data._curvePatterns[0]._defaultCurve = CurveMinMaxByTierRequirement(1, 2, ValueCurve::Linear());
    data._curvePatterns[1]._defaultCurve = CurveMinMaxByTierRequirement(7, 9, ValueCurve::Linear());
    EXPECT_EQ(data.GetRequirementAtIndex(0, 1)->CurveData().MinValue(), 7);
    EXPECT_EQ(data.GetRequirementAtIndex(0, 4)->CurveData().MinValue(), 7); // past the patterns: the last
    // Without a rarity the first pattern applies, even though the reads just before used the
    // second one on the same entry.
    EXPECT_EQ(data.GetRequirementAtIndex(0)->CurveData().MinValue(), 1);
    EXPECT_EQ(data.GetRequirementAtIndex(1), nullptr);
}
