/*
 * Chooses the data folder and brings the game up to its first scene. Launch prepares the folder,
 * adds the systems, registers the modules and then loads either the asked scene or the save
 * problem panel. Failures are logged and returned as false, and systems already added stay in the
 * world.
 */
#include "scenes/launch.h"

#include "engine/audio/sound_system.h"
#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/device/preferences_store.h"
#include "engine/render/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/backend/backend_system.h"
#include "game/shell/save_problem_panel.h"
#include "scenes/module.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace scenes {

std::filesystem::path DefaultDataDir()
{
    // A variable that is set but empty counts as unset, which avoids a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tavorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tavorin";
    return std::filesystem::current_path() / "tavorin-data";
}

bool Launch(engine::World& world, const LaunchOptions& options)
{
    // With an error code the call reports failure without throwing; a folder that already exists
    // is no error.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        spdlog::error("cannot use the data folder {}: {}", options.dataDir.string(), ec.message());
        return false;
    }
    engine::SetDataPath(options.dataDir);
    // Systems run in the order they are added; the renderer, added by the loop, comes last.
    world.AddSystem<engine::device::DeviceServices>(engine::device::PreferencesStore(), options.dataDir);
    engine::audio::SoundSystem::Options sound;
    sound.output = options.soundOutput;
    world.AddSystem<engine::audio::SoundSystem>(sound);
    if (!options.transport && options.saveProblem.empty())
        spdlog::warn("the game starts without a backend; every call will fail as a lost connection");
    world.AddSystem<backend::BackendSystem>(options.transport);
    RegisterModules(world);
    engine::render::Frame::Of(world);
    engine::ui::UISystem::Of(world);
    // The lookup comes after RegisterModules, and also runs when there is a save problem, because
    // the panel is handed this scene's name.
    if (!engine::FindSceneBuilder(options.firstScene)) {
        spdlog::error("there is no scene named {}", options.firstScene);
        return false;
    }
    if (!options.saveProblem.empty()) {
        Brelvik::Tavorin::SaveProblemPanel::Set({options.saveProblem, options.startNewSave, options.firstScene});
        world.LoadScene(Brelvik::Tavorin::SaveProblemPanel::SCENE_NAME);
        return true;
    }
    world.LoadScene(options.firstScene);
    return true;
}

} // namespace scenes
