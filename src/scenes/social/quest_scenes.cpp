/*
 * Builds the friendship quest screen from engine nodes and registers it, together with the row and
 * marker templates it names, through a module. BuildFriendshipQuestScreen loads the config, puts a
 * FriendshipQuestListPanel on the screen's root and passes it to the part builders, which create
 * nodes and store pointers to them in its fields. MainPanel has to run before CreatePanel, because
 * the create panel copies list.mainPanel as its way back. Repeated rows are referred to by
 * template name, and RegisterQuestScenes ties those names to their builders. The create panel, the
 * join panel and the rewards dialog start inactive.
 */
#include "scenes/social/quest_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/fit_scaler.h"
#include "game/social/catalog_item_display.h"
#include "game/social/friendship_quest_list.h"
#include "game/social/friendship_quest_panels.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"
#include "scenes/world_map/loadout_popup_template.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace quest = Brelvik::Tavorin::FriendshipQuest;
using Brelvik::Tavorin::CatalogItemDisplay;
using Brelvik::Tavorin::CatalogItemDisplayElement;
using engine::Node;
using engine::text::HorizontalAlign;
using kit::Place;

// The one string handed to every kit button built below.
constexpr const char* events = "friendshipquest";
// This name and the two after it are used twice: when the template is registered and in a
// layoutElementPrefab field. Both uses must go through the same constant, or the field would name
// a template that was never registered.
constexpr const char* rowTemplate = "FriendshipQuestRow";
constexpr const char* markerTemplate = "FriendshipQuestMilestone";
constexpr const char* rewardRowTemplate = "CatalogItemRow";
// Over the main menu's header and bar, under the loadout and the popups.
constexpr int screenOrder = 20;
// Higher than screenOrder, 45 against 20, so the rewards dialog is drawn over the quest screen.
constexpr int rewardsOrder = 45;
constexpr glm::vec2 rowSize{1000, 250};
// Sized so that nine choices fit the 960 by 860 grid in CreatePanel with its gaps of 24: three
// across take 3 * 300 + 2 * 24 = 948, and three down take 3 * 270 + 2 * 24 = 858. A larger cell or
// gap would break the three by three arrangement.
constexpr glm::vec2 templateSize{300, 270};

// Shorthand for a placed label that aligns left unless told otherwise, so centred and
// right-aligned texts have to say so.
ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, HorizontalAlign align = HorizontalAlign::Left)
{
    return kit::PlacedLabel(parent, std::move(name), anchor, size, position, style, align);
}

/// Spans the parent's width less `margin` on each side, `height` high, `y` from its top.
void Band(Node& node, float margin, float height, float y)
{
    auto& rect = ui::RectOf(node);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors sit on the parent's left and right edges, so the x of the size delta is added to
    // the parent's width. A margin of 30 in a parent 1080 wide gives 1080 - 60 = 1020.
    rect.SetSizeDelta({-2 * margin, height});
    // Upwards is positive and the anchor is the parent's top edge, so the distance down has to be
    // negated.
    rect.SetAnchoredPosition({0, -y});
}

// Returns the component instead of the node, because the list and create panels keep a
// LoadingIndicator pointer. It starts hidden, and its owner has to show it.
Brelvik::LoadingIndicator& Spinner(Node& parent)
{
    Node& spinner = Place(parent, "Loading", {0.5f, 0.5f}, {140, 140});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 140);
    wheel.SetRaycastTarget(false);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    indicator.SetIsVisible(false);
    return indicator;
}

// --- templates ---

