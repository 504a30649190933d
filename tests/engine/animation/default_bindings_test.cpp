/*
 * Runs animators, clips and tweens against real UI components in a world, so the bindings that
 * carry a value from a track to a component are tested along with them. Each test adds components
 * to one panel, starts something and ticks the world in steps of 0.25 s, reading the components in
 * between. The fixture also fails a test during which a fault was counted.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ui_tweens.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace engine::anim {
namespace {

class DefaultBindingsTest : public ::testing::Test {
protected:
    DefaultBindingsTest() { ResetFaultCount(); }
    ~DefaultBindingsTest() override { EXPECT_EQ(FaultCount(), 0); }

    World world;
    Node& panel = world.CreateNode("Panel");
};

TEST_F(DefaultBindingsTest, StandardFadeDrivesARealCanvasGroup)
{
    auto& group = panel.Add<ui::CanvasGroup>();
    auto& animator = panel.Add<Animator>();
    animator.SetController(Controller::Standard("Fade"));
    animator.SetTrigger("FadeOut");
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    animator.SetTrigger("FadeIn");
    world.Tick(0.25f);
    // Half a second into the fade-out alpha is 0.5, yet FadeIn gives 0.25 after one step: it
    // starts from 0, not from the alpha it interrupts.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
}

TEST_F(DefaultBindingsTest, ClipsReachGraphicsRectanglesAndActivity)
{
    auto& image = panel.Add<ui::Image>();
    auto& rect = ui::RectOf(panel);
    Node& badge = panel.AddChild("Badge");
    // The null curve leaves x alone, so the 30 set below survives, and the slopes of 100 make y a
    // straight line: -100 + 100 * 0.25 = -75.
    auto clip = std::make_shared<Clip>(Clip::FromJson(boost::json::parse(R"({
        "name": "Show", "length": 1,
        "tracks": [{"property": "alpha", "binding": "Graphic.color", "curves": [[{"time":0,"value":0,"out":1},{"time":1,"value":1,"in":1}]]},
                   {"property": "vector2", "binding": "RectTransform.anchoredPosition",
                    "curves": [null, [{"time":0,"value":-100,"out":100},{"time":1,"value":0,"in":100}]]},
                   {"path": "Badge", "property": "float", "binding": "Node.active",
                    "curves": [[{"time":0,"value":0},{"time":0.75,"value":1}]]}]})")));
    image.SetColor(Color{1, 0, 0, 1});
    rect.SetAnchoredPosition({30, 0});
    auto& player = panel.Add<ClipPlayer>();
    player.AddClip(clip);
    player.Play("Show");
    world.Tick(0.25f);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.25f})); // the colour kept, only its alpha keyed
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(30, -75));
    EXPECT_FALSE(badge.ActiveSelf());
    world.Tick(0.25f);
    // Half a second is short of the key at 0.75, so the badge goes active on the way up, before
    // the curve reaches 1.
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_TRUE(bindings::HasBinding("Image.color") && bindings::HasBinding("RectTransform.sizeDelta"));
}

TEST_F(DefaultBindingsTest, UiTweensPlayBackAndStop)
{
    auto& group = panel.Add<ui::CanvasGroup>();
    Tween fade = Fade(group, 0, 1).SetEase(Ease::Linear).SetAutoKill(false);
    world.Tick(0.25f);
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    fade.PlayReverse();
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    fade.Stop();
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    EXPECT_FALSE(fade.IsActive());

    auto& image = panel.Add<ui::Image>();
    ColorTo(image, Color{0, 0, 0, 0}, 0.5f).SetEase(Ease::Linear);
    // The last argument rounds to whole units: half way is 5.2, shown as 5, and the end is 10, not
    // 10.4.
    AnchorPos(ui::RectOf(panel), {10.4f, 20}, 0.5f, true).SetEase(Ease::Linear);
    world.Tick(0.25f);
    EXPECT_EQ(image.GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ui::RectOf(panel).AnchoredPosition(), glm::vec2(5, 10));
    world.Tick(0.25f);
    EXPECT_EQ(ui::RectOf(panel).AnchoredPosition(), glm::vec2(10, 20));
}

} // namespace
} // namespace engine::anim
