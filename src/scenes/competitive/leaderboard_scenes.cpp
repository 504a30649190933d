/*
 * Builds two separate leaderboards out of kit widgets. The first is a full scene run by
 * LeaderboardMenu, with type arrows, toggles, a scrolling list, the player's footer and a reward
 * panel. The second is the gym's panel, a template with its own canvas that closes by destroying
 * itself. Neither holds real rankings: components receive template names and parent nodes, and
 * rows are made from those templates later. The names given to the components must therefore be
 * the ones registered at the end. Fields are filled as each part is built, and the gym panel is
 * switched on only once all of its fields are set.
 */
#include "scenes/competitive/leaderboard_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/competitive/leaderboards/gym_leaderboard_panel.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/tab_group.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

#include <string>
#include <vector>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;

// Over the blitz raid screen and the arena lobby that open it.
constexpr int screenOrder = 45;
constexpr const char* events = LeaderboardMenu::events;
// These names are used twice, once when a component is told what to create and once when the
// builder is registered. Sharing the constants keeps both sides equal.
constexpr const char* listTemplate = "LeaderboardList";
constexpr const char* rowTemplate = "LeaderboardContent";
constexpr const char* rewardRowTemplate = "LeaderboardRewardContent";
// Shared by the ranking rows, the list that holds them and the gym's rows, so that their edges
// line up.
constexpr float rowWidth = 940;

ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, HorizontalAlign align = HorizontalAlign::Center)
{
    return kit::PlacedLabel(parent, std::move(name), anchor, size, position, style, align);
}

/// The buttons are named as the screens' click routing knows them.
std::string ButtonName(const std::string& id)
{
    // Any id not tested here ends up as "MonthlyButton", "MONTHLY" included. A new id needs its
    // own branch, or its button would take the monthly one's name.
    if (id == "GLOBAL")
        return "GlobalButton";
    if (id == "FRIENDS")
        return "FriendButton";
    if (id == "DAILY")
        return "DailyButton";
    if (id == "WEEKLY")
        return "WeeklyButton";
    return "MonthlyButton";
}

/// A row of toggle buttons, one per id, each selecting itself and raising its id.
LeaderboardToggleList& Toggles(Node& parent, std::string name,
                               const std::vector<std::pair<std::string, std::string>>& buttons, glm::vec2 position)
{
    // Allows 300 for each button. Three buttons of 280 with two gaps of 12 need 864 and get 900;
    // two need 572 and get 600.
    const float width = 300.0f * static_cast<float>(buttons.size());
    Node& row = kit::Row(parent, std::move(name), 12);
    ui::RectOf(row).Place({0.5f, 1}, {width, 100}, position, {0.5f, 1});
    auto& toggles = row.Add<LeaderboardToggleList>();
    // The chosen button is lit; both read in white, the others a shade softer.
    toggles.m_TextColors = {"FFFFFF", "DDEEEE"};
    // Every toggle list built here listens under this same id, so the id alone does not tell one
    // list from another.
    toggles.listenEventIDList = {"leaderboardtoggles"};
    for (const auto& [id, caption] : buttons) {
        auto& button = kit::ChoiceButton(row, ButtonName(id), caption, kit::defaultEvents, {280, 96});
        // The button and its id are added together, which keeps the two vectors in step: the id at
        // an index belongs to the button at that index.
        toggles.m_ButtonList.emplace_back(&button);
        toggles.m_ButtonIds.push_back(id);
    }
    return toggles;
}

