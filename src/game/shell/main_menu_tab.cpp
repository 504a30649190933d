/*
 * Hands every caller the same tab record from one function-local static.
 */
#include "game/shell/main_menu_tab.h"

#include "engine/scene/statics.h"

MainMenuTab& MainMenuTab::Current()
{
    static engine::Static<MainMenuTab> current;
    return *current;
}
