/*
 * Pairs the game-side heroes module with the function that registers its scenes and templates;
 * HeroesModule only hands that function over, so nothing is registered until it is called.
 */
#include "scenes/heroes/module.h"

#include "game/heroes/module.h"
#include "scenes/heroes/card_info_scenes.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/heroes/hero_panel_scenes.h"
#include "scenes/heroes/viewer_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterCardTemplates();
    RegisterDeckTemplates();
    RegisterViewerScenes();
    RegisterCardInfoScenes();
    RegisterHeroPanelScenes();
}

} // namespace

Module HeroesModule()
{
    return {game::HeroesModule(), RegisterScenes};
}

} // namespace scenes
