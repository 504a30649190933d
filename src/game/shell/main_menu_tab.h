#pragma once

#include <string>

/// The main menu's tab to open on: the last one it showed, or the one a scene change button names.
/// Process-wide; it starts empty in every world, where the menu opens on the base.
struct MainMenuTab {
    std::string mainMenu_ActiveScene;

    static MainMenuTab& Current();
};
