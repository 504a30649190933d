/*
 * Pairs the game-side battle module with a callback that registers the battle scene, ignoring the
 * world passed in.
 */
#include "scenes/battle/module.h"

#include "game/battle/module.h"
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
    return {game::BattleModule(), RegisterScenes};
}

} // namespace scenes
