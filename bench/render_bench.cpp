// A frame of the world through the engine's whole path beside bare SDL drawing the same quads.
// Run with SDL_VIDEODRIVER=dummy (set here when unset): both draw with the software renderer.

#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr int nodeCount = 2000;
constexpr int visibleQuads = 300;
constexpr float quadPixels = 64;

std::vector<engine::Color32> Gradient()
{
    std::vector<engine::Color32> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px[static_cast<std::size_t>(y * 64 + x)] = {static_cast<std::uint8_t>(x * 4),
                                                        static_cast<std::uint8_t>(y * 4), 128,
                                                        static_cast<std::uint8_t>(128 + x)};
    return px;
}

// Where quad i sits on screen, in pixels from the lower-left corner.
glm::vec2 Spot(int i)
{
    return {40.0f + static_cast<float>((i * 97) % 1000), 40.0f + static_cast<float>((i * 53) % 1840)};
}

void Frame(benchmark::State& state, bool draw)
{
    engine::World world;
    engine::render::HeadlessRunner runner(world, width, height, draw);
    auto& cam = world.CreateNode("Camera").Add<engine::render::Camera>();
    cam.orthographicSize = height * 0.5f / 100; // 100 pixels a unit
    cam.Node().SetPosition({width * 0.5f / 100, height * 0.5f / 100, -10});
    const auto pixels = Gradient();
    const engine::render::TextureId texture = engine::render::Textures::Create(64, 64, pixels);
    // 2,000 nodes: 300 visible sprites, 300 more off screen, the rest plain nodes in a tree.
    engine::Node& root = world.CreateNode("Root");
    for (int i = 0; i < nodeCount; ++i) {
        engine::Node& n = root.AddChild("N");
        if (i < 2 * visibleQuads) {
            const glm::vec2 spot = Spot(i) / 100.0f;
            n.SetPosition({i < visibleQuads ? spot.x : spot.x + 50, spot.y, static_cast<float>(i % 7)});
            auto& s = n.Add<engine::render::SpriteRenderer>();
            s.sprite.texture = texture;
            s.size = glm::vec2(quadPixels / 100);
            s.orderInLayer = i % 5;
        }
    }
    runner.Step();
    for (auto _ : state)
        runner.Step();
    state.counters["drawn"] = engine::render::RenderQueue::Of(world).DrawnCount();
}

void BareSdl(benchmark::State& state)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    const auto pixels = Gradient();
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < visibleQuads; ++i) {
        const glm::vec2 c = Spot(i);
        const float h = quadPixels * 0.5f;
        const float y = static_cast<float>(height) - c.y;
        const int base = static_cast<int>(vertices.size());
        const SDL_Color white{255, 255, 255, 255};
        vertices.push_back({{c.x - h, y + h}, white, {0, 1}});
        vertices.push_back({{c.x + h, y + h}, white, {1, 1}});
        vertices.push_back({{c.x + h, y - h}, white, {1, 0}});
        vertices.push_back({{c.x - h, y - h}, white, {0, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

} // namespace

// Gather, sort, draw lists and SDL_RenderGeometry.
void FullPath(benchmark::State& state)
{
    Frame(state, true);
}

// The same frame without drawing: what the engine adds before SDL.
void GatherOnly(benchmark::State& state)
{
    Frame(state, false);
}

BENCHMARK(FullPath)->Unit(benchmark::kMillisecond);
BENCHMARK(GatherOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdl)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
