/*
 * Reads and writes the switch as an integer preference, with nothing cached here.
 */
#include "game/devtools/developer_tools.h"

#include "engine/device/preferences.h"

bool DeveloperTools::Enabled()
{
    return engine::Prefs().GetInt("developer_tools", 0) == 1;
}

void DeveloperTools::SetEnabled(bool value)
{
    engine::Prefs().SetInt("developer_tools", value ? 1 : 0);
}
