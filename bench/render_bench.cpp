// Real screens of the game drawn through the engine's whole path into a software target, beside bare SDL drawing
// each of those frames: the vertices, textures, batches, blends and clips the engine handed over, replayed with
// SDL_RenderGeometry on a target of the same size. The ratio is what the engine adds to the pixel work; beside it
// stand the meshes, text layouts, font faces and uploads the engine did, which a settled screen should not repeat.
//
// The screens: the lobby of a second start, the cards tab, the region map, and a battle at 4, 8, 10 and 14 s.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/render_bench [FRAMES] [battle|memory]

#include "apps/backend_connection.h"
#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/battle_soak.h"
#include "game/shell/cdn_loader.h"
#include "game/shell/policy_panel.h"
#include "game/shell/scene_transition.h"
#include "new_player.h"
#include "scenes/launch.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int width = 1080;
constexpr int height = 1920;
int framesPerScreen = 120;

double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

/// Bare SDL on a target of its own, drawing a frame's lists as the engine handed them over: the same vertices,
/// textures, batches, blends and clips, one SDL_RenderGeometry call a batch. It takes each frame anew, so it draws
/// exactly what the engine drew; taking the lists and copying changed textures is not timed.
class BareSide {
public:
    BareSide()
    {
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    ~BareSide()
    {
        for (auto& [id, copy] : textures)
            SDL_DestroyTexture(copy.texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    BareSide(const BareSide&) = delete;
    BareSide& operator=(const BareSide&) = delete;

    void Take(engine::World& world)
    {
        vertices.clear();
        batches.clear();
        triangles = 0;
        for (const engine::render::Frame::Layer* layer : engine::render::Frame::Of(world).Sorted()) {
            const engine::render::DrawList& list = layer->list;
            const std::size_t first = vertices.size();
            for (const engine::render::Vertex& v : list.Vertices())
                vertices.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {v.uv.x, v.uv.y}});
            for (const engine::render::DrawList::Batch& b : list.Batches()) {
                if (b.indexCount == 0)
                    continue;
                Batch batch;
                batch.texture = TextureFor(b.texture);
                batch.blend = b.blend == engine::render::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
                batch.firstVertex = first;
                batch.vertexCount = list.Vertices().size();
                batch.indices.assign(list.Indices().begin() + b.firstIndex,
                                     list.Indices().begin() + b.firstIndex + b.indexCount);
                if (b.clip) {
                    const int x0 = static_cast<int>(std::lround(b.clip->x));
                    const int y1 = static_cast<int>(std::lround(b.clip->y + b.clip->height));
                    const int x1 = static_cast<int>(std::lround(b.clip->x + b.clip->width));
                    const int y0 = static_cast<int>(std::lround(b.clip->y));
                    batch.clip = SDL_Rect{x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                }
                triangles += b.indexCount / 3;
                batches.push_back(std::move(batch));
            }
        }
    }

    void Draw()
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        for (const Batch& b : batches) {
            if (!b.texture)
                continue;
            SDL_SetTextureBlendMode(b.texture, b.blend);
            SDL_RenderSetClipRect(renderer, b.clip ? &*b.clip : nullptr);
            SDL_RenderGeometry(renderer, b.texture, vertices.data() + b.firstVertex, static_cast<int>(b.vertexCount),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        }
        SDL_RenderPresent(renderer);
    }

    std::size_t BatchCount() const { return batches.size(); }
    int Triangles() const { return triangles; }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };

    SDL_Texture* TextureFor(engine::render::TextureId id)
    {
        if (!engine::render::Textures::Known(id))
            id = engine::render::Textures::Placeholder();
        Copy& copy = textures[id];
        const std::uint64_t version = engine::render::Textures::Version(id);
        if (copy.texture && copy.version == version)
            return copy.texture;
        if (copy.texture)
            SDL_DestroyTexture(copy.texture);
        copy = {};
        if (const auto pixels = engine::render::Textures::PixelsOf(id)) {
            copy.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width,
                                             pixels->height);
            if (copy.texture) {
                SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
                SDL_UpdateTexture(copy.texture, nullptr, pixels->data.data(),
                                  pixels->width * static_cast<int>(sizeof(engine::Color32)));
            }
            copy.version = version;
        }
        return copy.texture;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<engine::render::TextureId, Copy> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<Batch> batches;
    int triangles = 0;
};

/// The engine's counts of work that an unchanged screen should not repeat.
struct Work {
    std::uint64_t meshes = engine::ui::Graphic::MeshesBuilt();
    std::uint64_t layouts = engine::text::LayoutsDone();
    int faces = engine::text::FontLibrary::Get().Usage().facesOpened;
};

/// Times `frames` of the engine's whole path (the game's frame, gathering and drawing) and bare SDL drawing each of
/// those frames, a frame of each in turn so that a machine whose speed drifts slows both alike, and prints the ratio
/// with what the engine did on top: meshes built, texts laid out, fonts opened, pictures uploaded, and the triangles
/// it drew against those it was handed.
void Compare(const std::string& screen, engine::render::HeadlessRunner& runner, engine::World& world)
{
    auto& renderer = *world.GetSystem<engine::render::Renderer>();
    runner.SetDrawEveryFrame(false);
    runner.Step();
    renderer.DrawNow();
    BareSide bare;
    bare.Take(world);
    bare.Draw();
    double gameMs = 0, drawMs = 0, bareMs = 0, worst = 0;
    long long triangles = 0, drawnTriangles = 0, uploads = 0, bareTriangles = 0, batches = 0;
    const Work before;
    for (int i = 0; i < framesPerScreen; ++i) {
        const auto begin = Clock::now();
        runner.Step();
        gameMs += Ms(begin);
        const auto drawBegin = Clock::now();
        renderer.DrawNow();
        const double drawn = Ms(drawBegin);
        const double engineFrame = Ms(begin);
        drawMs += drawn;
        const engine::render::DrawStats& stats = renderer.LastFrame();
        triangles += stats.triangles;
        drawnTriangles += stats.drawnTriangles;
        uploads += stats.uploads;
        bare.Take(world);
        const auto bareBegin = Clock::now();
        bare.Draw();
        const double bareFrame = Ms(bareBegin);
        bareMs += bareFrame;
        worst = std::max(worst, engineFrame / bareFrame);
        bareTriangles += bare.Triangles();
        batches += static_cast<long long>(bare.BatchCount());
    }
    const Work after;
    const double n = framesPerScreen;
    fmt::print("{:<14} engine {:7.3f} ms/frame (game {:.3f}, drawing {:.3f}), bare SDL {:7.3f} ms/frame: {:.3f} of "
               "bare, worst frame {:.3f}\n",
               screen, (gameMs + drawMs) / n, gameMs / n, drawMs / n, bareMs / n, (gameMs + drawMs) / bareMs, worst);
    fmt::print("{:<14} a frame: {:.0f} batches, {:.0f} triangles handed over, {:.0f} drawn, {:.0f} by bare SDL; "
               "{:.2f} uploads, {:.2f} meshes built, {:.2f} texts laid out; {} fonts opened in all\n",
               "", static_cast<double>(batches) / n, static_cast<double>(triangles) / n,
               static_cast<double>(drawnTriangles) / n, static_cast<double>(bareTriangles) / n,
               static_cast<double>(uploads) / n, static_cast<double>(after.meshes - before.meshes) / n,
               static_cast<double>(after.layouts - before.layouts) / n, after.faces - before.faces);
}

engine::Node* FindActive(engine::World& world, std::string_view name)
{
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots()) {
            if (root->Name() == name && root->ActiveInHierarchy())
                return root.get();
            if (engine::Node* n = root->FindDeep(name); n && n->ActiveInHierarchy())
                return n;
        }
    return nullptr;
}

