#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

// Stands in for the text graphic: records what it is given, ten units per character.
class Label : public Image, public TextTarget {
public:
    std::string shown;
    void SetText(std::string utf8) override { shown = std::move(utf8); }
    // A fixed width makes caret positions easy to work out: index 4 is at x 40.
    glm::vec2 CaretPosition(int index) const override { return {10.0f * index, 0}; }
};

class InputFieldTest : public testing::UiFixture {
protected:
    InputFieldTest()
    {
        Node& n = Box(*canvas, "Name", {540, 960}, {400, 80});
        field = &n.Add<InputField>();
        label = &Box(n, "Text", {200, 40}, {400, 80}).Add<Label>();
        field->textComponent = label;
        field->caret = &Box(n, "Caret", {200, 40}, {4, 60}).Require<Image>();
        field->onValueChanged.Add(field, [this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add(field, [this](const std::string& s) { ended.push_back(s); });
    }

    void Type(const std::string& text, Key key = Key::Unknown)
    {
        world.Input().NewFrame();
        world.Input().TextInput(text);
        if (key != Key::Unknown)
            world.Input().KeyChanged(key, true);
        Frame();
        // Released after the frame has run, so the field sees the key go down and the next call
        // with the same key is a new press.
        if (key != Key::Unknown)
            world.Input().KeyChanged(key, false);
    }

    InputField* field = nullptr;
    Label* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, LimitCountsCharactersNotBytes)
{
    field->SetCharacterLimit(5);
    EXPECT_FALSE(EventSystem::Of(world).TextInputWanted());
    Tap({540, 960});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(EventSystem::Of(world).TextInputWanted());

    Type("héllo wörld");
    // Five characters but six bytes, since é takes two in UTF-8.
    EXPECT_EQ(field->Text(), "héllo");
    EXPECT_EQ(label->shown, "héllo");
    Type("", Key::Backspace);
    Type("", Key::Left);
    Type("ö");
    // Backspace leaves "héll", Left puts the caret at 3, and ö goes in there, moving the caret to
    // 4.
    EXPECT_EQ(field->Text(), "hélöl");
    EXPECT_EQ(field->CaretIndex(), 4);
    EXPECT_NEAR(RectOf(field->caret->Node()).WorldRect().Center().x, 540 + 40, 1e-3); // from the label's pivot
    Type("", Key::Home);
    Type("", Key::Delete);
    EXPECT_EQ(field->Text(), "élöl");

    field->SetText("日本語のテキスト");
    // The limit also cuts text set from code: five characters, fifteen bytes.
    EXPECT_EQ(field->Text(), "日本語のテ");
    Type("", Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"日本語のテ"}));
    EXPECT_EQ(changes.back(), "日本語のテ");
}

TEST_F(InputFieldTest, FocusSelectsAllAndContentTypesFilter)
{
    field->SetText("old");
    field->ActivateInputField();
    // Activation selects the existing text, so the first typed letter replaces "old" instead of
    // joining it.
    Type("n");
    EXPECT_EQ(field->Text(), "n");

    field->SetText("");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // A minus is accepted only at the very start, so both are dropped here along with the letter.
    // With the caret moved home, the same character is let in.
    Type("1-2a-3");
    EXPECT_EQ(field->Text(), "123");
    Type("", Key::Home);
    Type("-");
    EXPECT_EQ(field->Text(), "-123");

    field->SetText("");
    field->SetContentType(InputField::ContentType::Name);
    Type("  mARY  aNNE");
    // Leading spaces go, double spaces become one, and each word gets one capital followed by
    // small letters.
    EXPECT_EQ(field->Text(), "Mary Anne");

    // Read-only fields take focus but no text; pressing elsewhere ends the edit.
    field->SetReadOnly(true);
    Type("x", Key::Backspace);
    EXPECT_EQ(field->Text(), "Mary Anne");
    EXPECT_FALSE(EventSystem::Of(world).TextInputWanted());
    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    // The edit ends once, even though the text was changed and the content type switched along the
    // way.
    EXPECT_EQ(ended, (std::vector<std::string>{"Mary Anne"}));
}

} // namespace
} // namespace engine::ui
