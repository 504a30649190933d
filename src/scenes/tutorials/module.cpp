#include "scenes/tutorials/module.h"

#include "game/tutorials/module.h"
#include "scenes/tutorials/gameplay_tutorial_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterGameplayTutorialTemplates();
}

} // namespace

Module TutorialsModule()
{
    return {game::TutorialsModule(), RegisterScenes};
}

} // namespace scenes
