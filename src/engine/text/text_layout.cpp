/*
 * Turns text into positioned quads in a box whose y axis points up. A Layouter flattens the styled
 * runs into items measured in canvas units, BreakLines cuts the items into lines, and Emit aligns
 * the lines and creates the quads. BreakLines has to come before Extent or Emit, which read its
 * lines. LayOut may first run trial Layouters to find a smaller scale, while PreferredSize stops
 * after breaking lines and places nothing. Items point into the runs, so the runs must outlive the
 * Layouter.
 */
#include "engine/text/text_layout.h"

#include "engine/scene/statics.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

namespace {

// Counts calls to LayOut and PreferredSize; the trials of a shrinking layout are not counted
// separately.
engine::Static<std::uint64_t> layoutsDone;

// One character (or inline picture) ready to place.
struct Item {
    char32_t cp = 0;
    const RunStyle* style = nullptr;
    std::string_view sprite;
    float advance = 0; // canvas units, kerning with the previous item included
    int pixelSize = 0;
    FaceMetrics metrics;
};

// A range of items with its measures. The newline or space at which a line was broken lies in no
// line's range.
struct Line {
    std::size_t first = 0;
    std::size_t last = 0; // one past
    float width = 0;
    float ascent = 0;
    float height = 0;
};

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

class Layouter {
public:
    Layouter(const LayoutSettings& s, const std::vector<Run>& runs, float scale)
        : settings(s), library(FontLibrary::Get())
    {
        // The lower bound keeps the divisions by ppu below from dividing by zero.
        const float ppu = std::max(settings.pixelsPerUnit, 0.01f);
        for (const Run& run : runs) {
            const float size = run.style.size * scale;
            // Glyphs are requested in whole pixels: size 36 at 2 pixels per unit asks for 72.
            // Metrics and advances come back in pixels and are divided by ppu to return to canvas
            // units.
            const int px = std::max(1, static_cast<int>(std::lround(size * ppu)));
            const std::string& font = run.style.font.empty() ? settings.font : run.style.font;
            const FaceMetrics m = Scaled(library.Metrics(font, run.style.bold, run.style.italic, px), ppu);
            if (!run.sprite.empty()) {
                items.push_back({0, &run.style, run.sprite, size * 1.1f, px, m});
                continue;
            }
            // Reset for each run, so no kerning is applied between two runs, whose fonts or sizes
            // may differ.
            char32_t previous = 0;
            // The loop has no increment because utf8::Next moves `i` past the character it reads.
            for (std::size_t i = 0; i < run.text.size();) {
                const char32_t cp = utf8::Next(run.text, i);
                Item item{cp, &run.style, {}, 0, px, m};
                if (cp != '\n') {
                    const Glyph& g =
                        library.GetGlyph(font, run.style.bold, run.style.italic, px, cp == '\t' ? U' ' : cp);
                    // A tab is as wide as four spaces of the font, measured with the space glyph,
                    // plus character spacing once.
                    item.advance = g.advance / ppu * (cp == '\t' ? 4.0f : 1.0f) + settings.characterSpacing;
                    if (previous)
                        item.advance += library.Kerning(font, run.style.bold, run.style.italic, px, previous, cp) / ppu;
                }
                previous = cp;
                items.push_back(item);
            }
        }
    }

