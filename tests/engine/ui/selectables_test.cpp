/*
 * Checks toggles in a group and a slider, both through direct calls and through pointer taps and
 * drags. Each test logs the change callbacks, so it verifies the order and number of reports as
 * well as the final state.
 */
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using SelectablesTest = testing::UiFixture;

TEST_F(SelectablesTest, ToggleGroupReportsTheOneGoingOffFirst)
{
    auto& group = canvas->Add<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at x 200, 500 and 800, so a tap at 500 hits the second one.
        Node& n = Box(*canvas, "Tab", {200.0f + 300 * i, 960}, {200, 100});
        Node& check = Box(n, "Check", {100, 50}, {50, 50});
        auto& t = n.Add<Toggle>();
        t.graphic = check.Get<Graphic>();
        t.SetGroup(&group);
        t.onValueChanged.Add(&t, [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    Tap({500, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group.FirstActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->graphic->Enabled());
    EXPECT_TRUE(toggles[1]->graphic->Enabled());

    // The last one on stays on, unless the group allows switching off or code clears all.
    log.clear();
    // A tap and a direct call both try to switch off the only active toggle. The group refuses
    // both, so the log stays empty.
    Tap({500, 960});
    toggles[1]->SetIsOn(false);
    toggles[1]->SetIsOn(true); // no change, no report
    EXPECT_TRUE(log.empty());
    group.SetAllowSwitchOff(true);
    Tap({500, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));
    // Passing false switches the toggle on silently, which is why no "2+" appears below. Clearing
    // the group does report the "2-".
    toggles[2]->SetIsOn(true, false);
    group.SetAllTogglesOff();
    EXPECT_EQ(log, (std::vector<std::string>{"1-", "2-"}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(SelectablesTest, SliderClampsPlacesAndFollowsThePointer)
{
    Node& track = Box(*canvas, "Slider", {540, 960}, {400, 40});
    Node& fill = Box(track, "Fill", {0, 0}, {0, 0});
    Node& area = track.AddChild("HandleArea");
    RectOf(area).Stretch();
    Node& handle = Box(area, "Handle", {0, 0}, {40, 40});
    auto& slider = track.Add<Slider>();
    slider.SetFillRect(&RectOf(fill));
    slider.SetHandleRect(&RectOf(handle));
    slider.SetRange(0, 10);
    std::vector<float> seen;
    // Added after the range is set, so the log holds only what the calls below cause.
    slider.onValueChanged.Add(&slider, [&](float v) { seen.push_back(v); });

    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.3f);
    // 2.6 rounds to 3, which is 0.3 of the range and 120 of the track's 400 units. The track's
    // left edge is at 540 - 200 = 340, so the handle's centre is at 460.
    EXPECT_NEAR(RectOf(fill).Size().x, 120, 1e-3);
    EXPECT_NEAR(RectOf(handle).WorldRect().Center().x, 340 + 120, 1e-3);
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 3}));

    // A press on the track sets the value there; a drag follows without a threshold.
    Press({540, 960});
    EXPECT_EQ(slider.Value(), 5);
    Move({545, 960});
    Move({740, 960});
    Release({2000, 960});
    // The release lies far beyond the track's right end at 740, and the value stops at the
    // maximum.
    EXPECT_EQ(slider.Value(), 10);

    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(3);
    // The fill now grows leftwards from the right end at 740.
    EXPECT_NEAR(RectOf(fill).WorldRect().x, 740 - 120, 1e-3);
}

} // namespace
} // namespace engine::ui
