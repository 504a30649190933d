/*
 * Checks the debug options page from its setters to the console that lists it. The page is shared,
 * so an edit made through a listed option is read back through `DebugPanelOptions::Current()`, and
 * buttons act on the world the test has created. The console keeps option groups by name and
 * announces changes to that list. The last test drives real scene loads and unloads to see when
 * the tutorial's group is listed, which depends on the current level and on the saved progress of
 * its region.
 */
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/frame_rate.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_panel_options.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Heard {
    std::vector<std::string> names;
    engine::Trackable owner;
};

// Every setter that announces does so after storing, also when the value is unchanged; the mission day under
// the name the dungeon screens know.
TEST(DebugOptions, ValuesAnnounceEverySetUnderTheirNames)
{
    engine::World world;
    auto& options = DebugPanelOptions::Current();
    Heard heard;
    options.PropertyChanged.Add(&heard.owner,
                                [&heard, &options](const DebugPanelOptions& sender, std::string_view name) {
                                    EXPECT_EQ(&sender, &options);
                                    heard.names.emplace_back(name);
                                });
    // Sets the value it already has: the name must still be announced.
    options.SetWorldPanSpeed(options.WorldPanSpeed());
    options.SetRegionPanSpeed(1700);
    options.SetRuridozoAmount(250);
    options.SetMissionDay(DebugPanelOptions::DaysOfTheWeek::Sunday);
    // This setter and the next announce nothing, so six calls leave four names in `heard`.
    options.SetExpirationInSeconds(45);
    DebugPanelOptions::SetForceExpireQuestConfig(true);
    EXPECT_EQ(heard.names,
              (std::vector<std::string>{"WorldPanSpeed", "RegionPanSpeed", "RuridozoAmount", "DailyMissionDay"}));
    EXPECT_EQ(options.RegionPanSpeed(), 1700);
    EXPECT_STREQ(DebugPanelOptions::DayName(options.MissionDay()), "Sunday");
    EXPECT_TRUE(DebugPanelOptions::ForceExpireQuestConfig());
}

// The console lists every option once, under a category, each with what its kind needs; its values edit the
// shared page.
TEST(DebugOptions, TheConsoleListsThePageWithWorkingValues)
{
    engine::World world;
    auto page = DebugPanelOptions::Current().Options();
    std::set<std::string> names;
    for (const auto& option : page.options) {
        // `insert` gives false in `second` for a name already in the set, so a duplicate fails
        // here with its name.
        EXPECT_TRUE(names.insert(option.name).second) << option.name;
        EXPECT_FALSE(option.category.empty()) << option.name;
        if (option.kind == DebugOption::Kind::Button)
            EXPECT_TRUE(option.run) << option.name;
        else
            EXPECT_TRUE(option.get && option.set) << option.name;
    }
    for (const char* expected : {"UnlockAllCampaign", "KillWave", "ExpireSelfQuest", "SetGameSpeed_420FPS",
                                 "AddAllIdolFragments", "SetDay", "PlayPrologue"})
        EXPECT_TRUE(names.contains(expected)) << expected;

    // The result is dereferenced unchecked, so the name must be on the page. It returns a copy of
    // the option, whose `set` and `run` still reach the shared page and the world.
    auto find = [&page](std::string_view name) { return *std::ranges::find(page.options, name, &DebugOption::name); };
    find("RuridozoAmount").set(3000);
    EXPECT_EQ(DebugPanelOptions::Current().RuridozoAmount(), 3000);
    // The option takes the day as a number: 4 is stored as Friday.
    find("MissionDay").set(4);
    EXPECT_EQ(DebugPanelOptions::Current().MissionDay(), DebugPanelOptions::DaysOfTheWeek::Friday);
    find("SetGameSpeed_3X").run();
    EXPECT_FLOAT_EQ(world.Clock().TimeScale(), 3);
    find("SetGameSpeed_30FPS").run();
    EXPECT_EQ(engine::TargetFrameRate(world), 30);
    EXPECT_EQ(DebugConsole::LastReport(), "Frame rate 30");

    // Captions break before a capital and turn an underscore into a space, while a digit and the
    // letter after it stay together: "SetGameSpeed_2X" ends in "2X", not "2 X".
    EXPECT_EQ(DebugConsole::Caption("UnlockAllCampaign"), "Unlock All Campaign");
    EXPECT_EQ(DebugConsole::Caption("TryRevive_WithAds"), "Try Revive With Ads");
    EXPECT_EQ(DebugConsole::Caption("SetGameSpeed_2X"), "Set Game Speed 2X");
}

