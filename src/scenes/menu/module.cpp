/*
 * Packs the menu's template and scene registration into one callback, run for a module named
 * "menu".
 */
#include "scenes/menu/module.h"

#include "scenes/menu/main_menu_scenes.h"
#include "scenes/menu/menu_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterMenuTemplates();
    RegisterMainMenuScenes();
}

} // namespace

Module MenuModule()
{
    return {{.name = "menu"}, RegisterScenes};
}

} // namespace scenes
