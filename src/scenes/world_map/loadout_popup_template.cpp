#include "scenes/world_map/loadout_popup_template.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/ui/fit_scaler.h"
#include "game/heroes/loadout_display.h"
#include "game/world_map/level_select_enemy_panel.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_preset_ally_panels.h"
#include "game/world_map/level_select_support_ally_panel.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/row_content.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>
#include <string_view>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr const char* popupEvents = "loadoutpopup";
// Over the map and its header, under the message boxes.
constexpr int popupOrder = 40;
constexpr float margin = 24;
// The popup's content is laid out in at least this much room and scaled down on shorter screens.
constexpr glm::vec2 contentSize{1016, 1856};
constexpr float headerBottom = 214;
constexpr float footerTop = 194;
/// The rows of the ally strip are as tall as its cards.
constexpr float allyCardHeight = 290;
/// The guild's fixed allies, always there to borrow beside the players who answer.
constexpr const char* guildAllies = "SupportCharacterSetPreset_Guild";

/// Spans the parent's width less `margin` on each side, `height` high, its top `y` below the
/// parent's top: the canvas is narrower than the reference on tall screens.
Node& Band(Node& parent, std::string name, float height, float y, kit::PanelStyle style = kit::PanelStyle::Panel)
{
    Node& node = kit::Panel(parent, std::move(name), {1000, height}, style);
    auto& rect = ui::RectOf(node);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-2 * margin, height});
    rect.SetAnchoredPosition({0, -y});
    return node;
}

/// Keeps a band of the body at `height`, however much room the screen gives the body.
void FixedHeight(Node& node, float height)
{
    auto* element = node.Get<ui::LayoutElement>();
    if (!element)
        element = &node.Add<ui::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    element->SetFlexibleHeight(0);
}

/// A gap of the body that shares out the height a tall screen has to spare.
void Gap(Node& body, std::string name)
{
    Node& gap = body.AddChild(std::move(name));
    ui::RectOf(gap);
    auto& element = gap.Add<ui::LayoutElement>();
    element.SetMinHeight(0);
    element.SetPreferredHeight(0);
    element.SetFlexibleHeight(1);
}

/// Stacks the body's bands down the room: full width less the margins, with the spare height in
/// even gaps between and around them.
void StackBands(Node& body)
{
    auto& column = body.Add<ui::VerticalLayoutGroup>();
    column.SetPadding({margin, margin, 0, 0});
    column.SetSpacing(0);
    column.SetChildAlignment(ui::Alignment::UpperCenter);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
}

ui::Text& Caption(Node& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos,
                  kit::TextStyle style = kit::TextStyle::Small)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place(anchor, size, pos, anchor);
    return label;
}

ui::Image& Icon(Node& parent, std::string name, std::string_view art, glm::vec2 anchor, float size, glm::vec2 pos)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, {size, size}, pos, anchor);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

/// A horizontal strip of cards that scrolls sideways inside `parent`, inset by `inset`.
Node& CardStrip(Node& parent, std::string name, float inset, float spacing)
{
    Node& viewport = parent.AddChild(std::move(name));
    ui::RectOf(viewport).Stretch(inset, inset, inset, inset);
    viewport.Add<ui::RectMask>();
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& content = kit::RowContent(viewport, spacing, {10, 0});
    auto& scroll = viewport.Add<ui::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&ui::RectOf(content));
    return content;
}

void BuildHeader(Node& panel, LevelSelectLoadoutPopup& popup)
{
    Node& header = Band(panel, "Header", 190, 24, kit::PanelStyle::Header);
    Icon(header, "Crest", "art/world_map/loadout_crest", {0, 0.5f}, 110, {30, 0});
    auto& title = Caption(header, "Title", "", {0.5f, 1}, {560, 80}, {0, -24}, kit::TextStyle::Header);
    auto& subtitle = Caption(header, "Subtitle", "", {0.5f, 0}, {560, 56}, {0, 26}, kit::TextStyle::Small);
    subtitle.SetColor(theme::textMuted);
    popup.m_HeaderTitleLabel = &title;
    popup.m_HeaderSubtitleLabel = &subtitle;
    auto& back = kit::IconButton(header, "BackButton", "close", popupEvents, 104);
    ui::RectOf(back.Node()).Place({1, 0.5f}, {104, 104}, {-30, 0}, {1, 0.5f});
}

} // namespace

