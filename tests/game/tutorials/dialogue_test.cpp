/*
 * Checks how dialogue text is typed, split and skipped, how taps lead through a dialogue, and
 * where portraits stand. Stage builds the nodes a DialogueScreen and its DialogueBox need and
 * wires them by hand; a test then plays a line on the box directly, or hands a DialogueData to the
 * screen and raises the static OnInput event as a tap. Time passes only when a test ticks the
 * world, so the text on show depends on the frames run. The portrait test needs no screen and
 * builds its own world with a registered portrait template.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/dialogue/dialogue_data.h"
#include "game/tutorials/dialogue/dialogue_portraits.h"
#include "game/tutorials/dialogue/dialogue_screen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace HalvernCore::Dialogue;

/// A dialogue screen with a box, no portraits, typing one character a frame.
class Stage {
public:
    explicit Stage(int maxCharPerBox)
    {
        engine::Node& root = world.CreateNode("Screen");
        engine::ui::RectOf(root).SetSizeDelta({1080, 1920});
        engine::Node& boxNode = root.AddChild("Box");
        engine::Node& frame = boxNode.AddChild("Frame");
        auto& text = frame.AddChild("Text").Add<engine::ui::Text>();
        engine::Node& plate = boxNode.AddChild("Plate");
        auto& name = plate.AddChild("Name").Add<engine::ui::Text>();
        engine::Node& indicator = boxNode.AddChild("Indicator");
        box = &boxNode.Add<DialogueBox>();
        box->textContainerVexa = &text;
        box->speakerName = &name;
        box->canvas = &frame;
        box->indicator = &indicator;
        // The same step as one tick in Frames, so running n frames types about n characters.
        box->settings.charAnimDuration = 1.0f / 60;
        box->settings.maxCharPerBox = maxCharPerBox;
        screen = &root.Add<DialogueScreen>();
        screen->dialogueBox = box;
        // The screen has to outlive its end, because a test goes on tapping it afterwards.
        screen->destroyOnFinish = false;
        // Counted rather than flagged, so that an end raised twice can be told from one raised
        // once.
        DialogueScreen::OnDialogueEnd().Add(&owner, [this] { ++ended; });
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick(1.0f / 60);
    }

    // Appends one step per text, all with the speaker name "Aster". Steps already in data stay.
    static void Lines(DialogueData& data, const std::vector<std::string>& texts)
    {
        for (const auto& text : texts) {
            DialogueStepRecord record;
            record.text = text;
            record.displayName = "Aster";
            data.dialogueEvents.push_back(record);
        }
    }

    // Members are destroyed in reverse order, so owner goes before world. The two pointers below
    // refer to components on the world's nodes and are valid only while it lives.
    engine::World world;
    engine::Trackable owner;
    DialogueBox* box = nullptr;
    DialogueScreen* screen = nullptr;
    int ended = 0;
};

TEST(DialogueBox, SplitsTextPastTheBoxWithAHyphen)
{
    struct Case {
        std::string line;
        int maxChars;
        std::string firstBox;
        std::string rest;
    };
    // With a limit of 3 the box still takes a fourth character before the hyphen: "abcdef" shows
    // "abcd-" and leaves "ef". "abcd" is split too, although nothing is left over, so an empty
    // rest does not by itself mean the line fitted; the mark's check therefore looks at the hyphen
    // as well. "abc" fits and stays as it is.
    for (const Case& c : {Case{"abcdef", 3, "abcd-", "ef"}, Case{"abcd", 3, "abcd-", ""}, Case{"abc", 3, "abc", ""}}) {
        Stage stage(c.maxChars);
        stage.box->PlayAnimation(c.line);
        // Far more frames than the longest box, five characters, needs to finish typing.
        stage.Frames(20);
        EXPECT_EQ(stage.box->Text(), c.firstBox) << c.line;
        EXPECT_EQ(stage.box->completeLine, c.rest) << c.line;
        EXPECT_FALSE(stage.box->IsAnimating());
        // Only a box that showed the whole line blinks its "next" mark.
        EXPECT_EQ(stage.box->IndicatorAnimating(), c.rest.empty() && c.firstBox.back() != '-') << c.line;
    }
}

TEST(DialogueBox, SkippingShowsTheWholeBoxAtOnce)
{
    Stage stage(3);
    stage.box->PlayAnimation(std::string("abcdef"));
    EXPECT_TRUE(stage.box->IsAnimating());
    stage.box->SkipAnimation();
    EXPECT_EQ(stage.box->Text(), "abcd-");
    EXPECT_EQ(stage.box->completeLine, "ef");
    // Without an argument the box goes on with what the split left in completeLine, here "ef".
    stage.box->PlayAnimation();
    stage.Frames(5);
    EXPECT_EQ(stage.box->Text(), "ef");
    EXPECT_FALSE(stage.box->HasOverflow());
}

TEST(DialogueScreen, TapsTypeSplitAndEndTheDialogue)
{
    Stage stage(3);
    DialogueData data;
    Stage::Lines(data, {"abcdef", "xy"});
    stage.screen->Init(&data);
    EXPECT_EQ(stage.box->SpeakerName(), "Aster");
    // A tap while typing completes the box; the next types the rest; then the next line; then the end.
    DialogueScreen::OnInput().Raise();
    EXPECT_EQ(stage.box->Text(), "abcd-");
    DialogueScreen::OnInput().Raise();
    stage.Frames(5);
    EXPECT_EQ(stage.box->Text(), "ef");
    // The index already points at the second line while the rest of the first is still on show.
    EXPECT_EQ(stage.screen->CurrentDialogueIdx, 1);
    DialogueScreen::OnInput().Raise();
    stage.Frames(5);
    EXPECT_EQ(stage.box->Text(), "xy");
    // Typing the last line out does not end the dialogue; that takes one more tap.
    EXPECT_EQ(stage.ended, 0);
    DialogueScreen::OnInput().Raise();
    EXPECT_EQ(stage.ended, 1);
    // A screen kept after its end ignores further taps.
    DialogueScreen::OnInput().Raise();
    EXPECT_EQ(stage.ended, 1);
}

TEST(DialogueScreen, ADialogueWithoutStepsEndsWhenItStarts)
{
    Stage stage(10);
    const DialogueData data;
    // No frame and no tap comes between this call and the check, so the end is raised inside Init.
    stage.screen->Init(&data);
    EXPECT_EQ(stage.ended, 1);
}

TEST(DialoguePortraitContainer, PortraitsStepBackAlongTheirSide)
{
    engine::World world;
    engine::RegisterTemplate("TestPortrait", [](engine::Node& root) {
        root.AddChild("Figure");
        root.Add<DialoguePortrait>();
    });
    engine::Node& stage = world.CreateNode("Stage");
    auto& container = stage.Add<DialoguePortraitContainer>();
    container.dialoguePortraitSettings.portraitTemplate = "TestPortrait";
    // Older portraits step from the stage towards the exit, 300 at a time: 0, -300 and -600, all
    // short of the exit at -900.
    container.stageLeft = {0, 0};
    container.exitLeft = {-900, 0};
    SpeakerData a, b, c;
    DialogueLine line;
    line.portraitPosition = PortraitPosition::Left;
    for (SpeakerData* speaker : {&a, &b, &c}) {
        line.speaker = speaker;
        container.ShowPortrait(line);
    }
    ASSERT_EQ(container.portraitsLeft.size(), 3u);
    EXPECT_EQ(container.TargetOf(*container.portraitsLeft[0]), glm::vec2(0, 0));
    EXPECT_EQ(container.TargetOf(*container.portraitsLeft[1]), glm::vec2(-300, 0));
    EXPECT_EQ(container.TargetOf(*container.portraitsLeft[2]), glm::vec2(-600, 0));

    // A speaker keeps the side of its first line.
    line.speaker = &a;
    line.portraitPosition = PortraitPosition::Right;
    container.ShowPortrait(line);
    EXPECT_TRUE(container.portraitsRight.empty());
    // Speaking again brings the first speaker's portrait to the front of the list, and the one
    // that was current until then stands second.
    EXPECT_EQ(container.Current, container.portraitsLeft[0]);
    EXPECT_EQ(container.Previous.Get(), container.portraitsLeft[1].Get());
}

} // namespace
