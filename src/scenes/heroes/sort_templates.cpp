/*
 * Builds two pop-ups: a shared sort window, whose option rows are a template of their own, and a
 * hero filter with three sort rows, six tier chips and five origin chips. Each builder lays out
 * nodes, adds the component that runs the pop-up, and gives it references to the parts it drives.
 * Button clicks go straight to that component's methods. Both kinds of sort row get their
 * highlight, label and arrow from SortRowOn, so a change there shows in both pop-ups.
 */
#include "scenes/heroes/sort_templates.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/heroes/character_filter.h"
#include "game/heroes/sort_window.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;

// Above the screens and their bars, below the pooled boxes.
constexpr int sortWindowOrder = 90;
// Three rows take 720 of the filter panel's 780 width, which leaves 60 for the two gaps between
// them.
constexpr glm::vec2 sortRowSize{240, 100};

// Fills the parent but for a 4 unit margin. Sliced art must give up its aspect ratio, or it could
// not stretch to the shape of the parent.
ui::Image& Picture(Node& parent, std::string name, std::string_view art, bool sliced = false)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch(4, 4, 4, 4);
    auto& image = kit::Picture(node, art);
    if (sliced) {
        image.SetType(ui::ImageType::Sliced);
        image.SetPreserveAspect(false);
    }
    return image;
}

/// A sort row on `host`, drawn on `button`: its label, a highlight behind it while chosen and the
/// direction arrow.
template <class Row> Row& SortRowOn(Node& host, ui::Button& button)
{
    // The pictures go on the button's node and the component on the host. In the shared window the
    // button is a child of the host; in the filter both are the same node.
    Node& node = button.Node();
    auto& row = host.Add<Row>();
    auto& glow = Picture(node, "Highlight", "art/ui/button_primary", true);
    // The button has already made its label, so the highlight moves to the front of the child list
    // to be drawn beneath it.
    glow.Node().SetSiblingIndex(0);
    row.sortBg = Ref<ui::Image>(&glow);
    // The label keeps clear of the arrow at the right end.
    if (Node* label = node.Find("Label")) {
        row.sortLabel = Ref<ui::Text>(label->Get<ui::Text>());
        ui::RectOf(*label).Stretch(16, 0, 52, 0);
    }
    Node& arrow = node.AddChild("Arrow");
    // The arrow's middle is 30 from the right edge and it is 36 wide, so it covers 12 to 48 from
    // that edge; the label's inset of 52 clears it by 4.
    ui::RectOf(arrow).Place({1, 0.5f}, {36, 36}, {-30, 0});
    auto& arrowImage = arrow.Add<ui::Image>();
    arrowImage.SetSprite(engine::render::Textures::Sprite("art/icons/arrow_down"));
    arrowImage.SetRaycastTarget(false);
    row.sortIcon = Ref<Node>(&arrow);
    return row;
}

/// A row of the shared window; the window wires its button when it makes the row.
void BuildSortOptionRow(Node& root)
{
    constexpr glm::vec2 size{640, 110};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& button = kit::Button(root, "Button", "", kit::ButtonStyle::Secondary, size);
    ui::RectOf(button.Node()).Stretch();
    auto& row = SortRowOn<SortOptionItem_Toggled>(root, button);
    // Chosen, the row's own face gives way to the highlight.
    if (auto* face = button.Node().Get<ui::Image>())
        row.offGraphics = Ref<ui::Graphic>(face);
    row.onGraphics = Ref<ui::Graphic>(row.sortBg.Get());
}