void BuildQuestRow(Node& root)
{
    // Runs both as the registered template for friends' rows and directly on the player's own row
    // in MainPanel. It therefore sets up the root it is given completely and assumes nothing about
    // the parent.
    ui::RectOf(root).Place({0.5f, 0.5f}, rowSize);
    kit::PreferSize(root, rowSize);
    auto& row = root.Add<quest::FriendshipQuestListElement>();
    auto& back = kit::Sliced(root, "art/ui/panel");
    auto& select = root.Add<ui::Button>();
    select.targetGraphic = &back;
    row.overlayButton = &select;

    // Ends at x = 120 + 90 = 210, left of the text column, which starts at 600 - 740 / 2 = 230.
    Node& iconNode = Place(root, "Icon", {0, 0.5f}, {180, 180}, {120, 0});
    row.icon = &kit::Picture(iconNode, "art/quests/fragment_easy");
    row.title = &Text(root, "Title", {0, 1}, {740, 70}, {600, -50}, kit::TextStyle::Header);
    row.title->SetRichText(true);
    row.creator = &Text(root, "Creator", {0, 1}, {740, 50}, {600, -112}, kit::TextStyle::Small);
    row.creator->SetRichText(true);
    row.creator->SetColor(theme::textMuted);
    // Takes the same rectangle as Creator, so text in both at once would be written over each
    // other.
    row.progress = &Text(root, "Progress", {0, 1}, {740, 50}, {600, -112}, kit::TextStyle::Small);
    row.progress->SetRichText(true);
    row.expiration = &Text(root, "Expiration", {0, 0}, {740, 56}, {600, 50}, kit::TextStyle::Body);
    row.expiration->SetColor(theme::highlight);

    // An ended quest takes no taps but the claim's; its icon and title stay whole beside and above the shade,
    // which covers the lines the ended label and the button would otherwise be written over.
    Node& claim = root.AddChild("ClaimOverlay");
    ui::RectOf(claim).Stretch();
    // Invisible, but left as a raycast target, unlike the purely decorative images here. This is
    // how the overlay takes taps over the icon and title, which the shade leaves uncovered.
    claim.Add<ui::Image>().SetColor(engine::Color::Clear());
    constexpr float titleBand = 84, iconBand = 230;
    // The shade starts at x = 230, where the text column begins, and 84 below the top, about where
    // the title's box ends. Moving the title or the text column means changing iconBand and
    // titleBand too.
    Node& shaded = claim.AddChild("Shade");
    ui::RectOf(shaded).Stretch(iconBand, 0, 0, titleBand);
    kit::Sliced(shaded, "art/ui/panel").SetColor(engine::Color::Hex(0x2A2C40));
    // The middle of the shaded band, as a share of the row's height.
    constexpr float band = (rowSize.y - titleBand) / 2 / rowSize.y;
    // The shaded band is 250 - 84 = 166 high, so its middle lies 83 above the row's bottom and
    // band is 83 / 250 = 0.332. A button 120 high centred there keeps 23 free above and below.
    auto& claimButton = kit::PrimaryButton(claim, "ClaimButton", "CLAIM", events, {300, 120});
    ui::RectOf(claimButton.Node()).Place({1, band}, {300, 120}, {-40, 0}, {1, 0.5f});
    // Anchored at the row's left edge, so iconBand is added to get past the icon: 230 + 220 = 450.
    auto& ended = Text(claim, "Ended", {0, band}, {400, 80}, {iconBand + 220, 0}, kit::TextStyle::Header);
    ended.SetText("Quest ended");
    row.claimButton = &claimButton;
    row.claimOverlay = &claim;
    // A new row starts as a running quest; the overlay is reached later through row.claimOverlay.
    claim.SetActive(false);
}

void BuildMilestone(Node& root)
{
    ui::RectOf(root).Place({0, 0.5f}, {100, 150});
    // Centred on its milestone's place along the bar.
    ui::RectOf(root).SetPivot({0.5f, 0.5f});
    // Markers are added under a HorizontalLayoutGroup in ProgressPanel. Opting out of the layout
    // keeps the group from lining them up side by side, so each can stand at its own score along
    // the bar.
    root.Add<ui::LayoutElement>().SetIgnoreLayout(true);
    auto& marker = root.Add<Brelvik::Social::Friends::Raid::FriendshipQuestProgressElement>();
    Node& pip = Place(root, "Pip", {0.5f, 0.5f}, {36, 36}, {0, 0});
    auto& dot = pip.Add<ui::Image>();
    dot.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    dot.SetColor(theme::gold);
    dot.SetRaycastTarget(false);
    Node& iconNode = Place(root, "Icon", {0.5f, 1}, {84, 84}, {0, 20});
    marker.icon = &kit::Picture(iconNode, "art/icons/crate_supply");
    marker.score = &Text(root, "Score", {0.5f, 0}, {140, 44}, {0, -20}, kit::TextStyle::Small, HorizontalAlign::Center);
}

