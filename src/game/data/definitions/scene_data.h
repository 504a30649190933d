#pragma once

#include "game/core/ui/navigation_menu_state.h"
#include "game/data/definitions/rpg_object_data.h"

#include <string>

/// One tab of the main menu: its pictures, its section and its caption.
class SceneData : public RPGObjectData {
public:
    engine::assets::PictureKey displaySprite_active;
    engine::assets::PictureKey displaySprite_inactive;
    NavigationMenuState menuState = NavigationMenuState::None;
    std::string _displayName;
    /// The scene of the section; the menu's own code decides what to load.
    std::string sceneName;

    std::string displayName() const override { return _displayName; }
    engine::assets::PictureKey displaySprite() const override { return displaySprite_active; }

    BOOST_DESCRIBE_CLASS(SceneData, (RPGObjectData),
                         (displaySprite_active, displaySprite_inactive, menuState, _displayName, sceneName), (), ())
};
