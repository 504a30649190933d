/*
 * Gives a menu entry its own stored caption and picture in place of the base class's master id and
 * empty picture.
 */
#pragma once

#include "game/data/definitions/rpg_object_data.h"

#include <string>

/// One entry of the main menu's side menu.
class SidebarData : public RPGObjectData {
public:
    engine::assets::PictureKey _displaySprite;
    std::string _displayName;

    // An empty caption is returned as it is, without falling back to the master id.
    std::string displayName() const override { return _displayName; }
    engine::assets::PictureKey displaySprite() const override { return _displaySprite; }

    BOOST_DESCRIBE_CLASS(SidebarData, (RPGObjectData), (_displaySprite, _displayName), (), ())
};