// One reward line for RewardsDisplay: icon on the left, label next to it, amount against the right
// edge. The icon set here is a starting picture that the row's element can replace through
// row.icon.
void BuildRewardRow(Node& root)
{
    constexpr glm::vec2 size{760, 120};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& row = root.Add<CatalogItemDisplayElement>();
    kit::Sliced(root, "art/ui/panel_well").SetRaycastTarget(false);
    Node& iconNode = Place(root, "Icon", {0, 0.5f}, {96, 96}, {70, 0});
    row.icon = &kit::Picture(iconNode, "art/icons/crate_supply");
    row.label = &Text(root, "Label", {0, 0.5f}, {440, 70}, {360, 0}, kit::TextStyle::Body);
    row.amount = &Text(root, "Amount", {1, 0.5f}, {180, 70}, {-110, 0}, kit::TextStyle::Header, HorizontalAlign::Right);
    row.amount->SetColor(theme::highlight);
}

// --- the screen's parts ---

Node& Header(Node& root, quest::FriendshipQuestListPanel& list)
{
    Node& header = kit::Panel(root, "Header", {1080, 210}, kit::PanelStyle::Header);
    // Replaces the fixed width of 1080 given to the panel, so the header follows the width of its
    // parent. The main, create and join panels all start 230 from the top, 20 below this header,
    // and have to move if its height changes.
    Band(header, 0, 210, 0);
    auto& title =
        Text(header, "Title", {0.5f, 1}, {700, 100}, {0, -70}, kit::TextStyle::Title, HorizontalAlign::Center);
    title.SetText("Friendship Quests");
    auto& line = Text(header, "Line", {0.5f, 0}, {700, 56}, {0, 44}, kit::TextStyle::Body, HorizontalAlign::Center);
    line.SetText("Three hours, every friend, one goal");
    line.SetColor(theme::textDark);
    auto& back = kit::IconButton(header, "QuestsBackButton", "back", events, 120);
    ui::RectOf(back.Node()).Place({0, 1}, {120, 120}, {30, -40}, {0, 1});
    list.backButton = &back;
    // The screen's back button is tied to the root, while the create and join panels tie theirs to
    // their own frames.
    social::ClickOnBack(root, back);
    return header;
}

void MainPanel(Node& root, quest::FriendshipQuestListPanel& list)
{
    Node& main = root.AddChild("MainPanel");
    ui::RectOf(main).Stretch(30, 40, 30, 230);
    list.mainPanel = &main;

    auto& selfHeader = Text(main, "SelfRaidHeader", {0, 1}, {600, 60}, {330, -30}, kit::TextStyle::Header);
    selfHeader.SetText("YOUR QUEST");
    selfHeader.SetColor(theme::gold);
    // The field takes the parent of the text's node, and that parent is what gets switched off
    // below. The friends' header and the empty notice follow the same pattern.
    list.selfRaidHeader = selfHeader.Node().Parent();
    Node& self = main.AddChild("SelfRaid");
    BuildQuestRow(self);
    // Has to come after BuildQuestRow, which centres the row in its parent. This puts it 80 below
    // the panel's top, so it ends at 80 + 250 = 330, above the friends' header at 370.
    ui::RectOf(self).Place({0.5f, 1}, rowSize, {0, -80}, {0.5f, 1});
    list.selfRaid = self.Get<quest::FriendshipQuestListElement>();
    self.SetActive(false);
    list.selfRaidHeader->SetActive(false);

    auto& create = kit::PrimaryButton(main, "CreateButton", "OPEN A QUEST", events, {560, 150});
    // Lies in the space of the player's own row: it covers 130 to 280 below the top, inside the
    // row's 80 to 330. Both start inactive, and showing them together would stack them.
    ui::RectOf(create.Node()).Place({0.5f, 1}, {560, 150}, {0, -130}, {0.5f, 1});
    list.createButton = &create;
    create.Node().SetActive(false);

    auto& friendsHeader = Text(main, "FriendRaidsHeader", {0, 1}, {600, 60}, {330, -370}, kit::TextStyle::Header);
    friendsHeader.SetText("FRIENDS' QUESTS");
    friendsHeader.SetColor(theme::gold);
    list.friendRaidheader = friendsHeader.Node().Parent();
    list.friendRaidheader->SetActive(false);

    Node& content = kit::ScrollList(main, "FriendQuests", {1020, 900}, 18);
    // The list's outer node is two levels above the content. Stretching it replaces the 1020 by
    // 900 size given at creation and leaves 420 free at the top for the player's quest and both
    // headers.
    ui::RectOf(*content.Parent()->Parent()).Stretch(0, 0, 0, 420);
    list.layout = content.Get<ui::LayoutGroup>();
    list.layoutElementPrefab = rowTemplate;
    // Added beside the content, not in it, so the layout group does not treat the notice as a row.
    auto& empty = Text(*content.Parent(), "EmptyNotice", {0.5f, 1}, {900, 120}, {0, -100}, kit::TextStyle::Body,
                       HorizontalAlign::Center);
    empty.SetText("None of your friends has an open quest right now.");
    empty.SetWrap(true);
    empty.SetColor(theme::textMuted);
    list.emptyNotice = empty.Node().Parent();
    list.emptyNotice->SetActive(false);
}