LevelSelectEnemyPanel& BuildEnemyCards(Node& band)
{
    auto& enemies = band.Add<LevelSelectEnemyPanel>();
    enemies.m_EnemyPanelRef = "HeroEnemyCard";
    auto& title = Caption(band, "Title", "ENEMIES", {0, 1}, {300, 50}, {36, -14});
    title.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    title.SetColor(theme::danger);
    enemies.m_EnemyTitleLabel = &title;
    Icon(band, "PowerIcon", "art/icons/sword", {1, 1}, 40, {-230, -18});
    auto& power = Caption(band, "Power", "", {1, 1}, {180, 50}, {-36, -14}, kit::TextStyle::Body);
    power.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    power.SetColor(theme::highlight);
    enemies.m_EnemyTeamPowerLabel = &power;
    Node& well = kit::Panel(band, "EnemyWell", {900, 240}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch(20, 14, 20, 66);
    enemies.m_EnemyParentT = &CardStrip(well, "EnemyCards", 6, 14);
    return enemies;
}

namespace {

void BuildEnemies(Node& panel, LevelSelectLoadoutPopup& popup, float height = 320)
{
    Node& band = Band(panel, "Enemies", height, 0);
    FixedHeight(band, height);
    popup.m_LevelSelectEnemyPanel = &BuildEnemyCards(band);
}

constexpr glm::vec2 partySize{860, 700};
/// On a tablet the enemies and the allies share one row above the party.
constexpr float sideRowHeight = 420;
constexpr float sideRowSpacing = 24;

/// How large the party display is drawn: laid out for the narrowest phones, it stands at full size
/// there (any smaller and its figures would fall under the least readable size); a tablet's wider
/// canvas draws it as large as the room under the enemies and allies allows.
float PartyScale()
{
    if (kit::ScreenSizeClass() != kit::SizeClass::Tablet)
        return 1.0f;
    const glm::vec2 canvas = kit::CanvasSize();
    // The popup's panel is inset 12 on each side; its content never lays out in less than the reference.
    const glm::vec2 content = glm::max(canvas - glm::vec2(24), contentSize);
    const float width = content.x - 2 * margin;
    const float height = content.y - headerBottom - footerTop - sideRowHeight - 3 * sideRowSpacing;
    return std::max(1.0f, std::min(width / partySize.x, height / partySize.y));
}

void BuildParty(Node& panel, LevelSelectLoadoutPopup& popup)
{
    const float partyScale = PartyScale();
    Node& room = panel.AddChild("PartyRoom");
    ui::RectOf(room);
    FixedHeight(room, partySize.y * partyScale);
    Node& holder = room.AddChild("Party");
    ui::RectOf(holder).Place({0.5f, 1}, partySize);
    holder.SetLocalScale({partyScale, partyScale, 1});
    BuildLoadoutDisplay(holder, popupEvents, false);
    ui::RectOf(holder.Child(0)).Stretch();
    popup.m_LevelSelectTeamPanel = holder.GetInChildren<LoadoutDisplay>(true);
}

/// A row of cards inside the ally strip, which gives it the width of its cards.
Node& SubRow(Node& strip, std::string name)
{
    strip.Get<ui::HorizontalLayoutGroup>()->SetChildControlWidth(true);
    Node& row = strip.AddChild(std::move(name));
    ui::RectOf(row).SetSizeDelta({0, allyCardHeight});
    auto& layout = row.Add<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(14);
    layout.SetChildAlignment(ui::Alignment::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

/// A line in the ally strip, in the place of the live allies while there are none.
engine::ui::Text& RowNote(Node& strip, std::string name, std::string_view text)
{
    auto& note = Caption(strip, std::move(name), std::string(text), {0.5f, 0.5f}, {300, allyCardHeight}, {0, 0},
                         kit::TextStyle::Small);
    note.SetColor(theme::textMuted);
    kit::PreferSize(note.Node(), {300, allyCardHeight});
    note.Node().SetActive(false);
    return note;
}

LevelSelectSupportAllyPanel& AllyList(Node& strip, LevelSelectSupportAllyPanel& panel, LevelSelectLoadoutPopup& popup)
{
    panel.supportAllyRoot = &strip;
    panel.supportAllyPrefab = "HeroSupportCardCompact";
    panel.popup = &popup;
    return panel;
}

void BuildAllies(Node& panel, LevelSelectLoadoutPopup& popup)
{
    Node& band = Band(panel, "Allies", sideRowHeight, 982);
    FixedHeight(band, sideRowHeight);
    auto& title = Caption(band, "Title", "SUPPORT ALLY", {0, 1}, {300, 50}, {36, -14});
    title.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    title.SetColor(theme::success);
    auto& hint =
        Caption(band, "Hint", "Tap an Angel to borrow it", {1, 1}, {380, 50}, {-36, -14}, kit::TextStyle::Caption);
    hint.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    hint.SetColor(theme::textMuted);
    Node& well = kit::Panel(band, "AllyWell", {900, 340}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch(20, 14, 20, 66);
    Node& strip = CardStrip(well, "AllyCards", 6, 14);

    // One row: friends and other players, each as its answer comes, then the guild's fixed allies.
    // Each kind has a row of its own inside it, so the live lists see only their own cards when
    // they judge whether they came back empty.
    Node& live = SubRow(strip, "LiveAllies");
    Node& friends = band.AddChild("FriendPanel");
    Node& agents = band.AddChild("AgentPanel");
    auto& friendPanel = AllyList(live, friends.Add<LevelSelectFriendPanel>(), popup);
    auto& agentPanel = AllyList(live, agents.Add<LevelSelectAgentPanel>(), popup);
    friendPanel.identifierPrefix = agentPanel.identifierPrefix = LevelSelectSupportAllyPanel::defaultIdentifierPrefix;

    auto& empty = RowNote(strip, "NoAllies", "No players can lend an Angel right now.");
    friendPanel.emptyPanel = agentPanel.emptyPanel = &empty.Node();
    auto& loading = RowNote(strip, "AlliesLoading", "Looking for allies...");
    friendPanel.loadingIndicator = agentPanel.loadingIndicator = &loading.Node();
    popup.m_LevelSelectFriendPanel = &friendPanel;
    popup.m_LevelSelectAgentPanel = &agentPanel;

    Node& guildRow = SubRow(strip, "GuildAllies");
    auto& guild = static_cast<LevelSelectSupportPanel&>(
        AllyList(guildRow, band.AddChild("GuildPanel").Add<LevelSelectSupportPanel>(), popup));
    guild.m_DebugSupportPresetRef = guildAllies;
    popup.m_LevelSelectAllyPanel = &guild;
}

/// A tablet's row of enemies beside allies, which leaves the party the height to be drawn large.
void BuildSideRow(Node& body, LevelSelectLoadoutPopup& popup)
{
    Node& row = body.AddChild("SideRow");
    ui::RectOf(row);
    FixedHeight(row, sideRowHeight);
    auto& layout = row.Add<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(sideRowSpacing);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    BuildEnemies(row, popup, sideRowHeight);
    BuildAllies(row, popup);
    // The allies' strip holds more cards than the level has enemies.
    const auto share = [](Node& band, float flexible) {
        auto& element = *band.Get<ui::LayoutElement>();
        element.SetMinWidth(0);
        element.SetPreferredWidth(0);
        element.SetFlexibleWidth(flexible);
    };
    share(*row.Find("Enemies"), 45);
    share(*row.Find("Allies"), 55);
}

void BuildFooter(Node& panel, LevelSelectLoadoutPopup& popup)
{
    Node& footer = panel.AddChild("Footer");
    auto& rect = ui::RectOf(footer);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({-2 * margin, 170});
    rect.SetAnchoredPosition({0, 24});
    Node& cost = kit::Panel(footer, "EnergyCost", {250, 120}, kit::PanelStyle::Well);
    ui::RectOf(cost).Place({0, 0.5f}, {250, 120}, {0, 0}, {0, 0.5f});
    Icon(cost, "EnergyIcon", "art/icons/energy", {0, 0.5f}, 80, {24, 0});
    auto& energy = Caption(cost, "Energy", "", {1, 0.5f}, {130, 80}, {-20, 0}, kit::TextStyle::Header);
    energy.SetColor(theme::highlight);
    popup.m_EnergyCountLabel = &energy;
    auto& start = kit::PrimaryButton(footer, "StartButton", "START", popupEvents, {480, 140});
    ui::RectOf(start.Node()).Place({1, 0.5f}, {480, 140}, {0, 0}, {1, 0.5f});
}

} // namespace

LevelSelectLoadoutPopup& BuildLoadoutPopup(engine::Scene& scene)
{
    Node& canvasNode = kit::ScreenCanvas(scene, "LevelSelectLoadoutPopup", popupOrder);
    canvasNode.Add<ui::Image>().SetColor(theme::dim);

    Node& panel = kit::Panel(canvasNode, "LoadoutPanel", {1040, 1880});
    ui::RectOf(panel).Stretch(12, 12, 12, 12);
    auto& popup = canvasNode.Add<LevelSelectLoadoutPopup>();
    popup.listenEventIDList = {popupEvents};
    Node& content = panel.AddChild("Content");
    ui::RectOf(content).Stretch();
    content.Add<FitScaler>().referenceSize = contentSize;
    BuildHeader(content, popup);
    // Enemies, party and allies stand in the room between header and footer; a tall screen shares
    // its spare height out between them instead of leaving it all above and below.
    Node& room = content.AddChild("Body");
    ui::RectOf(room).Stretch(0, footerTop, 0, headerBottom);
    Node& body = room.AddChild("Stack");
    ui::RectOf(body).Stretch();
    StackBands(body);
    Gap(body, "GapAbove");
    if (kit::ScreenSizeClass() == kit::SizeClass::Tablet)
        BuildSideRow(body, popup);
    else
        BuildEnemies(body, popup);
    Gap(body, "GapEnemies");
    BuildParty(body, popup);
    Gap(body, "GapParty");
    if (kit::ScreenSizeClass() != kit::SizeClass::Tablet)
        BuildAllies(body, popup);
    Gap(body, "GapBelow");
    BuildFooter(content, popup);
    canvasNode.SetActive(false);
    return popup;
}

} // namespace scenes
