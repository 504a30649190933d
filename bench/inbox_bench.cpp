// The inbox's mail list with 500 notices, headless and drawing nothing: the frame time of the game's own work while
// a finger scrolls the list, and the time of filling it anew.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/inbox_bench

#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/ui/scroll_content_culling.h"
#include "game/social/inbox_screens.h"
#include "list_scroll.h"
#include "scenes/kit/kit.h"
#include "scenes/module.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/social/inbox_scenes.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small scene holding only a mail list, fills it with generated notices and times two
// things on it: scrolling, and clearing and refilling the whole list. Both benchmarks share one
// static list, so the setup is paid once, before any timing. The notices are generated once too
// and reused by every fill, which leaves the making of their strings out of the refill time.
constexpr int mailCount = 500;
using Brelvik::Social::Inbox::InboxNotice;
using Brelvik::Tavorin::Inbox::InboxMailElement;
using Brelvik::Tavorin::Inbox::InboxScreen;

// Every third notice, from 0 to 498, is marked as seen: 167 seen and 333 unseen, so both row
// states are present.
std::vector<InboxNotice> Notices()
{
    std::vector<InboxNotice> notices;
    for (int i = 0; i < mailCount; ++i) {
        InboxNotice notice;
        notice.id = "notice." + std::to_string(i);
        notice.header = "Notice number " + std::to_string(i);
        notice.subheader = "A line under it";
        notice.timestamp = "26/12/29";
        notice.isSeen = i % 3 == 0;
        notices.push_back(std::move(notice));
    }
    return notices;
}

// The notices are a member initializer, so they exist before the constructor body calls Fill. The
// world comes before the runner because the runner is built on it and must be destroyed first.
struct MailList {
    engine::World world{engine::World::Options{1}};
    std::unique_ptr<engine::render::HeadlessRunner> runner;
    InboxScreen* screen = nullptr;
    std::vector<InboxNotice> notices = Notices();

    MailList()
    {
        engine::render::Frame::Of(world);
        engine::ui::UISystem::Of(world);
        runner = std::make_unique<engine::render::HeadlessRunner>(world, 540, 960, false);
        scenes::RegisterModuleData();
        scenes::RegisterPopupTemplates();
        scenes::social::RegisterInboxScenes();
        engine::RegisterScene("InboxBench", [](engine::Scene& scene) {
            engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
            // The list as the inbox builds it: a scroll well whose rows out of sight draw nothing.
            engine::Node& list = kit::ScrollList(canvas, "MailList", {880, 1500}, 12);
            // The culling sits two levels above the list. Its viewport is the list's direct
            // parent, and its content is the list itself.
            auto& culling = list.Parent()->Parent()->Add<ScrollContentCulling>();
            culling.viewport = &engine::ui::RectOf(*list.Parent());
            culling.content = &engine::ui::RectOf(list);
            auto& screen = canvas.Add<InboxScreen>();
            screen.layout = list.Get<engine::ui::VerticalLayoutGroup>();
            screen.layoutElementPrefab = "InboxMailRow";
        });
        world.LoadScene("InboxBench");
        runner->Step();
        // The canvas is the scene's first root and carries the InboxScreen, so the lookup relies
        // on no other root being added ahead of it.
        screen = world.ActiveScene().Roots().front()->Get<InboxScreen>();
        Fill();
        runner->Step();
    }

    // Clears first, so each call fills an empty display and repeated runs do the same work. The
    // row callback copies one notice's fields into one row.
    void Fill()
    {
        screen->ClearDisplay();
        screen->UpdateDisplay(notices, [](InboxMailElement& row, const InboxNotice& notice) {
            row.SetHeader(notice.header);
            row.SetSubheader(notice.subheader);
            row.SetTimestamp(notice.timestamp);
            row.SetIsSeen(notice.isSeen);
            row.SetButtonText("Read");
        });
    }
};

MailList& List()
{
    static MailList list;
    return list;
}

void ScrollFrame(benchmark::State& state)
{
    auto& list = List();
    bench::ScrollFrames(state, list.world.Input(), *list.runner, {270, 300}, 150, 700);
}
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void FillAll(benchmark::State& state)
{
    auto& list = List();
    for (auto _ : state) {
        // The step is timed together with the fill, so work that the new rows leave for their
        // first frame counts too.
        list.Fill();
        list.runner->Step();
    }
}
// Five rounds make 2500 row fills, enough for a mean without a long run.
BENCHMARK(FillAll)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
