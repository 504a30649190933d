#include "engine/assets/definition_loader.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/definitions/rpg_object_overview.h"
#include "game/data/definitions/xp_master.h"

#include <gtest/gtest.h>

namespace {

engine::assets::DefinitionSet LoadCatalogue()
{
    engine::assets::DefinitionSet set;
    engine::assets::DefinitionLoader loader(set);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("catalogue_test.json", R"([
      {"type": "CharacterElement", "id": "t_red", "element": "Red"},
      {"type": "CharacterElement", "id": "t_blue", "element": "Blue"},
      {"type": "CharacterElement", "id": "t_green", "element": "Green"},
      {"type": "AffinityAttackObject", "id": "Rerozode", "_affinityKey": "t_blue", "_attackFX": "fx/blue"},
      {"type": "AffinityAttackObject", "id": "t_red_fx", "_affinityKey": "t_red", "_attackFX": "fx/red"},
      {"type": "AffinityAttackObject", "id": "t_red_fx2", "_affinityKey": "t_red", "_attackFX": "fx/red2"},
      {"type": "AffinityAttackObjectOverview", "id": "t_catalogue", "AllData": ["Rerozode", "t_red_fx", "t_red_fx2"]}
    ])");
    loader.ResolveReferences();
    EXPECT_TRUE(loader.Ok());
    return set;
}

} // namespace

TEST(Catalogues, FindByNameWithTheRememberedDefault)
{
    const auto set = LoadCatalogue();
    const auto* catalogue = set.Find<AffinityAttackObjectOverview>("t_catalogue");
    ASSERT_NE(catalogue, nullptr);
    const auto* first = set.Find<AffinityAttackObject>("Rerozode");
    const auto* red = set.Find<AffinityAttackObject>("t_red_fx");

    // Without a default the cache stays empty, so an unknown name is none.
    EXPECT_EQ(catalogue->FindData("t_red_fx", false), red);
    EXPECT_EQ(catalogue->FindData("t_nothing", false), nullptr);
    // The old name of the first entry maps to it.
    EXPECT_EQ(catalogue->FindData("Ruridozo", false), first);
    // With a default: unknown and blank names read the first usable entry, which is then kept.
    EXPECT_EQ(catalogue->FindData("t_nothing", true), first);
    EXPECT_EQ(catalogue->GetDefault(), first);
    EXPECT_EQ(catalogue->FindData("t_nothing", false), nullptr); // kept, but not used when not asked

    const std::vector<std::string> names{"t_red_fx2", "", "t_nothing", "t_red_fx"};
    const auto found = catalogue->FindDataList(names, true);
    ASSERT_EQ(found.size(), names.size());
    EXPECT_EQ(found[0], set.Find<AffinityAttackObject>("t_red_fx2"));
    EXPECT_EQ(found[1], first);
    EXPECT_EQ(found[2], first);
    EXPECT_EQ(found[3], red);

    AffinityAttackObjectOverview empty;
    EXPECT_EQ(empty.GetDefault(), nullptr);
}

TEST(Catalogues, AttackEffectsByElementTakeTheFirstOfThatType)
{
    const auto set = LoadCatalogue();
    const auto* catalogue = set.Find<AffinityAttackObjectOverview>("t_catalogue");
    ASSERT_NE(catalogue, nullptr);
    const auto* red = catalogue->GetAAO_ByAffinity(set.Find<CharacterElement>("t_red"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->attackFX(), "fx/red");
    // Another element asset of the same type matches too: the type decides, not the asset.
    CharacterElement blue;
    blue.element = CharacterElement::ElementType::Blue;
    EXPECT_EQ(catalogue->GetAAO_ByAffinity(&blue), set.Find<AffinityAttackObject>("Rerozode"));
    EXPECT_EQ(catalogue->GetAAO_ByAffinity(set.Find<CharacterElement>("t_green")), nullptr);
    EXPECT_EQ(catalogue->GetAAO_ByAffinity(nullptr), nullptr);
}

TEST(CurveRecords, MilestonesEditorChecksAndSmallRecords)
{
    // Milestone rewards by level; a level without one has none.
    PlayerLevelInterpreter curve;
    curve.levelMilestones.push_back({5, {}});
    EXPECT_TRUE(curve.GetRewardsFromMilestone(5).empty());
    EXPECT_TRUE(curve.GetRewardsFromMilestone(6).empty());
    EXPECT_TRUE(PlayerLevelInterpreter::GetRewardsFromMilestone(nullptr).empty());

    // The developer checks give the curve's own values.
    LevelInterpreterEditor editor;
    editor.levelInterpreter.baseXPReq = 100;
    editor.levelInterpreter.xpMultPerLevel = 0.5f;
    EXPECT_EQ(editor.CheckXPToLevel(4), 250);
    EXPECT_EQ(editor.CheckLevel(249), 3);
    EXPECT_EQ(editor.XPToNextLevel(200), 50);
    EXPECT_EQ(editor.GetXPRemainingToLevel(4, 100), 150);
    EXPECT_EQ(editor.TotalLevelDifference(0, 250), 3);
    EXPECT_EQ(editor.CurrentLevelGroup(120), (LevelGroup{2, 100, 150, 120}));

    // An economy curve's amount is made once, with its currency and 0, whatever the level.
    EconomyCurveValueData scrap;
    const auto& atOne = scrap.GetEconomyData(1);
    EXPECT_EQ(&scrap.GetEconomyData(40), &atOne);
    EXPECT_EQ(atOne.value, 0);

    // A simple requirement runs straight from its minimum to its maximum, cut to whole units.
    SimpleRequirementData simple;
    simple.minVal = 10;
    simple.maxVal = 20;
    EXPECT_EQ(simple.GetValueAt_F(0).amount, 10);
    EXPECT_EQ(simple.GetValueAt_F(0.5f).amount, 15);
    EXPECT_EQ(simple.GetValueAt_F(1).amount, 20);
    EXPECT_EQ(simple.GetValueAt_F(0.5f).rpgObject, nullptr);

    // Experience tiers square the per-level step; the multiplier takes no part; huge values saturate.
    XPTier tier{XPTier::XPTierLevel::Tier2, 50, 3, 9.0f};
    EXPECT_EQ(tier.GetNextLevelXP(0), 50);
    EXPECT_EQ(tier.GetNextLevelXP(4), 86);
    tier._baseXPPerLevel = 100000;
    EXPECT_EQ(tier.GetNextLevelXP(1000), 2147483647);
}
