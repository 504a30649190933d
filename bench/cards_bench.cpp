// The cards tab with 500 owned heroes, headless and drawing nothing: the frame time of the game's own work while a
// finger scrolls the hero grid, and the time of one re-sort of the whole list.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/cards_bench

#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/deck_builder_layout.h"
#include "list_scroll.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/module.h"
#include "scenes/popups/popup_templates.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures scrolling and sorting on one cards tab that both benchmarks share. The tab is built on
// first use: the hero definitions are requested, the account is given its heroes, the tab is
// instantiated, and frames run until the list holds a card for every hero. If that never happens,
// the ready flag stays false and both benchmarks report an error instead of timing a partly filled
// list.
constexpr int heroCount = 500;
const std::vector<std::string> masters{"Character_Angel_Mechanic", "Character_Alice_Calibur", "Hero_Aster",
                                       "Hero_Bramble", "Hero_Cinder"};

// The runner is declared after the world it refers to, so it is destroyed first. The list and
// canvas pointers refer to objects of that world and own nothing.
struct CardsTab {
    engine::World world{engine::World::Options{1}};
    std::unique_ptr<engine::render::HeadlessRunner> runner;
    DeckBuilderLayout_CharacterDraggableMode* list = nullptr;
    engine::Trackable owner;
    bool ready = false;

    CardsTab()
    {
        engine::render::Frame::Of(world);
        engine::ui::UISystem::Of(world);
        runner = std::make_unique<engine::render::HeadlessRunner>(world, 540, 960, false);
        scenes::RegisterModuleData();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterDeckTemplates();
        engine::RegisterScene("CardsBench", [](engine::Scene& scene) { kit::ScreenCanvas(scene, "Canvas"); });
        world.LoadScene("CardsBench");
        runner->Step();
        canvasNode = world.ActiveScene().Roots().front().get();
        // The flag is shared with the callback by value, so a callback that comes after the wait
        // has given up still writes to live memory.
        auto loaded = std::make_shared<bool>(false);
        MasterIDManager::LoadAddressableReferences(masters, &owner, [loaded] { *loaded = true; });
        runner->StepUntil([&] { return *loaded; }, 120);
        auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters;
        // The limit is set before the heroes are added, to make room for all 500.
        owned.instanceLimit = heroCount;
        std::vector<std::shared_ptr<SaveableCharacterData>> heroes;
        // The heroes cycle through the five masters, 100 of each. 7919 shares no factor with
        // 60000, so the second argument differs for every hero: i = 8 gives 63352 % 60000 = 3352.
        // The numbered suffix keeps the ids distinct.
        for (int i = 0; i < heroCount; ++i)
            heroes.push_back(
                std::make_shared<SaveableCharacterData>(masters[static_cast<std::size_t>(i) % masters.size()],
                                                        (i * 7919) % 60000, 1, i % 6, "bench-" + std::to_string(i)));
        owned.AddNewCharacter(heroes);
        engine::Node& tab = world.Instantiate("CardsTabRoot", canvasNode);
        ready = runner->StepUntil(
            [&] {
                // Looked up again on each check, because the list may not be there yet when the
                // waiting begins.
                list = tab.GetInChildren<DeckBuilderLayout_CharacterDraggableMode>();
                return list && static_cast<int>(list->loadedCards.size()) == heroCount;
            },
            600);
    }
    engine::Node* canvasNode = nullptr;
};

// The static is built once, on the first call. Both benchmarks call this before their timing loop,
// so the long setup is not measured.
CardsTab& Tab()
{
    static CardsTab tab;
    return tab;
}

void ScrollFrame(benchmark::State& state)
{
    auto& tab = Tab();
    if (!tab.ready) {
        state.SkipWithError("the cards tab did not fill its list");
        return;
    }
    bench::ScrollFrames(state, tab.world.Input(), *tab.runner, {270, 250}, 120, 420);
}
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void SortAll(benchmark::State& state)
{
    auto& tab = Tab();
    if (!tab.ready) {
        state.SkipWithError("the cards tab did not fill its list");
        return;
    }
    // Both options live outside the loop because OnSort is given their addresses.
    SortOptionData byName("NAME", SortOptionData::SortType::Descending);
    byName.sortIndex = 2;
    SortOptionData byAttack("ATTACK", SortOptionData::SortType::Descending);
    bool flip = false;
    // Alternating the keys, attack first, means no call repeats the order asked for just before.
    // No frame is stepped here, so only the OnSort call is timed.
    for (auto _ : state) {
        tab.list->OnSort(flip ? &byName : &byAttack);
        flip = !flip;
    }
}
BENCHMARK(SortAll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
