/*
 * Keeps every texture in one store, where a TextureId is an index, and maps picture keys to those
 * ids. Loading a key reads only the PNG header and an optional border file; the pixels are decoded
 * when Find is first asked for them. Once the renderer has uploaded a picture it calls
 * ReleasePixels, which drops the pixels and marks the file to be decoded again on demand. Version
 * numbers tell the renderer when its upload is out of date, and Release also queues the id so that
 * the upload itself is freed.
 */
#include "engine/render/textures.h"

#include "engine/assets/content.h"
#include "engine/scene/fault.h"
#include "engine/scene/statics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::render {
namespace {

// While undecoded is set, pixels is empty and only the size is valid. Decoding clears undecoded
// but keeps source, which is what lets the pixels be dropped later.
struct Texture {
    int width = 1;
    int height = 1;
    std::vector<Color32> pixels{Color32{}};
    std::uint64_t version = 1;
    // The id of the grey copy once one is made; a grey copy names itself.
    std::optional<TextureId> greyscale;
    /// A picture whose pixels are not decoded yet: its file. Its size is known from the header.
    std::optional<std::filesystem::path> undecoded;
    /// The file a picture came from, so that released pixels can be decoded again.
    std::optional<std::filesystem::path> source;
};

// What a key resolved to. When missing is set, texture is the shared placeholder.
struct Picture {
    TextureId texture = whiteTexture;
    glm::vec4 border{0};
    bool missing = false;
};

// Textures are appended and not erased, so an id stays valid once handed out.
struct Store {
    std::vector<Texture> textures{Texture{}}; // 0: the white pixel
    std::unordered_map<std::string, Picture> pictures;
    std::optional<std::filesystem::path> root;
    std::optional<TextureId> placeholder;
    // Shared by all textures, so no number is given out twice; it starts at 2 because the white
    // pixel holds 1.
    std::uint64_t nextVersion = 2;
    /// Released since the renderer last looked.
    std::vector<TextureId> released;
};

Static<Store> store;

std::filesystem::path PathOf(std::string_view key, std::string_view extension)
{
    return Textures::ContentRoot() / (std::string(key) + std::string(extension));
}

// Appending may move the whole vector, so a Texture reference or pointer taken before this call
// must not be used after it.
TextureId AddTexture(int width, int height, std::vector<Color32> pixels)
{
    Store& s = *store;
    s.textures.push_back({width, height, std::move(pixels), s.nextVersion++, std::nullopt, std::nullopt, std::nullopt});
    return static_cast<TextureId>(s.textures.size() - 1);
}

/// Width and height from a PNG file's header, without decoding it.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        error = "cannot read the file";
        return std::nullopt;
    }
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG starts with an 8-byte signature, then the IHDR chunk: 4 bytes of length, the name at
    // 12, width at 16 and height at 20.
    if (!std::equal(signature.begin(), signature.end(), head.begin()) || std::memcmp(&head[12], "IHDR", 4) != 0) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    // PNG numbers are big-endian: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. A value with the
    // top bit set turns negative and is refused by the size check.
    auto word = [&](std::size_t at) {
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    const glm::ivec2 size{word(16), word(20)};
    if (size.x <= 0 || size.y <= 0) {
        error = "a picture without pixels";
        return std::nullopt;
    }
    return size;
}

std::optional<std::vector<Color32>> LoadPng(const std::filesystem::path& path, int& width, int& height,
                                            std::string& error)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the byte order r, g, b, a on every platform, so rows can be copied straight
    // into Color32 whatever format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y * width)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(width) * sizeof(Color32));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

std::optional<glm::vec4> ReadBorder(std::string_view key)
{
    const auto path = PathOf(key, ".json");
    std::ifstream in(path);
    // Having no border file is normal and reports nothing; a file that exists but is malformed
    // reports a fault. Either way the caller falls back to a zero border.
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(text.str(), ec);
    const boost::json::array* border = nullptr;
    if (!ec && v.is_object())
        if (auto* b = v.as_object().if_contains("border"))
            border = b->if_array();
    // Checked before the border itself, so a misspelt name is reported as that field and not as a
    // missing border.
    if (!ec && v.is_object())
        for (const auto& field : v.as_object())
            if (field.key() != "border") {
                ReportFault(path.string(),
                            fmt::format("sprite {}: unknown field \"{}\"", key, std::string_view(field.key())));
                return std::nullopt;
            }
    if (!border || border->size() != 4) {
        ReportFault(path.string(), fmt::format("sprite {}: expected {{\"border\":[left,bottom,right,top]}}", key));
        return std::nullopt;
    }
    glm::vec4 out{0};
    for (int i = 0; i < 4; ++i) {
        const auto& e = (*border)[static_cast<std::size_t>(i)];
        if (!e.is_number()) {
            ReportFault(path.string(), fmt::format("sprite {}: border values must be numbers", key));
            return std::nullopt;
        }
        out[i] = static_cast<float>(e.to_number<double>());
    }
    return out;
}