    // Fills `lines` greedily and can be called again with another width. At least one line
    // results, even for empty text. A width of zero or less turns wrapping off, leaving newlines
    // as the only breaks.
    void BreakLines(float maxWidth)
    {
        lines.clear();
        Line line;
        float pen = 0;
        std::size_t lastSpace = SIZE_MAX;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.cp == '\n') {
                line.last = i;
                Close(line, pen);
                line = Line{i + 1};
                pen = 0;
                lastSpace = SIZE_MAX;
                continue;
            }
            // An item wider than the line still gets placed, because a line's first item never
            // causes a break; without that check no progress would be made. Spaces do not cause a
            // break either: they may hang over the edge, and Close leaves them out of the width.
            // The 0.01 absorbs rounding when text is measured and then laid out at exactly that
            // width.
            if (settings.wrap && maxWidth > 0 && pen + it.advance > maxWidth + 0.01f && i > line.first &&
                !IsSpace(it.cp)) {
                // Break after the last space of the line, or inside a word too long for a line.
                const std::size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
                line.last = breakAt;
                Close(line, 0);
                // The space broken at is skipped, but a break inside a word loses nothing. With
                // advances of 10 and a width of 40, "aa bb" overflows at its last b: the first
                // line is "aa", the next starts at the first b.
                const std::size_t next = lastSpace != SIZE_MAX ? breakAt + 1 : breakAt;
                line = Line{next};
                pen = 0;
                // Items after the break were already passed, so their advances are carried over to
                // the new line; in that example the pen restarts at 10.
                for (std::size_t k = next; k < i; ++k)
                    pen += items[k].advance;
                lastSpace = SIZE_MAX;
            }
            if (IsSpace(it.cp))
                lastSpace = i;
            pen += it.advance;
        }
        line.last = items.size();
        Close(line, pen);
    }

    glm::vec2 Extent() const
    {
        glm::vec2 e{0, 0};
        for (const Line& l : lines) {
            e.x = std::max(e.x, l.width);
            e.y += l.height;
        }
        return e;
    }

    // Adds the quads, carets and totals to `out`. The pen starts at the top edge and moves down by
    // subtracting each line's height.
    void Emit(TextLayout& out, const Rect& box)
    {
        const glm::vec2 extent = Extent();
        const float ppu = std::max(settings.pixelsPerUnit, 0.01f);
        float top = box.y + box.height;
        // A box without height has nothing to align in, so the text hangs down from box.y.
        // Otherwise, for a box from 0 to 100 and text 40 high, Middle gives a top of 70 and Bottom
        // gives 40.
        if (box.height > 0) {
            if (settings.vertical == VerticalAlign::Middle)
                top = box.y + (box.height + extent.y) * 0.5f;
            else if (settings.vertical == VerticalAlign::Bottom)
                top = box.y + extent.y;
        }
        const int outlinePx = static_cast<int>(std::lround(settings.outlineWidth * ppu));
        std::vector<GlyphQuad> outlines;
        float y = top;
        for (const Line& line : lines) {
            // Unless overflow is allowed, the first line that reaches more than half a unit below
            // the box ends the output, along with all lines after it. The first line is exempt, so
            // a box that is too low still shows something.
            if (box.height > 0 && settings.overflow != Overflow::Overflow && y - line.height < box.y - 0.5f &&
                &line != &lines.front()) {
                out.fits = false;
                break;
            }
            const float baseline = y - line.ascent;
            float x = box.x;
            // Alignment uses the width without trailing spaces, so these do not shift centred or
            // right-aligned text.
            if (box.width > 0) {
                if (settings.horizontal == HorizontalAlign::Center)
                    x = box.x + (box.width - line.width) * 0.5f;
                else if (settings.horizontal == HorizontalAlign::Right)
                    x = box.x + box.width - line.width;
            }
            for (std::size_t i = line.first; i < line.last; ++i) {
                const Item& it = items[i];
                // One stop before each item and one after the line's last. The end stop also
                // stands for the newline or space the line was broken at: "ab\nc" gives five stops
                // for four characters. A break inside a word adds an extra one, as no character is
                // dropped there.
                if (settings.caretStops)
                    out.carets.push_back({x, baseline});
                Place(out, outlines, it, x, baseline, ppu, outlinePx);
                x += it.advance;
            }
            if (settings.caretStops)
                out.carets.push_back({x, baseline});
            y -= line.height;
        }
        // Outlines go ahead of all other quads, so that when drawn in order no outline covers a
        // neighbouring glyph.
        out.quads.insert(out.quads.begin(), outlines.begin(), outlines.end());
        // Size and line count describe the whole text, including lines that were cut off above.
        out.size = extent;
        out.lineCount = static_cast<int>(lines.size());
    }