// Template for one ranking row. The component goes on the root and the visible parts on a plate
// inside it.
void BuildRow(Node& root)
{
    // The height is taken from LeaderboardList, so the row and the list work from one constant.
    // The preferred size repeats it for the layout group that arranges the rows.
    ui::RectOf(root).Place({0.5f, 1}, {rowWidth, LeaderboardList::LEADERBOARD_CONTENT_HEIGHT});
    kit::PreferSize(root, {rowWidth, LeaderboardList::LEADERBOARD_CONTENT_HEIGHT});
    auto& row = root.Add<LeaderboardContent>();
    row.m_RankColorHex = {"FFD06A", "D8DCEB", "E09A5A"};
    Node& plate = kit::Panel(root, "Plate", {rowWidth, 118}, kit::PanelStyle::Well);
    ui::RectOf(plate).Place({0.5f, 0.5f}, {rowWidth, 118});
    row.m_PlayerRankText = &Text(plate, "Rank", {0, 0.5f}, {130, 80}, {80, 0}, kit::TextStyle::Header);
    // Rich text lets markup be written into the rank itself, and the colours above are kept as hex
    // strings, the form such markup needs.
    row.m_PlayerRankText->SetRichText(true);
    Node& avatar = kit::Place(plate, "Avatar", {0, 0.5f}, {96, 96}, {200, 0});
    row.m_AvatarBackground = &avatar.Add<ui::Image>();
    row.m_AvatarBackground->SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    // At 84 inside a circle of 96, the head leaves a ring of 6 of the background showing all
    // round.
    Node& head = kit::Place(avatar, "Head", {0.5f, 0.5f}, {84, 84}, {0, 0});
    row.m_PlayerAvatar = &kit::Picture(head, "art/ui/circle");
    row.m_PlayerNameText =
        &Text(plate, "Name", {0, 0.5f}, {380, 56}, {460, 18}, kit::TextStyle::Body, HorizontalAlign::Left);
    row.m_PlayerLevelText =
        &Text(plate, "Level", {0, 0.5f}, {380, 44}, {460, -30}, kit::TextStyle::Small, HorizontalAlign::Left);
    row.m_PlayerLevelText->SetColor(theme::textMuted);
    row.m_PlayerPointText =
        &Text(plate, "Points", {1, 0.5f}, {250, 60}, {-150, 0}, kit::TextStyle::Body, HorizontalAlign::Right);
    row.m_PlayerPointText->SetColor(theme::highlight);
}

void BuildList(Node& root)
{
    // The list starts with no height of its own, as it holds no rows yet.
    ui::RectOf(root).Place({0.5f, 1}, {rowWidth, 0});
    auto& column = kit::Column(root, "Rows", 0, 0);
    // The column spans the list's width and hangs from its top edge, so added rows make it grow
    // downwards and the first one stays in place.
    ui::RectOf(column).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(column).SetPivot({0.5f, 1});
    auto& list = root.Add<LeaderboardList>();
    // The list is given a template name and not a node. The name only works if BuildRow has been
    // registered under it.
    list.m_LeaderboardContentRef = rowTemplate;
    list.m_LeaderboardContentParent = &column;
}

void BuildRewardRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, {760, 100});
    // The row takes 100 in the layout while its plate is 92 high, so neighbouring plates stay
    // apart even without extra spacing.
    kit::PreferSize(root, {760, 100});
    auto& row = root.Add<LeaderboardRewardContent>();
    Node& plate = kit::Panel(root, "Plate", {760, 92}, kit::PanelStyle::Well);
    ui::RectOf(plate).Place({0.5f, 0.5f}, {760, 92});
    row.m_RankText = &Text(plate, "Rank", {0, 0.5f}, {400, 60}, {230, 0}, kit::TextStyle::Body, HorizontalAlign::Left);
    Node& gem = kit::Place(plate, "Gem", {1, 0.5f}, {64, 64}, {-60, 0});
    kit::Picture(gem, "art/icons/gem");
    row.m_RewardText =
        &Text(plate, "Reward", {1, 0.5f}, {200, 60}, {-200, 0}, kit::TextStyle::Header, HorizontalAlign::Right);
    row.m_RewardText->SetColor(theme::highlight);
}

