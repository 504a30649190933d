/*
 * Builds the developers' demo screens from plain nodes and adds the button in the settings that
 * leads to them. Registration ties a scene name to a builder; the builder makes a canvas, a dialog
 * and a column, attaches demo components to nodes and hands them pointers to the labels they write
 * to. Clicks go the other way: a button's listener holds a Ref to its component and checks it
 * before calling the method. Scenes are loaded by name, so registration has to come before the
 * first click. Each load is additive and is skipped when a scene of that name is found already.
 */
#include "scenes/devtools/competitive_demo_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/competitive/guild/raid_boss_manager.h"
#include "game/competitive/matchmaking/vrk_gym.h"
#include "game/devtools/developer_tools.h"
#include "game/devtools/friends_demo.h"
#include "game/devtools/matchmaking_demo.h"
#include "game/shell/settings_panel.h"
#include "scenes/devtools/guild_demo_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>
#include <tuple>

namespace scenes {

namespace {

namespace ui = engine::ui;
namespace gym = Trellick::Matchmaking;
using engine::Node;
using HalvernCore::Social::Guild::RaidBossManager;
using HalvernCore::Social::Matchmaking::Demo::MatchmakingDemo;

// The same constant registers, looks up, loads and unloads the scene, so these steps cannot drift
// apart in spelling.
constexpr const char* sceneName = "MatchmakingDemo";
constexpr const char* friendsSceneName = "FriendsDemo";
// Over the main menu and the settings, which close behind it.
constexpr int demoOrder = 65;
// The base for the horizontal sizes below. With 940 the dialog is 1000 wide, the column 900, and a
// line or button row 860.
constexpr float width = 940;

// Adds a left-aligned label that starts empty, for a demo component to fill later. Text too long
// for the 860 units shrinks, down to theme::size::least.
ui::Text& Line(Node& parent, std::string name, kit::TextStyle style = kit::TextStyle::Small, float height = 46)
{
    auto& label = kit::Label(parent, std::move(name), "", style);
    kit::PreferSize(label.Node(), {width - 80, height});
    label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

ui::Text& Heading(Node& parent, std::string name, std::string text)
{
    auto& label = Line(parent, std::move(name), kit::TextStyle::Header, 70);
    label.SetText(std::move(text));
    label.SetColor(theme::highlight);
    return label;
}

// Adds a button that calls a method of a component on each click. The target is held through a Ref
// and tested at click time, so a click does nothing once the target is gone. C and M are deduced
// separately, which lets a caller pass a method that C inherits from a base. The listener is
// registered under the button's node, and FriendAction relies on that owner to take it off again.
template <class C, class M>
ui::Button& Action(Node& row, std::string name, std::string text, C& target, void (M::*method)())
{
    auto& button = kit::Button(row, std::move(name), std::move(text), kit::ButtonStyle::Secondary, {420, 110});
    const engine::Ref<C> self(&target);
    button.onClick.Add(&button.Node(), [self, method] {
        if (self)
            ((*self).*method)();
    });
    return button;
}

// The component sits on the same column as the labels it points to, so both belong to one scene.
// The buttons are independent: each click runs one step of the client, and nothing here chains the
// token, the ticket, the polling and the match.
void BuildMatchmakingClient(Node& column)
{
    Heading(column, "ClientHeading", "Matchmaking client");
    auto& demo = column.Add<MatchmakingDemo>();
    demo.entityIdDisplay = &Line(column, "EntityId");
    demo.entityTypeDisplay = &Line(column, "EntityType");
    demo.playerMmrDisplay = &Line(column, "PlayerMmr");
    demo.matchmakingTicketIdDisplay = &Line(column, "TicketId");
    demo.matchmakingStatusDisplay = &Line(column, "MatchStatus");
    demo.matchIdDisplay = &Line(column, "MatchId");
    // Two buttons of 420 take 840 of the 860 units in a row, so the four are split over two rows.
    Node& first = kit::Row(column, "ClientButtons", theme::space::normal);
    kit::PreferSize(first, {width - 80, 110});
    demo.GetEntityTokenButton =
        &Action(first, "GetEntityTokenButton", "Get token", demo, &MatchmakingDemo::GetEntityToken);
    demo.CreateMatchmakingTicketButton =
        &Action(first, "CreateTicketButton", "Create ticket", demo, &MatchmakingDemo::CreateMatchmakingTicket);
    Node& second = kit::Row(column, "ClientButtons2", theme::space::normal);
    kit::PreferSize(second, {width - 80, 110});
    demo.GetMatchmakingTicketButton =
        &Action(second, "GetTicketButton", "Poll ticket", demo, &MatchmakingDemo::GetMatchmakingTicket);
    demo.GetMatchButton = &Action(second, "GetMatchButton", "Get match", demo, &MatchmakingDemo::GetMatch);
}

// Builds one player card and returns its component, so that BuildGym can hand it to the search as
// either the player or the opponent.
gym::VrkGymProfile& Profile(Node& row, std::string name)
{
    Node& panel = kit::Panel(row, std::move(name), {420, 200}, kit::PanelStyle::Well);
    kit::PreferSize(panel, {420, 200});
    auto& profile = panel.Add<gym::VrkGymProfile>();
    // The order matters, because the position in this list decides which badgeTable entry gets the
    // icon: index 2 becomes "art/gym/badge_gold". The loop runs to the size of badgeTable, so this
    // list needs at least as many names as the table has entries.
    const char* badges[] = {"bronze", "silver", "gold", "platinum", "champion"};
    for (std::size_t i = 0; i < profile.badgeTable.size(); ++i)
        profile.badgeTable[i].icon = fmt::format("art/gym/badge_{}", badges[i]);
    Node& badge = kit::Place(panel, "Badge", {0, 0.5f}, {140, 140}, {90, 0});
    // Bronze is only the starting picture; the profile gets the image through badgeDisplay.
    profile.badgeDisplay = &kit::Picture(badge, "art/gym/badge_bronze");
    auto& playerName = kit::Label(panel, "PlayerName", "", kit::TextStyle::Body);
    ui::RectOf(playerName.Node()).Place({0, 0.5f}, {240, 56}, {170, 30}, {0, 0.5f});
    playerName.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    playerName.SetShrinkToFit(true, theme::size::least);
    profile.playerNameDisplay = &playerName;
    auto& mmr = kit::Label(panel, "Mmr", "", kit::TextStyle::Body);
    ui::RectOf(mmr.Node()).Place({0, 0.5f}, {240, 56}, {170, -36}, {0, 0.5f});
    mmr.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    mmr.SetColor(theme::highlight);
    profile.mmrDisplay = &mmr;
    return profile;
}

void BuildGym(Node& canvas, Node& column)
{
    Heading(column, "GymHeading", "Gym search");
    // This node carries the search component and has a preferred height of 0, so it takes no
    // height of its own in the column.
    Node& holder = kit::Place(column, "Gym", {0.5f, 0.5f}, {width - 80, 0});
    kit::PreferSize(holder, {width - 80, 0});
    auto& search = holder.Add<gym::VrkGymMatchmaking>();
    Node& profiles = kit::Row(column, "GymProfiles", theme::space::normal);
    kit::PreferSize(profiles, {width - 80, 200});
    search.playerProfile = &Profile(profiles, "PlayerProfile");
    search.opponentProfile = &Profile(profiles, "OpponentProfile");
    search.logContainer = &Line(column, "GymLog", kit::TextStyle::Body, 56);
    Node& buttons = kit::Row(column, "GymButtons", theme::space::normal);
    kit::PreferSize(buttons, {width - 80, 110});
    Action(buttons, "FindMatchButton", "Find match", search, &gym::VrkGymMatchmaking::FindMatch);
    // The pointer's type fixes which Cancel is meant: the one that takes no arguments and returns
    // void.
    void (gym::VrkGymMatchmaking::*cancel)() = &gym::VrkGymMatchmaking::Cancel;
    Action(buttons, "CancelSearchButton", "Cancel", search, cancel);
    // The gym's leaderboard opens over the demo; its close button takes it away again.
    auto& board =
        kit::Button(column, "GymLeaderboardButton", "Gym leaderboard", kit::ButtonStyle::Secondary, {560, 110});
    // The panel is created under the canvas, not the column, so it lies outside the column's
    // layout. The search by name keeps a second click from stacking another panel while one is
    // there.
    const engine::Ref<Node> over(&canvas);
    board.onClick.Add(&board.Node(), [over] {
        if (over && over->Find("GymLeaderboardPanel") == nullptr)
            engine::World::Current().Instantiate("GymLeaderboardPanel", over.Get());
    });
}

void BuildRaidBoss(Node& column)
{
    Heading(column, "RaidHeading", "Raid boss indicator");
    Node& row = kit::Row(column, "RaidBoss", theme::space::normal);
    kit::PreferSize(row, {width - 80, 150});
    Node& widget = kit::Place(row, "Widget", {0.5f, 0.5f}, {420, 150});
    kit::PreferSize(widget, {420, 150});
    auto& raid = widget.Add<RaidBossManager>();
    // The manager lives on the widget, one level above this container. Hiding the container
    // therefore leaves the manager's own node active, and the Sample button stays visible because
    // it hangs on the row.
    Node& container = kit::Place(widget, "Container", {0.5f, 0.5f}, {420, 150});
    Node& icon = kit::Place(container, "BossIcon", {0, 0.5f}, {140, 140}, {75, 0});
    raid.bossIcon = &kit::Picture(icon, "art/gym/raid_boss");
    auto& time = kit::Label(container, "RaidTime", "", kit::TextStyle::Header);
    ui::RectOf(time.Node()).Place({0, 0.5f}, {260, 70}, {280, 0});
    raid.raidTimeLabel = &time;
    raid.container = &container;
    container.SetActive(false);
    Action(row, "SampleRaidBossButton", "Sample", raid, &RaidBossManager::SampleValues);
}

void BuildDemo(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "MatchmakingDemoCanvas", demoOrder);
    Node& content = kit::Dialog(canvas, "MatchmakingDemoDialog", "Matchmaking demo", {width + 60, 1720});
    // The button goes on the parent of the content node, which keeps it out of the column of
    // sections.
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    kit::UnloadsScene(close, sceneName);
    Node& column = kit::Column(content, "Sections", theme::space::tight);
    kit::PreferSize(column, {width - 40, 1500});
    BuildMatchmakingClient(column);
    BuildGym(canvas, column);
    BuildRaidBoss(column);
    Node& others = kit::Row(column, "OtherDemos", theme::space::normal);
    kit::PreferSize(others, {width - 80, 110});
    auto& friends = kit::Button(others, "FriendsDemoButton", "Friends demos", kit::ButtonStyle::Secondary, {420, 110});
    // The listener captures nothing, so it depends on no object of the scene it unloads. Unloading
    // comes first because both demos use the same canvas order and would otherwise overlap.
    friends.onClick.Add(&friends.Node(), [] {
        auto& world = engine::World::Current();
        world.UnloadScene(sceneName);
        if (world.FindScene(friendsSceneName) == nullptr)
            world.LoadScene(friendsSceneName, engine::LoadMode::Additive);
    });
    AddGuildDemoButton(others, sceneName);
}

/// The friends demo sends its requests to the player id typed in the field.
template <class C, class M>
ui::Button& FriendAction(Node& row, std::string name, std::string text, C& target, void (M::*method)(),
                         ui::InputField& field)
{
    // Action has already added a listener that calls the method directly. It is removed by its
    // owner, the button's node, and replaced by one that stores the id first, so a click makes one
    // call with the current id.
    auto& button = Action(row, std::move(name), std::move(text), target, method);
    const engine::Ref<C> self(&target);
    const engine::Ref<ui::InputField> id(&field);
    // Runs before the action's own listener, so the demo acts on the id as typed.
    button.onClick.RemoveAll(&button.Node());
    button.onClick.Add(&button.Node(), [self, id, method] {
        if (!self || !id)
            return;
        // The text is read at click time, so an edit between two clicks counts for the second one.
        self->friendId = id->Text();
        ((*self).*method)();
    });
    return button;
}

void BuildFriendsDemo(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "FriendsDemoCanvas", demoOrder);
    Node& content = kit::Dialog(canvas, "FriendsDemoDialog", "Friends demos", {width + 60, 1600});
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    kit::UnloadsScene(close, friendsSceneName);
    Node& column = kit::Column(content, "Sections", theme::space::tight);
    kit::PreferSize(column, {width - 40, 1400});

