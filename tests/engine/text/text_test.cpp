/*
 * Checks text from markup to placed glyphs. ParseRichText splits tagged text into styled runs,
 * LayOut wraps, shrinks and aligns them in a box, and the Text component does this for a label on
 * a canvas as the world ticks. Widths are compared with measured ones, so the layout checks rest
 * little on the exact metrics of the theme fonts, but those fonts must be present.
 */
#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(RichText, TagsStyleRunsAndUnknownTagsStayAsWritten)
{
    struct Case {
        const char* input;
        const char* plain;
        // A run is a stretch of one style: "a ", "bold" and " word" make three, while nested tags
        // around the same text make one. A tag that is unknown, has a bad value or closes nothing
        // stays in the text and splits nothing.
        int runs;
    };
    const Case cases[] = {
        {"plain", "plain", 1},
        {"a <b>bold</b> word", "a bold word", 3},
        {"<color=#FF000080>red</color>", "red", 1},
        {"<size=150%>big</size> <size=20>small</size>", "big small", 3},
        {"<b><i>both</i></b>", "both", 1},
        {"<font=\"display\">Title</font>", "Title", 1},
        {"Kim <3 and <unknown>tag</unknown>", "Kim <3 and <unknown>tag</unknown>", 1},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>", 1},
        {"unclosed <b>bold", "unclosed bold", 2},
        {"stray </b> close", "stray </b> close", 1},
    };
    for (const Case& c : cases) {
        RunStyle base;
        base.size = 40;
        const auto runs = ParseRichText(c.input, base);
        EXPECT_EQ(StripTags(c.input), c.plain) << c.input;
        EXPECT_EQ(static_cast<int>(runs.size()), c.runs) << c.input;
    }
    const auto styled = ParseRichText("<size=150%><color=red>x</color></size>y", RunStyle{});
    ASSERT_EQ(styled.size(), 2u);
    // 150% of the default size of 36. The colour is optional, and the run without a colour tag
    // leaves it empty.
    EXPECT_FLOAT_EQ(styled[0].style.size, 54);
    EXPECT_EQ(styled[0].style.color, Color::Hex(0xFF0000));
    EXPECT_FALSE(styled[1].style.color.has_value());
}

class TextLayoutTest : public ::testing::Test {
protected:
    World world;

    /// A 600 x 100 label in the middle of a screen canvas.
    ui::Text& Label()
    {
        Node& canvas = world.CreateNode("Canvas");
        canvas.Add<ui::Canvas>();
        canvas.Add<ui::CanvasScaler>();
        Node& label = canvas.AddChild("Label");
        auto& text = label.Add<ui::Text>();
        ui::RectOf(label).Place({0.5f, 0.5f}, {600, 100});
        return text;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndShrinksToFit)
{
    ASSERT_TRUE(FontLibrary::Get().Available()) << "theme fonts missing from the content folder";
    LayoutSettings s;
    s.size = 40;
    // The width on one line serves as the measure for the boxes below.
    const float oneLine = PreferredSize("Hello brave new world", s).x;
    ASSERT_GT(oneLine, 100);

    TextLayout wrapped = LayOut("Hello brave new world", s, {0, 0, oneLine * 0.6f, 0});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, oneLine * 0.6f + 0.5f);

    // A single word has no space to wrap at, so it has to be broken between letters.
    TextLayout broken = LayOut("Supercalifragilistic", s, {0, 0, 120, 0});
    EXPECT_GT(broken.lineCount, 1);

    s.shrinkToFit = true;
    s.minSize = 10;
    // Half the width would need more than one line, and a height of 45 has little room for that at
    // size 40, so the size has to come down.
    TextLayout shrunk = LayOut("Hello brave new world", s, {0, 0, oneLine * 0.5f, 45});
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_TRUE(shrunk.fits);

    // Centred text sits in the middle of its box; glyphs stay inside it.
    s.shrinkToFit = false;
    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Middle;
    // The box runs from -100 to 100, so the middle of the glyphs should be near 0. The tolerance
    // is there because glyph shapes do not fill their space evenly.
    TextLayout centred = LayOut("Hi", s, {-100, -50, 200, 100});
    ASSERT_FALSE(centred.quads.empty());
    // Start the wrong way round, so that the first quad replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& q : centred.quads) {
        lo = std::min(lo, q.min.x);
        hi = std::max(hi, q.max.x);
    }
    EXPECT_NEAR((lo + hi) * 0.5f, 0, 4);
}

TEST_F(TextLayoutTest, LabelRelaysOutOnlyWhenSomethingChanges)
{
    auto& text = Label();
    text.SetText("<b>Victory!</b> 3 stars");
    world.Tick(1.0f / 60);
    const auto* first = &text.Layout();
    // Kept as a number, since first refers to the label's own layout, which later ticks may
    // change.
    const std::size_t quads = first->quads.size();
    EXPECT_GT(quads, 10u);
    EXPECT_EQ(text.VisibleText(), "Victory! 3 stars");
    world.Tick(1.0f / 60);
    EXPECT_EQ(text.Layout().quads.size(), quads);
    text.SetText("Defeat");
    world.Tick(1.0f / 60);
    // "Defeat" has 6 letters against the 14 visible characters of the first text.
    EXPECT_LT(text.Layout().quads.size(), quads);
}

TEST_F(TextLayoutTest, ANewColourRecoloursWithoutLayingOutAgain)
{
    auto& text = Label();
    text.SetOutline(Color::Black(), 2);
    text.SetText("Hit <color=#FF0000>99</color>");
    world.Tick(1.0f / 60);
    // The counter is not tied to this label, so the test compares it with its value here and not
    // with a fixed number.
    const auto layouts = LayoutsDone();
    const Color fading = Color::White().WithAlpha(0.5f);
    text.SetColor(fading);
    world.Tick(1.0f / 60);
    EXPECT_EQ(LayoutsDone(), layouts);
    int own = 0, tagged = 0;
    for (const auto& q : text.Layout().quads) {
        if (q.outline)
            continue;
        // Set on quads that take the label's colour and clear on those coloured by a tag, which
        // SetColor must leave alone.
        if (q.ownColor) {
            EXPECT_EQ(q.color, fading);
            ++own;
        } else {
            EXPECT_EQ(q.color, Color::Red());
            ++tagged;
        }
    }
    // The letters of "Hit"; the blank after it makes no quad. The two tagged quads are the digits
    // of 99.
    EXPECT_EQ(own, 3);
    EXPECT_EQ(tagged, 2);
    for (const auto& q : text.Layout().quads) {
        if (q.outline && q.ownColor) {
            // The outline was opaque black, so its alpha of 0.5 comes from the label's new colour:
            // an outline fades along with its text.
            EXPECT_FLOAT_EQ(q.color.a, 0.5f);
        }
    }
    // Anything else still lays the text out again.
    text.SetFontSize(40);
    world.Tick(1.0f / 60);
    // Exactly one more, so the change of colour did not leave a layout pending either.
    EXPECT_EQ(LayoutsDone(), layouts + 1);
}

} // namespace
} // namespace engine::text
