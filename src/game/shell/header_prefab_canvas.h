#pragma once

#include "game/core/ui/ui_listener_handler.h"

namespace engine {
class Node;
}
class CurrencyDisplayGroup;
class CurrencyDisplay;
class CurrencyObject;

/// The main menu's top bar: the currency displays and the two side bars. Its buttons' real actions
/// are wired where they are built; the header itself only logs them.
class HeaderPrefabCanvas : public UIListenerHandler {
public:
    /// The header of the open scene; nullptr when none lives.
    static HeaderPrefabCanvas* Instance();

    engine::Ref<engine::Node> _rightSideBar;
    engine::Ref<engine::Node> _leftSideBar;
    engine::Ref<CurrencyDisplayGroup> _currencyDisplayGroup;
    /// The player's short profile beside the currencies; the header has none until the profile screens come.
    engine::Ref<engine::Node> _profileDisplaySimple;

    void ToggleVisible(bool val);
    void ToggleResources(bool value);
    /// Shows or hides both side bars; a side bar that was not built is skipped.
    void ToggleSidebar(bool value);
    /// Shows or hides the short profile; the currencies then start at x 193.41 beside it, or at x 45, at y -13.54.
    void ToggleProfileDisplay(bool value);
    /// The header keeps no inbox or friends screen of its own.
    bool isInboxScreenInstanceActive() const { return false; }
    bool isFriendsScreenActive() const { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};
