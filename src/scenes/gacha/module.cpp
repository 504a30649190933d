/*
 * Bundles recruitment into one module whose setup function registers the panel's templates first
 * and the result scene second.
 */
#include "scenes/gacha/module.h"

#include "scenes/gacha/gacha_scene.h"
#include "scenes/gacha/recruit_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterRecruitTemplates();
    RegisterGachaScene();
}

} // namespace

Module GachaModule()
{
    return {{.name = "gacha"}, RegisterScenes};
}

} // namespace scenes