    Heading(column, "FriendsHeading", "Friend requests");
    auto& demo = column.Add<Brelvik::Demo::FriendsDemo>();
    auto& field = kit::TextField(column, "FriendIdField", "Player id", {width - 80, 110});
    using Brelvik::Demo::FriendsDemo;
    Node& requests = kit::Row(column, "RequestButtons", theme::space::tight);
    kit::PreferSize(requests, {width - 80, 110});
    // The braced list needs one common element type, so each method listed must be a void member
    // of FriendsDemo without arguments. Setting the size afterwards overrides the 420 from Action:
    // three buttons of 270 take 810 of the 860 units, where three of 420 would need 1260.
    for (auto [name, text, method] : {std::tuple{"SendRequestButton", "Send", &FriendsDemo::SendFriendRequest},
                                      std::tuple{"AcceptRequestButton", "Accept", &FriendsDemo::AcceptFriendRequest},
                                      std::tuple{"RejectRequestButton", "Reject", &FriendsDemo::RejectFriendRequest}})
        ui::RectOf(FriendAction(requests, name, text, demo, method, field).Node()).SetSizeDelta({270, 110});
    Node& lists = kit::Row(column, "ListButtons", theme::space::tight);
    kit::PreferSize(lists, {width - 80, 110});
    for (auto [name, text, method] : {std::tuple{"AcceptedButton", "Friends", &FriendsDemo::GetAcceptedFriends},
                                      std::tuple{"RequestersButton", "Requesters", &FriendsDemo::GetRequesters},
                                      std::tuple{"RequesteesButton", "Requested", &FriendsDemo::GetRequestees}})
        ui::RectOf(Action(lists, name, text, demo, method).Node()).SetSizeDelta({270, 110});
    demo.logText = &Line(column, "FriendsLog", kit::TextStyle::Body, 56);
    Node& list = kit::ScrollList(column, "FriendsList", {width - 80, 420}, theme::space::tight);
    // ScrollList returns the node that receives the rows; the preferred size is set two levels
    // above it.
    kit::PreferSize(*list.Parent()->Parent(), {width - 80, 420});
    demo.listDisplay = &list;
    // Rows are 820 wide, 40 less than the list.
    demo.rowSize = {width - 120, 56};

