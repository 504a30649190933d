/*
 * Builds the debug options panel and the row templates for its list, and adds the settings button
 * that opens it. BuildPanel makes the dialog with an empty list and hands the list and the report
 * line to DebugOptionsPanel. The option builders start from Row, which adds a DebugOptionRow, and
 * store their buttons, switch and texts in it, so code filling a row needs no search by name. The
 * templates and the scene are registered under names that DebugOptionsPanel defines.
 */
#include "scenes/devtools/debug_options_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/devtools/debug_options_panel.h"
#include "game/devtools/developer_tools.h"
#include "game/shell/settings_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <algorithm>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

constexpr std::string_view events = "debugoptions";
// Over the menu, the settings and a battle's display, under the popups.
constexpr int panelOrder = 66;
// Also sets the dialog's width, 780 + 180 = 960, and the list's, 780 + 60 = 840.
constexpr float rowWidth = 780;
constexpr float rowHeight = 112;
constexpr glm::vec2 stepSize{100, 100};

// The right margin keeps the text clear of the controls on that side; the left one is fixed at 8.
ui::Text& Caption(Node& row, float rightMargin)
{
    auto& caption = kit::Label(row, "Caption", "", kit::TextStyle::Body);
    caption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    ui::RectOf(caption.Node()).Stretch(8, 0, rightMargin, 0);
    return caption;
}

DebugOptionRow& Row(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, {rowWidth, rowHeight}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {rowWidth, rowHeight});
    return root.Add<DebugOptionRow>();
}

// A heading is not an option, so it gets no DebugOptionRow. Its text sits at the bottom, close to
// the rows below it.
void BuildCategory(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, {rowWidth, 80}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {rowWidth, 80});
    auto& heading = kit::Label(root, "Heading", "", kit::TextStyle::Small);
    heading.SetColor(theme::highlight);
    heading.SetAlignment(HorizontalAlign::Left, VerticalAlign::Bottom);
}

// The button fills the row but for 8 units of height, and its own label serves as the caption.
void BuildButtonRow(Node& root)
{
    auto& row = Row(root);
    auto& button = kit::Button(root, "Press", "", events, kit::ButtonStyle::Secondary, {rowWidth, rowHeight - 8});
    row.press = &button;
    row.caption = button.Node().GetInChildren<ui::Text>();
}

/// A value with arrows on its right: "-" and "+" for a number, "<" and ">" round a list.
void BuildSteppedRow(Node& root, const char* lessText, const char* moreText)
{
    auto& row = Row(root);
    // The margin is 3 * 100 + 120 = 420, which leaves the caption 780 - 8 - 420 = 352 units.
    row.caption = &Caption(root, 3 * stepSize.x + 120);
    auto& less = kit::Button(root, "Less", lessText, events, kit::ButtonStyle::Plain, stepSize);
    // Measured from the right edge, "More" takes 0 to 100, the value 100 to 320 and "Less" 320 to
    // 420. Changing stepSize or the 120 moves all three and the caption's margin together.
    ui::RectOf(less.Node()).Place({1, 0.5f}, stepSize, {-(2 * stepSize.x + 120), 0}, {1, 0.5f});
    auto& value = kit::Label(root, "Value", "", kit::TextStyle::Body);
    value.SetColor(theme::highlight);
    ui::RectOf(value.Node()).Place({1, 0.5f}, {stepSize.x + 120, rowHeight}, {-stepSize.x, 0}, {1, 0.5f});
    auto& more = kit::Button(root, "More", moreText, events, kit::ButtonStyle::Plain, stepSize);
    ui::RectOf(more.Node()).Place({1, 0.5f}, stepSize, {0, 0}, {1, 0.5f});
    row.less = &less;
    row.more = &more;
    row.value = &value;
}

void BuildBooleanRow(Node& root)
{
    auto& row = Row(root);
    auto& toggle = kit::Switch(root, "Switch", "", false, events);
    ui::RectOf(toggle.Node()).Place({0.5f, 0.5f}, {rowWidth, rowHeight});
    row.toggle = &toggle;
    // Relies on kit::Switch making a child named "Caption" that holds the text.
    row.caption = toggle.Node().Find("Caption")->Get<ui::Text>();
}

void BuildPanel(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "DebugOptionsCanvas", panelOrder);
    // A canvas 1600 high gives 1440; from 1920 upwards the height stays at 1760.
    const float height = std::min(kit::CanvasSize().y - 160, 1760.0f);
    Node& content = kit::Dialog(canvas, "DebugOptionsDialog", "Debug options", {rowWidth + 180, height});
    // The close button hangs on the dialog itself, outside the column that holds the report and
    // the list.
    Node& dialog = *content.Parent();
    auto& panel = canvas.Add<DebugOptionsPanel>();

    auto& close = kit::IconButton(dialog, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    close.onClick.Add(&panel, &DebugOptionsPanel::Close);

    Node& reportLine = content.AddChild("ReportLine");
    kit::PreferSize(reportLine, {rowWidth, 90});
    auto& report =
        kit::Label(reportLine, "Report", "Each option acts at once; what it did shows here.", kit::TextStyle::Small);
    report.SetColor(theme::textMuted);
    report.SetWrap(true);
    panel.report = &report;

    // The dialog's content keeps 60 units on its sides and 120 under its header.
    const glm::vec2 listSize{rowWidth + 60, height - 180 - 90 - theme::space::normal};
    Node& list = kit::ScrollList(content, "OptionList", listSize, theme::space::tight);
    // The returned node is the scrolled content; the view that needs the fixed size is two levels
    // above it.
    kit::PreferSize(*list.Parent()->Parent(), listSize);
    panel.list = &list;
}

} // namespace

void AddDebugOptionsButton(Node& page)
{
    auto& button = kit::Button(page, "DebugOptionsButton", "Debug options", kit::ButtonStyle::Secondary, {640, 132});
    // The settings close first, so the panel stands alone over the menu.
    button.onClick.Add(&page, [] {
        // Without an open settings panel there is nothing to close, and the options still open.
        if (auto* settings = engine::World::Current().FindObjectOfType<Brelvik::Tavorin::Settings::SettingsPanel>())
            settings->Close();
        DebugOptionsPanel::Open();
    });
    // Decided once, when the page is built; this code does not follow a later change of the
    // setting.
    button.Node().SetActive(DeveloperTools::Enabled());
}

void RegisterDebugOptionsScene()
{
    engine::RegisterTemplates({
        {DebugOptionsPanel::CATEGORY_TEMPLATE, BuildCategory},
        {DebugOptionsPanel::BUTTON_TEMPLATE, BuildButtonRow},
        {DebugOptionsPanel::INTEGER_TEMPLATE, [](Node& root) { BuildSteppedRow(root, "-", "+"); }},
        {DebugOptionsPanel::BOOLEAN_TEMPLATE, BuildBooleanRow},
        {DebugOptionsPanel::CHOICE_TEMPLATE, [](Node& root) { BuildSteppedRow(root, "<", ">"); }},
    });
    engine::RegisterScene(DebugOptionsPanel::SCENE_NAME, BuildPanel);
}

} // namespace scenes
