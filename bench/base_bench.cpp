// The base with every building placed, each showing its indicator (upgrades running, storage filling), headless
// and drawing nothing: the frame time of the game's own work (rules' upgrade watch, indicators following their
// buildings, the camera, the draw lists) while a finger pans the village and floating messages come and go.
// Run by hand: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/base_bench

#include "engine/render/app_loop.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/base/base_builder_manager.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_clock.h"
#include "game/base/building_instance.h"
#include "game/base/building_progress.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/base/base_scenes.h"
#include "scenes/module.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/shell/settings_scenes.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace {

// Opens the base over an empty host scene, then times 3000 single steps of a headless runner. The
// building table is first turned into account records, which must be in place before the base
// scene is loaded. Once the manager exists and some untimed frames have passed, the loop feeds
// pointer moves and finished upgrades into the world and records how long each step takes. The run
// ends by printing percentiles. It returns an error only when the base fails to open, so a slow
// result still exits with 0.
struct Placed {
    const char* master;
    const char* instance;
};
constexpr Placed buildings[] = {
    {"Building_CommandCenter", "commandCenter.0"},
    {"Building_GoldMine", "goldMine.0"},
    {"Building_RerozodeExtractor", "rerozodeExtractor.0"},
    {"Building_GoldVault", "goldVault.0"},
    {"Building_RerozodeSilo", "rerozodeSilo.0"},
    {"Building_Barracks", "barracks.0"},
    {"Building_Armory", "armory.0"},
    {"Building_TrainingCenter", "trainingCenter.0"},
    {"Building_Watchtower", "watchtower.0"},
    {"Building_Arena", "arena.0"},
    {"Building_AllianceHall", "allianceHall.0"},
    {"Building_DungeonGate", "dungeonGate.0"},
};

// Appends to the current account's list without clearing it, so a second call would add each
// building twice. The table's instance name serves as both ids of a record.
void OwnEveryBuilding()
{
    auto& owned = BaseBuildingSaveData::Of(RPGGameData::Instance().AccountData()).ownedBuildings;
    for (const Placed& placed : buildings) {
        auto record = std::make_shared<SaveableBuilding>();
        record->masterID = placed.master;
        record->instanceID = placed.instance;
        record->playfabInstanceID = placed.instance;
        record->upgradeLevel = 1;
        // Ordinary buildings show a running upgrade; the producers show their storage filling.
        record->isUpgrading = true;
        // The last harvest is put 1800 s, half an hour, in the past, so time for filling has
        // already gone by when the base opens.
        record->lastKnownHarvest = BaseClock::Stamp(BaseClock::Now().AddSeconds(-1800));
        owned.push_back(std::move(record));
    }
}

double Percentile(std::vector<double> values, double p)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

} // namespace

int main()
{
    engine::World world{engine::World::Options{1}};
    engine::render::Frame::Of(world);
    engine::ui::UISystem::Of(world);
    auto runner = std::make_unique<engine::render::HeadlessRunner>(world, 540, 960, false);
    scenes::RegisterModuleData();
    scenes::RegisterPopupTemplates();
    scenes::RegisterSettingsTemplates();
    scenes::RegisterBaseScenes();
    engine::RegisterScene("BaseBenchHost", [](engine::Scene& scene) { scene.AddRoot("Root"); });
    world.LoadScene("BaseBenchHost");
    runner->Step();
    OwnEveryBuilding();
    world.LoadScene(scenes::baseSceneName, engine::LoadMode::Additive);
    if (!runner->StepUntil([] { return BaseBuilderManager::Instance() != nullptr; }, 120)) {
        fmt::print("the base did not open\n");
        return 1;
    }
    // These frames run untimed, to keep the work of opening the base out of the figures.
    runner->Step(30);
    int shown = 0;
    for (auto* indicator : world.FindObjectsOfType<BuildingProgressIndicator_World>(true))
        shown += indicator->IsShown() ? 1 : 0;

    auto& input = world.Input();
    glm::vec2 pointer{270, 500};
    float direction = 1;
    input.MouseMoved(pointer);
    // The button stays down until after the loop, which makes every move in between part of one
    // long drag.
    input.MouseButton(0, true, pointer);
    runner->Step();
    std::vector<double> frameMs;
    constexpr int frames = 3000;
    auto* manager = BaseBuilderManager::Instance();
    auto instances = world.FindObjectsOfType<BuildingInstance>();
    // Frames 0, 90, up to 2970 report a finished upgrade, 34 in all, each for the next building in
    // turn. With 12 instances, frame 1080 gives 12 % 12 and starts again at the first.
    for (int frame = 0; frame < frames; ++frame) {
        // From 500 the pointer climbs to 705, turns, and then sweeps between 295 and 705. One step
        // back lands on 700 or 300, which the strict comparisons accept, so it cannot flip twice
        // at an edge.
        pointer.y += direction * 5;
        if (pointer.y > 700 || pointer.y < 300)
            direction = -direction;
        input.MouseMoved(pointer);
        // Now and then an upgrade starts or finishes somewhere: one floating message group.
        if (frame % 90 == 0 && manager && !instances.empty())
            manager->OnUgradeFinished(*instances[static_cast<std::size_t>(frame / 90) % instances.size()]);
        // The clock starts after the input and the upgrade call, so only the step itself is timed.
        // The end time is read before push_back runs, which keeps the vector's growth out as well.
        const auto start = std::chrono::steady_clock::now();
        runner->Step();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    input.MouseButton(0, false, pointer);
    runner->Step();
    fmt::print("base frame with {} buildings, {} indicators shown: {} frames; p50 {:.3f} ms, p99 {:.3f} ms, max {:.2f} "
               "ms (target p99 under 2 ms)\n",
               instances.size(), shown, frames, Percentile(frameMs, 0.5), Percentile(frameMs, 0.99),
               *std::ranges::max_element(frameMs));
    return 0;
}
