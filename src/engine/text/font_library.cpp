/*
 * Rasterises glyphs on demand with SDL_ttf and packs them into texture pages, handing out the
 * quad, texture coordinates and advance of each. A request resolves a font name to a file, the
 * file to bytes kept in memory, and those to a face for one size, outline and style; the face then
 * caches its glyphs. New glyphs are written to a page's copy in main memory, and Flush has to run
 * before drawing to bring the textures up to date. Faces must close before SDL_ttf shuts down and
 * before their file bytes go.
 */
#include "engine/text/font_library.h"

#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/statics.h"

#include <SDL_ttf.h>
#include <fstream>
#include <iterator>
#include <map>
#include <spdlog/spdlog.h>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine::text {
namespace {

constexpr int pageSize = 1024;
// The gap left to the right of and below a packed bitmap. It lies outside the quad, unlike
// glyphBorder, which the quad includes.
constexpr int padding = 1;
constexpr int glyphBorder = 1;

// A page of glyphs packed in shelves.
struct Page {
    render::TextureId texture = render::whiteTexture;
    // Starts white with zero alpha, so that mixing a glyph's edge with its surroundings changes
    // the coverage and not the colour. The whole copy is kept because Flush uploads a page in one
    // piece.
    std::vector<Color32> pixels =
        std::vector<Color32>(static_cast<std::size_t>(pageSize * pageSize), Color32{255, 255, 255, 0});
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
    bool dirty = false;

    // Finds room for a w x h bitmap; returns its top-left corner, or false when full.
    bool Place(int w, int h, int& x, int& y)
    {
        // Such a bitmap would not fit even on an empty page.
        if (w + padding > pageSize || h + padding > pageSize)
            return false;
        // Closes the shelf and opens one below its tallest bitmap. With the cursor at 1000, a
        // bitmap 30 wide needs 1031 texels and moves down.
        if (cursorX + w + padding > pageSize) {
            shelfY += shelfHeight + padding;
            shelfHeight = 0;
            cursorX = 0;
        }
        // The cursor may already have moved to a new shelf when this fails. Nothing is lost by
        // that, since Rasterise then starts another page and tries just the newest one.
        if (shelfY + h + padding > pageSize)
            return false;
        x = cursorX;
        y = shelfY;
        cursorX += w + padding;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

// Bold and italic here are the styles still to be faked after Resolve, not those requested: a
// request served by a real bold file is keyed with bold false.
struct FaceKey {
    std::string file;
    int pixelSize;
    int outline;
    bool bold;
    bool italic;
    auto operator<=>(const FaceKey&) const = default;
};

// Owns its font and closes it, so a face is held by unique_ptr and not copied. References to
// cached glyphs survive further insertions, which GetGlyph depends on.
struct Face {
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    ~Face()
    {
        if (font)
            TTF_CloseFont(font);
    }
};

} // namespace

// The caches behind the public class, running from font name to file, bytes, face and page.
struct FontLibrary::Impl {
    bool ttfReady = false;
    bool searched = false;
    // The transparent comparator allows lookups by string_view without building a string.
    std::map<std::string, std::filesystem::path, std::less<>> files;
    // Each font file is read once; its faces at every size and outline share the bytes. Declared
    // before the faces, so it outlives them.
    std::map<std::string, std::vector<char>, std::less<>> fileBytes;
    std::map<FaceKey, std::unique_ptr<Face>> faces;
    // Growth may move the pages, so glyphs refer to a page by its texture id and not by address.
    std::vector<Page> pages;
    // Handed out by reference when no face can be had.
    Glyph empty;

    void FindThemeFonts()
    {
        if (searched)
            return;
        // The folder is scanned once; font files added to it later are not noticed.
        searched = true;
        const auto dir = render::Textures::ContentRoot() / "fonts";
        for (const char* name : {"display", "text", "text-bold", "text-italic"})
            for (const char* ext : {".otf", ".ttf"}) {
                const auto path = dir / (std::string(name) + ext);
                // The first match wins: .otf is tried before .ttf, and a name registered before
                // the scan keeps its file.
                if (!files.contains(name) && std::filesystem::exists(path))
                    files.emplace(name, path);
            }
    }

    // The file of a font, honouring bold and italic variants; flags say what still needs faking.
    const std::filesystem::path* Resolve(std::string_view name, bool& bold, bool& italic)
    {
        FindThemeFonts();
        auto find = [&](std::string_view n) -> const std::filesystem::path* {
            auto it = files.find(n);
            return it == files.end() ? nullptr : &it->second;
        };
        std::string base(name);
        // An unknown family falls back to "text" before the variants are tried, so its bold
        // request can still find "text-bold".
        if (!find(base))
            base = "text";
        // Bold is tried before italic. A bold italic request that finds a bold file returns with
        // italic still set, leaving the slant to be faked.
        if (bold)
            if (auto* p = find(base + "-bold")) {
                bold = false;
                return p;
            }
        if (italic)
            if (auto* p = find(base + "-italic")) {
                italic = false;
                return p;
            }
        return find(base);
    }

