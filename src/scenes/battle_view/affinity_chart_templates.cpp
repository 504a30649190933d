/*
 * Builds a hidden popup that charts which elements each element hits hard or softly, and registers
 * it as a template. The builder reads the element definitions once, sizes the panel from their
 * number, then lays out one row per element under a strip of headings. Headings and rows share the
 * same width and column offsets, so a change to one column constant moves both. The backdrop and
 * the close button send the same event ID, taken from the screen component on the root. The
 * definitions must be loaded before the builder runs.
 */
#include "scenes/battle_view/affinity_chart_templates.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/hud/affinity_chart_screen.h"
#include "game/core/popups/affinity_popup.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>
#include <vector>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr std::string_view chartEvents = AffinityChartScreen::events;
// Rows and headings are 60 narrower than the panel, 760 wide, and the three columns take 750 of
// that.
constexpr float panelWidth = 820;
constexpr float rowHeight = 116;
constexpr float iconSize = 84;
constexpr float smallIcon = 64;
// The three columns of a row: the element, whom it hits hard, whom it hits softly.
constexpr float nameColumn = 250;
constexpr float groupColumn = 250;

// Places the icon by its centre, with `at` measured from the middle of the parent's left edge.
ui::Image& ElementIcon(Node& parent, std::string name, const CharacterElement& element, float size, glm::vec2 at)
{
    Node& node = kit::Place(parent, std::move(name), {0, 0.5f}, {size, size}, at);
    return kit::Picture(node, element.affinityIcon.key);
}

/// The icons of a group side by side from `left`, and its multiplier after them; a dash when the
/// group is empty.
void GroupCell(Node& row, std::string name, const CharacterElement::ElementModifierGroup& group, float left,
               engine::Color tint)
{
    // Place takes the cell's centre here, so half the column width is added to its left edge: 250
    // becomes 375.
    Node& cell = kit::Place(row, std::move(name), {0, 0.5f}, {groupColumn, rowHeight}, {left + groupColumn / 2, 0});
    std::vector<const CharacterElement*> elements;
    // References that resolve to null are skipped, so a group holding nothing but those also gets
    // the dash.
    for (const auto& ref : group.values)
        if (const CharacterElement* element = ref.Get())
            elements.push_back(element);
    if (elements.empty()) {
        auto& none = kit::Label(cell, "None", "-", kit::TextStyle::Body);
        none.SetColor(theme::textMuted);
        ui::RectOf(none.Node()).Stretch();
        return;
    }
    // `x` is the centre of the next icon: 40 for the first, leaving a margin of 8, then 70 further
    // for each one after it.
    float x = smallIcon / 2 + 8;
    for (const CharacterElement* element : elements) {
        ElementIcon(cell, element->displayName, *element, smallIcon, {x, 0});
        x += smallIcon + 6;
    }
    // The general format drops trailing zeros, so 1.5 reads "x1.5" and 2 reads "x2".
    auto& factor = kit::Label(cell, "Factor", fmt::format("x{:g}", group.damageMultiplier), kit::TextStyle::Body);
    factor.SetColor(tint);
    factor.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    // `x` has already moved on to the next icon's centre, so taking off half an icon gives that
    // icon's left edge. After one icon x is 110 and the label starts at 82.
    ui::RectOf(factor.Node()).Place({0, 0.5f}, {110, rowHeight}, {x - smallIcon / 2 + 4, 0}, {0, 0.5f});
}

/// One element's row: its badge and name, the elements it hits hard and those it hits softly.
void ElementRow(Node& list, const CharacterElement& element, int index)
{
    Node& row = list.AddChild(element.MasterId());
    // Rows hang from the top of the list at a pitch of 124, so index 2 sits at -248.
    ui::RectOf(row).Place({0.5f, 1}, {panelWidth - 60, rowHeight}, {0, -index * (rowHeight + 8)}, {0.5f, 1});
    auto& band = row.Add<ui::Image>();
    band.SetColor(index % 2 == 0 ? engine::Color::Hex(0x171A35, 0.9f) : engine::Color::Hex(0x22264A, 0.9f));
    band.SetRaycastTarget(false);
    ElementIcon(row, "Badge", element, iconSize, {20 + iconSize / 2, 0});
    auto& name = kit::Label(row, "Name", element.displayName, kit::TextStyle::Body);
    name.SetColor(element.baseColor.ToColor());
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    // The badge spans 20 to 104, and the name runs from 116 to 246, just short of the first group
    // column at 250. Longer names shrink to fit.
    ui::RectOf(name.Node()).Place({0, 0.5f}, {nameColumn - iconSize - 36, rowHeight}, {iconSize + 32, 0}, {0, 0.5f});
    GroupCell(row, "StrongAgainst", element.strongAgainst, nameColumn, theme::success);
    GroupCell(row, "WeakAgainst", element.weakAgainst, nameColumn + groupColumn, theme::danger);
}

