#include "scenes/battle/module.h"

#include "scenes/battle/battle_scene.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterBattleScene();
}

} // namespace

Module BattleModule()
{
    return {{.name = "battle"}, RegisterScenes};
}

} // namespace scenes