/// One template to choose: its icon, type, difficulty and goal; a gold frame marks the one chosen.
ui::Toggle& TemplateToggle(Node& grid, ui::ToggleGroup& group, const quest::FriendshipQuestRewards& rewards,
                           const std::string& icon)
{
    // The name joins the type's and the difficulty's enumerator names, so two templates with the
    // same pair would get toggles of the same name.
    const std::string name = fmt::format("{}{}Toggle", boost::describe::enum_to_string(rewards.questType, ""),
                                         boost::describe::enum_to_string(rewards.questDifficulty, ""));
    Node& node = grid.AddChild(name);
    ui::RectOf(node).Place({0.5f, 0.5f}, templateSize);
    kit::PreferSize(node, templateSize);
    auto& off = kit::Sliced(node, "art/ui/panel_well");
    Node& onNode = node.AddChild("On");
    // Negative insets push the frame 6 beyond each side, making it 312 by 282 around a 300 by 270
    // cell. With gaps of 24, neighbouring frames still stay 12 apart.
    ui::RectOf(onNode).Stretch(-6, -6, -6, -6);
    auto& frame = kit::Sliced(onNode, "art/ui/card_frame");
    frame.SetColor(theme::gold);
    frame.SetRaycastTarget(false);
    Node& iconNode = Place(node, "Icon", {0.5f, 1}, {110, 110}, {0, -75});
    kit::Picture(iconNode, icon);
    auto& type = Text(node, "Type", {0.5f, 0}, {280, 46}, {0, 122}, kit::TextStyle::Small, HorizontalAlign::Center);
    // Drops the first character of the display string. A string of one character leaves the label
    // blank, while substr(1) throws on an empty one, so each type needs a display string that is
    // not empty.
    type.SetText(quest::FriendshipQuestExtensions::ToDisplayString(rewards.questType).substr(1));
    auto& difficulty =
        Text(node, "Difficulty", {0.5f, 0}, {280, 44}, {0, 78}, kit::TextStyle::Small, HorizontalAlign::Center);
    difficulty.SetRichText(true);
    difficulty.SetText(quest::FriendshipQuestExtensions::ToDisplayString(rewards.questDifficulty));
    auto& goal = Text(node, "Goal", {0.5f, 0}, {280, 40}, {0, 34}, kit::TextStyle::Caption, HorizontalAlign::Center);
    goal.SetText(
        fmt::format("Goal: {} wins", Brelvik::Social::Friends::Raid::FriendsRaidExtensions::GetGoal(rewards.rewards)));
    goal.SetColor(theme::textMuted);
    auto& toggle = node.Add<ui::Toggle>();
    toggle.targetGraphic = &off;
    toggle.graphic = &frame;
    toggle.SetGroup(&group);
    // Keeps a pointer to the config's own rewards object, which therefore has to outlive the
    // toggle.
    node.Add<quest::FriendshipQuestCreateElement>().questRewards = &rewards;
    return toggle;
}

