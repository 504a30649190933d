// A second start of the game, from launch to the main menu, headless (drawing nothing, or drawing every frame into
// a software target), against the service inside the game on a data folder that a first start prepared (policy
// accepted, content downloaded).
//
// Frames are ticked back to back with the fixed frame time of the driver, so the authored waits (the splash, the
// title flash, the fades) pass in game time and cost only their idle frames; the paced variant gives each frame
// its 1/60 s, so its time is the wall time a player waits. The time is the wall time of the
// ticks: everything the game does itself (scene builds, definitions, the login and syncs through the service,
// the content check), plus the small cost of the idle frames, which is counted too and printed apart.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/startup_bench

#include "apps/backend_connection.h"
#include "engine/flow/machine.h"
#include "engine/flow/state_machine.h"
#include "engine/render/app_loop.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/cdn_loader.h"
#include "game/shell/policy_panel.h"
#include "game/shell/scene_transition.h"
#include "new_player.h"
#include "scenes/launch.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int width = 540;
constexpr int height = 960;
// Idle frames take microseconds, so a frame count would give the service's worker thread almost no wall time on a
// busy machine; the start gets this much wall time instead.
constexpr double wallLimitSeconds = 60;

struct StartResult {
    bool reached = false;
    std::string lastScene;
    int frames = 0;
    double seconds = 0;     // wall time of every frame until the menu is settled
    double idleSeconds = 0; // the part of it spent in frames that took less than `idleFrame`
    double gameSeconds = 0; // game time that passed: mostly the authored waits
};

constexpr double idleFrame = 0.0005;

bool InMenu(engine::World& world)
{
    return world.ActiveScene().Name() == "MainMenu" &&
           SceneTransition::Instance().currentStatus == SceneTransition::Status::Ready;
}

/// One start from launch until the menu stands; a first start also answers the policy and the download.
/// Paced, each frame takes at least its 1/60 s of wall time, as on a display, so the time is a player's wall time.
StartResult Start(apps::BackendConnection& backend, const fs::path& dataDir, bool firstStart, bool draw = false,
                  bool paced = false)
{
    StartResult result;
    engine::World world(engine::World::Options{1});
    engine::render::HeadlessRunner runner(world, width, height, draw);
    // Drawn, every frame goes into the software target as a window's would.
    runner.SetDrawEveryFrame(draw);
    scenes::LaunchOptions options;
    options.dataDir = dataDir;
    options.transport = backend.Transport();
    const auto launchBegin = Clock::now();
    if (!scenes::Launch(world, options))
        return result;
    result.seconds += std::chrono::duration<double>(Clock::now() - launchBegin).count();
    constexpr float step = 1.0f / 60;
    const auto deadline = Clock::now() + std::chrono::duration<double>(wallLimitSeconds);
    for (; Clock::now() < deadline; ++result.frames) {
        if (firstStart) {
            if (auto* policy = world.FindObjectOfType<Brelvik::Tavorin::PolicyPanel>();
                policy && !Brelvik::Tavorin::PolicyPanel::HasAccepted())
                policy->Accept();
            if (auto* loader = world.FindObjectOfType<CDN::CDNLoader>();
                loader && !loader->isDownloading() && loader->m_DownloadButton &&
                loader->m_DownloadButton->Node().ActiveInHierarchy() && loader->m_DownloadButton->Interactable())
                loader->DownloadResources();
            bench::PassNewPlayerSteps(world);
        }
        const auto begin = Clock::now();
        runner.Step(1);
        if (paced)
            std::this_thread::sleep_until(begin + std::chrono::duration<double>(step));
        const double spent = std::chrono::duration<double>(Clock::now() - begin).count();
        result.seconds += spent;
        if (spent < idleFrame)
            result.idleSeconds += spent;
        result.gameSeconds += step;
        if (InMenu(world)) {
            result.reached = true;
            break;
        }
    }
    // The menu tour starts on the first visit; skipped, it is stored as seen before the game quits.
    if (firstStart && result.reached) {
        runner.StepUntil(
            [&] {
                bench::PassLoginGift(world);
                return bench::SkipMenuTour();
            },
            600);
        runner.Step(60);
    }
    result.lastScene = world.ActiveScene().Name();
    for (const auto& scene : world.Scenes())
        if (scene.get() != &world.ActiveScene())
            result.lastScene += " + " + scene->Name();
    if (auto* machine = world.FindObjectOfType<engine::flow::StateMachine>(); machine && machine->Machine())
        result.lastScene += " in state " + machine->Machine()->ActiveStateName();
    if (auto* loader = world.FindObjectOfType<CDN::CDNLoader>(); loader && loader->m_DownloadResourcesText)
        result.lastScene += " showing \"" + loader->m_DownloadResourcesText->GetText() + "\"";
    world.NotifyQuit();
    return result;
}

struct Prepared {
    fs::path dataDir;
    std::unique_ptr<apps::BackendConnection> backend;
    bool ready = false;
    std::string stoppedIn;
};

Prepared& Folder()
{
    static Prepared prepared = [] {
        Prepared p;
        p.dataDir = fs::temp_directory_path() / fmt::format("tavorin-startup-bench-{}", std::random_device{}());
        fs::create_directories(p.dataDir);
        p.backend = std::make_unique<apps::BackendConnection>(p.dataDir, "");
        StartResult first = Start(*p.backend, p.dataDir, true);
        p.ready = first.reached;
        p.stoppedIn = first.lastScene;
        return p;
    }();
    return prepared;
}

void SecondStart(benchmark::State& state, bool draw, bool paced)
{
    Prepared& prepared = Folder();
    if (!prepared.ready) {
        state.SkipWithError(("the first start stopped in " + prepared.stoppedIn).c_str());
        return;
    }
    StartResult last;
    for (auto _ : state) {
        last = Start(*prepared.backend, prepared.dataDir, false, draw, paced);
        if (!last.reached) {
            state.SkipWithError(("the second start stopped in " + last.lastScene).c_str());
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["frames"] = last.frames;
    state.counters["game_s"] = last.gameSeconds;
    state.counters["work_s"] = last.seconds - last.idleSeconds;
    state.counters["idle_s"] = last.idleSeconds;
}

// Drawing nothing: the game's own work. Drawing every frame with the software renderer adds the cost of the
// idle frames of the authored waits too, which a phone spends at its display's pace anyway.
BENCHMARK_CAPTURE(SecondStart, headless, false, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SecondStart, drawn, true, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// At the display's pace, the drawing left to a graphics card: the wall time from launch to a usable menu, the
// authored waits included.
BENCHMARK_CAPTURE(SecondStart, paced, false, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Prepared& prepared = Folder();
    prepared.backend.reset();
    std::error_code ignored;
    fs::remove_all(prepared.dataDir, ignored);
    return 0;
}