bool Until(engine::render::HeadlessRunner& runner, engine::World& world, std::string_view name, float seconds)
{
    return runner.StepUntil([&] { return FindActive(world, name) != nullptr; },
                            engine::render::HeadlessRunner::FramesIn(seconds));
}

bool Tap(engine::render::HeadlessRunner& runner, engine::World& world, std::string_view name)
{
    if (!Until(runner, world, name, 5)) {
        fmt::print(stderr, "no {} to tap\n", name);
        return false;
    }
    engine::Node* node = FindActive(world, name);
    const engine::Rect r = engine::ui::RectOf(*node).WorldRect();
    const glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    auto& input = world.Input();
    input.MouseMoved(at);
    input.MouseButton(0, true, at);
    runner.Step();
    input.MouseButton(0, false, at);
    runner.Step();
    return true;
}

bool InMenu(engine::World& world)
{
    return world.ActiveScene().Name() == "MainMenu" &&
           SceneTransition::Instance().currentStatus == SceneTransition::Status::Ready;
}

/// A first start (policy and download) on a new data folder, then a second start drawn to the menu, the cards
/// tab and the region map.
void Menus(const fs::path& dataDir)
{
    apps::BackendConnection backend(dataDir, "");
    for (const bool first : {true, false}) {
        engine::World world(engine::World::Options{1});
        engine::render::HeadlessRunner runner(world, width, height, true);
        scenes::LaunchOptions options;
        options.dataDir = dataDir;
        options.transport = backend.Transport();
        if (!scenes::Launch(world, options)) {
            fmt::print(stderr, "the game did not start\n");
            return;
        }
        // The start's calls run on the service's thread, so it is given wall time rather than frames.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        const bool reached = runner.StepUntil(
                                 [&] {
                                     if (Clock::now() > deadline)
                                         return true;
                                     if (first) {
                                         if (auto* policy = world.FindObjectOfType<Brelvik::Tavorin::PolicyPanel>();
                                             policy && !Brelvik::Tavorin::PolicyPanel::HasAccepted())
                                             policy->Accept();
                                         if (auto* loader = world.FindObjectOfType<CDN::CDNLoader>();
                                             loader && !loader->isDownloading() && loader->m_DownloadButton &&
                                             loader->m_DownloadButton->Node().ActiveInHierarchy() &&
                                             loader->m_DownloadButton->Interactable())
                                             loader->DownloadResources();
                                         bench::PassNewPlayerSteps(world);
                                     }
                                     return InMenu(world);
                                 },
                                 1 << 30) &&
                             InMenu(world);
        if (!reached) {
            fmt::print(stderr, "the {} start stopped in {}\n", first ? "first" : "second", world.ActiveScene().Name());
            return;
        }
        if (first) {
            // The menu tour starts on the first visit; skipped, it is stored as seen before the game quits.
            runner.StepUntil(
                [&] {
                    bench::PassLoginGift(world);
                    return bench::SkipMenuTour();
                },
                600);
            runner.StepSeconds(1);
            world.NotifyQuit();
            continue;
        }
        runner.StepSeconds(2);
        Compare("lobby", runner, world);
        if (Tap(runner, world, "CardsButton") && Until(runner, world, "HeroGrid", 5)) {
            runner.StepSeconds(2);
            Compare("cards tab", runner, world);
        }
        // The battle tab fades in before its story button takes a tap.
        const bool tab = Tap(runner, world, "BattleButton") && Until(runner, world, "StoryButton", 5);
        if (tab)
            runner.StepSeconds(1.5f);
        if (tab && Tap(runner, world, "StoryButton") && Until(runner, world, "Region_1", 10)) {
            runner.StepSeconds(3);
            Compare("region map", runner, world);
        } else {
            fmt::print(stderr, "the region map did not open (in {}, story {}, fade {}, region {}, loading {})\n",
                       world.ActiveScene().Name(), FindActive(world, "StoryButton") != nullptr,
                       FindActive(world, "Fade") != nullptr, FindActive(world, "Region_1") != nullptr,
                       FindActive(world, "Loading") != nullptr);
        }
        world.NotifyQuit();
    }
}

