#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One skill row of a card or viewer: icon, kind, name, description and, when it costs any, mana.
class InfoUIBody : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> skillType;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> manaCost;
    /// Shown exactly when the mana cost is above 0.
    engine::Ref<engine::Node> manaContainer;

    /// Fills the present fields and shows the row.
    InfoUIBody& InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                           std::string text, int mana);
};