// Builds the reward tiers as a full-screen layer. It goes under the canvas and not under the
// menu's root, so it does not depend on the root's layout. The component sits on the dimmed layer,
// which takes the panel with it when switched.
LeaderboardRewardPanel& BuildRewardPanel(Node& canvas)
{
    Node& dim = canvas.AddChild("RewardPanel");
    ui::RectOf(dim).Stretch();
    dim.Add<ui::Image>().SetColor(theme::dim);
    auto& rewards = dim.Add<LeaderboardRewardPanel>();
    Node& panel = kit::Panel(dim, "Panel", {900, 1100});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {900, 1100});
    rewards.m_LeaderboardRewardHeaderText =
        &Text(panel, "Header", {0.5f, 1}, {700, 100}, {0, -70}, kit::TextStyle::Title);
    rewards.m_LeaderboardRewardHeaderText->SetColor(theme::gold);
    auto& close = kit::IconButton(panel, "CloseButton", "close", LeaderboardRewardPanel::events, 110);
    ui::RectOf(close.Node()).Place({1, 1}, {110, 110}, {-20, -20}, {1, 1});
    // Ties the back key to the close button, so both ways out run the same click.
    social::ClickOnBack(dim, close);
    // Both toggle sets are placed at the same spot and are alternatives to each other. The raid
    // has a daily period, PvP does not.
    rewards.m_LeaderboardToggleBlitzRaid = &Toggles(
        panel, "BlitzRewardTimeframes", {{"DAILY", "Daily"}, {"WEEKLY", "Weekly"}, {"MONTHLY", "Monthly"}}, {0, -150});
    rewards.m_LeaderboardTogglePVP =
        &Toggles(panel, "PvpRewardTimeframes", {{"WEEKLY", "Weekly"}, {"MONTHLY", "Monthly"}}, {0, -150});
    Node& rows = kit::Column(panel, "Tiers", 8, 0);
    ui::RectOf(rows).Place({0.5f, 1}, {760, 800}, {0, -280}, {0.5f, 1});
    // The column is left empty: the component gets it as the parent, along with the template name
    // for the rows that go into it.
    rewards.m_LeaderboardRewardParent = &rows;
    rewards.m_LeaderboardRewardRef = rewardRowTemplate;
    return rewards;
}

