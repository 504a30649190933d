/*
 * Builds the guild demo's dialog and the button that opens it from another scene. Four panels, for
 * login, guild, player and raid boss, share one content column, and GuildDemoScreenController
 * receives them as its screens. Most buttons call a method of one GuildDemo driver, which holds
 * the guild, applicant and raid controllers and writes to the panels' logs and lists. The
 * controllers live on a node of their own and are wired before any panel is built, because the
 * buttons bind to them. The panels are handed to the driver and the screen controller last, once
 * they exist.
 */
#include "scenes/devtools/guild_demo_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/devtools/guild_demo.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace scenes {

namespace {

namespace ui = engine::ui;
namespace demo = HalvernCore::Social::Guild::Demo;
using engine::Node;

constexpr const char* sceneName = "GuildDemo";
// The list displays ask for their rows by this name, so it must be the one BuildRow is registered
// under.
constexpr const char* rowTemplate = "GuildDemoListElement";
// Over the main menu and the other demos, which close behind it.
constexpr int demoOrder = 65;
// Base of the layout: the dialog is 880 + 120 = 1000 wide, lines and button rows are 860, and list
// rows are 800.
constexpr float width = 880;
// Three buttons take 840 of a row's 860 units, which leaves 20 for the gaps. A fourth would not
// fit, so the panels start a new row after three.
constexpr float buttonWidth = 280;
constexpr glm::vec2 rowSize{width - 80, 104};

// Long text first wraps in the 860 units and then shrinks, down to the theme's least size, to stay
// within `height`.
ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style, float height)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    kit::PreferSize(label.Node(), {width - 20, height});
    label.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    label.SetWrap(true);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

ui::Text& Heading(Node& parent, std::string text)
{
    auto& label = Line(parent, "Heading", std::move(text), kit::TextStyle::Header, 70);
    label.SetColor(theme::highlight);
    return label;
}

Node& ButtonRow(Node& panel, std::string name)
{
    Node& row = kit::Row(panel, std::move(name), theme::space::tight);
    kit::PreferSize(row, {width - 20, 110});
    return row;
}

/// A button of the demo that does `action` when pressed.
ui::Button& Action(Node& row, std::string name, std::string text, std::function<void()> action,
                   kit::ButtonStyle style = kit::ButtonStyle::Secondary)
{
    auto& button = kit::Button(row, std::move(name), std::move(text), style, {buttonWidth, 110});
    // The handler is registered with the button's own node as its owner, so it is tied to that
    // button and not to the demo it calls.
    button.onClick.Add(&button.Node(), std::move(action));
    return button;
}

/// Calls `method` on the demo's driver while it lives.
template <class C> std::function<void()> On(C& target, void (C::*method)())
{
    // The closure outlives this call, so it stores a Ref and tests it at each press; once the
    // target is gone the press does nothing. Taking a method pointer lets the same helper serve
    // the driver and the screen controller, as long as the method has no parameters.
    const engine::Ref<C> self(&target);
    return [self, method] {
        if (self)
            ((*self).*method)();
    };
}

// Every panel asks for a height of 1540 in a dialog of 1720, so there is room for one at a time.
// The heights given to a panel's lines, rows and list have to stay below 1540 together with the
// gaps between them.
Node& Panel(Node& content, std::string name)
{
    Node& panel = kit::Column(content, std::move(name), theme::space::tight, 0);
    kit::PreferSize(panel, {width, 1540});
    return panel;
}

demo::GuildDemoListDisplay& List(Node& panel, float height)
{
    // ScrollList returns the scrolled content, whose parent's parent is the outer view. The fixed
    // size and the display component go on the outer view, while `layout` points at the content,
    // where the rows belong.
    Node& list = kit::ScrollList(panel, "List", {width - 20, height}, theme::space::tight);
    kit::PreferSize(*list.Parent()->Parent(), {width - 20, height});
    auto& display = list.Parent()->Parent()->Add<demo::GuildDemoListDisplay>();
    display.layout = list.Get<ui::LayoutGroup>();
    display.layoutElementPrefab = rowTemplate;
    return display;
}

