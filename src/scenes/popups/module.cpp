/*
 * Wraps the popup template registration in a callback for the module named "popups".
 */
#include "scenes/popups/module.h"

#include "scenes/popups/popup_templates.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterPopupTemplates();
}

} // namespace

Module PopupsModule()
{
    return {{.name = "popups"}, RegisterScenes};
}

} // namespace scenes
