#pragma once

#include "engine/scene/component.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One item of the mission's loot: its picture, its name and how many.
class MissionLootRow : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> nameLabel;
    engine::Ref<engine::ui::Text> amountLabel;
};

/// The screen the result screen's loot button opens ("RPGMissionResults"): everything the last
/// mission paid, one row an item. Continue leaves for the main menu the way the result screen's
/// home button does.
class MissionLootScreen : public UIListenerHandler {
public:
    static constexpr const char* sceneName = "RPGMissionResults";

    /// Rows are made from this template under `listParent`.
    std::string rowTemplate = "MissionLootRow";
    engine::Ref<engine::Node> listParent;
    /// Shown when the mission paid nothing.
    engine::Ref<engine::Node> emptyMarker;

    int RowCount() const { return rows; }

protected:
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    int rows = 0;
};
