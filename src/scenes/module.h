#pragma once

#include "game/module.h"

#include <span>

namespace engine {
class World;
}

namespace scenes {

/// One subsystem as the game's app sees it: the game folder's module and the scenes and templates of its
/// counterpart under scenes/.
struct Module {
    game::Module game;
    void (*registerScenes)(engine::World& world) = nullptr;
};

/// Every subsystem of the game, in the order they register (scenes/modules.cpp).
std::span<const Module> Modules();

/// Runs every module's definition, flow action, scene and template registration.
void RegisterModules(engine::World& world);

} // namespace scenes