    Heading(column, "RaidHeading", "Friend raid");
    // The raid's sharedGroupId is filled at the end of this builder from the player id known at
    // that moment; nothing here refreshes it afterwards.
    auto& raid = column.Add<Brelvik::Demo::FriendsRaidDemo>();
    raid.sampleRewards = {{100, "Container_SupplyCrate", "art/quests/fragment_normal"}};
    using Brelvik::Demo::FriendsRaidDemo;
    Node& raidButtons = kit::Row(column, "RaidButtons", theme::space::tight);
    kit::PreferSize(raidButtons, {width - 80, 110});
    // Four buttons of 200 take 800 of the 860 units.
    for (auto [name, text, method] : {std::tuple{"OpenRaidButton", "Open", &FriendsRaidDemo::OpenRaid},
                                      std::tuple{"EnterRaidButton", "Enter", &FriendsRaidDemo::EnterRaid},
                                      std::tuple{"ExitRaidButton", "Exit", &FriendsRaidDemo::ExitRaid},
                                      std::tuple{"CloseRaidButton", "Close", &FriendsRaidDemo::CloseRaid}})
        ui::RectOf(Action(raidButtons, name, text, raid, method).Node()).SetSizeDelta({200, 110});
    raid.logText = &Line(column, "RaidLog", kit::TextStyle::Body, 56);
    // The raid the demo enters, exits and closes is the player's own.
    raid.sharedGroupId = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
}

} // namespace

