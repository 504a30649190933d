/*
 * Loads the real content directory twice, once as game definitions and once as the service's title
 * content, and cross-checks the two. The regions are walked first, collecting the levels they
 * list; the later pass over all levels uses that set to find story levels that no region lists.
 * ASSERT guards whatever later lines dereference or index, while EXPECT lets one run report
 * several content errors.
 */
#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/region_data.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <algorithm>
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

    // Yields null when no region has the Id, so the ASSERT below must come before the first use of
    // the pointer.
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

    // Shared by all regions: insert reports false for a level already seen, whether in another
    // region or twice in the same one.
    std::set<const LevelData*> listed;
    for (const auto* region : set.All<RegionData>()) {
        EXPECT_GE(region->LevelDataCount(), 2) << region->MasterId();
        EXPECT_FALSE(region->RegionWorldMapSprite().key.empty()) << region->MasterId();
        // One map point per level, so a region with 3 levels needs exactly 3 points.
        EXPECT_EQ(region->SplinePoints2D().size(), static_cast<std::size_t>(region->LevelDataCount()))
            << region->MasterId() << ": the map path runs through every level";
        for (const auto* level : region->LevelDataList()) {
            EXPECT_TRUE(listed.insert(level).second) << level->MasterId() << " is in two regions";
            EXPECT_NE(level->GetNodeLayoutData(*region), nullptr) << level->MasterId() << " has no node";
            // The battle loads a level's environment through its region's references.
            EXPECT_NE(region->FindAssetReference(region->EnvironmentReferenceName(level->EnvironmentIdx())), nullptr)
                << level->MasterId() << " has no environment in " << region->MasterId();
        }
    }

    // Each region has its chapter, grouped under it by name.
    const auto chapters = set.All<ChapterDataMasterList>();
    ASSERT_EQ(chapters.size(), 1u);
    // The chapter map is read only after Initialize has been given the regions.
    chapters.front()->Initialize(set.All<RegionData>());
    for (const auto* region : set.All<RegionData>()) {
        std::string key = region->MasterId();
        // Chapter keys carry underscores where the region's id has spaces: "A B" is looked up as
        // "A_B", while "7060" stays as it is.
        std::ranges::replace(key, ' ', '_');
        // Has to stop the test on a missing key, because at() on the next line would throw.
        ASSERT_TRUE(chapters.front()->ChapterDataMap().contains(key)) << key;
        EXPECT_FALSE(chapters.front()->ChapterDataMap().at(key).empty()) << key << " has no chapter";
    }
    for (const auto* level : set.All<LevelData>()) {
        const std::string& id = level->MasterId();
        // Dungeon levels are reached from the dungeon screen, not from a region.
        if (level->m_GameMode == GameMode::Story) {
            EXPECT_TRUE(listed.contains(level)) << id << " is in no region";
        }
        EXPECT_FALSE(level->m_LevelWaveList.empty()) << id;
        for (const auto& wave : level->m_LevelWaveList) {
            ASSERT_NE(wave.Party(), nullptr) << id;
            EXPECT_GT(wave.Party()->ActiveHeroCount(), 0) << id;
            // The battle drives each enemy by its slot's behaviour, authored as the hero's own.
            const auto heroes = wave.Party()->characterObjects();
            const auto behaviours = wave.Party()->characterEnemyBehaviours();
            // Both lists are indexed by slot, so entry i of one belongs to entry i of the other.
            // Empty slots hold null and are skipped; the message counts slots from one.
            for (std::size_t i = 0; i < heroes.size(); ++i) {
                if (heroes[i]) {
                    EXPECT_EQ(behaviours[i].enemyAttackPattern, heroes[i]->character.enemyBehaviour.enemyAttackPattern)
                        << id << " slot " << i + 1;
                }
            }
        }
        if (level->IsBossLevel()) {
            EXPECT_NE(level->GetBossCharacter(), nullptr) << id;
        }
        // A level the service has no entry for is skipped here, not failed.
        if (const auto cost = title.levelEnergyCost.find(level->Id); cost != title.levelEnergyCost.end()) {
            EXPECT_EQ(level->StaminaCost(), cost->second) << id;
        }
        if (const auto reward = title.levelRewardBundle.find(level->Id); reward != title.levelRewardBundle.end()) {
            EXPECT_EQ(level->RewardBundleID(), reward->second) << id;
        }
        // Checked apart from the table above, so a bundle named only by the level definition must
        // also exist in the title content.
        if (!level->RewardBundleID().empty()) {
            EXPECT_NE(title.Bundle(level->RewardBundleID()), nullptr) << id;
        }
    }
}
