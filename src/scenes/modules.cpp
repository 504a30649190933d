/*
 * Holds the one ordered list of subsystems and walks it to wire up the game. RegisterModules makes
 * two passes: the data pass covers every module before the second pass registers flow actions and
 * scenes. Both passes skip callbacks a module leaves null.
 */
#include "game/data/definitions/game_definitions.h"
#include "game/store/module.h"
#include "scenes/base/module.h"
#include "scenes/base/training_module.h"
#include "scenes/battle/module.h"
#include "scenes/battle_view/module.h"
#include "scenes/board/module.h"
#include "scenes/competitive/module.h"
#include "scenes/devtools/module.h"
#include "scenes/gacha/module.h"
#include "scenes/heroes/module.h"
#include "scenes/input/module.h"
#include "scenes/live/module.h"
#include "scenes/menu/module.h"
#include "scenes/module.h"
#include "scenes/popups/module.h"
#include "scenes/results/module.h"
#include "scenes/shell/module.h"
#include "scenes/social/module.h"
#include "scenes/social/quest_scenes.h"
#include "scenes/store/module.h"
#include "scenes/tutorials/module.h"
#include "scenes/world_map/module.h"

#include <array>
#include <vector>

namespace scenes {

std::span<const Module> Modules()
{
    // Built on the first call and kept for the whole run, so the returned span stays valid. The
    // array deduces its element type, so each entry must be a scenes::Module; that is why the
    // store's game module is wrapped.
    static const std::array modules = {
        PopupsModule(),
        MenuModule(),
        ShellModule(),
        InputModule(),
        BoardModule(),
        BattleViewModule(),
        ResultsModule(),
        HeroesModule(),
        BattleModule(),
        WorldMapModule(),
        BaseModule(),
        BaseTrainingModule(),
        SocialModule(),
        FriendshipQuestModule(),
        Module{game::StoreModule()},
        GachaModule(),
        ShopModule(),
        CompetitiveModule(),
        TutorialsModule(),
        LiveModule(),
        DevtoolsModule(),
    };
    return modules;
}

void RegisterModuleData()
{
    std::vector<GameDefinitions::TypeRegistration> registrations;
    for (const auto& module : Modules()) {
        if (module.game.registerDefinitions)
            registrations.push_back(module.game.registerDefinitions);
        if (module.game.registerAccountRecords)
            module.game.registerAccountRecords();
    }
    // Definition types are gathered from all modules and handed over in one call, while account
    // records register one module at a time inside the loop.
    GameDefinitions::SetFeatureTypes(std::move(registrations));
}

void RegisterModules(engine::World& world)
{
    RegisterModuleData();
    // Within one module the flow actions come before the scenes, and modules follow list order.
    for (const auto& module : Modules()) {
        if (module.game.registerFlowActions)
            module.game.registerFlowActions();
        if (module.registerScenes)
            module.registerScenes(world);
    }
}

} // namespace scenes