    /// The bytes of a font file, read on first use; null when it cannot be read.
    const std::vector<char>* Bytes(const std::filesystem::path& file)
    {
        const std::string key = file.string();
        // An empty entry records a failed read, so the disk is not tried again for that file.
        if (auto it = fileBytes.find(key); it != fileBytes.end())
            return it->second.empty() ? nullptr : &it->second;
        std::vector<char> bytes;
        if (std::ifstream in(file, std::ios::binary); in)
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Map nodes stay put, so the returned pointer holds while other files are added.
        auto& kept = fileBytes.emplace(key, std::move(bytes)).first->second;
        return kept.empty() ? nullptr : &kept;
    }

    // Finds or creates the face for a request. A start failure of SDL_ttf is not remembered, so a
    // later call tries again.
    Face* Open(std::string_view name, bool bold, bool italic, int pixelSize, int outline)
    {
        if (!ttfReady) {
            if (TTF_WasInit() == 0 && TTF_Init() != 0) {
                ReportFault("fonts", std::string("cannot start the font library: ") + TTF_GetError());
                return nullptr;
            }
            ttfReady = true;
        }
        // Resolve clears the flag of a style the file itself provides; from here on bold and
        // italic mean what has to be faked.
        const auto* file = Resolve(name, bold, italic);
        if (!file)
            return nullptr;
        // Clamped before the key is built, so sizes 600 and 512 share one face.
        pixelSize = std::clamp(pixelSize, 1, 512);
        FaceKey key{file->string(), pixelSize, outline, bold, italic};
        auto it = faces.find(key);
        if (it != faces.end())
            return it->second.get();
        auto face = std::make_unique<Face>();
        const std::vector<char>* bytes = Bytes(*file);
        // SDL wraps this memory without copying it and the font goes on reading from it, so the
        // bytes must outlive the face. The argument 1 gives the SDL stream to the font to close.
        if (bytes)
            face->font =
                TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
        if (!face->font) {
            ReportFault("fonts", "cannot open " + file->filename().string() + ": " +
                                     (bytes ? std::string(TTF_GetError()) : std::string("cannot read it")));
            faces.emplace(key, std::move(face));
            return nullptr;
        }
        TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
        TTF_SetFontKerning(face->font, 1);
        int style = TTF_STYLE_NORMAL;
        if (bold)
            style |= TTF_STYLE_BOLD;
        if (italic)
            style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face->font, style);
        // SDL_ttf keeps the outline as a setting of the font, so outlined and plain text need
        // separate faces and the outline is part of the key.
        if (outline > 0)
            TTF_SetFontOutline(face->font, outline);
        // Taken before the move; the face itself lives on the heap, so the pointer stays good as
        // the map grows.
        Face* raw = face.get();
        faces.emplace(key, std::move(face));
        return raw;
    }

    // Draws one character, crops it to its ink and stores it on a page. When there is nothing to
    // draw, the result carries just the advance, so the pen still moves.
    Glyph Rasterise(Face& face, char32_t cp, int outline)
    {
        Glyph g;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
            g.advance = static_cast<float>(advance);
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, cp, SDL_Color{255, 255, 255, 255});
        if (!rendered)
            return g;
        // RGBA32 means the byte order R, G, B, A on any machine, so the fourth byte read below is
        // alpha.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!surface)
            return g;
        // The rendered surface spans the font's full height: find the rows and columns with ink.
        const int w = surface->w, h = surface->h;
        const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
        // The bounds start inside out; bottom is still -1 after the scan when no pixel has ink.
        int top = h, bottom = -1, left = w, right = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[y * surface->pitch + x * 4 + 3] != 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // A space ends here: it keeps its advance and takes no room on a page.
        if (bottom < 0) {
            SDL_FreeSurface(surface);
            return g;
        }
        const int gw = right - left + 1, gh = bottom - top + 1;
        // Each glyph keeps a clear texel on every side, and its quad covers that border: a small quad that the
        // rasteriser rounds inwards then loses border texels, not the glyph's outer rows.
        const int bw = gw + 2 * glyphBorder, bh = gh + 2 * glyphBorder;
        int ax = 0, ay = 0;
        Page* page = pages.empty() ? nullptr : &pages.back();
        if (!page || !page->Place(bw, bh, ax, ay)) {
            // Adding a page may move the existing ones, so the pointer is fetched anew.
            pages.emplace_back();
            page = &pages.back();
            page->texture = render::Textures::Create(pageSize, pageSize, page->pixels);
            // A bitmap larger than a page fails on a fresh one too; the glyph then keeps its
            // advance and shows nothing.
            if (!page->Place(bw, bh, ax, ay)) {
                SDL_FreeSurface(surface);
                return g;
            }
        }
        // Just the ink is copied. The border texels need no writing, as a new page starts out
        // clear.
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const std::uint8_t* s = px + (top + y) * surface->pitch + (left + x) * 4;
                page->pixels[static_cast<std::size_t>((ay + glyphBorder + y) * pageSize + ax + glyphBorder + x)] =
                    Color32{s[0], s[1], s[2], s[3]};
            }
        // The texture does not have these pixels until Flush uploads the page.
        page->dirty = true;
        SDL_FreeSurface(surface);

