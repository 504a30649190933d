#include "scenes/tutorials/module.h"

#include "game/tutorials/module.h"
#include "scenes/tutorials/tutorial_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    tutorials::RegisterTutorialTemplates();
}

} // namespace

Module TutorialsModule()
{
    return {game::TutorialsModule(), RegisterScenes};
}

} // namespace scenes
