#include "drive/survey.h"

#include "drive/driver.h"
#include "engine/render/app_loop.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registered_templates.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/live/daily/daily_reward_canvas.h"
#include "game/shell/scene_transition.h"
#include "scenes/kit/kit.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <iostream>
#include <mutex>
#include <set>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>

namespace drive {
namespace {

using engine::Node;

constexpr const char* stageScene = "SurveyStage";
/// The least text a player must read, in pixels on a 540 x 960 screen.
constexpr float leastPixelsAt540 = 16;
/// The canvas scale at 540 x 960: the least size scales with it on other screens.
constexpr float scaleAt540 = 0.5f;

struct Size {
    int width;
    int height;
};
constexpr Size sizes[] = {{540, 960}, {1080, 2400}, {768, 1024}};

/// The canvas scale on a screen: the whole 1080 x 1920 reference stays visible.
float CanvasScale(Size size)
{
    return std::min(static_cast<float>(size.width) / 1080.0f, static_cast<float>(size.height) / 1920.0f);
}

/// Keeps the faults the engine logs, so each is reported with the screen that made it.
class FaultLines final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        std::string line(message.payload.data(), message.payload.size());
        if (line.starts_with("fault in "))
            lines.push_back(std::move(line));
    }
    void flush_() override {}
};

struct Problem {
    std::string screen;
    std::string kind;
    std::string detail;
};

template <class F> void WalkActive(Node& node, F& f)
{
    if (!node.ActiveInHierarchy())
        return;
    f(node);
    for (const auto& child : node.Children())
        WalkActive(*child, f);
}

/// A short, unique enough text of the node for a report: its last three path parts.
std::string ShortPath(const Node& node)
{
    const std::string path = node.Path();
    std::size_t at = path.size();
    for (int parts = 0; parts < 3 && at != std::string::npos && at > 0; ++parts)
        at = path.rfind('/', at - 1);
    return at == std::string::npos || at == 0 ? path : path.substr(at + 1);
}

std::string Quoted(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    if (text.size() > 40)
        return fmt::format("\"{}...\"", std::string_view(text).substr(0, 37));
    return fmt::format("\"{}\"", text);
}

/// The texts of every screen of the world that are too small to read or do not fit their rectangles.
void CheckTexts(engine::World& world, Size size, const std::string& screen, std::vector<Problem>& out)
{
    const float least = leastPixelsAt540 * CanvasScale(size) / scaleAt540;
    std::set<std::string> said;
    auto check = [&](Node& n) {
        const auto* t = n.Get<engine::ui::Text>();
        if (!t || !t->IsActiveAndEnabled() || !IsVisible(n))
            return;
        const std::string shown = t->VisibleText();
        if (shown.find_first_not_of(" \n\t") == std::string::npos)
            return;
        const auto& layout = t->Layout();
        const float pixels = layout.fontSize * std::abs(n.LossyScale().y);
        std::string detail;
        if (pixels > 0 && pixels + 0.25f < least)
            out.push_back(
                {screen, "small-text",
                 fmt::format("{} is {:.1f} px (least {:.0f}) at {}", Quoted(shown), pixels, least, ShortPath(n))});
        if (!layout.fits)
            out.push_back(
                {screen, "overflow", fmt::format("{} overflows its rectangle at {}", Quoted(shown), ShortPath(n))});
    };
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            WalkActive(*root, check);
}

/// What changes while a screen still comes in: its scenes, its texts and what a tap reaches (a fade
/// over it takes the taps until it is gone).
std::string Look(engine::World& world)
{
    return Targets(world).Signature();
}

void BuildStage(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
}

std::string FileName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    return name + ".png";
}

} // namespace

std::vector<KnownProblem> ParseKnownProblems(const std::string& text, std::string& error)
{
    std::vector<KnownProblem> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const auto hash = line.find('#');
        std::istringstream words(line.substr(0, hash));
        KnownProblem p;
        words >> p.screen >> p.kind;
        if (hash != std::string::npos)
            p.reason = line.substr(line.find_first_not_of(" \t", hash + 1) == std::string::npos
                                       ? line.size()
                                       : line.find_first_not_of(" \t", hash + 1));
        if (p.kind != "fault" && p.kind != "small-text" && p.kind != "overflow") {
            error = fmt::format("line {}: wants SCREEN fault|small-text|overflow # reason", number);
            return {};
        }
        if (p.reason.empty()) {
            error = fmt::format("line {}: a known problem needs its reason after #", number);
            return {};
        }
        out.push_back(std::move(p));
    }
    return out;
}