// The window starts with an empty "Options" column, which it is given as the parent for its option
// rows. "Done" and the corner button both call OnClose, so closing either way runs the same code.
void BuildSortWindow(Node& root)
{
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(sortWindowOrder);
    root.Add<ui::CanvasScaler>();
    Node& content = kit::Dialog(root, "Dialog", "Sort by", {800, 820});
    Node& panel = *content.Parent();
    auto& window = root.Add<SortWindow>();
    Node& rows = kit::Column(content, "Options", theme::space::tight);
    kit::PreferSize(rows, {680, 420});
    window.sortOptionParent = Ref<Node>(&rows);
    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {680, 132});
    auto& clear = kit::Button(buttons, "ClearButton", "Default", kit::ButtonStyle::Secondary, {300, 120});
    // The capture refers to the component itself, not to the local reference, so the handler stays
    // usable after this builder returns, for as long as the component lives.
    clear.onClick.Add(&window, [&window] { window.OnClear(); });
    auto& done = kit::PrimaryButton(buttons, "DoneButton", "Done", {300, 120});
    done.onClick.Add(&window, [&window] { window.OnClose(); });
    auto& close = kit::IconButton(panel, "CloseButton", "close", 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-24, -24}, {1, 1});
    close.onClick.Add(&window, [&window] { window.OnClose(); });
    // Built hidden, so it has to be activated before it shows.
    root.SetActive(false);
}

// The hero filter pop-up.

void Caption(Node& parent, std::string name, std::string text)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), kit::TextStyle::Small);
    kit::PreferSize(label.Node(), {780, 50});
}

// Unlike a row of the shared window, this one has its click wired here. Rows enter sortOptionItems
// in index order, while node names count from 1: index 0 is "SortOption1".
void SortRow(Node& parent, SortWindow_Character& panel, int index)
{
    auto& button =
        kit::Button(parent, "SortOption" + std::to_string(index + 1), "", kit::ButtonStyle::Plain, sortRowSize);
    auto& row = SortRowOn<SortOptionItem>(button.Node(), button);
    button.onClick.Add(&row, [&row] { row.OnClicked(); });
    panel.sortOptionItems.emplace_back(&row);
}

/// A filter chip: a picture over a caption; ticked, it is lit; unticked, a shade covers it.
MessageCharacterFilter_Toggle& FilterChip(Node& parent, std::string name, glm::vec2 size, std::string_view art,
                                          std::string caption, bool star)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    kit::PreferSize(node, size);
    auto& back = kit::Sliced(node, "art/ui/panel_well");
    auto& lit = Picture(node, "Lit", "art/ui/button_primary", true);
    Node& iconNode = node.AddChild("Icon");
    // The picture leaves the caption room for a line of the least readable size.
    const float icon = std::min(size.x * 0.62f, size.y * 0.5f);
    ui::RectOf(iconNode).Place({0.5f, 1}, {icon, icon}, {0, -10}, {0.5f, 1});
    auto& picture = iconNode.Add<ui::Image>();
    picture.SetSprite(engine::render::Textures::Sprite(art));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    if (star)
        picture.SetColor(theme::highlight);
    auto& label = kit::Label(node, "Caption", std::move(caption), kit::TextStyle::Small);
    // The 14 is the icon's top margin of 10 plus the caption's bottom margin of 4, so the two meet
    // without overlap. A 120 by 130 chip has an icon of min(74.4, 65) = 65 and a caption 51 high,
    // reaching from 4 to 55 above the bottom, just where the icon ends.
    ui::RectOf(label.Node()).Place({0.5f, 0}, {size.x - 8, size.y - icon - 14}, {0, 4}, {0.5f, 0});
    label.SetOutline(theme::outline, 2);
    label.SetShrinkToFit(true, theme::size::least);
    // The shade's own picture is translucent, so fading it in leaves the chip seen through it.
    auto& shade = Picture(node, "Shade", "art/ui/chip_shade", true);
    shade.SetColor(engine::Color(1, 1, 1, 0));

    auto& toggle = node.Add<PickableToggle>();
    toggle.targetGraphic = &back;
    toggle.pressScale = 1;
    // Chips start ticked, which matches the shade's starting alpha of 0.
    toggle.SetIsOn(true, false);
    auto& chip = node.Add<MessageCharacterFilter_Toggle>();
    chip.onGraphics = Ref<ui::Graphic>(&lit);
    chip.offGraphics = Ref<ui::Graphic>(&shade);
    return chip;
}

