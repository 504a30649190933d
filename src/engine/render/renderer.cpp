#include "engine/render/renderer.h"

#include "engine/render/frame.h"
#include "engine/render/render_queue.h"
#include "engine/render/textures.h"
#include "engine/render/window.h"
#include "engine/scene/fault.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace engine::render {
namespace {

struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    /// The drawn frame that last used it.
    std::uint64_t lastDrawn = 0;
};

/// Uploads unused for this many drawn frames (about ten seconds) are let go; drawn again, a picture
/// is decoded and uploaded anew. Screens left behind so stop holding their art.
constexpr std::uint64_t unusedFrames = 600;
/// How often, in drawn frames, the uploads are swept.
constexpr std::uint64_t sweepEvery = 120;

SDL_Rect ToSdl(const Rect& r, int outputHeight)
{
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, outputHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// SDL's software renderer maps a texture with 32-bit sums of a triangle's doubled area, counted in half pixels,
// times texel coordinates. Once they pass 2^31 the triangle samples the wrong texels or reads outside its picture
// (a full-screen picture on a tall phone, or a small part of a large atlas stretched wide), so such triangles are cut
// into smaller ones, with room to spare. Cutting costs drawing time, so nothing else is cut. The mapping is affine,
// so midpoints lose nothing.
constexpr double mappingLimit = 2147483648.0 / 2;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b)
{
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + static_cast<int>(y) + 1) / 2); };
    return {
        {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

/// Whether a triangle over a texture of `texels` pixels is too large for the software renderer to map.
bool Overflows(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, glm::ivec2 texels)
{
    const double area = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                 static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double texel = 1;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max({texel, std::abs(v->tex_coord.x) * static_cast<double>(texels.x),
                          std::abs(v->tex_coord.y) * static_cast<double>(texels.y)});
    return 4 * area * texel >= mappingLimit;
}

void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, glm::ivec2 texels,
               std::vector<SDL_Vertex>& out, int depth = 0)
{
    if (depth >= 6 || !Overflows(a, b, c, texels)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Subdivide(a, ab, ca, texels, out, depth + 1);
    Subdivide(ab, b, bc, texels, out, depth + 1);
    Subdivide(ca, bc, c, texels, out, depth + 1);
    Subdivide(ab, bc, ca, texels, out, depth + 1);
}

} // namespace

struct Renderer::Impl {
    World* world = nullptr;
    std::unique_ptr<render::Window> window;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;
    std::vector<Uploaded> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_Vertex> split;
    std::uint64_t drawnFrames = 0;
    DrawStats stats;

    ~Impl() { Release(); }

    void Release()
    {
        for (Uploaded& u : textures)
            if (u.texture)
                SDL_DestroyTexture(u.texture);
        textures.clear();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        if (target)
            SDL_FreeSurface(target);
        target = nullptr;
    }

    void OpenWindowed()
    {
        renderer = SDL_CreateRenderer(window->Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer)
            renderer = SDL_CreateRenderer(window->Handle(), -1, SDL_RENDERER_SOFTWARE);
        if (!renderer)
            throw std::runtime_error(fmt::format("cannot create a renderer: {}", SDL_GetError()));
    }

    // Off screen the target follows the world's screen size.
    void FitTarget()
    {
        const Screen& s = world->Screen();
        const int w = std::max(1, s.width), h = std::max(1, s.height);
        if (target && target->w == w && target->h == h)
            return;
        Release();
        target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!target)
            throw std::runtime_error(fmt::format("cannot make a {}x{} target: {}", w, h, SDL_GetError()));
        renderer = SDL_CreateSoftwareRenderer(target);
        if (!renderer)
            throw std::runtime_error(fmt::format("cannot create a software renderer: {}", SDL_GetError()));
    }

    glm::ivec2 Output() const
    {
        glm::ivec2 s{0};
        if (renderer)
            SDL_GetRendererOutputSize(renderer, &s.x, &s.y);
        return s;
    }

    SDL_Texture* TextureFor(TextureId id)
    {
        if (!Textures::Known(id))
            id = Textures::Placeholder();
        if (textures.size() <= id)
            textures.resize(id + 1);
        Uploaded& u = textures[id];
        u.lastDrawn = drawnFrames;
        if (u.texture && u.version == Textures::Version(id))
            return u.texture;
        const auto pixels = Textures::PixelsOf(id);
        if (!pixels)
            return nullptr;
        if (u.texture && (u.width != pixels->width || u.height != pixels->height)) {
            SDL_DestroyTexture(u.texture);
            u.texture = nullptr;
        }
        if (!u.texture) {
            u.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width,
                                          pixels->height);
            if (!u.texture) {
                ReportFault("renderer", fmt::format("cannot upload texture {}: {}", id, SDL_GetError()));
                return nullptr;
            }
            SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
            u.width = pixels->width;
            u.height = pixels->height;
        }
        SDL_UpdateTexture(u.texture, nullptr, pixels->data.data(), pixels->width * static_cast<int>(sizeof(Color32)));
        ++stats.uploads;
        u.version = pixels->version;
        // The upload holds the picture now; its file gives the pixels again if they are asked for.
        Textures::ReleasePixels(id);
        return u.texture;
    }

    void SweepUnused()
    {
        if (drawnFrames % sweepEvery != 0)
            return;
        for (Uploaded& u : textures)
            if (u.texture && drawnFrames - u.lastDrawn > unusedFrames) {
                SDL_DestroyTexture(u.texture);
                u = Uploaded{};
            }
    }

    void Draw(const DrawList& list)
    {
        if (list.Empty())
            return;
        const int height = Output().y;
        vertices.clear();
        vertices.reserve(list.Vertices().size());
        for (const Vertex& v : list.Vertices())
            vertices.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {v.uv.x, v.uv.y}});
        const int vertexCount = static_cast<int>(vertices.size());
        for (const DrawList::Batch& b : list.Batches()) {
            if (b.indexCount == 0)
                continue;
            SDL_Texture* tex = TextureFor(b.texture);
            if (!tex)
                continue;
            SDL_SetTextureBlendMode(tex, b.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            if (b.clip) {
                const SDL_Rect clip = ToSdl(*b.clip, height);
                if (clip.w == 0 || clip.h == 0)
                    continue;
                SDL_RenderSetClipRect(renderer, &clip);
            } else {
                SDL_RenderSetClipRect(renderer, nullptr);
            }
            const int* indices = list.Indices().data() + b.firstIndex;
            glm::ivec2 texels{1};
            SDL_QueryTexture(tex, nullptr, nullptr, &texels.x, &texels.y);
            bool large = false;
            for (int i = 0; i + 2 < b.indexCount && !large; i += 3)
                large = Overflows(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels);
            int failed = 0;
            ++stats.batches;
            stats.triangles += b.indexCount / 3;
            if (large) {
                split.clear();
                for (int i = 0; i + 2 < b.indexCount; i += 3)
                    Subdivide(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, split);
                stats.drawnTriangles += static_cast<int>(split.size() / 3);
                failed = SDL_RenderGeometry(renderer, tex, split.data(), static_cast<int>(split.size()), nullptr, 0);
            } else {
                stats.drawnTriangles += b.indexCount / 3;
                failed = SDL_RenderGeometry(renderer, tex, vertices.data(), vertexCount, indices, b.indexCount);
            }
            if (failed != 0)
                ReportFault("renderer", fmt::format("drawing failed: {}", SDL_GetError()));
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    /// Frees the uploaded copies of pictures whose pixels were let go; drawn again, they upload anew.
    void FreeReleased()
    {
        for (TextureId id : Textures::TakeReleased())
            if (id < textures.size() && textures[id].texture) {
                SDL_DestroyTexture(textures[id].texture);
                textures[id] = {};
            }
    }

    void DrawFrame()
    {
        ++drawnFrames;
        stats = {};
        SweepUnused();
        if (!window)
            FitTarget();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        FreeReleased();
        for (const Frame::Layer* layer : Frame::Of(*world).Sorted())
            Draw(layer->list);
    }
};

Renderer::Renderer(World& world, const WindowOptions& window) : impl(std::make_unique<Impl>())
{
    impl->world = &world;
    impl->window = std::make_unique<render::Window>(window);
    Frame::Of(world);
    RenderQueue::Of(world);
    impl->OpenWindowed();
}

Renderer::Renderer(World& world) : impl(std::make_unique<Impl>())
{
    impl->world = &world;
    Frame::Of(world);
    RenderQueue::Of(world);
    impl->FitTarget();
}

Renderer::~Renderer() = default;

void Renderer::Render()
{
    // Off screen nobody sees a frame until a screenshot asks for it, and that draws the frame's
    // lists itself; a run without a window spends nothing on pixels but keeps its target sized.
    if (!impl->window) {
        impl->FitTarget();
        return;
    }
    impl->DrawFrame();
    SDL_RenderPresent(impl->renderer);
}

void Renderer::DrawNow()
{
    impl->DrawFrame();
    SDL_RenderPresent(impl->renderer);
}

SDL_Renderer* Renderer::Handle() const
{
    return impl->renderer;
}

const DrawStats& Renderer::LastFrame() const
{
    return impl->stats;
}

void Renderer::Draw(const DrawList& list)
{
    impl->Draw(list);
}

bool Renderer::Screenshot(const std::filesystem::path& path)
{
    // Drawing the frame's lists again gives the last frame on every backend: a window's back
    // buffer is undefined once presented.
    impl->DrawFrame();
    const glm::ivec2 size = impl->Output();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok =
        shot && SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        std::error_code ec;
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), ec);
        ok = IMG_SavePNG(shot, path.string().c_str()) == 0;
    }
    if (!ok)
        ReportFault("renderer", fmt::format("cannot write screenshot {}: {}", path.string(), SDL_GetError()));
    if (shot)
        SDL_FreeSurface(shot);
    return ok;
}

render::Window* Renderer::Window() const
{
    return impl->window.get();
}

glm::ivec2 Renderer::OutputSize() const
{
    return impl->Output();
}

} // namespace engine::render
