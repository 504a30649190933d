#pragma once

#include "engine/render/draw_list.h"

#include <cstddef>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine::text {

/// One rasterised glyph: where it sits in an atlas and how it is placed, in pixels.
struct Glyph {
    render::TextureId texture = render::whiteTexture;
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    /// From the pen position on the baseline to the bitmap's lower-left corner (y up).
    glm::vec2 offset{0};
    glm::vec2 size{0};
    float advance = 0;
};

/// Line measures of a face at one pixel size.
struct FaceMetrics {
    float ascent = 0;
    float descent = 0; // negative: below the baseline
    float lineHeight = 0;
};

/// What the library holds: font files read, faces opened (one per font, size, outline and style) and
/// the glyph pages they fill.
struct FontUsage {
    int filesRead = 0;
    int facesOpened = 0;
    int glyphs = 0;
    int pages = 0;
    std::size_t pageBytes = 0;
};

/// The game's fonts by name, rasterised on demand into shared atlas textures. The theme's fonts
/// ("display", "text", "text-bold", "text-italic") are found in the content folder's fonts/;
/// others can be registered. Bold and italic use "<name>-bold" and "<name>-italic" when they
/// exist, else the face is emboldened or slanted. An unknown font falls back to "text".
class FontLibrary {
public:
    static FontLibrary& Get();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void Register(std::string name, std::filesystem::path file);
    bool Has(std::string_view name) const;

    /// The glyph of `codepoint` in `font` at `pixelSize`, with an outline of `outline` pixels
    /// (0: the glyph itself). A code point the face lacks comes out as the face's missing glyph.
    const Glyph& GetGlyph(std::string_view font, bool bold, bool italic, int pixelSize, char32_t codepoint,
                          int outline = 0);
    FaceMetrics Metrics(std::string_view font, bool bold, bool italic, int pixelSize);
    float Kerning(std::string_view font, bool bold, bool italic, int pixelSize, char32_t left, char32_t right);

    /// Sends glyphs rasterised since the last call to their textures.
    void Flush();

    /// Whether any font could be opened; without one, text lays out with empty glyphs.
    bool Available();

    FontUsage Usage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine::text
