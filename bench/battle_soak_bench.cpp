// Whole battles of the battle scene, played by the autopilot one after another without drawing: random levels,
// parties, skills and tile effects from a seed, on the real board and rules at a fixed 1/60 s frame step.
//
// It checks what long hours of play need (no fault, no stall of 60 s of game time, memory that stays flat,
// the same result for the same seed) and measures battles per second, how many times faster than real time a
// battle runs, the game's work per frame and the peak memory of the process.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/battle_soak_bench [COUNT] [FIRST_SEED]
// [log] [gather|drawn] [slow]
//
// By default only the rules and scenes run, for the speed of the soak. "gather" runs every system's drawing side
// too (the UI and world gathered into draw lists, texts and meshes rebuilt) as a real frame does, and "drawn" also
// draws each frame into a 1080x1920 software target; both print the frames of the first battle of the process
// apart from the rest and from the replays. "slow" prints every frame over 8 ms with the fonts opened, glyphs made,
// pictures added, meshes built and texts laid out in it.

#include "engine/render/app_loop.h"
#include "engine/render/textures.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "game/devtools/battle_soak.h"
#include "scenes/launch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

/// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    return 0;
}

/// Frame times to the microsecond in fixed buckets: the percentiles of millions of frames in a
/// fixed 400 KB, so the bench's own record does not grow with the run it measures.
class FrameTimes {
public:
    void Add(double ms)
    {
        const auto us = static_cast<std::size_t>(std::max(ms, 0.0) * 1000.0);
        ++buckets[std::min(us, buckets.size() - 1)];
        slowest = std::max(slowest, ms);
    }

    long long Count(double fromMs = 0) const
    {
        long long n = 0;
        for (std::size_t us = First(fromMs); us < buckets.size(); ++us)
            n += buckets[us];
        return n;
    }

    /// The time under which a share `p` of the frames of at least `fromMs` took, in ms.
    double Percentile(double p, double fromMs = 0) const
    {
        const long long total = Count(fromMs);
        if (total == 0)
            return 0;
        const auto rank = static_cast<long long>(p * static_cast<double>(total - 1));
        long long seen = 0;
        for (std::size_t us = First(fromMs); us < buckets.size(); ++us) {
            seen += buckets[us];
            if (seen > rank)
                return us + 1 == buckets.size() ? slowest : static_cast<double>(us) / 1000.0;
        }
        return slowest;
    }

    double Slowest() const { return slowest; }

private:
    static std::size_t First(double fromMs) { return static_cast<std::size_t>(fromMs * 1000.0); }

    // One a microsecond up to 100 ms; the last holds everything slower.
    std::vector<std::uint32_t> buckets = std::vector<std::uint32_t>(100001, 0);
    double slowest = 0;
};

