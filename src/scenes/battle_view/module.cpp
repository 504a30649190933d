/*
 * Pairs the game-side battle view module with a hook that registers the scene templates by name,
 * from the stage down to the affinity chart.
 */
#include "scenes/battle_view/module.h"

#include "game/battle_view/module.h"
#include "scenes/battle_view/affinity_chart_templates.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/battle_view/hud_templates.h"
#include "scenes/battle_view/mode_templates.h"
#include "scenes/battle_view/rig_templates.h"
#include "scenes/battle_view/stage_prop_templates.h"
#include "scenes/battle_view/stage_templates.h"

namespace scenes {

namespace {

// The world stays unnamed because the registration calls take no world.
void RegisterScenes(engine::World&)
{
    RegisterStageTemplates();
    RegisterStagePropTemplates();
    RegisterFxTemplates();
    RegisterRigTemplates();
    RegisterHudTemplates();
    RegisterModeTemplates();
    RegisterAffinityChartTemplates();
}

} // namespace

Module BattleViewModule()
{
    // Hands over the function uncalled, so building the module registers no templates here.
    return {game::BattleViewModule(), RegisterScenes};
}

} // namespace scenes
