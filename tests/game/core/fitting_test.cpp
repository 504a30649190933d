/*
 * Checks how UI rects follow the screen: safe area anchors, the scaler's width or height match, a
 * background's stretch and a side panel's width. The fixture's tests edit the world's Screen in
 * place and then tick, so a new value shows in the rects from the next frame on. Safe area
 * handlers share one poller, and the tests follow that duty as it passes to the next handler. The
 * last two tests stand apart from the fixture and set up their own data.
 */
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/fitting/safe_area_handler.h"
#include "game/core/fitting/ui_fitters.h"

#include <gtest/gtest.h>

namespace {

// Starts from a portrait phone, 1080 by 2340, whose safe area begins at 80 and is 2160 high, so it
// ends at 2240. The fault count outlives a test, so it is cleared first and read at the end, while
// the world still exists.
class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        screen().width = 1080;
        screen().height = 2340;
        screen().safeArea = {0, 80, 1080, 2160};
        screen().mobile = true;
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    engine::Screen& screen() { return world.Screen(); }

    SafeAreaHandler& AddHandler(const char* name)
    {
        engine::Node& canvas = world.CreateNode(name);
        engine::ui::RectOf(canvas).SetSizeDelta({1080, 2340});
        engine::Node& area = canvas.AddChild("SafeArea");
        auto& handler = canvas.Add<SafeAreaHandler>();
        handler.safeAreaTransform = &engine::ui::RectOf(area);
        return handler;
    }

    engine::World world;
};

TEST_F(SafeAreaTest, FitsTheSafeAreaAndFollowsItsChanges)
{
    SafeAreaHandler& first = AddHandler("First");
    SafeAreaHandler& second = AddHandler("Second");
    world.Tick(1.0f / 60);
    EXPECT_EQ(first.safeAreaTransform->AnchorMin(), glm::vec2(0, 80.0f / 2340));
    EXPECT_EQ(first.safeAreaTransform->AnchorMax(), glm::vec2(1, 2240.0f / 2340));
    EXPECT_TRUE(first.Polls());
    EXPECT_FALSE(second.Polls());

    int rotations = 0;
    // Declared after the counter, so the listener ends first and its callback cannot outlive the
    // counter it writes to.
    engine::Trackable listener;
    SafeAreaHandler::onOrientationChange().AddListener(&listener, [&] { ++rotations; });
    std::swap(screen().width, screen().height);
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    EXPECT_EQ(rotations, 1);
    EXPECT_TRUE(SafeAreaHandler::isLandscape());
    EXPECT_EQ(second.safeAreaTransform->AnchorMin(), glm::vec2(0, 80.0f / 2340)) << "rotation alone re-fits nothing";

    screen().safeArea = {0, 0, 1080, 2200};
    world.Tick(1.0f / 60);
    EXPECT_EQ(second.safeAreaTransform->AnchorMin(), glm::vec2(0, 0));
    // The screen now reports 2340 by 1080, but the expected anchors still divide by the canvas
    // size: 1080 / 1080 and 2200 / 2340.
    EXPECT_EQ(second.safeAreaTransform->AnchorMax(), glm::vec2(1, 2200.0f / 2340));

    first.Node().Destroy();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(second.Polls()) << "the next handler takes over";
}

TEST_F(SafeAreaTest, AScreenCanvasIsFittedBeforeItsFirstFrameIsDrawn)
{
    // As a screen builds it: the canvas has not been sized to the screen when the handler starts.
    engine::Node& root = world.CreateNode("ScreenCanvas");
    engine::ui::RectOf(root);
    auto& canvas = root.Add<engine::ui::Canvas>();
    root.Add<engine::ui::CanvasScaler>().SetReferenceResolution({1080, 1920});
    auto& helper = root.Add<CanvasScalerHelper>();
    engine::Node& area = root.AddChild("SafeArea");
    engine::ui::RectOf(area).Stretch();
    auto& handler = root.Add<SafeAreaHandler>();
    handler.safeAreaTransform = &engine::ui::RectOf(area);
    world.Tick(1.0f / 60);
    EXPECT_EQ(helper.canvasScaler->MatchWidthOrHeight(), 0);
    // The reference is 1080 wide like the screen, so matching the width gives a scale factor of
    // 1080 / 1080 = 1.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    EXPECT_EQ(handler.safeAreaTransform->AnchorMin(), glm::vec2(0, 80.0f / 2340));
    EXPECT_EQ(handler.safeAreaTransform->AnchorMax(), glm::vec2(1, 2240.0f / 2340));

    engine::Node& backdrop = root.AddChild("Backdrop");
    backdrop.Add<engine::ui::Image>();
    auto& background = backdrop.Add<BackgroundScaler>();
    background.canvasScaler = helper.canvasScaler;
    // Called by hand because no frame has run since the scaler was handed over; after the turn
    // below the tick does this work.
    background.AdjustMatchWidthOrHeight();
    EXPECT_EQ(engine::ui::RectOf(backdrop).AnchorMin(), glm::vec2(0.5f, 0)) << "a tall screen: full height";

    // A window turned on its side matches the height from then on, and its background spans the width.
    std::swap(screen().width, screen().height);
    world.Tick(1.0f / 60);
    EXPECT_EQ(helper.canvasScaler->MatchWidthOrHeight(), 1);
    EXPECT_EQ(engine::ui::RectOf(backdrop).AnchorMin(), glm::vec2(0, 0.5f));
    EXPECT_EQ(engine::ui::RectOf(backdrop).AnchorMax(), glm::vec2(1, 0.5f));
}

TEST(CanvasScalerTest, MatchesWidthOnNarrowScreensAndHeightOnWideOnes)
{
    struct Case {
        glm::vec2 reference, screen;
        float match;
    };
    // The reference decides as much as the screen: 1536x2048 gives 0 against 800x1280 but 1
    // against 1080x1920. A match can also lie in between, as the landscape case with 0.4 shows.
    for (const Case& c :
         {Case{{800, 1280}, {1080, 1920}, 0}, Case{{800, 1280}, {1536, 2048}, 0}, Case{{800, 1280}, {2048, 1536}, 0.4f},
          Case{{1080, 1920}, {1536, 2048}, 1}, Case{{1080, 1920}, {1080, 2340}, 0}})
        EXPECT_EQ(CanvasScalerHelper::MatchFor(c.screen, c.reference), c.match)
            << c.reference.x << " on " << c.screen.x << "x" << c.screen.y;
}

TEST(TargetAnchorTest, SidePanelFillsTheGapAfterLayout)
{
    engine::ResetFaultCount();
    engine::World world;
    engine::Node& parent = world.CreateNode("Parent");
    engine::ui::RectOf(parent).SetSizeDelta({1000, 500});
    engine::Node& target = parent.AddChild("Target");
    engine::ui::RectOf(target).Place({0.5f, 0.5f}, {400, 100}, {50, 0});
    engine::Node& side = parent.AddChild("Side");
    engine::ui::RectOf(side).Place({0, 0.5f}, {10, 80});
    auto& anchor = side.Add<UITargetAnchor>();
    anchor.targetRectTransform = &engine::ui::RectOf(target);
    anchor.parentRectTransform = &engine::ui::RectOf(parent);
    world.Tick(1.0f / 60);
    // The target's centre is at 500 + 50 = 550 and it is 400 wide, so its left edge is at 350. The
    // side panel sits at the parent's left edge and grows from 10 to those 350; its height of 80
    // stays.
    EXPECT_EQ(engine::ui::RectOf(side).SizeDelta(), glm::vec2(350, 80));
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
