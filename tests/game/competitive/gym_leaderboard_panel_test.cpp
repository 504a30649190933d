/*
 * Checks the season countdown text, the sample rows and the panel's behaviour when a tab is
 * switched while another is still loading. The panel test registers a small row template, starts
 * two delayed loads and ticks the world until both have added their rows.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/competitive/leaderboards/gym_leaderboard_panel.h"

#include <gtest/gtest.h>

using namespace Trellick::Matchmaking::Leaderboards;

namespace {

TEST(GymLeaderboard, SeasonCountdownAndSampleRows)
{
    // 4.486 days are 387590.4 seconds: 4 days, 11 hours, 39 minutes and 50.4 seconds, with the
    // fraction cut off.
    EXPECT_EQ(GymLeaderboardPanel::SeasonText(4.486 * 86400), "SEASON ENDS IN : 4d : 11h : 39m 50s");
    EXPECT_EQ(GymLeaderboardPanel::SeasonText(4.486 * 86400 - 1), "SEASON ENDS IN : 4d : 11h : 39m 49s");
    const auto global = GymLeaderboardPanel::SampleRows(false);
    const auto friends = GymLeaderboardPanel::SampleRows(true);
    ASSERT_EQ(global.size(), 9u);
    EXPECT_EQ(global.front().name, "Agent 65a4sd");
    EXPECT_EQ(friends.back().name, "Friend 987fsa");
    EXPECT_EQ(friends.back().mmr, 1140);
}

TEST(GymLeaderboard, TabsSwitchedDuringALoadEachAddTheirRowsAndOnlyTheFirstRanksHaveIcons)
{
    engine::World world;
    // The panel refers to its row by this name, so the template is registered before any load
    // needs one.
    engine::RegisterTemplate("GymLeaderboardTestRow", [](engine::Node& root) {
        auto& entry = root.Add<GymLeaderboardEntry>();
        entry.rankIcon = &root.AddChild("RankIcon").Add<engine::ui::Image>();
    });
    auto& node = world.CreateNode("Panel");
    auto& panel = node.Add<GymLeaderboardPanel>();
    panel.layout = &node.AddChild("Rows").Add<engine::ui::VerticalLayoutGroup>();
    panel.layoutElementPrefab = "GymLeaderboardTestRow";
    panel.rankIcons.resize(3);
    panel.testDelay = 1;
    panel.TestDisplayGlobal();
    // Half of the one-second delay passes, so the second load starts while the first is still
    // waiting.
    world.Tick(0.5f);
    panel.TestDisplayFriends();
    for (int i = 0; i < 120; ++i)
        world.Tick(1.0f / 60);
    const auto& rows = panel.ListDisplayElements();
    // Neither load cancels the other or clears its rows: 9 and 9 make 18.
    ASSERT_EQ(rows.size(), 18u);
    int withIcon = 0;
    for (int i = 0; i < 9; ++i)
        withIcon += rows[static_cast<std::size_t>(i)]->rankIcon->Node().ActiveSelf() ? 1 : 0;
    // There are three rank icons, so of the first nine rows only three show one.
    EXPECT_EQ(withIcon, 3);
}

} // namespace