// Failed lookups are cached too, so a missing picture is reported once and not on every call. The
// returned reference stays valid as the map grows, since unordered_map does not move its elements.
Picture& PictureOf(std::string_view key)
{
    Store& s = *store;
    if (auto it = s.pictures.find(std::string(key)); it != s.pictures.end())
        return it->second;
    Picture p;
    std::string error;
    const auto path = PathOf(key, ".png");
    // Decoded when first drawn: a run without drawing never holds a picture's pixels.
    if (auto size = PngSize(path, error)) {
        p.texture = AddTexture(size->x, size->y, {});
        // Indexed afresh through the id, because AddTexture may just have moved the vector.
        s.textures[p.texture].undecoded = path;
        s.textures[p.texture].source = path;
        p.border = ReadBorder(key).value_or(glm::vec4(0));
    } else {
        ReportFault("textures", fmt::format("missing picture \"{}\" ({}): {}", key, path.string(), error));
        p.texture = Textures::Placeholder();
        p.missing = true;
    }
    return s.pictures.emplace(std::string(key), p).first->second;
}

/// Decodes a picture on first use. A file that fails to decode draws as the placeholder's magenta.
void Decode(TextureId id)
{
    Texture& t = store->textures[id];
    if (!t.undecoded)
        return;
    // Cleared before loading, so a file that fails is not tried again on each lookup while its
    // magenta pixels are held.
    const std::filesystem::path path = std::move(*t.undecoded);
    t.undecoded.reset();
    int w = 0, h = 0;
    std::string error;
    auto pixels = LoadPng(path, w, h, error);
    // The size was already given out from the header, for sprites among others, so a file that now
    // decodes to another size is refused.
    if (pixels && w == t.width && h == t.height) {
        t.pixels = std::move(*pixels);
        return;
    }
    ReportFault("textures", fmt::format("cannot decode picture {}: {}", path.string(),
                                        pixels ? "its size changed since it was loaded" : error));
    t.pixels.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height), Color32{255, 0, 255, 255});
}

// Decodes on the way, so callers get real pixels; those that need only the size or version read
// the store directly. The pointer lasts until the next texture is added.
const Texture* Find(TextureId id)
{
    const Store& s = *store;
    if (id >= s.textures.size())
        return nullptr;
    Decode(id);
    return &s.textures[id];
}

} // namespace

std::filesystem::path Textures::ContentRoot()
{
    return assets::ContentRoot();
}

void Textures::SetContentRoot(std::filesystem::path root)
{
    // Pictures already looked up keep the path they were found under; only new keys use the new
    // root.
    assets::SetContentRoot(std::move(root));
}

TextureId Textures::Load(std::string_view key)
{
    return PictureOf(key).texture;
}

// Searches all pictures. Missing ones are skipped because they share the placeholder's id, which
// would otherwise give back one of their keys. An id with no picture gives an empty string.
std::string Textures::KeyOf(TextureId id)
{
    for (const auto& [key, picture] : store->pictures)
        if (picture.texture == id && !picture.missing)
            return key;
    return {};
}

bool Textures::Exists(std::string_view key)
{
    // A key already looked up answers from that result; for a new one only the file's presence is
    // checked and nothing is loaded or reported.
    if (auto it = store->pictures.find(std::string(key)); it != store->pictures.end())
        return !it->second.missing;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(key, ".png"), ec);
}

render::Sprite Textures::Sprite(std::string_view key)
{
    const Picture& p = PictureOf(key);
    const glm::ivec2 size = Size(p.texture);
    render::Sprite s;
    s.texture = p.texture;
    s.size = glm::vec2(size);
    s.border = p.border;
    return s;
}

void Textures::SetBorder(std::string_view key, glm::vec4 border)
{
    // Loads the picture entry if needed, so a border set before first use overrides the one from
    // the file.
    PictureOf(key).border = border;
}

TextureId Textures::Create(int width, int height, std::span<const Color32> pixels)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        ReportFault("textures", fmt::format("texture of {}x{} made from {} pixels", width, height, pixels.size()));
        return Placeholder();
    }
    return AddTexture(width, height, {pixels.begin(), pixels.end()});
}

