#include "engine/render/textures.h"

#include "engine/assets/content.h"
#include "engine/scene/fault.h"
#include "engine/scene/statics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <boost/json.hpp>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace engine::render {
namespace {

struct Texture {
    int width = 1;
    int height = 1;
    std::vector<Color32> pixels{Color32{}};
    std::uint64_t version = 1;
    std::optional<TextureId> greyscale;
};

struct Picture {
    TextureId texture = whiteTexture;
    glm::vec4 border{0};
    bool missing = false;
};

struct Store {
    std::vector<Texture> textures{Texture{}}; // 0: the white pixel
    std::unordered_map<std::string, Picture> pictures;
    std::optional<std::filesystem::path> root;
    std::optional<TextureId> placeholder;
    std::uint64_t nextVersion = 2;
};

Static<Store> store;

std::filesystem::path PathOf(std::string_view key, std::string_view extension)
{
    return Textures::ContentRoot() / (std::string(key) + std::string(extension));
}

TextureId AddTexture(int width, int height, std::vector<Color32> pixels)
{
    Store& s = *store;
    s.textures.push_back({width, height, std::move(pixels), s.nextVersion++, std::nullopt});
    return static_cast<TextureId>(s.textures.size() - 1);
}

std::optional<std::vector<Color32>> LoadPng(const std::filesystem::path& path, int& width, int& height,
                                            std::string& error)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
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

Picture& PictureOf(std::string_view key)
{
    Store& s = *store;
    if (auto it = s.pictures.find(std::string(key)); it != s.pictures.end())
        return it->second;
    Picture p;
    int w = 0, h = 0;
    std::string error;
    const auto path = PathOf(key, ".png");
    if (auto pixels = LoadPng(path, w, h, error)) {
        p.texture = AddTexture(w, h, std::move(*pixels));
        p.border = ReadBorder(key).value_or(glm::vec4(0));
    } else {
        ReportFault("textures", fmt::format("missing picture \"{}\" ({}): {}", key, path.string(), error));
        p.texture = Textures::Placeholder();
        p.missing = true;
    }
    return s.pictures.emplace(std::string(key), p).first->second;
}

const Texture* Find(TextureId id)
{
    const Store& s = *store;
    return id < s.textures.size() ? &s.textures[id] : nullptr;
}

} // namespace

std::filesystem::path Textures::ContentRoot()
{
    return assets::ContentRoot();
}

void Textures::SetContentRoot(std::filesystem::path root)
{
    assets::SetContentRoot(std::move(root));
}

TextureId Textures::Load(std::string_view key)
{
    return PictureOf(key).texture;
}

std::string Textures::KeyOf(TextureId id)
{
    for (const auto& [key, picture] : store->pictures)
        if (picture.texture == id && !picture.missing)
            return key;
    return {};
}

bool Textures::Exists(std::string_view key)
{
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
    if (id == whiteTexture || id >= s.textures.size() || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        ReportFault("textures", fmt::format("cannot update texture {} with {}x{} from {} pixels", id, width, height,
                                            pixels.size()));
        return;
    }
    Texture& t = s.textures[id];
    t.width = width;
    t.height = height;
    t.pixels.assign(pixels.begin(), pixels.end());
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
        const auto l = static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
        c = {l, l, l, c.a};
    }
    const int w = t->width, h = t->height;
    const TextureId made = AddTexture(w, h, std::move(grey));
    store->textures[id].greyscale = made;
    store->textures[made].greyscale = made;
    return made;
}

TextureId Textures::Placeholder()
{
    Store& s = *store;
    if (!s.placeholder) {
        // Magenta and black checks: impossible to mistake for art.
        std::vector<Color32> px(64);
        for (int i = 0; i < 64; ++i)
            px[static_cast<std::size_t>(i)] =
                (i / 8 / 4 + i % 8 / 4) % 2 ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255};
        s.placeholder = AddTexture(8, 8, std::move(px));
    }
    return *s.placeholder;
}

glm::ivec2 Textures::Size(TextureId id)
{
    const Texture* t = Find(id);
    return t ? glm::ivec2{t->width, t->height} : glm::ivec2{0, 0};
}

std::optional<Textures::Pixels> Textures::PixelsOf(TextureId id)
{
    const Texture* t = Find(id);
    if (!t)
        return std::nullopt;
    return Pixels{t->width, t->height, t->pixels, t->version};
}

int Textures::Count()
{
    return static_cast<int>(store->textures.size());
}

} // namespace engine::render