        // The offset leads from the pen on the baseline to the quad's lower left corner, with y
        // upwards. With ascent 12, no outline and the last inked row 11, the ink rests on the
        // baseline (12 - 11 - 1 = 0) and the border puts the quad at -1.
        const int ascent = TTF_FontAscent(face.font);
        g.texture = page->texture;
        g.uvMin = {static_cast<float>(ax) / pageSize, static_cast<float>(ay) / pageSize};
        g.uvMax = {static_cast<float>(ax + bw) / pageSize, static_cast<float>(ay + bh) / pageSize};
        g.size = {static_cast<float>(bw), static_cast<float>(bh)};
        // The surface's row 0 is the ascent line (shifted up by the outline).
        g.offset = {static_cast<float>(left - outline - glyphBorder),
                    static_cast<float>(ascent + outline - bottom - 1 - glyphBorder)};
        return g;
    }
};

namespace {
// Destroying the world resets this with the other Statics; the next Get builds a new library.
Static<std::unique_ptr<FontLibrary>> library;
}

FontLibrary& FontLibrary::Get()
{
    auto& lib = *library;
    if (!lib)
        lib = std::make_unique<FontLibrary>();
    return *lib;
}

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()) {}

FontLibrary::~FontLibrary()
{
    // The fonts have to be closed while SDL_ttf is still running, so this cannot wait for the
    // member destructors.
    impl->faces.clear();
    if (impl->ttfReady && TTF_WasInit())
        TTF_Quit();
}

// Replaces an earlier file of the same name. Faces are keyed by path, so later requests open the
// new file while glyphs already handed out stay valid. A name ending in "-bold" or "-italic"
// serves as that variant of its family.
void FontLibrary::Register(std::string name, std::filesystem::path file)
{
    impl->files.insert_or_assign(std::move(name), std::move(file));
}

// Asks for the exact name, without the fallback to "text" that Resolve applies.
bool FontLibrary::Has(std::string_view name) const
{
    impl->FindThemeFonts();
    return impl->files.contains(name);
}

// Finds out by opening a face, so the call can start SDL_ttf and leaves its result in the cache.
bool FontLibrary::Available()
{
    return impl->Open("text", false, false, 16, 0) != nullptr;
}

// The first request for a character rasterises it, later ones read the cache. The reference stays
// valid for the library's lifetime, but a new glyph is not visible before the next Flush.
const Glyph& FontLibrary::GetGlyph(std::string_view font, bool bold, bool italic, int pixelSize, char32_t cp,
                                   int outline)
{
    Face* face = impl->Open(font, bold, italic, pixelSize, outline);
    if (!face)
        return impl->empty;
    auto it = face->glyphs.find(cp);
    if (it == face->glyphs.end())
        it = face->glyphs.emplace(cp, impl->Rasterise(*face, cp, outline)).first;
    return it->second;
}

// Uses the face without outline, so outlined text keeps the same line spacing. Without a face the
// figures are proportional: 20 pixels give ascent 16, descent -4 and line height 20.
FaceMetrics FontLibrary::Metrics(std::string_view font, bool bold, bool italic, int pixelSize)
{
    Face* face = impl->Open(font, bold, italic, pixelSize, 0);
    if (!face)
        return {static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * -0.2f,
                static_cast<float>(pixelSize)};
    return {static_cast<float>(TTF_FontAscent(face->font)), static_cast<float>(TTF_FontDescent(face->font)),
            static_cast<float>(TTF_FontLineSkip(face->font))};
}

// The adjustment in pixels between two neighbouring characters, again taken from the face without
// outline; 0 when there is no face.
float FontLibrary::Kerning(std::string_view font, bool bold, bool italic, int pixelSize, char32_t left, char32_t right)
{
    Face* face = impl->Open(font, bold, italic, pixelSize, 0);
    if (!face)
        return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right));
}

FontUsage FontLibrary::Usage() const
{
    FontUsage usage;
    // Entries without bytes are failed reads and do not count.
    for (const auto& [file, bytes] : impl->fileBytes)
        usage.filesRead += bytes.empty() ? 0 : 1;
    for (const auto& [key, face] : impl->faces)
        if (face->font) {
            ++usage.facesOpened;
            // Counts cached characters, including those without ink, such as spaces.
            usage.glyphs += static_cast<int>(face->glyphs.size());
        }
    usage.pages = static_cast<int>(impl->pages.size());
    // Measures the copies in main memory, not the textures.
    for (const Page& page : impl->pages)
        usage.pageBytes += page.pixels.size() * sizeof(Color32);
    return usage;
}

// Call it after the frame's text has asked for its glyphs and before that text is drawn. One new
// glyph uploads its entire page; unchanged pages are skipped.
void FontLibrary::Flush()
{
    for (Page& p : impl->pages)
        if (p.dirty) {
            render::Textures::Update(p.texture, pageSize, pageSize, p.pixels);
            p.dirty = false;
        }
}

} // namespace engine::text