// Builds the whole leaderboard scene. The header, the toggles and the list are laid out by fixed
// distances from the panel's top, so changing one height means moving what follows.
void BuildLeaderboardScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "LeaderboardCanvas", screenOrder);
    Node& root = canvas.AddChild("LeaderboardMenu");
    ui::RectOf(root).Stretch();

    Node& background = root.AddChild("Background");
    ui::RectOf(background).Stretch();
    background.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(background, "art/backgrounds/blitz_raid").SetRaycastTarget(false);

    Node& panel = root.AddChild("LeaderboardPanel");
    // The insets run left, bottom, right, top: 230 stay free at the foot and 40 at the head.
    ui::RectOf(panel).Stretch(30, 230, 30, 40);

    // Header: the type with the arrows between types, and the way back.
    Node& header = kit::Panel(panel, "Header", {1000, 150}, kit::PanelStyle::Header);
    ui::RectOf(header).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(header).SetPivot({0.5f, 1});
    ui::RectOf(header).SetSizeDelta({0, 150});
    auto& navigation = header.Add<LeaderboardNavigation>();
    // The title reaches 260 to either side of the middle. The arrows are centred at 330 and are
    // 100 wide, so they begin at 280 and leave 20 clear.
    navigation.m_HeaderText = &Text(header, "Type", {0.5f, 0.5f}, {520, 100}, {0, 0}, kit::TextStyle::Title);
    auto& previous = kit::IconButton(header, "PreviousButton", "arrow_left", events, 100);
    ui::RectOf(previous.Node()).Place({0.5f, 0.5f}, {100, 100}, {-330, 0});
    navigation.m_PrevNavButton = &previous;
    auto& next = kit::IconButton(header, "NextButton", "arrow_right", events, 100);
    ui::RectOf(next.Node()).Place({0.5f, 0.5f}, {100, 100}, {330, 0});
    navigation.m_NextNavButton = &next;
    auto& back = kit::IconButton(header, "BackButton", "close", events, 110);
    ui::RectOf(back.Node()).Place({1, 0.5f}, {110, 110}, {-70, 0});
    social::ClickOnBack(panel, back);

    auto& timer = panel.AddChild("Timer").Add<LeaderboardTimer>();
    // Between the header and the scope toggles, clear of both.
    ui::RectOf(timer.Node()).Place({0.5f, 1}, {900, 60}, {0, -162});
    timer.timerText = &kit::Label(timer.Node(), "Text", "", kit::TextStyle::Body);
    timer.timerText->SetColor(theme::textMuted);

    auto& menu = root.Add<LeaderboardMenu>();
    // The rows are placed by their top edges and are 100 high: the scope covers 232 to 332 and the
    // timeframes 340 to 440. The list below starts at 460.
    menu.m_LeaderboardScopeToggle =
        &Toggles(panel, "ScopeToggles", {{"GLOBAL", "Global"}, {"FRIENDS", "Friends"}}, {0, -232});
    menu.m_LeaderboardToggleBlitzRaid = &Toggles(
        panel, "BlitzTimeframes", {{"DAILY", "Daily"}, {"WEEKLY", "Weekly"}, {"MONTHLY", "Monthly"}}, {0, -340});
    // Lies exactly over the raid's timeframes, so only one of the two sets can sensibly be visible
    // at a time.
    menu.m_LeaderboardTogglePVP =
        &Toggles(panel, "PvpTimeframes", {{"WEEKLY", "Weekly"}, {"MONTHLY", "Monthly"}}, {0, -340});

    Node& list = kit::ScrollList(panel, "Rankings", {1000, 800}, 0);
    // ScrollList returns the node that holds the rows, and the frame to be sized is two levels
    // above it. The lower inset of 350 keeps the list 20 clear of the 330 high footer, so those
    // two numbers belong together.
    ui::RectOf(*list.Parent()->Parent()).Stretch(0, 350, 0, 460);
    menu.m_LeaderboardListParent = &list;
    // The same content node serves as the parent for new lists and as the scroll view's handle.
    menu.m_LeaderboardScrollView = &list;
    menu.m_LeaderboardListObjRef = listTemplate;

    // Over the list's top, where the first row would be.
    auto& empty = Text(panel, "EmptyText", {0.5f, 1}, {900, 120}, {0, -540}, kit::TextStyle::Body);
    empty.SetColor(theme::textMuted);
    // Hidden at first, so that the screen does not claim to be empty before any result is in.
    empty.Node().SetActive(false);
    menu.m_EmptyText = &empty;

    Node& loading = panel.AddChild("LoadingIndicator");
    ui::RectOf(loading).Place({0.5f, 0.5f}, {160, 160}, {0, 0});
    auto& spinner = kit::Icon(loading, "Spinner", "gear", 140);
    spinner.SetRaycastTarget(false);
    auto& spin = loading.Add<Brelvik::LoadingIndicator>();
    // The component sits on the outer node but turns the gear inside it. Hiding the outer node
    // therefore takes the gear with it.
    spin.target = &spinner.Node();
    spin.speed = 6;
    menu.m_LoadingIndicator = &loading;
    menu.m_LoadingSpinner = &spinner.Node();

    // The player's own panel at the foot: his ranks open the reward tiers.
    Node& footer = kit::Panel(panel, "Footer", {1000, 330}, kit::PanelStyle::Panel);
    // Anchored along the panel's bottom edge: the width follows the panel and only the height of
    // 330 is fixed.
    ui::RectOf(footer).SetAnchors({0, 0}, {1, 0});
    ui::RectOf(footer).SetPivot({0.5f, 0});
    ui::RectOf(footer).SetSizeDelta({0, 330});
    ui::RectOf(footer).SetAnchoredPosition({0, 0});
    auto& player = footer.Add<LeaderboardPlayerInfo>();
    // Beside the name and level, inside the panel's top edge; the two lines stand centred on it.
    Node& avatar = kit::Place(footer, "Avatar", {0.5f, 1}, {120, 120}, {-400, -80});
    player.m_AvatarBackground = &avatar.Add<ui::Image>();
    player.m_AvatarBackground->SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    player.m_PlayerAvatar = &kit::Picture(kit::Place(avatar, "Head", {0.5f, 0.5f}, {104, 104}), "art/ui/circle");
    player.m_PlayerNameText =
        &Text(footer, "Name", {0.5f, 1}, {340, 60}, {-150, -54}, kit::TextStyle::Body, HorizontalAlign::Left);
    player.m_PlayerLevelText =
        &Text(footer, "Level", {0.5f, 1}, {340, 50}, {-150, -108}, kit::TextStyle::Small, HorizontalAlign::Left);
    player.m_PlayerLevelText->SetColor(theme::textMuted);
    // Unlike Refresh and Rewards below, this button is given no event channel. The menu receives
    // the button itself and can attach to it directly.
    auto& ranks = kit::Button(footer, "PlayerRankButton", "", kit::ButtonStyle::Plain, {380, 140});
    ui::RectOf(ranks.Node()).Place({0.5f, 1}, {380, 140}, {270, -20});
    menu.m_LeaderboardPlayerRankButton = &ranks;
    // The two ranks are 170 wide and centred at -95 and 95, so they cover -180 to -10 and 10 to
    // 180 and fit inside the button's 380. Each caption shares the x of its rank.
    player.m_GlobalRankText =
        &Text(ranks.Node(), "GlobalRank", {0.5f, 0.5f}, {170, 60}, {-95, -20}, kit::TextStyle::Header);
    player.m_FriendRankText =
        &Text(ranks.Node(), "FriendRank", {0.5f, 0.5f}, {170, 60}, {95, -20}, kit::TextStyle::Header);
    auto& globalCaption =
        Text(ranks.Node(), "GlobalCaption", {0.5f, 0.5f}, {170, 40}, {-95, 36}, kit::TextStyle::Small);
    globalCaption.SetText("Global");
    auto& friendCaption = Text(ranks.Node(), "FriendCaption", {0.5f, 0.5f}, {170, 40}, {95, 36}, kit::TextStyle::Small);
    friendCaption.SetText("Friends");
    for (auto* caption : {&globalCaption, &friendCaption})
        caption->SetColor(theme::textMuted);
    menu.m_LeaderboardPlayerInfo = &player;
    auto& refresh = kit::Button(footer, "RefreshButton", "Refresh", events, kit::ButtonStyle::Secondary, {400, 110});
    // Refresh and Rewards sit 220 either side of the middle. At 400 wide they cover -420 to -20
    // and 20 to 420, which leaves 40 between them.
    ui::RectOf(refresh.Node()).Place({0.5f, 0}, {400, 110}, {-220, 30}, {0.5f, 0});
    auto& info = kit::Button(footer, "RankInfoButton", "Rewards", events, kit::ButtonStyle::Primary, {400, 110});
    ui::RectOf(info.Node()).Place({0.5f, 0}, {400, 110}, {220, 30}, {0.5f, 0});

    menu.m_LeaderboardPanelObj = &panel;
    menu.m_BackgroundObj = &background;
    // The footer is a child of the panel, so it vanishes when the panel is hidden. Its own handle
    // allows it to be hidden while the rest stays.
    menu.m_FooterObj = &footer;
    menu.m_LeaderboardNavigation = &navigation;
    menu.m_LeaderboardTimer = &timer;
    // Built last, which makes it a later child of the canvas than the menu's root and so puts it
    // in front of the menu.
    menu.m_LeaderboardRewardPanel = &BuildRewardPanel(canvas);
}