void Textures::Update(TextureId id, int width, int height, std::span<const Color32> pixels)
{
    Store& s = *store;
    // The white pixel is refused because solid fills, such as a camera's background, draw with it.
    if (id == whiteTexture || id >= s.textures.size() || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        ReportFault("textures", fmt::format("cannot update texture {} with {}x{} from {} pixels", id, width, height,
                                            pixels.size()));
        return;
    }
    Texture& t = s.textures[id];
    t.width = width;
    t.height = height;
    // The new pixels did not come from the file, so both paths are dropped; otherwise a release
    // would bring the old picture back.
    t.undecoded.reset();
    t.source.reset();
    t.pixels.assign(pixels.begin(), pixels.end());
    // The new version makes the renderer upload again, and the grey copy is forgotten because it
    // was made from the old pixels.
    t.version = s.nextVersion++;
    t.greyscale.reset();
}

TextureId Textures::Greyscale(TextureId id)
{
    const Texture* t = Find(id);
    if (!t)
        return id;
    if (t->greyscale)
        return *t->greyscale;
    std::vector<Color32> grey = t->pixels;
    for (Color32& c : grey) {
        // The weights add up to 256, so the shift divides by their sum: white gives 255 * 256 >> 8
        // = 255, pure red 255 * 77 >> 8 = 76.
        const auto l = static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
        c = {l, l, l, c.a};
    }
    // Read before AddTexture, which may move the textures and leave t dangling; the writes below
    // index the store again for the same reason.
    const int w = t->width, h = t->height;
    const TextureId made = AddTexture(w, h, std::move(grey));
    store->textures[id].greyscale = made;
    // Asking for the greyscale of a grey copy returns it and makes no further copy.
    store->textures[made].greyscale = made;
    return made;
}

TextureId Textures::Placeholder()
{
    Store& s = *store;
    if (!s.placeholder) {
        // Magenta and black checks: impossible to mistake for art.
        std::vector<Color32> px(64);
        // Blocks of 4x4 pixels: i = 0 gives 0 + 0, magenta; i = 4 gives 0 + 1, black; i = 36 gives
        // 1 + 1, magenta again.
        for (int i = 0; i < 64; ++i)
            px[static_cast<std::size_t>(i)] =
                (i / 8 / 4 + i % 8 / 4) % 2 ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255};
        s.placeholder = AddTexture(8, 8, std::move(px));
    }
    return *s.placeholder;
}

// Does not decode: the header's size is enough, so building a sprite costs no pixels.
glm::ivec2 Textures::Size(TextureId id)
{
    const Store& s = *store;
    if (id >= s.textures.size())
        return {0, 0};
    return {s.textures[id].width, s.textures[id].height};
}

// Counts only pixels held here; pictures waiting to be decoded add nothing.
std::size_t Textures::PixelBytes()
{
    std::size_t bytes = 0;
    for (const Texture& t : store->textures)
        bytes += t.pixels.size() * sizeof(Color32);
    return bytes;
}

// Lets go of both the pixels and the upload of a picture that came from a file. Textures without a
// source are left alone, as nothing could restore them.
void Textures::Release(TextureId id)
{
    Store& s = *store;
    if (id >= s.textures.size())
        return;
    Texture& t = s.textures[id];
    if (!t.source)
        return;
    // The pixels may be gone already (an upload holds them); the upload goes too.
    std::vector<Color32>().swap(t.pixels);
    t.undecoded = t.source;
    // With a new version, an upload made earlier no longer counts as current.
    t.version = s.nextVersion++;
    s.released.push_back(id);
}

std::vector<TextureId> Textures::TakeReleased()
{
    // Hands over the list and leaves it empty, so each release is reported once.
    return std::exchange(store->released, {});
}

std::optional<Textures::Pixels> Textures::PixelsOf(TextureId id)
{
    const Texture* t = Find(id);
    if (!t)
        return std::nullopt;
    return Pixels{t->width, t->height, t->pixels, t->version};
}

bool Textures::Known(TextureId id)
{
    return id < store->textures.size();
}

std::uint64_t Textures::Version(TextureId id)
{
    return Known(id) ? store->textures[id].version : 0;
}

// Unlike Release, this keeps the version, so the upload just made stays current and the file is
// read again only if the pixels are asked for.
void Textures::ReleasePixels(TextureId id)
{
    if (!Known(id))
        return;
    Texture& t = store->textures[id];
    if (!t.source || t.undecoded)
        return;
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<Color32>().swap(t.pixels);
    t.undecoded = t.source;
}

int Textures::Count()
{
    // Includes the white pixel, grey copies and the placeholder once made.
    return static_cast<int>(store->textures.size());
}

} // namespace engine::render
