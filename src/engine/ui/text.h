#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

#include <string>
#include <string_view>

namespace engine::ui {

/// A label: plain or rich text laid out in the node's rectangle, rasterised at the size it is
/// shown on screen. Relayout happens only when the text, a setting, the rectangle or the canvas
/// scale changes; a new colour recolours the glyphs laid out before.
class Text : public Graphic, public TextTarget {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) override;
    /// The text as a reader sees it, tags removed.
    std::string VisibleText() const;

    const std::string& Font() const { return settings.font; }
    void SetFont(std::string value);
    float FontSize() const { return settings.size; }
    void SetFontSize(float value);
    void SetAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical);
    text::HorizontalAlign HorizontalAlignment() const { return settings.horizontal; }
    void SetWrap(bool value);
    void SetRichText(bool value);
    /// Shrinks the font down to `minSize` until the text fits its rectangle.
    void SetShrinkToFit(bool value, float minSize = 12);
    void SetLineSpacing(float value);
    void SetOverflow(text::Overflow value);
    void SetOutline(Color color, float width);

    /// The size the text wants at its font size; wrapped at `maxWidth` when above 0.
    glm::vec2 PreferredSize(float maxWidth = 0) const;
    /// One line's width; the height when wrapped at the rectangle's present width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// The layout of the last draw (caret stops included when asked for).
    const text::TextLayout& Layout() const { return layout; }
    void SetCaretStops(bool value);
    /// Where a caret before character `index` stands; lays the text out now if it must.
    glm::vec2 CaretPosition(int index) const override;

protected:
    void BuildMesh(MeshBuilder& mesh) override;
    bool MeshOutdated() const override;

private:
    void Changed();
    float PixelsPerUnit() const;
    /// Gives the quads that take the text's own colour the present one.
    void Recolour();

    std::string text;
    text::LayoutSettings settings;
    text::TextLayout layout;
    float builtPixelsPerUnit = 0;
    engine::Rect laidBox;
    /// Set by every change but the colour's: the next mesh lays the text out again.
    bool layoutStale = true;
};

} // namespace engine::ui