int Survey(DriverOptions options, const SurveyOptions& survey)
{
    const auto galleries = engine::RegisteredScenes();
    const auto galleryTemplates = engine::RegisteredTemplates();
    engine::RegisterScene(stageScene, BuildStage);

    auto sink = std::make_shared<FaultLines>();
    spdlog::default_logger()->sinks().push_back(sink);
    std::vector<Problem> problems;
    std::set<std::string> surveyed;
    int screens = 0;
    for (const Size size : sizes) {
        options.width = size.width;
        options.height = size.height;
        // The signed-in entry gives the account a party, so the screens have heroes and gear to show.
        options.launch.firstScene = "MainMenuSignedIn";
        Driver driver(options);
        if (!driver.StepUntil([&] { return driver.world->FindScene("MainMenu") != nullptr; }, 60 * 20)) {
            std::cerr << "the survey could not sign in at " << size.width << "x" << size.height << "\n";
            return 1;
        }
        // The first menu of a day brings the day's login gift over every screen; a player closes it first.
        driver.StepUntil(
            [] {
                const DailyRewardCanvas* gift = DailyRewardCanvas::Instance();
                return DailyRewardCanvas::isInitialized() && (!gift || !gift->IsChecking());
            },
            60 * 10);
        if (const DailyRewardCanvas* gift = DailyRewardCanvas::Instance(); gift && gift->IsOpen())
            if (auto problem = driver.TakeLoginGift(); !problem.empty()) {
                std::cerr << "the survey could not close the login gift at " << size.width << "x" << size.height << ": "
                          << problem << "\n";
                return 1;
            }
        const std::filesystem::path folder = survey.folder / fmt::format("{}x{}", size.width, size.height);
        std::filesystem::create_directories(folder);

        // Settles a screen (its loads done, nothing on it changing for half a second), then checks it.
        auto checkScreen = [&](const std::string& screen, const std::string& file, int faultsBefore) {
            std::string before;
            int still = 0;
            // A screen fades in and opens its first page over its first two seconds, whatever it shows.
            for (int frame = 0; frame < 60 * 6 && (frame < 120 || still < 30); ++frame) {
                driver.Step();
                const std::string now = Look(*driver.world);
                const bool moving = driver.world->SceneOperationPending() || SceneTransition::Loading();
                still = now == before && !moving ? still + 1 : 0;
                before = now;
            }
            ++screens;
            if (engine::FaultCount() > faultsBefore) {
                std::string what = sink->lines.empty() ? std::string("a fault") : sink->lines.front();
                problems.push_back({screen, "fault", what});
            }
            sink->lines.clear();
            CheckTexts(*driver.world, size, screen, problems);
            driver.runner->Screenshot(folder / file);
        };

        // The screens this survey takes: the same at every size.
        int candidate = 0;
        auto mine = [&](const std::string& screen) {
            if (screen.find(survey.only) == std::string::npos || candidate++ % survey.shards != survey.shard - 1)
                return false;
            surveyed.insert(screen);
            return true;
        };
        for (const auto& scene : engine::RegisteredScenes()) {
            if (std::ranges::find(galleries, scene) != galleries.end() || scene == stageScene || !mine(scene))
                continue;
            // Each scene is opened from the bare stage, as from another screen of the game.
            driver.world->LoadScene(stageScene);
            driver.StepUntil([&] { return !driver.world->SceneOperationPending(); }, 60 * 5);
            driver.Step(2);
            const int faults = engine::FaultCount();
            SceneTransition::LoadScene(scene, engine::LoadMode::Single, 0.2f);
            checkScreen(scene, FileName("scene-" + scene), faults);
        }
        for (const auto& name : engine::RegisteredTemplates()) {
            if (std::ranges::find(galleryTemplates, name) != galleryTemplates.end() || !mine(name))
                continue;
            engine::Scene* stage = driver.world->FindScene(stageScene);
            if (!stage || driver.world->Scenes().size() != 1 || stage->Roots().empty()) {
                driver.world->LoadScene(stageScene);
                driver.StepUntil([&] { return !driver.world->SceneOperationPending(); }, 60 * 5);
                stage = driver.world->FindScene(stageScene);
            }
            if (!stage || stage->Roots().empty())
                continue;
            const int faults = engine::FaultCount();
            // Handles: a template may destroy what it made (a second copy of a singleton does), or carry the stage
            // off with it (a singleton keeps its root for the run).
            engine::Ref<Node> made;
            engine::Ref<Node> holder(stage->Roots().front().get());
            try {
                made = &driver.world->Instantiate(name, holder.Get());
            } catch (...) {
                engine::ReportCurrentException("template " + name);
            }
            checkScreen(name, FileName("template-" + name), faults);
            const bool stageStays = driver.world->FindScene(stageScene) == stage;
            if (auto* live = made.Get(); live && stageStays)
                live->Destroy();
            if (auto* root = holder.Get();
                root && stageStays &&
                !std::ranges::any_of(stage->Roots(), [root](const auto& kept) { return kept.get() == root; }))
                root->Destroy();
            driver.Step();
        }
    }
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, sink);

    int unknown = 0;
    std::set<std::pair<std::string, std::string>> met;
    for (const Problem& p : problems) {
        met.insert({p.screen, p.kind});
        const bool known = std::ranges::any_of(
            survey.known, [&](const KnownProblem& k) { return k.screen == p.screen && k.kind == p.kind; });
        unknown += known ? 0 : 1;
        std::cout << fmt::format("{}{} {}: {}\n", known ? "known: " : "", p.screen, p.kind, p.detail);
    }
    for (const KnownProblem& k : survey.known)
        if (surveyed.contains(k.screen) && !met.contains({k.screen, k.kind}))
            std::cout << fmt::format("no longer met, drop it from the list: {} {}\n", k.screen, k.kind);
    std::cout << fmt::format("survey: {} screens, {} problems, {} not known; screenshots in {}\n", screens,
                             problems.size(), unknown, survey.folder.string());
    return unknown == 0 ? 0 : 1;
}

} // namespace drive
