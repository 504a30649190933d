/*
 * Checks that a region loads and releases its battle environments by reference and keeps its list
 * of loaded ones in step. The fixture publishes a set with two presets to the asset store, and
 * Frame ticks the world so that pending completions arrive. The tests count completions before and
 * after a frame, then compare the region's list, whose order depends on whether a load or a
 * release touched it last.
 */
#include "campaign_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/data/definitions/region_data.h"

#include <gtest/gtest.h>

namespace {

/// Region "Dark Forest" with environments for presets 01 and 02, and a reference to a preset that
/// no definition has.
class RegionEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        set = LoadDefinitions(R"([
          {"type": "BattleEnvironmentData", "id": "EnvironmentPrefab_DarkForest_Preset01"},
          {"type": "BattleEnvironmentData", "id": "EnvironmentPrefab_DarkForest_Preset02"},
          {"type": "RegionData", "id": "Dark Forest", "Id": 50,
           "m_EnvironmentMapRefs": ["EnvironmentPrefab_DarkForest_Preset01", "EnvironmentPrefab_DarkForest_Preset02"]},
          {"type": "RegionData", "id": "Bare", "Id": 51}])");
        engine::assets::Assets().AddDefinitions(*set);
        region = set->Find<RegionData>("Dark Forest");
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame() { world.Tick(1.0f / 60); }
    // Takes the preset number, which is one more than the environment index: index 1 is Preset(2).
    // The fixed "0" in the name limits n to one digit.
    const BattleEnvironmentData* Preset(int n) const
    {
        return set->Find<BattleEnvironmentData>("EnvironmentPrefab_DarkForest_Preset0" + std::to_string(n));
    }

    // Declared before the world, so it is destroyed after it; region points into this set.
    std::unique_ptr<engine::assets::DefinitionSet> set;
    engine::World world;
    const RegionData* region = nullptr;
};

TEST_F(RegionEnvironmentTest, LoadsByEnvironmentIndexAndReleasesAgain)
{
    EXPECT_EQ(region->GetEnvironmentMap(0), nullptr) << "not loaded yet";
    EXPECT_EQ(region->GetEnvironmentMap(-1), nullptr);

    int finished = 0;
    region->LoadAddressableReference(1, nullptr, [&] { ++finished; });
    EXPECT_EQ(finished, 0) << "completions arrive on a later frame";
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(region->GetEnvironmentMap(1), Preset(2));
    EXPECT_EQ(region->GetEnvironmentMap(0), nullptr);

    // This adds preset 01 and loads preset 02 a second time. The list keeps load order without a
    // duplicate, so it reads 02, 01.
    region->LoadAllAddressableReferences(nullptr, [&] { ++finished; });
    Frame();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(region->EnvironmentMaps(), (std::vector<const BattleEnvironmentData*>{Preset(2), Preset(1)}));

    const std::string keep[] = {"EnvironmentPrefab_DarkForest_Preset01"};
    // Preset 02 was loaded twice, so one release leaves it loaded; a release rebuilds the list in
    // reference order.
    region->UnloadAllAddressableReferencesExcept(keep);
    EXPECT_EQ(region->EnvironmentMaps(), (std::vector<const BattleEnvironmentData*>{Preset(1), Preset(2)}));
    // Two loads need two releases: the call above gave back the first and this one gives back the
    // second, so preset 02 leaves the list.
    region->UnloadAdressableReference("EnvironmentPrefab_DarkForest_Preset02");
    EXPECT_EQ(region->EnvironmentMaps(), (std::vector<const BattleEnvironmentData*>{Preset(1)}));
    EXPECT_EQ(region->GetEnvironmentMap(0), Preset(1));
    region->UnloadAllAddressableReferences();
    EXPECT_TRUE(region->EnvironmentMaps().empty());
    EXPECT_EQ(region->GetEnvironmentMap(0), nullptr);
}

TEST_F(RegionEnvironmentTest, MissingEnvironmentsStillFinishAndFindNothing)
{
    int finished = 0;
    // Preset 09 is not among the region's references: the request completes with nothing loaded.
    region->LoadAddressableReference(8, nullptr, [&] { ++finished; });
    // Even a request that finds nothing is completed on a frame, unlike the one for the region
    // without references further down.
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(region->EnvironmentMaps().empty());

    // A region without references finishes at once.
    set->Find<RegionData>("Bare")->LoadAllAddressableReferences(nullptr, [&] { ++finished; });
    EXPECT_EQ(finished, 2);

    const std::string names[] = {"EnvironmentPrefab_DarkForest_Preset02", "nothing"};
    // Answers are in the order of the names, with null for an unknown one, so both arrays can be
    // read by the same index. Nothing is loaded at this point; references are found without their
    // objects.
    const auto found = region->FindAssetReferences(names);
    ASSERT_EQ(found.size(), 2u);
    ASSERT_NE(found[0], nullptr);
    EXPECT_EQ(found[0]->MasterId(), names[0]);
    EXPECT_EQ(found[1], nullptr);
}

} // namespace
