/*
 * Shows a text box from a registered template, feeds it simulated frames and mouse presses, and
 * checks when it prompts, calls back and disappears. The fixture owns the world and canvas, and
 * time moves only through Frames, at 60 frames per second. Tests hold the box by a Ref that turns
 * false once the box is gone. A last test checks conversions from pivots to vectors and from
 * vectors to grid points.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/framework/simple_elements.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace KTR::Tutorials;

// Template builder that SetUp registers by name and Spawn looks up. The box needs its message text
// and tap indicator wired, and the indicator its prompt text, because the tests reach the prompt
// through that chain.
void BuildTextBox(engine::Node& root)
{
    engine::ui::RectOf(root).SetSizeDelta({400, 200});
    auto& message = root.AddChild("Message").Add<engine::ui::Text>();
    auto& prompt = root.AddChild("Prompt").Add<engine::ui::Text>();
    auto& indicator = root.Add<SimpleUserInterfaceTapIndicator>();
    indicator.promptText = &prompt;
    auto& box = root.Add<SimpleTextBox>();
    box.text = &message;
    box.tapIndicator = &indicator;
}

class SimpleElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        engine::RegisterTemplate("SimpleElementsTest.TextBox", BuildTextBox);
        canvas = &world.CreateNode("Canvas").Add<engine::ui::Canvas>();
        engine::ui::RectOf(canvas->Node()).SetSizeDelta({1080, 1920});
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // The tick comes first so that it can see input given since the last frame; NewFrame then
    // closes that input frame.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            world.Tick(1.0f / 60);
            world.Input().NewFrame();
        }
    }
    // Press and release fall into separate frames, so one call advances time by two frames.
    void Press()
    {
        world.Input().MouseButton(0, true, {10, 10});
        Frames(1);
        world.Input().MouseButton(0, false, {10, 10});
        Frames(1);
    }
    // The callback keeps the calls pointer, so the counter must outlive the box. A tapDelay of -1
    // stands for no delay.
    engine::Ref<SimpleTextBox> Show(float tapDelay, int* calls)
    {
        SimpleTextBoxData data;
        data.Canvas = canvas;
        data.Text = "Swipe";
        data.TapDelay = tapDelay;
        data.Callback = [calls] { ++*calls; };
        SimpleTextBox& box = SimpleTextBox::Spawn(data, "SimpleElementsTest.TextBox");
        box.Show();
        return &box;
    }
    const std::string& Prompt(const SimpleTextBox& box) const { return box.tapIndicator->promptText->GetText(); }

    engine::World world;
    engine::ui::Canvas* canvas = nullptr;
};

// Without a delay the box shows no prompt, ignores presses, never calls back and goes only when hidden.
TEST_F(SimpleElementsTest, ABoxWithoutADelayStaysUntilHidden)
{
    int calls = 0;
    const auto box = Show(-1, &calls);
    Frames(30);
    EXPECT_FALSE(box->tapIndicator->promptText->Node().ActiveSelf());
    Press();
    Frames(60);
    // By now 92 frames, about 1.5 s, have passed with one press among them, and the box must still
    // be there.
    ASSERT_TRUE(box);
    EXPECT_EQ(calls, 0);
    SimpleTextBox::HideAll();
    Frames(60);
    EXPECT_FALSE(box);
    EXPECT_EQ(calls, 0);
}

// With a delay the prompt shows once it is over; a press before it does nothing, the first press
// after it hides the box, calls back once, and the box removes itself when it has popped out.
TEST_F(SimpleElementsTest, ABoxWithADelayGoesAtTheFirstPressAfterItsPrompt)
{
    int calls = 0;
    const auto box = Show(0.5f, &calls);
    // Six frames are 0.1 s, well short of the 0.5 s delay, so the press that follows comes too
    // early to count.
    Frames(6);
    EXPECT_EQ(Prompt(*box), " ");
    Press();
    EXPECT_EQ(calls, 0);
    // With the 8 frames before, this makes 48 frames or 0.8 s, which is past the delay.
    Frames(40);
    EXPECT_EQ(Prompt(*box), "Tap to continue");
    Press();
    // The callback is due with the press itself, while the box is still popping out; the later
    // check shows that its removal doesn't call back again.
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_FALSE(box);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimpleElementsTest, PivotsFollowTheirPositionsAndAnUnknownOneFails)
{
    EXPECT_EQ(ExtensionMethods::ToVector2(PivotPosition::TOP_LEFT), glm::vec2(0, 1));
    EXPECT_EQ(ExtensionMethods::ToVector2(PivotPosition::MIDDLE_CENTER), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(ExtensionMethods::ToVector2(PivotPosition::BOTTOM_RIGHT), glm::vec2(1, 0));
    // The cast makes a value outside the named positions, which must throw rather than yield some
    // default pivot.
    EXPECT_THROW(ExtensionMethods::ToVector2(static_cast<PivotPosition>(9)), std::invalid_argument);
    // Fractions are dropped, not rounded: 2.9 becomes 2 and 0.5 becomes 0.
    EXPECT_EQ(ExtensionMethods::ToRectPoint(glm::vec2(2.9f, 0.5f)), (engine::grid::Point{2, 0}));
}

} // namespace