constexpr const char* gymPanelTemplate = "GymLeaderboardPanel";
constexpr const char* gymRowTemplate = "GymLeaderboardEntry";
constexpr const char* gymSpinnerTemplate = "GymLeaderboardLoading";

// The gym's counterpart to BuildRow, for a different component. Its height is fixed here at 120,
// with a plate of 110 inside.
void BuildGymRow(Node& root)
{
    using Trellick::Matchmaking::Leaderboards::GymLeaderboardEntry;
    ui::RectOf(root).Place({0.5f, 1}, {rowWidth, 120});
    kit::PreferSize(root, {rowWidth, 120});
    auto& row = root.Add<GymLeaderboardEntry>();
    Node& plate = kit::Panel(root, "Plate", {rowWidth, 110}, kit::PanelStyle::Well);
    ui::RectOf(plate).Place({0.5f, 0.5f}, {rowWidth, 110});
    row.rankIcon = &kit::Picture(kit::Place(plate, "RankIcon", {0, 0.5f}, {80, 80}, {60, 0}), "art/icons/star");
    row.playerRank = &Text(plate, "Rank", {0, 0.5f}, {90, 70}, {150, 0}, kit::TextStyle::Header);
    row.playerIcon = &kit::Picture(kit::Place(plate, "Icon", {0, 0.5f}, {84, 84}, {250, 0}), "art/icons/account");
    row.playerName = &Text(plate, "Name", {0, 0.5f}, {360, 56}, {490, 16}, kit::TextStyle::Body, HorizontalAlign::Left);
    row.playerLevel =
        &Text(plate, "Level", {0, 0.5f}, {360, 44}, {490, -30}, kit::TextStyle::Small, HorizontalAlign::Left);
    row.playerLevel->SetColor(theme::textMuted);
    row.playerMmr = &Text(plate, "Mmr", {1, 0.5f}, {200, 60}, {-130, 0}, kit::TextStyle::Body, HorizontalAlign::Right);
    row.playerMmr->SetColor(theme::highlight);
}

