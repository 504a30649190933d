#pragma once

#include "engine/audio/sound_system.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class World;
}
namespace tavorin::protocol {
class Transport;
}

namespace scenes {

/// How a run of the game starts; shared by the game and the test driver.
struct LaunchOptions {
    /// Where saves, preferences and the local backend's database live.
    std::filesystem::path dataDir;
    /// The backend to use; empty for the one inside the game.
    std::string serverUrl;
    /// What carries the game's backend calls; the app makes it (see apps/backend_connection.h). Without one
    /// every call fails as a lost connection.
    std::shared_ptr<tavorin::protocol::Transport> transport;
    std::string firstScene = "Scene_Initialization";
    /// Set when the local save cannot be opened: why, in words for the player. The run then shows the reason
    /// with the choice of `startNewSave` or quitting, instead of `firstScene`.
    std::string saveProblem;
    /// Sets the unusable save aside and opens a new one: the transport to it. Throws with a reason.
    std::function<std::shared_ptr<tavorin::protocol::Transport>()> startNewSave;
    /// Seeds the dice of the backend inside the game (boost rolls, recruitment draws), so that a scripted run
    /// plays the same each time; empty uses the secure random source, as a player's game does.
    std::optional<std::uint64_t> backendSeed;
    /// Where the game's sound goes; runs that play many battles unheard keep it silent.
    engine::audio::Output soundOutput = engine::audio::Output::Device;
};

/// The data folder a player's run uses when none is given: $XDG_DATA_HOME/tavorin, or
/// ~/.local/share/tavorin.
std::filesystem::path DefaultDataDir();

/// Registers the game's scenes and templates, adds the engine's systems to `world` and asks for the
/// first scene. Returns false, having logged why, when the game cannot start.
bool Launch(engine::World& world, const LaunchOptions& options);

} // namespace scenes
