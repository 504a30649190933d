#pragma once

#include "engine/scene/component.h"
#include "game/devtools/debug_console.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

class DebugPanelOptions;

/// One row of the debug console's panel, bound to its option: a button runs the operation; a value shows what it
/// holds and its arrows or switch change it.
class DebugOptionRow : public engine::Component {
public:
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Text> value;
    engine::Ref<engine::ui::Button> press;
    engine::Ref<engine::ui::Button> less;
    engine::Ref<engine::ui::Button> more;
    engine::Ref<engine::ui::Toggle> toggle;

    void Bind(DebugOption option);
    /// Shows the option's value again.
    void Refresh();
    const DebugOption& Option() const { return option; }

private:
    void Press();
    /// Moves an integer by `steps` of its step, a choice by `steps` places round its list.
    void Move(int steps);
    void Switch(bool on);

    DebugOption option;
};

/// The debug console's panel: every option object the console lists, its options grouped under their categories,
/// and the console's last report. It follows the console when objects come and go, and shows values again when
/// the options page announces a change.
class DebugOptionsPanel : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "DebugOptions";
    // The rows' templates, one a kind of option, and the heading of a category.
    static constexpr const char* CATEGORY_TEMPLATE = "DebugOptionCategory";
    static constexpr const char* BUTTON_TEMPLATE = "DebugOptionButton";
    static constexpr const char* INTEGER_TEMPLATE = "DebugOptionInteger";
    static constexpr const char* BOOLEAN_TEMPLATE = "DebugOptionBoolean";
    static constexpr const char* CHOICE_TEMPLATE = "DebugOptionChoice";

    /// Where the rows go.
    engine::Ref<engine::Node> list;
    engine::Ref<engine::ui::Text> report;

    /// Opens the panel over the scenes loaded; once.
    static void Open();
    void Close();
    /// Builds the rows of every object again.
    void Rebuild();
    void RefreshValues();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReport(const std::string& line);
    void OnOptionChanged(const DebugPanelOptions& sender, std::string_view propertyName);
};
