#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

namespace engine::ui {
class Text;
}

/// Writes the title of the level being played into the battle's level label, once.
class RPGGameLevelDataUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelName;

private:
    void Start() override;
};