ui::Text& Log(Node& panel)
{
    auto& log = Line(panel, "Log", "", kit::TextStyle::Small, 150);
    // Replaces the middle alignment set by Line, so a short message starts at the top of the 150
    // units.
    log.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Top);
    return log;
}

/// A text field that hands what is typed to `apply` whenever it changes.
void Field(Node& panel, std::string name, std::string placeholder, std::string text,
           std::function<void(const std::string&)> apply)
{
    auto& field = kit::TextField(panel, std::move(name), std::move(placeholder), {width - 20, 110});
    kit::PreferSize(field.Node(), {width - 20, 110});
    // The starting text is set before the handler is added, so it does not reach `apply`. A caller
    // whose target needs that text must already have it there.
    field.SetText(std::move(text), false);
    field.onValueChanged.Add(&field.Node(), std::move(apply));
}

void BuildLoginPanel(Node& panel, demo::LoginScreenDemo& login, demo::GuildDemoScreenController& screens)
{
    Heading(panel, "Log in");
    login.status = &Line(panel, "LoginStatus", "", kit::TextStyle::Body, 70);
    // The three ways on share the guild held by the guild controller, which is why the hint names
    // an order.
    Line(panel, "LoginHint",
         "Get or create the guild on the guild side first: the player's side and the raid boss act on that guild.",
         kit::TextStyle::Small, 130);
    // Each tuple holds a button's name, its caption and the controller method it calls, so a
    // further screen needs one more entry here and a panel for the controller to show.
    for (auto [name, text, method] :
         {std::tuple{"ToGuildButton", "Guild side", &demo::GuildDemoScreenController::ToGuildScreen},
          std::tuple{"ToApplicantButton", "Player side", &demo::GuildDemoScreenController::ToApplicantScreen},
          std::tuple{"ToRaidButton", "Raid boss", &demo::GuildDemoScreenController::ToRaidScreen}}) {
        auto& button = kit::Button(panel, name, text, kit::ButtonStyle::Secondary, {560, 120});
        button.onClick.Add(&button.Node(), On(screens, method));
        // The login screen keeps the buttons as well, so it can reach them after the panel is
        // built.
        login.buttons.push_back(&button);
    }
}

// The guild, player and raid panels end their navigation here; the login panel, where the demo
// begins, has no such button.
void BackButton(Node& row, demo::GuildDemoScreenController& screens)
{
    Action(row, "BackButton", "Back", On(screens, &demo::GuildDemoScreenController::Back), kit::ButtonStyle::Plain);
}