void BuildGymSpinner(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {140, 140});
    auto& wheel = kit::Icon(root, "Wheel", "gear", 140);
    wheel.SetRaycastTarget(false);
    // Only the target is set here, so the turning speed stays at the component's default.
    auto& spinner = root.Add<HalvernCore::UI::LoadingIndicator>();
    spinner.target = &wheel.Node();
}

/// The gym's leaderboard: two tabs, the sample rows, the player's panel and the season's countdown.
void BuildGymPanel(Node& root)
{
    using Trellick::Matchmaking::Leaderboards::GymLeaderboardPanel;
    ui::RectOf(root).Stretch();
    // The template brings its own canvas because it is not built inside a scene's canvas. The
    // panel gets a reference to it below.
    auto& canvas = root.Add<ui::Canvas>();
    // Shades and holds off whatever screen it opens over.
    auto& shade = root.AddChild("Shade").Add<ui::Image>();
    ui::RectOf(shade.Node()).Stretch();
    shade.SetColor(engine::Color::Hex(0x0B0A14, 0.8f));
    Node& frame = kit::Panel(root, "Frame", {1000, 1500});
    ui::RectOf(frame).Stretch(30, 80, 30, 120);
    // The component is added early so the parts can be stored as they are made. Nothing may switch
    // it on before the end of this function, because until then some of its fields are still
    // unset.
    auto& panel = frame.Add<GymLeaderboardPanel>();
    panel.canvas = &canvas;
    panel.testDelay = 1.5f;
    // The spinner and the rows are passed by template name, so both must be registered before the
    // panel tries to create them.
    panel.loadingIndicatorTemplate = gymSpinnerTemplate;
    panel.layoutElementPrefab = gymRowTemplate;
    panel.rankIcons = {engine::render::Textures::Sprite("art/icons/star"),
                       engine::render::Textures::Sprite("art/icons/star"),
                       engine::render::Textures::Sprite("art/icons/star")};
    panel.timeDisplay = &Text(frame, "Season", {0.5f, 1}, {900, 60}, {0, -40}, kit::TextStyle::Body);
    panel.timeDisplay->SetColor(theme::textMuted);
    Node& tabs = kit::Row(frame, "Tabs", 12);
    ui::RectOf(tabs).Place({0.5f, 1}, {600, 110}, {0, -120});
    for (const char* name : {"Global", "Friends"}) {
        auto& button = kit::Button(tabs, std::string(name) + "Tab", name, kit::ButtonStyle::Secondary, {290, 100});
        auto& tab = button.Node().Add<HalvernCore::UI::TabButton>();
        tab.button = &button;
        // `name` is a plain character pointer, and comparing it to a literal directly would
        // compare addresses. The string_view makes it a comparison of the text.
        if (std::string_view(name) == "Global") {
            button.onClick.Add(&panel, &GymLeaderboardPanel::TestDisplayGlobal);
            // Global is the tab the panel opens with. The Friends tab only reacts to its click.
            panel.initialTab = &tab;
        } else {
            button.onClick.Add(&panel, &GymLeaderboardPanel::TestDisplayFriends);
        }
    }
    Node& list = kit::ScrollList(frame, "Rows", {940, 900}, 8);
    // The list stops 330 above the frame's foot. The player's panel begins at 20 and is 300 high,
    // so it ends at 320 and leaves 10 between them.
    ui::RectOf(*list.Parent()->Parent()).Stretch(20, 330, 20, 250);
    panel.layout = list.Get<ui::VerticalLayoutGroup>();
    // The layout group is on the content node itself, but the entries' root is the node one level
    // above it.
    panel.listEntriesRoot = list.Parent();

    Node& player = frame.AddChild("PlayerInfo");
    ui::RectOf(player).Place({0.5f, 0}, {940, 300}, {0, 20}, {0.5f, 0});
    ui::RectOf(kit::Panel(player, "Back", {940, 300}, kit::PanelStyle::Well)).Stretch();
    // Kept apart from the back plate, so that the content can be hidden while the plate stays in
    // view.
    Node& content = player.AddChild("Content");
    ui::RectOf(content).Stretch();
    // Must be a reference: the fields below are written into the panel's own member, and a copy
    // would be thrown away with this function.
    auto& info = panel.playerInfoPanel;
    info.root = &player;
    info.contentParent = &content;
    info.icon = &kit::Picture(kit::Place(content, "Icon", {0, 0.5f}, {120, 120}, {90, 0}), "art/icons/account");
    info.playerName =
        &Text(content, "Name", {0, 1}, {380, 60}, {370, -60}, kit::TextStyle::Body, HorizontalAlign::Left);
    info.playerLevel =
        &Text(content, "Level", {0, 1}, {380, 50}, {370, -120}, kit::TextStyle::Small, HorizontalAlign::Left);
    info.playerMmr =
        &Text(content, "Mmr", {0, 1}, {380, 50}, {370, -175}, kit::TextStyle::Small, HorizontalAlign::Left);
    info.globalRank =
        &Text(content, "GlobalRank", {1, 1}, {300, 50}, {-180, -90}, kit::TextStyle::Small, HorizontalAlign::Right);
    info.friendRank =
        &Text(content, "FriendRank", {1, 1}, {300, 50}, {-180, -160}, kit::TextStyle::Small, HorizontalAlign::Right);
    // Placeholder texts, shown until the panel writes real values over them.
    info.playerName->SetText("You");
    info.playerLevel->SetText("Lv. --");
    info.playerMmr->SetText("Rating --");
    info.globalRank->SetText("Global --");
    info.friendRank->SetText("Friends --");
    auto& close = kit::IconButton(frame, "LeaderboardCloseButton", "close", 110);
    // Pinned by its upper right corner and pushed 20 beyond the frame's. The frame is inset by 30
    // on the right, so the button still ends 10 inside the root's edge.
    ui::RectOf(close.Node()).Place({1, 1}, {110, 110}, {20, 20}, {1, 1});
    // The handler keeps a Ref and not a bare reference, and tests it before use. If the node is
    // already gone, the click does nothing.
    const engine::Ref<Node> self(&root);
    close.onClick.Add(&close.Node(), [self] {
        if (self)
            self->Destroy();
    });
    // Shown: the panel starts its countdown, its player panel and its first tab when it is built.
    panel.SetDisplayLeaderboard(true);
}

} // namespace

void RegisterLeaderboardScenes()
{
    // The menu is registered as a scene, while the rest are templates that components ask for by
    // name. The gym's panel is among the templates, so it can be opened over whichever screen is
    // showing.
    engine::RegisterScene(LeaderboardMenu::sceneName, BuildLeaderboardScreen);
    engine::RegisterTemplate(listTemplate, BuildList);
    engine::RegisterTemplate(rowTemplate, BuildRow);
    engine::RegisterTemplate(rewardRowTemplate, BuildRewardRow);
    engine::RegisterTemplate(gymPanelTemplate, BuildGymPanel);
    engine::RegisterTemplate(gymRowTemplate, BuildGymRow);
    engine::RegisterTemplate(gymSpinnerTemplate, BuildGymSpinner);
}

} // namespace scenes