/// The process's peak resident memory in MB.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

/// A battle of the autopilot, compared with bare SDL at several moments of its play (heroes between swipes, then
/// with enemies, numbers and effects on screen), or else drawn alone at the first of them; gives the peak resident
/// memory of the game alone then (0 when compared).
double Battle(const fs::path& dataDir, bool compare)
{
    double gamePeak = 0;
    engine::World world(engine::World::Options{1});
    engine::render::HeadlessRunner runner(world, width, height, true);
    engine::RegisterScene("RenderBenchIdle", [](engine::Scene&) {});
    scenes::LaunchOptions options;
    options.dataDir = dataDir / "battle";
    options.firstScene = "RenderBenchIdle";
    options.soundOutput = engine::audio::Output::Silent;
    if (!scenes::Launch(world, options)) {
        fmt::print(stderr, "the game did not start\n");
        return 0;
    }
    runner.Step();
    const engine::Scene* idle = &world.ActiveScene();
    // Seconds into the battle; a comparison plays on for its frames, so the next moment follows the one before.
    const std::vector<int> moments = compare ? std::vector<int>{4, 8, 10, 14} : std::vector<int>{8};
    std::size_t next = 0;
    int framesInBattle = 0;
    BattleSoak soak(world, [&] {
        runner.Step();
        if (&world.ActiveScene() == idle || next == moments.size())
            return;
        if (++framesInBattle < moments[next] * 60)
            return;
        ++next;
        if (compare) {
            Compare(fmt::format("battle at {} s", moments[next - 1]), runner, world);
            framesInBattle += framesPerScreen + 1;
            return;
        }
        // The game alone, every frame drawn for as long as a comparison runs: the bare side would add its own
        // target and copies of the textures to the process's peak.
        runner.SetDrawEveryFrame(true);
        for (int i = 0; i < framesPerScreen; ++i)
            runner.Step();
        runner.SetDrawEveryFrame(false);
        gamePeak = PeakMegabytes();
    });
    soak.Play(3);
    if (next < moments.size())
        fmt::print(stderr, "the battle ended before {} s\n", moments[next]);
    world.NotifyQuit();
    return gamePeak;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1)
        framesPerScreen = std::max(1, std::atoi(argv[1]));
    // "battle" compares the battle alone; "memory" draws it alone, without the bare side, so the peak memory is the
    // game's own.
    const std::string_view mode = argc > 2 ? argv[2] : "";
    const bool battleOnly = mode == "battle" || mode == "memory";
    spdlog::set_level(std::getenv("BENCH_LOG") ? spdlog::level::info : spdlog::level::critical);
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("tavorin-render-bench-{}", std::random_device{}());
    fs::create_directories(dataDir);
    fmt::print("{}x{}, {} frames a screen, the engine's whole frame against bare SDL drawing its lists\n", width,
               height, framesPerScreen);
    if (!battleOnly) {
        Menus(dataDir);
        fmt::print("peak memory after the menus: {:.1f} MB\n", PeakMegabytes());
    }
    if (mode == "memory")
        fmt::print("peak memory of the drawn battle, the game alone: {:.1f} MB (target under 150 MB)\n",
                   Battle(dataDir, false));
    else {
        Battle(dataDir, true);
        fmt::print("peak memory with the bare side's own target and textures: {:.1f} MB\n", PeakMegabytes());
    }
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return 0;
}