void BuildGuildPanel(Node& panel, demo::GuildDemo& driver, demo::GuildScreenDemo& screen,
                     demo::GuildDemoScreenController& screens)
{
    using demo::GuildDemo;
    Heading(panel, "Guild side");
    const engine::Ref<GuildDemo> self(&driver);
    // Shows the driver's current guild name and writes each edit straight back, so the buttons
    // below act on what was typed last without a confirming step.
    Field(panel, "GuildNameField", "Guild name", driver.guildName, [self](const std::string& text) {
        if (self)
            self->guildName = text;
    });
    Field(panel, "PlayerIdField", "Player id to invite, kick or answer", "", [self](const std::string& text) {
        // The typed id is stored with the type "player". Invite, kick and the answers to
        // applications all use this one entity. Since the field starts empty without calling the
        // handler, the driver's entity stays as it was until the first edit.
        if (self)
            self->playerEntity = {text, "player"};
    });
    Node& first = ButtonRow(panel, "GuildButtons");
    // The buttons are stored in the screen's fields as they are made, so the screen can reach each
    // of them by its purpose. The handlers go to the driver, not to the screen.
    screen.getGuild = &Action(first, "GetGuildButton", "Get", On(driver, &GuildDemo::GetGuild));
    screen.createGuild =
        &Action(first, "CreateGuildButton", "Create", On(driver, &GuildDemo::CreateGuild), kit::ButtonStyle::Primary);
    screen.disbandGuild = &Action(first, "DisbandGuildButton", "Disband", On(driver, &GuildDemo::DisbandGuild));
    Node& second = ButtonRow(panel, "PlayerButtons");
    screen.inviteToGuild = &Action(second, "InviteButton", "Invite", On(driver, &GuildDemo::InviteToGuild));
    screen.kickFromGuild = &Action(second, "KickButton", "Kick", On(driver, &GuildDemo::KickMember));
    screen.acceptMemberApplication =
        &Action(second, "AcceptApplicationButton", "Accept", On(driver, &GuildDemo::AcceptApplication));
    Node& third = ButtonRow(panel, "ListButtons");
    screen.rejectMemberApplication =
        &Action(third, "RejectApplicationButton", "Reject", On(driver, &GuildDemo::RejectApplication));
    screen.listGuildMembers = &Action(third, "ListMembersButton", "Members", On(driver, &GuildDemo::ListGuildMembers));
    screen.listGuildApplications =
        &Action(third, "ListApplicationsButton", "Applications", On(driver, &GuildDemo::ListGuildApplications));
    // Ten actions fill three rows and leave one over, which shares the last row with "Back".
    Node& fourth = ButtonRow(panel, "MoreButtons");
    screen.listGuildInvites =
        &Action(fourth, "ListInvitationsButton", "Invitations", On(driver, &GuildDemo::ListGuildInvitations));
    BackButton(fourth, screens);
    screen.logContainer = &Log(panel);
    // The heading, two fields, four button rows and the log use 70 + 220 + 440 + 150 = 880 units.
    // With the list's 520 that makes 1400 of the panel's 1540 and leaves 140 for the gaps, so
    // another button row means a shorter list.
    screen.listDisplay = &List(panel, 520);
}

void BuildApplicantPanel(Node& panel, demo::GuildDemo& driver, demo::ApplicantScreenDemo& screen,
                         demo::GuildDemoScreenController& screens)
{
    using demo::GuildDemo;
    Heading(panel, "Player side");
    Node& first = ButtonRow(panel, "ApplicantButtons");
    // The answers here are to an invitation the player received; the guild panel's "Accept" and
    // "Reject" answer a player's application and call other driver methods.
    screen.applyToGuild = &Action(first, "ApplyButton", "Apply", On(driver, &GuildDemo::ApplyToGuild));
    screen.acceptGuildInvitation =
        &Action(first, "AcceptInviteButton", "Accept", On(driver, &GuildDemo::AcceptGuildInvite));
    screen.rejectGuildInvitation =
        &Action(first, "RejectInviteButton", "Decline", On(driver, &GuildDemo::RejectGuildInvite));
    Node& second = ButtonRow(panel, "ApplicantLists");
    screen.leaveGuild = &Action(second, "LeaveButton", "Leave", On(driver, &GuildDemo::LeaveGuild));
    screen.getRoles = &Action(second, "RolesButton", "Roles", On(driver, &GuildDemo::GetMembership));
    // The one action here that is not stored in a field of the screen, so the screen has no handle
    // on this button.
    Action(second, "OpportunitiesButton", "Offers", On(driver, &GuildDemo::GetMembershipOpportunities));
    Node& third = ButtonRow(panel, "ApplicantBack");
    BackButton(third, screens);
    screen.logContainer = &Log(panel);
    // With three button rows and no fields this panel has more room: 70 + 330 + 150 + 880 = 1430
    // of 1540.
    screen.listDisplay = &List(panel, 880);
}

/// A raid button: the controller's action, then a read of the boss so the data shown is the new one.
std::function<void()> RaidAction(demo::GuildDemo& driver,
                                 void (HalvernCore::Social::Guild::GuildRaidController::*act)(), std::string note,
                                 demo::RaidScreenDemo& screen)
{
    // The driver and the panel are tracked separately: without the driver the press does nothing,
    // while without the panel the raid action still runs and just the note is left out.
    const engine::Ref<demo::GuildDemo> self(&driver);
    const engine::Ref<demo::RaidScreenDemo> panel(&screen);
    return [self, panel, act, note] {
        if (!self)
            return;
        // The controller is taken from the driver at the press, so the driver's
        // guildRaidController must be set by then; BuildScene does that before it builds this
        // panel.
        auto& raid = self->GuildRaidController();
        (raid.*act)();
        raid.GetRaidBossData();
        if (panel)
            panel->SetLog(note);
    };
}