// Must run before a demo button is clicked, as the listeners load these scenes by name.
void RegisterCompetitiveDemoScenes()
{
    engine::RegisterScene(sceneName, BuildDemo);
    engine::RegisterScene(friendsSceneName, BuildFriendsDemo);
    RegisterGuildDemoScene();
}

// Adds the entry button to a settings page. Whether it shows is decided once, from
// DeveloperTools::Enabled() at the time of this call; a later change of that setting does not
// reach the button from here.
void AddCompetitiveDemoButton(Node& page)
{
    auto& button =
        kit::Button(page, "MatchmakingDemoButton", "Matchmaking demo", kit::ButtonStyle::Secondary, {640, 132});
    // The settings close first, so the demo stands alone over the menu.
    button.onClick.Add(&page, [] {
        // The panel is looked up at click time and may be absent, in which case the demo still
        // loads. The listener captures neither the page nor the button, so it can go on after
        // Close.
        if (auto* settings = engine::World::Current().FindObjectOfType<Brelvik::Tavorin::Settings::SettingsPanel>())
            settings->Close();
        auto& world = engine::World::Current();
        if (world.FindScene(sceneName) == nullptr)
            world.LoadScene(sceneName, engine::LoadMode::Additive);
    });
    button.Node().SetActive(DeveloperTools::Enabled());
}

} // namespace scenes