Node& ChipRow(Node& parent, std::string name, float height)
{
    Node& row = kit::Row(parent, std::move(name), 12);
    kit::PreferSize(row, {780, height});
    return row;
}

// Order matters in filterToggles: the six tiers take indices 0 to 5 and the origins 6 to 10, so
// origin i of originList belongs to toggle 6 + i.
void BuildCharacterFilter(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "Dialog", "Sort and filter", {900, 1150});
    Node& panelNode = *content.Parent();
    auto& popup = root.Add<MessageCharacterFilter>();

    Caption(content, "SortCaption", "Sort by");
    Node& sortRow = kit::Row(content, "SortPanel", theme::space::tight);
    kit::PreferSize(sortRow, {780, 110});
    auto& sortPanel = sortRow.Add<SortWindow_Character>();
    for (int i = 0; i < 3; ++i)
        SortRow(sortRow, sortPanel, i);
    popup.sortWindow_Character = Ref<SortWindow_Character>(&sortPanel);

    Caption(content, "TierCaption", "Show tiers");
    Node& tiers = ChipRow(content, "Tiers", 130);
    // Six chips of 120 and five gaps of 12 fill the row's 780 exactly; a seventh tier would need
    // narrower chips or another row.
    for (int tier = 1; tier <= 6; ++tier) {
        auto& chip = FilterChip(tiers, "TierToggle" + std::to_string(tier), {120, 130}, "art/icons/star",
                                std::to_string(tier), true);
        popup.filterToggles.emplace_back(&chip);
    }

    Caption(content, "OriginCaption", "Show origins");
    // Two rows, so that a whole origin's name fits its chip on one line.
    std::array<Node*, 2> originRows{&ChipRow(content, "Origins", 150), &ChipRow(content, "MoreOrigins", 150)};
    popup.originList = GameDefinitions::Set().All<OriginData>();
    // The chip count is fixed at five. With fewer origins defined, the remaining chips show a
    // shield and no caption.
    for (std::size_t i = 0; i < 5; ++i) {
        const OriginData* origin = i < popup.originList.size() ? popup.originList[i] : nullptr;
        // i / 3 puts origins 0 to 2 in the first row and 3 and 4 in the second; three chips and
        // two gaps take 774 of 780. The icon key may be a temporary string, which lives until this
        // call ends, long enough for FilterChip to load the sprite.
        auto& chip = FilterChip(*originRows[i / 3], "OriginToggle" + std::to_string(i + 1), {250, 150},
                                origin ? origin->originIcon.key : std::string("art/icons/shield"),
                                origin ? origin->originName : std::string(), false);
        popup.filterToggles.emplace_back(&chip);
    }

    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {780, 132});
    auto& reset = kit::Button(buttons, "ResetButton", "Reset", kit::ButtonStyle::Secondary, {300, 120});
    reset.onClick.Add(&popup, [&popup] { popup.Reset(); });
    auto& confirm = kit::PrimaryButton(buttons, "ConfirmButton", "Confirm", {300, 120});
    confirm.onClick.Add(&popup, [&popup] { popup.ConfirmClicked(); });

    // Hangs on the panel rather than the content, so that it is anchored to the panel's top right
    // corner, 24 in from both edges.
    auto& close = kit::IconButton(panelNode, "CloseButton", "close", 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-24, -24}, {1, 1});
    close.onClick.Add(&popup, [&popup] { popup.Hide(); });
}

} // namespace

// Two names come from the component classes, which keeps a lookup by templateName in step with the
// registration. "SortOptionRow" is a plain literal, so renaming it means changing its users too.
void RegisterSortTemplates()
{
    engine::RegisterTemplate("SortOptionRow", BuildSortOptionRow);
    engine::RegisterTemplate(SortWindow::templateName, BuildSortWindow);
    engine::RegisterTemplate(MessageCharacterFilter::templateName, BuildCharacterFilter);
}

} // namespace scenes
