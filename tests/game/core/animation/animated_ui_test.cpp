/*
 * Runs panel fades, slider counts and the reward tween one sixtieth of a second at a time and
 * checks them both midway and at their ends. The components are wired by hand, then driven by
 * calls or by key presses that last one tick. The fixture points saved data at a folder of its own
 * and removes it before and after each test, so files left there by one test do not reach the
 * next.
 */
#include "animation_world.h"
#include "engine/device/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "game/core/animation/reward_image_tweener.h"
#include "game/core/animation/slider_animator.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/devtools/developer_tools.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using Brelvik::Tavorin::UiTransitionable;

namespace {

class AnimatedUiTest : public animation_test::AnimationWorldTest {
protected:
    void SetUp() override
    {
        AnimationWorldTest::SetUp();
        std::filesystem::remove_all(folder);
        engine::SetDataPath(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        AnimationWorldTest::TearDown();
    }
    // The key goes down in a fresh input frame, is held for one world tick, and is released in
    // another input frame. The release is what lets a second press of the same key count as new,
    // as with T below.
    void Press(engine::Key key)
    {
        world.Input().NewFrame();
        world.Input().KeyChanged(key, true);
        world.Tick(frame);
        world.Input().NewFrame();
        world.Input().KeyChanged(key, false);
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavorin-anim-" + std::to_string(::getpid()));
};

/// A transitionable over its own canvas group, counting the ends it reports.
struct Fader : engine::Component {
    std::vector<bool> ends;
    void Heard(bool shown) { ends.push_back(shown); }
};

TEST_F(AnimatedUiTest, TransitionRunsToItsEndAndIgnoresRequestsMeanwhile)
{
    auto& node = world.CreateNode("Panel");
    auto& group = node.Add<engine::ui::CanvasGroup>();
    group.SetAlpha(0);
    auto& fade = node.Add<UiTransitionable>();
    fade.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&group);
    auto& fader = world.CreateNode("Ears").Add<Fader>();
    fade.onEndTransition.Add(&fader, &Fader::Heard);

    fade.Show();
    EXPECT_TRUE(fade.IsTransitioning());
    // While fading in, the panel already blocks clicks to what lies behind it but does not take
    // input itself until the fade has ended.
    EXPECT_FALSE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    Run(0.1);
    // Comes 0.1 seconds into the fade and is dropped, not queued: after 0.4 seconds the panel is
    // shown and the only end reported is `true`.
    fade.Hide();
    Run(0.3);
    EXPECT_FALSE(fade.IsTransitioning());
    EXPECT_TRUE(fade.IsVisible());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(fader.ends, std::vector<bool>{true});
}

TEST_F(AnimatedUiTest, TransitionDisabledMidFadeFinishesAndTakesTheNextRequest)
{
    auto& node = world.CreateNode("Panel");
    auto& group = node.Add<engine::ui::CanvasGroup>();
    auto& fade = node.Add<UiTransitionable>();
    fade.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(&group);
    fade.Hide();
    Run(0.1);
    // Disabling the node in mid-fade must finish the fade at once, without a tick. If the panel
    // still counted as transitioning, the Show below would be ignored like the Hide in the test
    // above.
    node.SetActive(false);
    EXPECT_FALSE(fade.IsTransitioning());
    EXPECT_FALSE(fade.IsVisible());
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksRaycasts());

    node.SetActive(true);
    fade.Show();
    Run(0.4);
    EXPECT_TRUE(fade.IsVisible());
    EXPECT_TRUE(group.Interactable());
}

/// Runs a slider count as its routine owner.
struct Runner : engine::Component {};

TEST_F(AnimatedUiTest, ProgressWithMaximumZeroEndsAtZeroAndAQuarterEndsAtIt)
{
    auto& runner = world.CreateNode("R").Add<Runner>();
    auto& slider = world.CreateNode("S").Add<engine::ui::Slider>();
    struct Case {
        float to, max, expected;
    };
    // 1500 of 2000 gives 0.75. A maximum of 0 would make the ratio infinite for 10 and not a
    // number for 0, so both cases must end at 0.
    for (const Case c : {Case{1500, 2000, 0.75f}, Case{10, 0, 0}, Case{0, 0, 0}}) {
        // Starts from a value that no case expects, so a count that never touches the slider
        // fails.
        slider.SetValue(0.5f);
        runner.StartRoutine(SliderAnimator::UpdateProgress({}, engine::Ref<engine::ui::Slider>(&slider), 0, c.to, 0,
                                                           c.max, true, 0.2f));
        // Twenty ticks are a third of a second, longer than the 0.2 the count takes. The value is
        // checked after each tick because a bad one midway could be hidden by a good last one.
        for (int i = 0; i < 20; ++i) {
            world.Tick(frame);
            ASSERT_TRUE(std::isfinite(slider.Value())) << c.max;
        }
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.to << "/" << c.max;
    }
}

TEST_F(AnimatedUiTest, RewardKeysWorkOnlyWithDeveloperTools)
{
    auto& root = world.CreateNode("Box");
    auto& icon = root.AddChild("Icon");
    auto& start = root.AddChild("Start");
    auto& end = root.AddChild("End");
    auto& button = root.AddChild("Button");
    start.SetLocalPosition({0, -300, 0});
    end.SetLocalPosition({0, 200, 0});
    // Declared outside the scope because the component is used after the scope has closed; its
    // references are all set before that, and before the first key press.
    RewardImageTweener* built = nullptr;
    {
        engine::World::BuildScope scope;
        built = &root.Add<RewardImageTweener>();
        built->_icon = engine::Ref<engine::Node>(&icon);
        built->_startPos = engine::Ref<engine::Node>(&start);
        built->_endPos = engine::Ref<engine::Node>(&end);
        built->_buttonImg = engine::Ref<engine::Node>(&button);
    }
    RewardImageTweener& tweener = *built;

    // Without developer tools the key does nothing: the button keeps its scale and the icon its
    // place.
    Press(engine::Key::T);
    EXPECT_EQ(button.LocalScale(), glm::vec3(1));
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(0));

    DeveloperTools::SetEnabled(true);
    Press(engine::Key::T);
    EXPECT_EQ(button.LocalScale(), glm::vec3(0));
    EXPECT_FLOAT_EQ(tweener.TweenDuration(), 1.5f);
    Press(engine::Key::K);
    // The icon is at its end after 0.3 seconds, though the tween lasts 1.5: K brings it to the end
    // early and gives the button its scale back.
    Run(0.3);
    EXPECT_EQ(icon.LocalPosition(), end.LocalPosition());
    EXPECT_EQ(icon.LocalScale(), glm::vec3(1));
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

} // namespace