void CreatePanel(Node& root, quest::FriendshipQuestListPanel& list, const quest::FriendshipQuestConfig* config)
{
    Node& frame = kit::Panel(root, "CreatePanel", {1020, 1600});
    ui::RectOf(frame).Stretch(30, 40, 30, 230);
    auto& panel = frame.Add<quest::FriendshipQuestCreatePanel>();
    Node& content = frame.AddChild("Content");
    ui::RectOf(content).Stretch();
    // The children are placed for this reference size. The grid, centred 680 down and 860 high,
    // ends at 1110, which leaves 390 of the 1500 for the milestone lines and the buttons.
    content.Add<FitScaler>().referenceSize = {1020, 1500};
    auto& title =
        Text(content, "Title", {0.5f, 1}, {900, 90}, {0, -70}, kit::TextStyle::Title, HorizontalAlign::Center);
    title.SetText("Open a Quest");
    title.SetColor(theme::gold);
    auto& line = Text(content, "Line", {0.5f, 1}, {900, 110}, {0, -170}, kit::TextStyle::Body, HorizontalAlign::Center);
    line.SetWrap(true);
    line.SetText("Every friend may join for three hours. Each battle won adds one point; milestones reach everyone's "
                 "inbox when the quest closes.");
    Node& grid = Place(content, "Templates", {0.5f, 1}, {960, 860}, {0, -680});
    auto& layout = grid.Add<ui::GridLayoutGroup>();
    layout.SetCellSize(templateSize);
    layout.SetSpacing({24, 24});
    layout.SetChildAlignment(ui::Alignment::UpperCenter);
    auto& group = grid.Add<ui::ToggleGroup>();
    panel.toggleGroup = &group;
    // Without a config the grid stays empty and defaultToggle stays unset, but the rest of the
    // panel is still built.
    if (config != nullptr)
        for (std::size_t i = 0; i < config->templates.size(); ++i) {
            const auto* rewards = config->templates[i].Get();
            if (rewards == nullptr)
                continue;
            // rewardIcons is ordered by type, with three difficulties to each: type 1 with
            // difficulty 2 reads entry 1 * 3 + 2 = 5. Reordering either enum, or adding a fourth
            // difficulty, would pair templates with the wrong icons.
            const auto index = static_cast<std::size_t>(static_cast<int>(rewards->questType) * 3 +
                                                        static_cast<int>(rewards->questDifficulty));
            auto& toggle = TemplateToggle(grid, group, *rewards,
                                          index < config->rewardIcons.size() ? config->rewardIcons[index].key : "");
            // Done before the panel subscribes, so this first value does not reach
            // OnTemplateToggled.
            toggle.SetIsOn(false, false);
            toggle.onValueChanged.Add(&panel, &quest::FriendshipQuestCreatePanel::OnTemplateToggled);
            if (!panel.defaultToggle)
                panel.defaultToggle = &toggle;
        }
    for (int line = 0; line < 3; ++line) {
        // The lines stand at 350, 302 and 254 above the bottom. Each is 44 high, so steps of 48
        // keep them 4 apart. The labels are stored in this order, top line first.
        auto& milestone =
            Text(content, fmt::format("Milestone{}", line + 1), {0.5f, 0}, {900, 44},
                 {0, 350 - 48.0f * static_cast<float>(line)}, kit::TextStyle::Small, HorizontalAlign::Center);
        milestone.SetColor(theme::highlight);
        panel.milestoneLabels.emplace_back(&milestone);
    }
    auto& back = kit::Button(content, "CreateBackButton", "Back", events, kit::ButtonStyle::Secondary, {360, 140});
    ui::RectOf(back.Node()).Place({0, 0}, {360, 140}, {60, 60}, {0, 0});
    auto& confirm = kit::PrimaryButton(content, "ConfirmButton", "OPEN QUEST", events, {460, 140});
    ui::RectOf(confirm.Node()).Place({1, 0}, {460, 140}, {-60, 60}, {1, 0});
    panel.backButton = &back;
    panel.confirmButton = &confirm;
    social::ClickOnBack(frame, back);
    // Copied here, so list.mainPanel must already be set.
    panel.backTarget = list.mainPanel;
    panel.loadingIndicator = &Spinner(content);
    list.createPanel = &frame;
    frame.SetActive(false);
}

