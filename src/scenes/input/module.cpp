/*
 * Wraps the drag template registration in a module named "input", run through its RegisterScenes
 * callback.
 */
#include "scenes/input/module.h"

#include "scenes/input/drag_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterDragTemplates();
}

} // namespace

Module InputModule()
{
    return {{.name = "input"}, RegisterScenes};
}

} // namespace scenes
