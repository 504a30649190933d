/*
 * Checks the chapter screen's parts separately: stepping through the chapter list, enabling the
 * start button, and the camera's zoom to the origin. The tests set the components' fields directly
 * and read the results back from the same objects, with the world ticked only for the zoom.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/chapter_select.h"

#include <gtest/gtest.h>

namespace {

class ChapterSelectTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
    engine::World world;
};

TEST_F(ChapterSelectTest, IndexWrapsForwardAndStopsAtTheFirst)
{
    const auto* list = GameDefinitions::First<ChapterDataMasterList>();
    ASSERT_NE(list, nullptr);
    // The steps below climb to index 2 without wrapping, which takes at least three chapters.
    ASSERT_GE(list->ChapterDataCount(), 3);
    auto& main = world.CreateNode("Chapters").Add<ChapterSelectMain>();
    main._masterData = list;
    const int last = list->ChapterDataCount() - 1;

    main._chapterIndex = last;
    main.IncrementIndex();
    EXPECT_EQ(main._chapterIndex, 0);
    EXPECT_EQ(main.activeChapterData(), list->GetByIndex(0));
    // The two ends differ: going forward from the last chapter leads to 0, but going back from 0
    // stays at 0.
    main.DecrementIndex();
    EXPECT_EQ(main._chapterIndex, 0);
    main.IncrementIndex();
    main.IncrementIndex();
    EXPECT_EQ(main._chapterIndex, 2);
    main.DecrementIndex();
    EXPECT_EQ(main._chapterIndex, 1);
}

TEST_F(ChapterSelectTest, LockedChapterCannotStart)
{
    auto& node = world.CreateNode("Card");
    auto& button = node.AddChild("Start").Add<engine::ui::Button>();
    auto& card = node.Add<ChapterSelectUI>();
    card._startChapterButton = &button;
    ChapterData chapter;
    card.UpdateUI(&chapter, false);
    EXPECT_FALSE(button.Interactable());
    card.UpdateUI(&chapter, true);
    EXPECT_TRUE(button.Interactable());
    // Without a chapter the button goes off even though the flag says unlocked.
    card.UpdateUI(nullptr, true);
    EXPECT_FALSE(button.Interactable());
}

TEST_F(ChapterSelectTest, ZoomReachesTheOriginAfterItsDuration)
{
    auto& start = world.CreateNode("Start");
    start.SetPosition({0, 0, -30});
    auto& cameraNode = world.CreateNode("Camera");
    cameraNode.SetPosition(start.Position());
    auto& zoom = cameraNode.Add<ChapterSelectCamera>();
    zoom.startTransform = &start;
    zoom.lerpDuration = 1;
    world.Tick(1.0f / 30);

    zoom.Zoom();
    int steps = 1;
    // The cap of 100 steps keeps a zoom that never ends from hanging the test. At 1/30 s a step, a
    // duration of 1 s should take about 30.
    while (zoom.lerpVal < 1 && steps < 100) {
        world.Tick(1.0f / 30);
        ++steps;
    }
    EXPECT_NEAR(steps, 30, 2);
    EXPECT_NEAR(cameraNode.Position().z, 0, 1e-4f);
    // Progress past the end counts as the end.
    zoom.lerpVal = 1.5f;
    // Without the clamp, 1.5 would carry the camera from z = -30 past the origin to z = 15.
    EXPECT_EQ(zoom.lerpPos(), glm::vec3(0));
}

} // namespace
