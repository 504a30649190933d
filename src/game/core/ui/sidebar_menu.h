#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class SidebarData;

/// One entry of the side menu: a picture and a caption from its definition.
class SidebarMenuButton : public engine::Component {
public:
    const SidebarData* _sidebarData = nullptr;
    engine::Ref<engine::ui::Image> _displayImage;
    engine::Ref<engine::ui::Text> _displayLabel;

    void Initialize();
};

/// The main menu's side menu, in a coloured and a monochrome look chosen by the hub.
class SidebarMenu : public engine::Component {
public:
    /// The last one created; nullptr when none lives.
    static SidebarMenu* Instance();

    std::vector<engine::Ref<SidebarMenuButton>> _sidebarButtons;
    engine::Ref<engine::Node> _uiSet_Colored;
    engine::Ref<engine::Node> _uiSet_Monochrome;

    void ToggleVisible(bool val);
    /// Shows the coloured set when the hub's USE_COLORED_UI is on, the monochrome one otherwise.
    void ToggleUISet();
    void UpdateNavigationButtons();

protected:
    void Awake() override;
};