void BuildRaidPanel(Node& panel, demo::GuildDemo& driver, demo::RaidScreenDemo& screen,
                    demo::GuildDemoScreenController& screens)
{
    using demo::GuildDemo;
    using Raid = HalvernCore::Social::Guild::GuildRaidController;
    Heading(panel, "Raid boss");
    screen.bossStatus = &Line(panel, "BossStatus", "", kit::TextStyle::Body, 60);
    Node& first = ButtonRow(panel, "RaidGuildButtons");
    // Summoning and reading go into `guildButtons`, the fight and display buttons into `buttons`.
    // The two groups let the screen treat them differently, so a new button has to join the right
    // one.
    screen.guildButtons.push_back(&Action(
        first, "SummonButton", "Summon",
        RaidAction(driver, &Raid::SummonRaidBoss, "Summoning the raid boss ...", screen), kit::ButtonStyle::Primary));
    screen.guildButtons.push_back(
        &Action(first, "RaidDataButton", "Read boss",
                RaidAction(driver, &Raid::GetRaidBossData, "Reading the raid boss ...", screen)));
    BackButton(first, screens);
    Node& second = ButtonRow(panel, "RaidFightButtons");
    screen.buttons.push_back(&Action(second, "ChallengeButton", "Challenge",
                                     RaidAction(driver, &Raid::ChallengeRaidBoss, "Challenging ...", screen)));
    screen.buttons.push_back(&Action(second, "DamageButton", "Damage",
                                     RaidAction(driver, &Raid::DamageRaidBoss, "Dealing 100 damage ...", screen)));
    screen.buttons.push_back(&Action(second, "ResetButton", "Reset",
                                     RaidAction(driver, &Raid::ResetRaidBoss, "Resetting the raid boss ...", screen)));
    Node& third = ButtonRow(panel, "RaidShowButtons");
    // These three go to the driver through On, so unlike the raid actions they are not followed by
    // a read of the boss.
    screen.buttons.push_back(&Action(third, "ShowDataButton", "Boss", On(driver, &GuildDemo::ShowRaidBossData)));
    screen.buttons.push_back(
        &Action(third, "ShowChallengersButton", "Challengers", On(driver, &GuildDemo::ShowChallengers)));
    screen.buttons.push_back(&Action(third, "ShowDamagersButton", "Damagers", On(driver, &GuildDemo::ShowDamagers)));
    screen.logContainer = &Log(panel);
    // Here 70 + 60 + 330 + 150 + 800 = 1410 of the 1540 units are taken.
    screen.listDisplay = &List(panel, 800);
}

void BuildRow(Node& root)
{
    ui::RectOf(root).SetSizeDelta(rowSize);
    kit::PreferSize(root, rowSize);
    auto& row = root.Add<demo::GenericListElement>();
    auto& text = kit::Label(root, "Text", "", kit::TextStyle::Small);
    // The text takes 800 - 300 = 500 units from the left. The two buttons with their gap take 290
    // from the right, so 10 units stay free between text and buttons.
    ui::RectOf(text.Node()).Place({0, 0.5f}, {rowSize.x - 300, rowSize.y}, {0, 0}, {0, 0.5f});
    text.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    text.SetWrap(true);
    text.SetShrinkToFit(true, theme::size::least);
    row.text = &text;
    // Makes one button and also hands its text back through `label`, so the row can change the
    // caption later. The button starts hidden and without a caption: whatever fills the row has to
    // show the buttons it offers.
    const auto button = [&root](std::string name, float x, engine::Ref<ui::Text>& label) -> ui::Button& {
        auto& made = kit::Button(root, std::move(name), "", kit::ButtonStyle::Secondary, {140, 88});
        ui::RectOf(made.Node()).Place({1, 0.5f}, {140, 88}, {x, 0}, {1, 0.5f});
        label = made.Node().GetInChildren<ui::Text>(true);
        made.Node().SetActive(false);
        return made;
    };
    // The primary button stands at the row's end, so a row that offers only it has no gap.
    row.primaryButton = &button("PrimaryButton", 0, row.primaryButtonText);
    // The offset of -150 is the primary button's 140 plus a gap of 10.
    row.secondaryButton = &button("SecondaryButton", -150, row.secondaryButtonText);
}

void BuildScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "GuildDemoCanvas", demoOrder);
    Node& content = kit::Dialog(canvas, "GuildDemoDialog", "Guild demo", {width + 120, 1720});
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    kit::UnloadsScene(close, sceneName);

    // A sibling of the content, so this node without visuals takes no place in the column of
    // panels.
    Node& clients = content.Parent()->AddChild("GuildClients");
    auto& driver = clients.Add<demo::GuildDemo>();
    driver.guildController = &clients.Add<HalvernCore::Social::Guild::GuildController>();
    driver.applicantController = &clients.Add<HalvernCore::Social::Guild::ApplicantController>();
    auto& raid = clients.Add<HalvernCore::Social::Guild::GuildRaidController>();
    // Driver and raid controller share one guild controller, so the raid acts on the guild that
    // was fetched or created on the guild side. The driver's field must be set first, because it
    // is read here.
    raid.guildController = driver.guildController;
    driver.guildRaidController = &raid;
    // Created ahead of the panels because their buttons bind to it; its own screen fields are
    // filled at the end.
    auto& screens = clients.Add<demo::GuildDemoScreenController>();

    Node& login = Panel(content, "LoginScreen");
    BuildLoginPanel(login, login.Add<demo::LoginScreenDemo>(), screens);
    Node& guild = Panel(content, "GuildScreen");
    auto& guildScreen = guild.Add<demo::GuildScreenDemo>();
    BuildGuildPanel(guild, driver, guildScreen, screens);
    Node& applicant = Panel(content, "ApplicantScreen");
    auto& applicantScreen = applicant.Add<demo::ApplicantScreenDemo>();
    BuildApplicantPanel(applicant, driver, applicantScreen, screens);
    Node& raidPanel = Panel(content, "RaidScreen");
    auto& raidScreen = raidPanel.Add<demo::RaidScreenDemo>();
    // The raid screen is given the same controller its buttons act on, so what it shows and what
    // they change belong together.
    raidScreen.raid = &raid;
    BuildRaidPanel(raidPanel, driver, raidScreen, screens);

    // The driver writes its results to these screens, so each has to be the component whose panel
    // was built above.
    driver.guildScreen = &guildScreen;
    driver.applicantScreen = &applicantScreen;
    driver.raidScreen = &raidScreen;
    screens.loginScreen = &login;
    screens.guildScreen = &guild;
    screens.applicantScreen = &applicant;
    screens.raidScreen = &raidPanel;
}

} // namespace

void RegisterGuildDemoScene()
{
    // The scene's lists make their rows from the template, so the two are registered together.
    engine::RegisterScene(sceneName, BuildScene);
    engine::RegisterTemplate(rowTemplate, BuildRow);
}

// `closing` names the scene to unload when the demo opens. The handler keeps the pointer and not a
// copy of the text, so the string must live as long as the button; a literal or a constant does.
void AddGuildDemoButton(Node& parent, const char* closing)
{
    auto& button = kit::Button(parent, "GuildDemoButton", "Guild demo", kit::ButtonStyle::Secondary, {420, 110});
    button.onClick.Add(&button.Node(), [closing] {
        auto& world = engine::World::Current();
        world.UnloadScene(closing);
        // The demo is loaded on top of what is open, and a second press does not add another copy.
        if (world.FindScene(sceneName) == nullptr)
            world.LoadScene(sceneName, engine::LoadMode::Additive);
    });
}

} // namespace scenes
