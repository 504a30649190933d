#pragma once

#include "game/module.h"

#include <span>

namespace engine {
class World;
}

namespace scenes {

/// One subsystem as the game's app sees it: the game folder's module and the scenes and templates of its
/// counterpart under scenes/. A game folder without scenes stands in the list alone (`{game::StoreModule()}`);
/// a scenes folder without a game folder has only a name.
struct Module {
    game::Module game;
    void (*registerScenes)(engine::World& world) = nullptr;
};

/// Every subsystem of the game, in the order they register (scenes/modules.cpp).
std::span<const Module> Modules();

/// Gives GameDefinitions every module's definition types and the account every module's records. It needs
/// no world, so tools and tests that read definitions or make accounts without launching the game call it
/// too; RegisterModules calls it first.
void RegisterModuleData();

/// Runs every module's definition, flow action, scene and template registration.
void RegisterModules(engine::World& world);

} // namespace scenes