private:
    static FaceMetrics Scaled(FaceMetrics m, float ppu)
    {
        return {m.ascent / ppu, m.descent / ppu, m.lineHeight / ppu};
    }

    // Measures the line and appends it. The pen position passed in is ignored: it may include
    // trailing spaces, so the width is summed again from the items.
    void Close(Line& line, float)
    {
        line.width = 0;
        line.ascent = 0;
        line.height = 0;
        std::size_t end = line.last;
        // Trailing spaces take no room.
        while (end > line.first && IsSpace(items[end - 1].cp))
            --end;
        for (std::size_t i = line.first; i < end; ++i)
            line.width += items[i].advance;
        // The line is as tall as its tallest item. Taking at least one item gives a blank line the
        // metrics of the newline that ends it. After a final newline there is no item left to
        // take, so the height stays 0 and the fallback below applies.
        for (std::size_t i = line.first; i < std::max(line.last, line.first + 1) && i < items.size(); ++i) {
            line.ascent = std::max(line.ascent, items[i].metrics.ascent);
            line.height = std::max(line.height, items[i].metrics.lineHeight * settings.lineSpacing);
        }
        if (line.height == 0) {
            // An empty line keeps the height of the text's size.
            const float size =
                items.empty() ? settings.size : items[std::min(line.first, items.size() - 1)].style->size;
            line.height = size * 1.2f * settings.lineSpacing;
            line.ascent = size * 0.9f;
        }
        lines.push_back(line);
    }

    void Place(TextLayout& out, std::vector<GlyphQuad>& outlines, const Item& it, float x, float baseline, float ppu,
               int outlinePx)
    {
        const RunStyle& st = *it.style;
        const Color color = st.color.value_or(settings.color);
        // Marks quads coloured from the settings, as opposed to those coloured by a tag.
        const bool own = !st.color.has_value();
        if (!it.sprite.empty()) {
            const float s = st.size;
            out.quads.push_back({render::whiteTexture,
                                 {x + s * 0.05f, baseline - s * 0.15f},
                                 {x + s * 1.05f, baseline + s * 0.85f},
                                 {0, 0},
                                 {1, 1},
                                 Color::White(),
                                 false,
                                 false,
                                 std::string(it.sprite)});
            return;
        }
        if (IsSpace(it.cp) || it.cp == '\n')
            return;
        const std::string& font = st.font.empty() ? settings.font : st.font;
        const Glyph& g = library.GetGlyph(font, st.bold, st.italic, it.pixelSize, it.cp);
        // Glyphs without a bitmap get no quad, though their advance still moves the pen.
        if (g.size.x > 0) {
            const glm::vec2 min{x + g.offset.x / ppu, baseline + g.offset.y / ppu};
            out.quads.push_back({g.texture, min, min + g.size / ppu, g.uvMin, g.uvMax, color, false, own, {}});
        }
        // The outline is a separate, larger bitmap of the same glyph. Its width was rounded to
        // pixels, so a very thin one can come to 0 and is then not drawn.
        if (outlinePx > 0 && g.size.x > 0) {
            // The outline surrounds the glyph evenly: centre its bitmap on the glyph's.
            const Glyph& o = library.GetGlyph(font, st.bold, st.italic, it.pixelSize, it.cp, outlinePx);
            if (o.size.x > 0) {
                const glm::vec2 center = glm::vec2(x, baseline) + (g.offset + g.size * 0.5f) / ppu;
                const glm::vec2 half = o.size * 0.5f / ppu;
                outlines.push_back({o.texture,
                                    center - half,
                                    center + half,
                                    o.uvMin,
                                    o.uvMax,
                                    settings.outlineColor.WithAlpha(settings.outlineColor.a * color.a),
                                    true,
                                    own,
                                    {}});
            }
        }
        if (st.underline || st.strikethrough) {
            // At least one pixel thick, so the line does not vanish at small sizes.
            const float thickness = std::max(1.0f / ppu, st.size * 0.06f);
            const float yLine = st.underline ? baseline - st.size * 0.1f : baseline + st.size * 0.3f;
            out.quads.push_back({render::whiteTexture,
                                 {x, yLine - thickness * 0.5f},
                                 {x + it.advance, yLine + thickness * 0.5f},
                                 {0, 0},
                                 {1, 1},
                                 color,
                                 false,
                                 own,
                                 {}});
        }
    }

public:
    std::vector<Item> items;
    std::vector<Line> lines;

private:
    const LayoutSettings& settings;
    FontLibrary& library;
};

std::vector<Run> RunsOf(std::string_view text, const LayoutSettings& s)
{
    RunStyle base;
    base.size = s.size;
    if (s.richText)
        return ParseRichText(text, base);
    return {Run{std::string(text), base, {}}};
}

// A side of zero or less sets no limit. The half unit of tolerance matches the one Emit uses
// before it drops a line.
bool Fits(const Layouter& l, const Rect& box)
{
    const glm::vec2 e = l.Extent();
    return (box.width <= 0 || e.x <= box.width + 0.5f) && (box.height <= 0 || e.y <= box.height + 0.5f);
}

} // namespace

// Shrinking needs trials because a new size also moves the line breaks, so the fitting scale
// cannot be computed from one measurement. The final Layouter is built anew at the chosen scale.
TextLayout LayOut(std::string_view text, const LayoutSettings& settings, const Rect& box)
{
    ++*layoutsDone;
    const auto runs = RunsOf(text, settings);
    float scale = 1;
    if (settings.shrinkToFit && settings.size > 0) {
        Layouter full(settings, runs, 1);
        full.BreakLines(box.width);
        if (!Fits(full, box)) {
            // The largest size between the minimum and the given one at which the text fits.
            float lo = std::min(settings.minSize, settings.size) / settings.size, hi = 1;
            for (int step = 0; step < 8; ++step) {
                const float mid = (lo + hi) * 0.5f;
                Layouter trial(settings, runs, mid);
                trial.BreakLines(box.width);
                (Fits(trial, box) ? lo : hi) = mid;
            }
            scale = lo;
        }
    }
    Layouter layouter(settings, runs, scale);
    layouter.BreakLines(box.width);
    TextLayout out;
    out.fontSize = settings.size * scale;
    layouter.Emit(out, box);
    // Both conditions are needed: Emit notices dropped lines, but not lines that are too wide.
    out.fits = out.fits && Fits(layouter, box);
    FontLibrary::Get().Flush();
    return out;
}

// Measures at the full size, without shrinkToFit, so the result may be larger than what LayOut
// produces in a small box.
glm::vec2 PreferredSize(std::string_view text, const LayoutSettings& settings, float maxWidth)
{
    ++*layoutsDone;
    const auto runs = RunsOf(text, settings);
    Layouter layouter(settings, runs, 1);
    layouter.BreakLines(maxWidth);
    return layouter.Extent();
}

std::uint64_t LayoutsDone()
{
    return *layoutsDone;
}

} // namespace engine::text
