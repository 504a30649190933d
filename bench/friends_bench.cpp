// The friends screen holding 200 friends, headless and drawing nothing: the frame time of the game's own work while
// a finger scrolls the list.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/friends_bench

#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/social/friends_list_panel.h"
#include "list_scroll.h"
#include "scenes/module.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/social/friends_scene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using Brelvik::Tavorin::Friends::FriendsListElement;
using Brelvik::Tavorin::Friends::FriendsListPanel;

// Fills the friends panel with made-up rows once and then times scrolling through them. The screen
// is a static built on the first call, before the timing loop begins. A panel that is missing or
// holds the wrong number of rows turns the benchmark into an error.
constexpr int friendCount = 200;

struct FriendsScreen {
    engine::World world{engine::World::Options{1}};
    std::unique_ptr<engine::render::HeadlessRunner> runner;
    FriendsListPanel* panel = nullptr;

    FriendsScreen()
    {
        engine::render::Frame::Of(world);
        engine::ui::UISystem::Of(world);
        runner = std::make_unique<engine::render::HeadlessRunner>(world, 540, 960, false);
        scenes::RegisterModuleData();
        scenes::RegisterPopupTemplates();
        scenes::RegisterFriendsScene();
        world.LoadScene(FriendsListPanel::SCENE_NAME);
        runner->Step();
        // Read only after a step has run on the loaded scene. If there is still no panel, the
        // constructor leaves the pointer null and ScrollFrame reports it.
        panel = FriendsListPanel::Instance();
        if (panel == nullptr)
            return;
        std::vector<int> friends(friendCount);
        for (int i = 0; i < friendCount; ++i)
            friends[static_cast<std::size_t>(i)] = i;
        // A friend is just its index here, and the row is derived from it: 199 becomes "Friend
        // 199" at level 1 + 199 % 40 = 40. The button's action is empty, so a press during the
        // scroll changes nothing.
        panel->UpdateDisplay(friends, [](FriendsListElement& row, const int& i) {
            row.SetPlayerName("Friend " + std::to_string(i));
            row.SetPlayerLevel(1 + i % 40);
            row.SetButtons({{"close", [] {}, "RemoveFriendButton"}});
        });
        // The first frame with the new rows runs here, outside the measurement.
        runner->Step();
    }
};

FriendsScreen& Screen()
{
    static FriendsScreen screen;
    return screen;
}

void ScrollFrame(benchmark::State& state)
{
    auto& screen = Screen();
    if (screen.panel == nullptr || screen.panel->ListDisplayElements().size() != friendCount) {
        state.SkipWithError("the friends screen did not fill its list");
        return;
    }
    bench::ScrollFrames(state, screen.world.Input(), *screen.runner, {270, 300}, 150, 600);
}
// The fixed count makes each run scroll the same number of frames instead of letting the library
// choose.
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