/// The fonts' faces and glyph pages, and the descriptors the process holds open.
std::string Fonts()
{
    const engine::text::FontUsage u = engine::text::FontLibrary::Get().Usage();
    int descriptors = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator("/proc/self/fd", ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        ++descriptors;
    return fmt::format("{} font files read, {} faces open, {} glyphs on {} pages ({:.1f} MB), {} descriptors open",
                       u.filesRead, u.facesOpened, u.glyphs, u.pages,
                       static_cast<double>(u.pageBytes) / (1024.0 * 1024.0), descriptors);
}

/// Counts of the engine's work that a frame may add: fonts opened, glyphs rasterised, pictures known, meshes built and
/// texts laid out.
struct WorkDone {
    long long faces = 0, glyphs = 0, pictures = 0, meshes = 0, layouts = 0;

    static WorkDone Now()
    {
        const engine::text::FontUsage u = engine::text::FontLibrary::Get().Usage();
        return {u.facesOpened, u.glyphs, engine::render::Textures::Count(),
                static_cast<long long>(engine::ui::Graphic::MeshesBuilt()),
                static_cast<long long>(engine::text::LayoutsDone())};
    }
    WorkDone operator-(const WorkDone& o) const
    {
        return {faces - o.faces, glyphs - o.glyphs, pictures - o.pictures, meshes - o.meshes, layouts - o.layouts};
    }
    std::string Describe() const
    {
        return fmt::format("{} fonts opened, {} glyphs, {} pictures, {} meshes, {} layouts", faces, glyphs, pictures,
                           meshes, layouts);
    }
};

std::string Describe(const BattleSoak::Result& r)
{
    return fmt::format("seed {} {} [{}]: {}, {} turns, {} swipes, {} matches, {} skills, {} tile effects, {} waves, "
                       "damage {} to heroes and {} to enemies, {:.0f} s, {} faults",
                       r.seed, r.level, r.party, BattleSoak::OutcomeName(r.outcome), r.turns, r.swipes, r.matches,
                       r.skills, r.tileEffects, r.waves, r.damageToHeroes, r.damageToEnemies, r.gameSeconds, r.faults);
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // A third argument "log" keeps the game's log, to follow one seed.
    bool log = false;
    bool gather = false;
    bool drawn = false;
    bool slow = false;
    for (int i = 3; i < argc; ++i) {
        const std::string word = argv[i];
        log = log || word == "log";
        slow = slow || word == "slow";
        gather = gather || word == "gather" || word == "drawn";
        drawn = drawn || word == "drawn";
    }
    spdlog::set_level(log ? spdlog::level::info : spdlog::level::critical);

    const fs::path dataDir = fs::temp_directory_path() / fmt::format("battle-soak-{}", ::getpid());
    engine::World world(engine::World::Options{firstSeed});
    engine::render::HeadlessRunner runner(world, drawn ? 1080 : 540, drawn ? 1920 : 960, drawn);
    runner.SetDrawEveryFrame(drawn);
    // Rules only: nothing would show the draw lists the frames gather.
    world.SetDrawing(gather);
    engine::RegisterScene("SoakIdle", [](engine::Scene&) {});
    scenes::LaunchOptions options;
    options.dataDir = dataDir;
    options.firstScene = "SoakIdle";
    options.soundOutput = engine::audio::Output::Silent;
    if (!scenes::Launch(world, options)) {
        fmt::print(stderr, "the game did not start\n");
        return 1;
    }
    runner.Step();

    // The frame that builds a battle's scene and the next, which starts its components, are the scene's
    // loading: they are counted apart from the frames of play.
    constexpr int loadFrames = 2;
    FrameTimes frameMs;
    FrameTimes loadMs;
    // With gathering on, the frames of play of the first battle, the later ones and the replays apart.
    enum class Phase { First, Later, Replays };
    Phase phase = Phase::First;
    std::map<Phase, FrameTimes> phaseMs;
    const engine::Scene* lastScene = nullptr;
    int framesInScene = 0;
    BattleSoak soak(world, [&] {
        const WorkDone before = WorkDone::Now();
        const auto begin = Clock::now();
        runner.Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (slow && ms > 8)
            fmt::print("slow frame {:.2f} ms: {}\n", ms, (WorkDone::Now() - before).Describe());
        const engine::Scene* scene = &world.ActiveScene();
        framesInScene = scene == lastScene ? framesInScene + 1 : 0;
        lastScene = scene;
        (framesInScene < loadFrames ? loadMs : frameMs).Add(ms);
        if (gather && framesInScene >= loadFrames)
            phaseMs[phase].Add(ms);
    });

    std::vector<BattleSoak::Result> results;
    std::map<BattleSoak::Outcome, int> outcomes;
    double rssStart = 0, rssMiddle = 0;
    std::string fontsAfterFirst;
    int faults = 0, problems = 0;
    double gameSeconds = 0;
    const auto begin = Clock::now();
    for (int i = 0; i < count; ++i) {
        BattleSoak::Result r = soak.Play(firstSeed + static_cast<std::uint64_t>(i));
        ++outcomes[r.outcome];
        faults += r.faults;
        gameSeconds += r.gameSeconds;
        const bool fine =
            r.faults == 0 && (r.outcome == BattleSoak::Outcome::Victory || r.outcome == BattleSoak::Outcome::Defeat);
        if (!fine && problems++ < 20)
            fmt::print("PROBLEM {}\n", Describe(r));
        if (i == 0) {
            rssStart = StatusMegabytes("VmRSS");
            fontsAfterFirst = Fonts();
        }
        if (i == count / 2)
            rssMiddle = StatusMegabytes("VmRSS");
        results.push_back(std::move(r));
        phase = Phase::Later;
    }
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    const double rssEnd = StatusMegabytes("VmRSS");

    // Every hundredth seed again: the same seed must give the same battle.
    int replayed = 0, differed = 0;
    phase = Phase::Replays;
    for (std::size_t i = 0; i < results.size(); i += 100) {
        const BattleSoak::Result again = soak.Play(results[i].seed);
        ++replayed;
        if (!(again == results[i])) {
            ++differed;
            fmt::print("DIFFERS first  {}\n        second {}\n", Describe(results[i]), Describe(again));
        }
    }

    // A frame counts as busy when the game did more than keep time: idle frames take microseconds.
    constexpr double busyMs = 0.1;
    fmt::print("battles: {} ({} victories, {} defeats, {} stalled, {} too long, {} without a battle)\n", count,
               outcomes[BattleSoak::Outcome::Victory], outcomes[BattleSoak::Outcome::Defeat],
               outcomes[BattleSoak::Outcome::Stalled], outcomes[BattleSoak::Outcome::TooLong],
               outcomes[BattleSoak::Outcome::NoBattle]);
    fmt::print("faults: {}\n", faults);
    fmt::print("same seed, same battle: {} of {} replays\n", replayed - differed, replayed);
    fmt::print("wall {:.1f} s for {:.0f} s of game time: {:.2f} battles/s, {:.0f}x real time (target 100x)\n",
               wallSeconds, gameSeconds, count / wallSeconds, gameSeconds / wallSeconds);
    fmt::print("frames of play: {}; work per frame p50 {:.3f} ms, p99 {:.3f} ms, max {:.2f} ms\n", frameMs.Count(),
               frameMs.Percentile(0.5), frameMs.Percentile(0.99), frameMs.Slowest());
    fmt::print("busy frames of play (over 0.1 ms): {}; p99 {:.3f} ms (target under 2 ms)\n", frameMs.Count(busyMs),
               frameMs.Percentile(0.99, busyMs));
    fmt::print("scene-load frames: {}; p50 {:.3f} ms, max {:.2f} ms\n", loadMs.Count(), loadMs.Percentile(0.5),
               loadMs.Slowest());
    if (gather)
        for (const auto& [which, times] : phaseMs)
            fmt::print("{} with {}: {} frames of play; p50 {:.3f} ms, p99 {:.3f} ms, max {:.2f} ms; {} over 2 ms, {} "
                       "over 8 ms (target p99 under 2 ms, none over 8 ms)\n",
                       which == Phase::First   ? "first battle of the process"
                       : which == Phase::Later ? "later battles"
                                               : "replays",
                       drawn ? "drawing at 1080x1920" : "gathering on", times.Count(), times.Percentile(0.5),
                       times.Percentile(0.99), times.Slowest(), times.Count(2.0), times.Count(8.0));
    fmt::print("memory: RSS {:.1f} MB after the first battle, {:.1f} MB at the middle, {:.1f} MB at the end; "
               "peak {:.1f} MB (target under 200 MB); decoded pictures {:.1f} MB\n",
               rssStart, rssMiddle, rssEnd, StatusMegabytes("VmHWM"),
               static_cast<double>(engine::render::Textures::PixelBytes()) / (1024.0 * 1024.0));

    if (gather)
        fmt::print("text: after the first battle {}; at the end {}\n", fontsAfterFirst, Fonts());

    world.NotifyQuit();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return faults == 0 && problems == 0 && differed == 0 ? 0 : 1;
}
