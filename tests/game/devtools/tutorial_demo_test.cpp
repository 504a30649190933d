/*
 * Drives the cut-scene viewer and the lesson loader by ticking a world of their own at sixty
 * frames a second. The fixture registers empty scenes, opens the viewer over a menu scene and
 * reads back which scenes are loaded, so a step is a call on the viewer, a run of frames and a
 * comparison with the short text from Loaded. The other test hands a board layout to a loader that
 * is waiting for one. Both reset the engine's fault count at the start and expect it to be zero at
 * the end.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/board/match_grid_loader.h"
#include "game/data/definitions/board_layout.h"
#include "game/devtools/tutorial_demo_loader.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* companion = "DemoCutscenePlayer";
const std::vector<std::string> cutscenes{"DemoCutsceneA", "DemoCutsceneB", "DemoCutsceneC"};

/// A world with three empty cut-scene scenes and their companion, and the viewer over them.
class CutsceneViewing : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        for (const auto& name : cutscenes)
            engine::RegisterScene(name, [](engine::Scene&) {});
        engine::RegisterScene(companion, [](engine::Scene&) {});
        // The menu the viewer is opened over stays loaded under the cut-scenes.
        engine::RegisterScene("DemoMenu", [](engine::Scene&) {});
        world.LoadScene("DemoMenu");
        Run(0.05f);
        viewer = &world.CreateNode("Viewer").Add<CutscenesViewer>();
        // The list and the companion are filled in before the next frame runs; the 0.1 seconds
        // after that are enough for the first cut-scene to appear.
        viewer->cutscenes = cutscenes;
        viewer->companionScene = companion;
        Run(0.1f);
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world.Tick(1.0f / 60);
    }

    /// The cut-scenes loaded now, in list order, and whether the companion is.
    std::string Loaded() const
    {
        // With DemoCutsceneB and the companion loaded the result is "B+", with neither it is
        // empty.
        std::string shown;
        for (const auto& name : cutscenes)
            if (world.FindScene(name))
                shown += name.back();
        return shown + (world.FindScene(companion) ? "+" : "");
    }

    engine::World world;
    CutscenesViewer* viewer = nullptr;
};

TEST_F(CutsceneViewing, StepsThroughTheListWithTheCompanionBesideEachAndStaysWithinIt)
{
    EXPECT_EQ(Loaded(), "A+");
    viewer->NextCutscene();
    Run(0.1f);
    EXPECT_EQ(Loaded(), "") << "the shown cut-scene and its companion leave first";
    Run(0.2f);
    EXPECT_EQ(Loaded(), "B+");
    EXPECT_EQ(viewer->Shown(), "DemoCutsceneB");

    viewer->NextCutscene();
    Run(0.4f);
    // The first step went from B to C, the last of the three, so this one has nowhere to go.
    viewer->NextCutscene();
    Run(0.4f);
    EXPECT_EQ(Loaded(), "C+") << "past the end nothing changes";
    viewer->PrevCutscene();
    Run(0.4f);
    EXPECT_EQ(Loaded(), "B+");

    viewer->RestartCutscene();
    Run(0.1f);
    EXPECT_EQ(Loaded(), "");
    Run(0.2f);
    EXPECT_EQ(Loaded(), "B+");
}

TEST(TutorialDemoLoading, WaitsForTheBoardsLayoutBeforeStartingTheLesson)
{
    engine::ResetFaultCount();
    engine::World world;
    auto& container = world.CreateNode("Board").Add<HalvernCore::Match::MatchGridLevelDataContainer>();
    auto& loader = world.CreateNode("Demo").Add<TutorialDemoLoader>();
    loader.levelDataContainer = &container;
    // Five frames without a layout must neither raise a fault nor end the waiting.
    for (int frame = 0; frame < 5; ++frame)
        world.Tick(1.0f / 60);
    EXPECT_EQ(engine::FaultCount(), 0);
    EXPECT_TRUE(loader.IsWaiting());
    // A layout without a lesson, in a battle of no level: the demo has nothing to play and stops waiting.
    HalvernCore::Match::MatchGridEditorSavedLevelData layout;
    container.Initialize(&layout);
    world.Tick(1.0f / 60);
    EXPECT_FALSE(loader.IsWaiting());
    EXPECT_EQ(KTR::Tutorials::GameplayTutorialDirector::Current(), nullptr);
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
