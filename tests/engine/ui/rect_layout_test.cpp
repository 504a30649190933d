/*
 * Checks how canvas units become screen pixels, which graphics a raycast returns and what reaches
 * the draw list. The fixture builds one scaled canvas on a 540x960 screen, half of the 1080x1920
 * reference, and its tests hang boxes under that canvas. Positions and hits are read straight
 * after a box is placed, but draw lists and a resized screen are read only after a world tick. The
 * expanding scaler is a plain calculation, so it is tested without a world.
 */
#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class UiTest : public ::testing::Test {
protected:
    UiTest()
    {
        world.Screen().width = 540;
        world.Screen().height = 960;
        canvasNode = &world.CreateNode("Canvas");
        canvasNode->Add<Canvas>();
        canvasNode->Add<CanvasScaler>();
        RectOf(*canvasNode);
        world.Tick(1.0f / 60);
    }

    Node& Box(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos = {0, 0})
    {
        Node& n = parent.AddChild(name);
        n.Add<Image>();
        // No pivot is passed, so the rectangle's own anchor point lands on the offset: with anchor
        // {1, 1} its top-right corner goes there, with {0.5, 0.5} its centre.
        RectOf(n).Place(anchor, size, pos);
        return n;
    }

    World world;
    Node* canvasNode = nullptr;
};

TEST_F(UiTest, RootCanvasScalesReferenceLayoutToTheScreen)
{
    const auto& canvas = canvasNode->Require<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(RectOf(*canvasNode).Size(), glm::vec2(1080, 1920));

    // A button in the top-right corner, 200x100 canvas units, 20 in from both edges.
    Node& button = Box(*canvasNode, "Corner", {1, 1}, {200, 100}, {-20, -20});
    const Rect r = RectOf(button).WorldRect();
    // World rectangles are in pixels with y growing upwards. At scale 0.5 the 20 unit inset is 10
    // pixels and the 200x100 size is 100x50, which puts the lower-left corner at 430, 900.
    EXPECT_NEAR(r.x, 540 - 10 - 100, 1e-3);
    EXPECT_NEAR(r.y, 960 - 10 - 50, 1e-3);
    EXPECT_NEAR(r.width, 100, 1e-3);

    // Stretched children follow a resize at once.
    Node& fill = canvasNode->AddChild("Fill");
    RectOf(fill).Stretch(10, 20, 30, 40);
    // The first and third insets narrow the width, 1080 - 10 - 30, and the other two the height,
    // 1920 - 20 - 40.
    EXPECT_EQ(RectOf(fill).Size(), glm::vec2(1040, 1860));
    world.Screen().width = 1080;
    world.Screen().height = 2400;
    world.Tick(1.0f / 60);
    // The width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 = 1.25. The scale is the
    // mean of their logarithms, so sqrt(1.25), about 1.118.
    EXPECT_NEAR(canvas.ScaleFactor(), std::exp2(0.5f * std::log2(1.25f)), 1e-5);
    const glm::vec2 canvasSize = RectOf(*canvasNode).Size();
    EXPECT_NEAR(RectOf(fill).Size().x, canvasSize.x - 40, 1e-3);
}

// An expanding scaler keeps the whole reference on screen: a tall phone gets a canvas taller than 1920
// with the full 1080 width, a tablet one wider than 1080 with the full 1920 height.
TEST(CanvasScalerExpand, KeepsTheWholeReferenceOnScreenAndGrowsTheLongerAxis)
{
    struct Case {
        glm::vec2 screen;
        glm::vec2 canvas;
    };
    const Case cases[] = {{{540, 960}, {1080, 1920}},
                          {{1080, 2400}, {1080, 2400}},
                          {{768, 1024}, {1440, 1920}},
                          {{1920, 1080}, {3413.33f, 1920}}};
    CanvasScaler scaler;
    scaler.SetMatchMode(ScreenMatchMode::Expand);
    for (const Case& c : cases) {
        // The smaller ratio wins. For 768x1024 the ratios are 0.711 and 0.533, and dividing by
        // 0.533 gives 1440x1920.
        const float scale = scaler.ScaleFor(c.screen);
        EXPECT_NEAR(c.screen.x / scale, c.canvas.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(c.screen.y / scale, c.canvas.y, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiTest, RaycastFindsTopmostAndRespectsGroupsAndMasks)
{
    Node& back = Box(*canvasNode, "Back", {0.5f, 0.5f}, {400, 400});
    Node& front = Box(*canvasNode, "Front", {0.5f, 0.5f}, {200, 200});
    auto& ui = UISystem::Of(world);
    // The point is the screen centre, where both boxes lie. The later sibling is on top, so it
    // comes first in the hits.
    auto hits = ui.Raycast({270, 480});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].graphic->Node(), &front);

    front.Add<CanvasGroup>().SetBlocksRaycasts(false);
    hits = ui.Raycast({270, 480});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0].graphic->Node(), &back);

    // A child sticking out of a masked parent is hit only inside the mask.
    back.Add<RectMask>();
    Node& wide = Box(back, "Wide", {0.5f, 0.5f}, {1000, 50});
    EXPECT_EQ(&ui.Raycast({270, 480})[0].graphic->Node(), &wide);
    // The child reaches from x 20 to 520, but the mask lets through only 170 to 370.
    EXPECT_TRUE(ui.Raycast({20, 480}).empty());
}

TEST_F(UiTest, DrawingIsBatchedClippedAndReusedWhenIdle)
{
    Node& panel = Box(*canvasNode, "Panel", {0.5f, 0.5f}, {400, 400});
    panel.Add<RectMask>();
    for (int i = 0; i < 5; ++i)
        Box(panel, "Item", {0.5f, 0.5f}, {100, 100}, {0, static_cast<float>(i * 120)});
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    world.Tick(1.0f / 60);
    const auto layers = render::Frame::Of(world).Sorted();
    ASSERT_EQ(layers.size(), 1u);
    const auto& list = layers[0]->list;
    // The panel and five items give six quads of six indices. The items at offsets 360 and 480 lie
    // wholly outside the panel, yet they are still in the list, since the clip belongs to the
    // batch.
    EXPECT_EQ(list.Indices().size(), 6u * 6);
    ASSERT_EQ(list.Batches().size(), 2u); // the panel, then its clipped children
    EXPECT_TRUE(list.Batches()[1].clip.has_value());
    // Half alpha is 127.5 of 255 and rounds up.
    EXPECT_EQ(list.Vertices()[0].color.a, 128);

    // Full grey at quarter brightness: a red panel turns a dark grey.
    auto& panelImage = panel.Require<Image>();
    panelImage.SetColor(Color{1, 0, 0, 1});
    panelImage.SetEffectAmount(1);
    panelImage.SetBrightnessAmount(0.25f);
    world.Tick(1.0f / 60);
    const Color32 c = render::Frame::Of(world).Sorted()[0]->list.Vertices()[0].color;
    EXPECT_EQ(c.r, c.g);
    // Red weighs 0.299 in the grey, so the channel is 19.06 before rounding and 19 after. The
    // group's half alpha does not darken it.
    EXPECT_EQ(c.r, static_cast<std::uint8_t>(0.299f * 0.25f * 255 + 0.5f));
}

} // namespace
} // namespace engine::ui