// `left` is the label's left edge, not its centre, so the same column offsets serve here and in
// the rows.
void ColumnHeading(Node& parent, std::string name, std::string text, float left, float width)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), kit::TextStyle::Small);
    label.SetColor(theme::textMuted);
    label.SetShrinkToFit(true, 24);
    ui::RectOf(label.Node()).Place({0, 0.5f}, {width, 56}, {left, 0}, {0, 0.5f});
}

void BuildAffinityChart(Node& root)
{
    ui::RectOf(root).Stretch();
    // The screen sits on the root rather than on the popup it switches, so hiding the popup leaves
    // the screen's own node active.
    auto& screen = root.Add<AffinityChartScreen>();
    Node& popup = root.AddChild("AffinityChart");
    ui::RectOf(popup).Stretch();
    screen.popup = &popup;
    popup.Add<AffinityPopup>();

    // A tap beside the chart closes it, as its button does.
    Node& backdrop = popup.AddChild("AffinityChartBackdrop");
    ui::RectOf(backdrop).Stretch();
    backdrop.Add<ui::Image>().SetColor(theme::dim);
    backdrop.Add<ui::Button>();
    backdrop.Add<UIButtonListener>().eventID = std::string(chartEvents);

    // Rainbow and Generic get no row of their own, though a group that lists them would still show
    // their icons.
    std::vector<const CharacterElement*> elements;
    for (const CharacterElement* element : GameDefinitions::Set().All<CharacterElement>())
        if (element->element != CharacterElement::ElementType::Rainbow &&
            element->element != CharacterElement::ElementType::Generic)
            elements.push_back(element);
    const float listHeight = static_cast<float>(elements.size()) * (rowHeight + 8);
    // The 520 covers what surrounds the rows: 292 above them and 228 below, where the close button
    // reaches up to 176. Six elements would give a list of 744 and a panel of 1264.
    const float panelHeight = listHeight + 520;

    Node& panel = kit::Panel(popup, "ChartPanel", {panelWidth, panelHeight});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {panelWidth, panelHeight});
    Node& header = kit::Panel(panel, "Header", {560, 120}, kit::PanelStyle::Header);
    // The positive offset lifts the header 40 above the panel's top edge.
    ui::RectOf(header).Place({0.5f, 1}, {560, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Elements", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);

    auto& intro = kit::Label(panel, "Intro", "Strike a foe with the element it is weak to for extra damage.",
                             kit::TextStyle::Body);
    intro.SetShrinkToFit(true, theme::size::least);
    // The blocks stack downwards from the panel's top with gaps of 8: the intro spans 100 to 220,
    // the headings 228 to 284, and the rows start at 292. Changing one height means moving the
    // blocks below it and the 520 above.
    ui::RectOf(intro.Node()).Place({0.5f, 1}, {panelWidth - 80, 120}, {0, -100}, {0.5f, 1});

    Node& headings = panel.AddChild("Headings");
    ui::RectOf(headings).Place({0.5f, 1}, {panelWidth - 60, 56}, {0, -228}, {0.5f, 1});
    ColumnHeading(headings, "ElementHeading", "Element", 20, nameColumn - 20);
    ColumnHeading(headings, "StrongHeading", "Strong against", nameColumn, groupColumn);
    ColumnHeading(headings, "WeakHeading", "Weak against", nameColumn + groupColumn, groupColumn);

    Node& list = panel.AddChild("Rows");
    ui::RectOf(list).Place({0.5f, 1}, {panelWidth - 60, listHeight}, {0, -292}, {0.5f, 1});
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        ElementRow(list, *elements[static_cast<std::size_t>(i)], i);

    auto& close = kit::PrimaryButton(panel, "CloseAffinityChartButton", "Close", chartEvents, {420, 120});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {420, 120}, {0, 56}, {0.5f, 0});
    // The chart starts closed, after its whole tree has been built.
    popup.SetActive(false);
}

} // namespace

void RegisterAffinityChartTemplates()
{
    engine::RegisterTemplate(AffinityChartScreen::templateName, BuildAffinityChart);
}

} // namespace scenes
