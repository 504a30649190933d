#include "engine/assets/definition_loader.h"
#include "scenes/battle/module.h"
#include "scenes/battle_view/module.h"
#include "scenes/board/module.h"
#include "scenes/heroes/module.h"
#include "scenes/input/module.h"
#include "scenes/menu/module.h"
#include "scenes/module.h"
#include "scenes/popups/module.h"
#include "scenes/results/module.h"
#include "scenes/shell/module.h"
#include "scenes/world_map/module.h"

#include <array>

namespace scenes {

std::span<const Module> Modules()
{
    static const std::array modules = {
        PopupsModule(),     MenuModule(),    ShellModule(),  InputModule(),  BoardModule(),
        BattleViewModule(), ResultsModule(), HeroesModule(), BattleModule(), WorldMapModule(),
    };
    return modules;
}

void RegisterModules(engine::World& world)
{
    for (const auto& module : Modules()) {
        if (module.game.registerFlowActions)
            module.game.registerFlowActions();
        if (module.registerScenes)
            module.registerScenes(world);
    }
}

} // namespace scenes