// Builds the quest's details and score bar inside the given parent and returns the component,
// which JoinPanel stores.
quest::FriendshipQuestProgressPanel& ProgressPanel(Node& parent)
{
    Node& node = parent.AddChild("ProgressPanel");
    ui::RectOf(node).Stretch();
    auto& progress = node.Add<quest::FriendshipQuestProgressPanel>();
    progress.title =
        &Text(node, "Title", {0.5f, 1}, {900, 90}, {0, -70}, kit::TextStyle::Title, HorizontalAlign::Center);
    progress.title->SetRichText(true);
    progress.creator =
        &Text(node, "Creator", {0.5f, 1}, {900, 60}, {0, -160}, kit::TextStyle::Body, HorizontalAlign::Center);
    progress.expiration =
        &Text(node, "Expiration", {0.5f, 1}, {900, 56}, {0, -224}, kit::TextStyle::Small, HorizontalAlign::Center);
    progress.expiration->SetColor(theme::textMuted);
    progress.progress =
        &Text(node, "Progress", {0.5f, 1}, {900, 64}, {0, -320}, kit::TextStyle::Header, HorizontalAlign::Center);
    progress.progress->SetColor(theme::highlight);

    Node& bar = Place(node, "Bar", {0.5f, 1}, {820, 56}, {0, -520});
    kit::Sliced(bar, "art/ui/bar_back").SetRaycastTarget(false);
    Node& fill = bar.AddChild("Fill");
    ui::RectOf(fill).Stretch(6, 6, 6, 6);
    auto& fillImage = fill.Add<ui::Image>();
    fillImage.SetSprite(engine::render::Textures::Sprite("art/ui/bar_fill"));
    // The fill amount takes effect through the Filled type: the bar is 820 wide and the fill is
    // inset by 6, so an amount of 0.5 shows 404 of its 808. It starts at 0, an empty bar.
    fillImage.SetType(ui::ImageType::Filled);
    fillImage.SetFillMethod(ui::FillMethod::Horizontal);
    fillImage.SetColor(theme::success);
    fillImage.SetRaycastTarget(false);
    fillImage.SetFillAmount(0);
    progress.progressBar = &fillImage;
    Node& markers = bar.AddChild("Milestones");
    ui::RectOf(markers).Stretch();
    progress.layout = &markers.Add<ui::HorizontalLayoutGroup>();
    progress.layoutElementPrefab = markerTemplate;

    // Built by hand instead of through Spinner, because this panel's field holds the node and the
    // spinner is hidden by deactivating that node. It is also smaller and sits below the bar, not
    // in the middle.
    Node& spinner = Place(node, "Loading", {0.5f, 1}, {100, 100}, {0, -660});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 100);
    wheel.SetRaycastTarget(false);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    progress.loadingIndicator = &spinner;
    spinner.SetActive(false);
    return progress;
}

void JoinPanel(engine::Scene& scene, Node& root, quest::FriendshipQuestListPanel& list,
               const quest::FriendshipQuestConfig* config)
{
    Node& frame = kit::Panel(root, "JoinPanel", {1020, 960});
    ui::RectOf(frame).Place({0.5f, 1}, {1020, 960}, {0, -230}, {0.5f, 1});
    auto& join = frame.Add<quest::FriendshipQuestJoinPanel>();
    Node& content = frame.AddChild("Content");
    ui::RectOf(content).Stretch();
    content.Add<FitScaler>().referenceSize = {1020, 960};
    join.progressPanel = &ProgressPanel(content);
    auto& back = kit::Button(content, "JoinBackButton", "Back", events, kit::ButtonStyle::Secondary, {360, 140});
    // Anchored to opposite corners, the two buttons share the 1020 width: this one ends at 60 +
    // 360 = 420 and the battle button starts at 1020 - 60 - 460 = 500.
    ui::RectOf(back.Node()).Place({0, 0}, {360, 140}, {60, 60}, {0, 0});
    auto& battle = kit::PrimaryButton(content, "BattleButton", "BATTLE", events, {460, 140});
    ui::RectOf(battle.Node()).Place({1, 0}, {460, 140}, {-60, 60}, {1, 0});
    join.backButton = &back;
    join.battleButton = &battle;
    social::ClickOnBack(frame, back);
    // The popup is built into the scene, not under this frame, and the join panel only keeps a
    // pointer to it.
    join.levelSelectLoadoutPopup = &BuildLoadoutPopup(scene);
    if (config != nullptr) {
        join.levelConfig = config->levelConfig;
        join.defaultLevelConfigRef = config->defaultLevelConfigRef;
    }
    // Closing the join panel brings the main panel back through the list, so the join panel needs
    // no pointer to it.
    join.onClosed.Add(&list, &quest::FriendshipQuestListPanel::ShowMainPanel);
    list.joinPanel = &join;
    frame.SetActive(false);
}

