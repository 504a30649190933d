/*
 * Drives a scroll view with simulated pointer frames and checks dragging, inertia, the elastic
 * edge and the wheel. The content is 1200 units tall in a view of 400, so its y runs from 0 at the
 * top to 800 at the bottom while the normalized position falls from 1 to 0.
 */
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

#include <cmath>

namespace engine::ui {
namespace {

class ScrollRectTest : public testing::UiFixture {
protected:
    ScrollRectTest()
    {
        Node& view = Box(*canvas, "List", {540, 960}, {400, 400});
        view.Add<RectMask>();
        Node& c = Box(view, "Content", {0, 0}, {400, 1200});
        content = &RectOf(c);
        // Replaces the placement made by Box: anchor and pivot both sit on the top edge, so the
        // anchored y is the distance scrolled.
        content->Place({0.5f, 1}, {400, 1200}, {0, 0}, {0.5f, 1});
        scroll = &view.Add<ScrollRect>();
        scroll->horizontal = false;
        scroll->SetContent(content);
        scroll->onValueChanged.Add(scroll, [this](glm::vec2) { ++changes; });
        Idle();
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, InertiaCarriesTheFlingThenComesToRestInsideTheBounds)
{
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
    Press({540, 800});
    for (int y = 830; y <= 980; y += 30)
        Move({560, static_cast<float>(y)});
    // The content has followed the whole way from the press, 980 - 800. The sideways 20 is ignored
    // because horizontal scrolling is off.
    EXPECT_NEAR(content->AnchoredPosition().y, 180, 1e-3);
    Release({560, 980});
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 1000);

    Idle(5);
    EXPECT_GT(content->AnchoredPosition().y, released);
    // The limit of 600 frames, ten seconds, makes a velocity that never reaches exactly zero fail
    // the test instead of hanging it.
    for (int i = 0; i < 600 && scroll->Velocity() != glm::vec2(0); ++i)
        Idle();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    const float y = content->AnchoredPosition().y;
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 800 + 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - y / 800, 1e-4);
    EXPECT_GT(changes, 5);

    // Settled content stays put and reports nothing more.
    const int settled = changes;
    Idle(5);
    EXPECT_EQ(changes, settled);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
}

TEST_F(ScrollRectTest, ElasticEdgeSpringsBackAndTheWheelScrolls)
{
    // Dragging down past the top only stretches, then springs back.
    Press({540, 900});
    Move({540, 880});
    Move({540, 600});
    EXPECT_GT(content->AnchoredPosition().y, -300);
    EXPECT_LT(content->AnchoredPosition().y, -10);
    Release({540, 600});
    Idle(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    scroll->movementType = ScrollRect::Movement::Clamped;
    world.Input().NewFrame();
    world.Input().MouseMoved({540, 960});
    world.Input().Wheel(-2);
    Frame();
    // Two notches move 100 units, so one is worth 50. The ten notches back would be 500, and
    // clamping stops them at 0.
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 1e-3);
    world.Input().NewFrame();
    world.Input().Wheel(10);
    Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

} // namespace
} // namespace engine::ui
