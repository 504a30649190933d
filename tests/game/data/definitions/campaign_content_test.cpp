#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/region_data.h"
#include "service/content/title_content.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {
const std::filesystem::path content = TAVORIN_CONTENT_DIR;
}

// The authored campaign keeps the invariants that the level and region lookups rely on, and agrees
// with what the service charges and grants for each level it knows.
TEST(CampaignContent, RegionsLevelsAndWavesAreWhole)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");

    const auto* prologue = [&]() -> const RegionData* {
        for (const auto* region : set.All<RegionData>())
            if (region->Id == 7060)
                return region;
        return nullptr;
    }();
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->LevelDataCount(), 2);
    EXPECT_EQ(prologue->MasterId(), "7060");

    // The prologue is the first region of the campaign.
    const auto regions = set.All<RegionDataMasterList>();
    ASSERT_EQ(regions.size(), 1u);
    ASSERT_FALSE(regions.front()->m_DataListRefs.empty());
    EXPECT_EQ(regions.front()->m_DataListRefs.front().Get(), prologue);
    EXPECT_EQ(regions.front()->m_DataListRefs.size(), set.All<RegionData>().size());

    std::set<const LevelData*> listed;
    for (const auto* region : set.All<RegionData>()) {
        EXPECT_GE(region->LevelDataCount(), 2) << region->MasterId();
        for (const auto* level : region->LevelDataList()) {
            EXPECT_TRUE(listed.insert(level).second) << level->MasterId() << " is in two regions";
            EXPECT_NE(level->GetNodeLayoutData(*region), nullptr) << level->MasterId() << " has no node";
        }
    }
    for (const auto* level : set.All<LevelData>()) {
        const std::string& id = level->MasterId();
        EXPECT_TRUE(listed.contains(level)) << id << " is in no region";
        EXPECT_FALSE(level->m_LevelWaveList.empty()) << id;
        for (const auto& wave : level->m_LevelWaveList) {
            ASSERT_NE(wave.Party(), nullptr) << id;
            EXPECT_GT(wave.Party()->ActiveHeroCount(), 0) << id;
            for (const auto* hero : wave.Party()->characterObjects()) {
                if (hero) {
                    EXPECT_FALSE(hero->character.enemyBehaviour.enemyAttackPattern.empty()) << hero->MasterId();
                }
            }
        }
        if (level->IsBossLevel()) {
            EXPECT_NE(level->GetBossCharacter(), nullptr) << id;
        }
        if (const auto cost = title.levelEnergyCost.find(level->Id); cost != title.levelEnergyCost.end()) {
            EXPECT_EQ(level->StaminaCost(), cost->second) << id;
        }
        if (const auto reward = title.levelRewardBundle.find(level->Id); reward != title.levelRewardBundle.end()) {
            EXPECT_EQ(level->RewardBundleID(), reward->second) << id;
        }
        if (!level->RewardBundleID().empty()) {
            EXPECT_NE(title.Bundle(level->RewardBundleID()), nullptr) << id;
        }
    }
}
