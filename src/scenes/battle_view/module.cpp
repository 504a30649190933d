#include "scenes/battle_view/module.h"

#include "game/battle_view/units/figure_check.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/battle_view/hud_templates.h"
#include "scenes/battle_view/mode_templates.h"
#include "scenes/battle_view/rig_templates.h"
#include "scenes/battle_view/stage_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterStageTemplates();
    RegisterFxTemplates();
    RegisterRigTemplates();
    RegisterHudTemplates();
    RegisterModeTemplates();
}

} // namespace

Module BattleViewModule()
{
    return {{.name = "battle_view", .checkContent = CheckFigures}, RegisterScenes};
}

} // namespace scenes
