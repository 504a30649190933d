#include "scenes/board/module.h"

#include "game/board/module.h"
#include "scenes/board/board_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterBoardTemplates();
}

} // namespace

Module BoardModule()
{
    return {game::BoardModule(), RegisterScenes};
}

} // namespace scenes