CatalogItemDisplay& RewardsDisplay(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "QuestRewardsCanvas", rewardsOrder);
    Node& content = kit::Dialog(canvas, "QuestRewards", "Quest Rewards", {900, 1000});
    // The dialog builder returns the inner content node, so the dialog itself is looked up by
    // name. The result is dereferenced at once, so this string must match the one passed to
    // kit::Dialog.
    Node& dialog = *canvas.Find("QuestRewards");
    auto& group = dialog.Add<ui::CanvasGroup>();
    auto& fade = dialog.Add<Brelvik::Tavorin::UiTransitionable>();
    fade.canvasGroup = &group;
    auto& display = dialog.Add<CatalogItemDisplay>();
    display.uiTransitionable = &fade;
    auto& line = kit::Label(content, "Line", "Sent to the inbox of everyone who took part", kit::TextStyle::Small);
    line.SetColor(theme::textMuted);
    kit::PreferSize(line.Node(), {780, 60});
    Node& rows = kit::Column(content, "Rows", theme::space::tight);
    kit::PreferSize(rows, {780, 560});
    display.layout = rows.Get<ui::LayoutGroup>();
    display.layoutElementPrefab = rewardRowTemplate;
    auto& okay = kit::PrimaryButton(content, "RewardsOkayButton", "Okay", events, {360, 130});
    // The handler is registered under the display and holds a Ref to the dialog, which it tests
    // first. A tap does nothing if the node is gone.
    okay.onClick.Add(&display, [node = engine::Ref<Node>(&dialog)] {
        if (node)
            node->SetActive(false);
    });
    dialog.SetActive(false);
    return display;
}

void BuildFriendshipQuestScreen(engine::Scene& scene)
{
    // May be null. The screen is then still built, only without reward icons, templates to choose
    // or a level config.
    const auto* config = quest::FriendshipQuestConfig::Load();
    Node& canvas = kit::ScreenCanvas(scene, "FriendshipQuestCanvas", screenOrder);
    canvas.Add<ui::Image>().SetColor(theme::background);
    // Opaque over the whole screen: the menu under it is not drawn while it is shown.
    canvas.Get<ui::Canvas>()->SetCoversScreen(true);
    kit::Backdrop(canvas, "art/backgrounds/menu").SetRaycastTarget(false);

    Node& root = canvas.AddChild("FriendshipQuestScreen");
    ui::RectOf(root).Stretch();
    auto& list = root.Add<quest::FriendshipQuestListPanel>();
    if (config != nullptr)
        list.rewardIcons = config->rewardIcons;
    Header(root, list);
    MainPanel(root, list);
    CreatePanel(root, list, config);
    JoinPanel(scene, root, list, config);
    list.loadingIndicator = &Spinner(root);
    list.rewardsDisplay = &RewardsDisplay(scene);
}

} // namespace

// Registers builders only; no node is created here. The scene is registered under
// FriendshipQuestAPI's own name constant, so code that opens the screen can use the same one.
void RegisterQuestScenes(engine::World&)
{
    engine::RegisterScene(quest::FriendshipQuestAPI::sceneName, BuildFriendshipQuestScreen);
    engine::RegisterTemplate(rowTemplate, BuildQuestRow);
    engine::RegisterTemplate(markerTemplate, BuildMilestone);
    engine::RegisterTemplate(rewardRowTemplate, BuildRewardRow);
}

// Pairs the module's name with its registration function, which runs when the module's owner calls
// it.
Module FriendshipQuestModule()
{
    return {{.name = "friendship_quests"}, RegisterQuestScenes};
}

} // namespace scenes
