/*
 * Checks the level, tier, cap and experience rules by direct calls, then the parts that need a
 * logged-in player. The fixture tests let Pump deliver the answers, because the energy cap depends
 * on a statistic held by the service and item names come from the cached catalog. Callbacks write
 * into locals of the test, so they have to arrive before it ends.
 */
#include "backend_fixture.h"
#include "engine/scene/fault.h"
#include "game/backend/catalog_item_extensions.h"
#include "game/backend/data_caches.h"
#include "game/backend/player_progression_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "rules/progression.h"

#include <boost/json.hpp>
#include <limits>

using Brelvik::Tavorin::Extensions;
using Brelvik::Tavorin::PlayerProgressionMethods;

namespace {

TEST(Progression, AccountLevelsFollowTheCurveAndNeverOverflow)
{
    // The pairs sit on both sides of a step: 149 is still level 1 and 150 is level 2, so a
    // threshold belongs to the level it opens. Negative experience gives level 0, one below what
    // zero experience gives.
    const std::pair<int, int> cases[] = {{-1, 0},   {0, 1},    {149, 1},   {150, 2},    {479, 2},  {480, 3},
                                         {1025, 3}, {1026, 4}, {10000, 9}, {11966, 10}, {11965, 9}};
    for (const auto& [xp, level] : cases)
        EXPECT_EQ(PlayerProgressionMethods::XpToLevel(xp), level) << xp;
    // Up to the largest experience, where 32-bit sums would have wrapped (around level 72), the walk ends.
    const int top = PlayerProgressionMethods::XpToLevel(std::numeric_limits<int>::max());
    EXPECT_GE(top, 70);
    EXPECT_LT(top, 200);
    EXPECT_GE(PlayerProgressionMethods::XpToLevel(2'000'000'000), PlayerProgressionMethods::XpToLevel(1'000'000'000));
    const tavorin::rules::AccountCurve flat{0, 1.0f};
    EXPECT_EQ(flat.LevelOf(500), 1) << "a curve without steps has one level";
}

TEST(Progression, SharedRulesRoundHalvesToEvenAndFollowTheTierTables)
{
    // A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. 3e10 is beyond the
    // int range and is held at the largest int.
    EXPECT_EQ(tavorin::rules::RoundHalfEven(2.5f), 2);
    EXPECT_EQ(tavorin::rules::RoundHalfEven(3.5f), 4);
    EXPECT_EQ(tavorin::rules::RoundHalfEven(3e10f), std::numeric_limits<int>::max());
    const std::pair<int, int> tiers[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {30, 2}, {150, 5}, {210, 6}, {211, 7}};
    for (const auto& [level, tier] : tiers)
        EXPECT_EQ(tavorin::rules::HeroTier(level), tier) << level;
    EXPECT_EQ(tavorin::rules::GearCap(1, 0), 20);
    EXPECT_EQ(tavorin::rules::GearCap(5, 5), 110);
    EXPECT_EQ(tavorin::rules::GearCap(9, 0), 60) << "tiers past the table take its last cap";
    EXPECT_EQ(tavorin::rules::CardExperience(100, 1.0f, 1), 0);
    EXPECT_EQ(tavorin::rules::CardExperience(100, 1.0f, 11), 1000);
}

/// The hub and the real service, for the parts that read the statistic and the cached catalog.
struct OnlineProgression : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        Connect();
        HalvernCore::Social::PlayfabSessionCore::LoginCustom("progression-player", true);
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        // Checked before the base class tears down, so it covers the faults raised since the reset
        // in SetUp, login included.
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }
};

TEST_F(OnlineProgression, MaxEnergyReadsTheStatisticThroughTheContentCurve)
{
    EXPECT_EQ(PlayerProgressionMethods::LevelToMaxEnergy(1), 10);
    EXPECT_EQ(PlayerProgressionMethods::LevelToMaxEnergy(2), 12);
    EXPECT_EQ(PlayerProgressionMethods::LevelToMaxEnergy(0), 8);
    int cap = -1;
    PlayerProgressionMethods::FetchMaxEnergy([&](int value) { cap = value; });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(cap, 10) << "a player without the statistic is level 1";
    backend::BackendClient::Send(
        "UpdateStatistics",
        boost::json::object{{"Statistics", boost::json::array{{{"StatisticName", "xpTotalKey"}, {"Value", 500}}}}},
        [](tavorin::protocol::Answer) {});
    // Sent without a Pump after the update, so it relies on calls being handled in the order sent.
    // 500 experience lies between 480 and 1026, which is level 3, and 8 plus 2 per level gives 14.
    PlayerProgressionMethods::FetchMaxEnergy([&](int value) { cap = value; });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(cap, 14);
}

TEST_F(OnlineProgression, ContainerContentsGroupByNameAndSurviveUnknownIds)
{
    bool cached = false;
    Brelvik::Social::CatalogAPI::FetchCatalog([&] { cached = true; });
    ASSERT_TRUE(Pump());
    ASSERT_TRUE(cached);
    auto box = boost::json::parse(R"({"ItemId": "Box", "Container": {
        "ItemContents": ["Material_PowerUpChip_S", "Material_RankUpChip", "Material_PowerUpChip_S", "Nowhere"],
        "VirtualCurrencyContents": {"GM": 5, "GO": 3}}})")
                   .as_object();
    // The chip listed twice becomes one entry with count 2, the codes GM and GO become currency
    // names, and an id the catalog does not know stands as its own name.
    const Extensions::Contents expected{
        {"Power-Up Chip S", 2}, {"Red Rank-Up Chip", 1}, {"Nowhere", 1}, {"Gems", 5}, {"Gold", 3}};
    EXPECT_EQ(Extensions::GetContainerContents(&box), expected);
    EXPECT_EQ(Extensions::GetFirstItemId(&box), "Material_PowerUpChip_S");
    auto gold =
        boost::json::parse(R"({"Container": {"ItemContents": [], "VirtualCurrencyContents": {"GO": 1}}})").as_object();
    EXPECT_EQ(Extensions::GetFirstItemId(&gold), "Gold");
    EXPECT_EQ(Extensions::GetFirstItemId(nullptr), std::nullopt);
    auto broken =
        boost::json::parse(R"({"CustomData": "not json", "Container": {"ItemContents": ["Hero_Aster"]}})").as_object();
    // "none" means the callback has not run and "null" that it ran without an object, so a failure
    // shows which happened.
    std::string found = "none";
    Extensions::GetPreviewItemRpgObject(
        &broken, [&](const RPGObjectData* object) { found = object ? object->MasterId() : "null"; });
    for (int i = 0; i < 30 && found == "none"; ++i)
        world->Tick(1.0f / 60);
    EXPECT_EQ(found, "Hero_Aster") << "unreadable custom data falls back to the first content";
}

} // namespace