TEST(DebugOptions, ObjectsComeAndGoByName)
{
    engine::World world;
    int changes = 0;
    engine::Trackable owner;
    DebugConsole::OnObjectsChanged().Add(&owner, [&changes] { ++changes; });
    // An empty group first, so that the next call meets a name already listed. It must replace the
    // group: one object remains, and its first option is SkipTutorial.
    DebugConsole::AddOptions({"Tutorial", {}});
    DebugConsole::AddOptions(DebugPanelOptions::tutorialOptions().Options());
    ASSERT_EQ(DebugConsole::Objects().size(), 1u);
    EXPECT_EQ(DebugConsole::Objects().front().options.front().name, "SkipTutorial");
    DebugConsole::RemoveOptions("Tutorial");
    DebugConsole::RemoveOptions("Tutorial");
    EXPECT_FALSE(DebugConsole::HasOptions("Tutorial"));
    // Four calls make three changes: the two adds and the first removal. Removing a name that is
    // no longer listed announces nothing.
    EXPECT_EQ(changes, 3);
}

} // namespace

namespace {

// The tutorial's skip is listed from the load of a battle of the unfinished first region until any scene unloads.
TEST(DebugOptions, TheTutorialsSkipIsListedOnlyDuringAPrologueBattle)
{
    engine::World world;
    // Both scenes are registered with empty builders, so only their names and the loads and
    // unloads matter here.
    engine::RegisterScene(DebugPanelOptions::battleScene, [](engine::Scene&) {});
    engine::RegisterScene("DebugOptionsTestOverlay", [](engine::Scene&) {});
    auto& hub = RPGGameData::Instance();
    auto region = std::make_shared<RegionSaveData>();
    region->regionID = DebugPanelOptions::prologueRegionId;
    // Neither level has a turn count set, so the region counts as unfinished.
    for (const char* id : {"7061", "7062"}) {
        auto level = std::make_shared<LevelSaveData>();
        level->levelID = id;
        region->levelSaveDataList.push_back(level);
    }
    hub.AccountData().campaignData.regionSaveDataList = {region};
    LevelData level;
    level.Id = 7061;
    // The hub is given the address of a local, so it must be cleared before the test returns.
    hub.SetLevelData(&level);
    DebugPanelOptions::RegisterOptionsPanel(world);

    // Loads and unloads are given three frames to take effect before the console is checked.
    auto settle = [&world] {
        for (int frame = 0; frame < 3; ++frame)
            world.Tick(1.0f / 60);
    };
    world.LoadScene(DebugPanelOptions::battleScene, engine::LoadMode::Additive);
    settle();
    EXPECT_TRUE(DebugConsole::HasOptions(TutorialOptionsContainer::name));
    world.LoadScene("DebugOptionsTestOverlay", engine::LoadMode::Additive);
    settle();
    EXPECT_TRUE(DebugConsole::HasOptions(TutorialOptionsContainer::name));
    // The battle scene stays loaded here: unloading the overlay alone is enough to take the skip
    // off the list.
    world.UnloadScene("DebugOptionsTestOverlay");
    settle();
    EXPECT_FALSE(DebugConsole::HasOptions(TutorialOptionsContainer::name));

    // Once the first region is complete its battles are no prologue.
    world.UnloadScene(DebugPanelOptions::battleScene);
    settle();
    // A turn count on the last level completes the region, although the first level still has
    // none. The current level is unchanged, so only the progress makes the difference.
    region->levelSaveDataList.back()->lowestTurnCount = 9;
    world.LoadScene(DebugPanelOptions::battleScene, engine::LoadMode::Additive);
    settle();
    EXPECT_FALSE(DebugConsole::HasOptions(TutorialOptionsContainer::name));
    hub.SetLevelData(nullptr);
}

} // namespace
