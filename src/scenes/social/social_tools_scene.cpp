/*
 * Builds the social tools screen in code: a dimmed canvas, a panel with friend links above
 * received invitations, and a yes/no dialog over them. Registration ties the scene builder and the
 * two row builders to names, and the scene hands its lists only the names of the row templates, so
 * a name is what joins a list to its rows. The builders create nodes, then point component fields
 * at them and attach click handlers. Row labels and status lines start empty.
 */
#include "scenes/social/social_tools_scene.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/social/facebook_app_request.h"
#include "game/social/friend_list_element.h"
#include "game/social/social_tools_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Social::FacebookAppRequest;
using Brelvik::Tavorin::Friends::SocialToolsPanel;
using engine::Node;
using Trellick::Social::Friends::FriendListElement;
using Trellick::Social::Friends::FriendsConfirmationPanel;

// Used both to register the row builder and as the prefab name given to the panel's list, so the
// two cannot drift apart.
constexpr const char* linkRowTemplate = "FriendListElement";
// Passed to the kit buttons made here. SmallButton assembles its buttons by hand and passes none.
constexpr std::string_view events = "social_tools";
// Over the friends screen (40) and under the popups.
constexpr int toolsOrder = 45;
// The 920 by 1560 body sits inside this with 40 to spare on each side. It hangs 120 below the top,
// which leaves 1720 - 120 - 1560 = 40 at the bottom.
constexpr glm::vec2 panelSize{1000, 1720};
constexpr glm::vec2 linkRowSize{860, 140};
constexpr glm::vec2 requestRowSize{860, 110};

// A label meant for a layout group: its size goes in as a preferred size, which the group reads.
// Long text shrinks down to the theme's least size, and raycasts are off so that touches reach
// what lies behind the text.
ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    kit::PreferSize(label.Node(), size);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetRaycastTarget(false);
    return label;
}

// The disc is both the tap area and the button's target graphic. The icon ignores raycasts, so a
// tap on the picture still lands on the disc. No icon sprite is set here; insets of 20 leave it 60
// by 60.
ui::Button& SmallButton(Node& parent, std::string name)
{
    Node& root = parent.AddChild(std::move(name));
    ui::RectOf(root).Place({0.5f, 0.5f}, {100, 100});
    kit::PreferSize(root, {100, 100});
    auto& disc = root.Add<ui::Image>();
    disc.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    disc.SetColor(theme::panel);
    Node& face = root.AddChild("Icon");
    ui::RectOf(face).Stretch(20, 20, 20, 20);
    auto& icon = face.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& button = root.Add<ui::Button>();
    button.targetGraphic = &disc;
    return button;
}

// The first friends row: icon, name and level on the left, three buttons on the right.
void BuildLinkRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, linkRowSize);
    kit::PreferSize(root, linkRowSize);
    ui::RectOf(kit::Panel(root, "Frame", linkRowSize)).Stretch();
    auto& row = root.Add<FriendListElement>();
    auto& icon = kit::Icon(root, "PlayerIcon", "account", 96);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {96, 96}, {24, 0}, {0, 0.5f});
    row.playerIcon = &icon;
    auto& name = kit::Label(root, "PlayerName", "", kit::TextStyle::Body);
    // Pivoted on its left edge, the name spans 140 to 500. The button row starts at 860 - 16 - 340
    // = 504, so widening either one makes them overlap.
    ui::RectOf(name.Node()).Place({0, 0.5f}, {360, 60}, {140, 22}, {0, 0.5f});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    row.playerName = &name;
    auto& level = kit::Label(root, "PlayerLevel", "", kit::TextStyle::Small);
    ui::RectOf(level.Node()).Place({0, 0.5f}, {360, 48}, {140, -30}, {0, 0.5f});
    level.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    level.SetColor(theme::textMuted);
    row.playerLevel = &level;
    Node& buttons = kit::Row(root, "Buttons", theme::space::tight);
    // Three buttons of 100 leave 40 of the 340 for the two gaps between them.
    ui::RectOf(buttons).Place({1, 0.5f}, {340, 110}, {-16, 0}, {1, 0.5f});
    buttons.Get<ui::HorizontalLayoutGroup>()->SetChildAlignment(ui::Alignment::MiddleRight);
    // The order here is the index order in row.buttons: FirstButton is 0 and ThirdButton is 2.
    for (const char* button : {"FirstButton", "SecondButton", "ThirdButton"})
        row.buttons.emplace_back(&SmallButton(buttons, button));
}

// One received invitation: its text and a delete button.
void BuildRequestRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, requestRowSize);
    kit::PreferSize(root, requestRowSize);
    ui::RectOf(kit::Panel(root, "Frame", requestRowSize, kit::PanelStyle::Well)).Stretch();
    auto& text = kit::Label(root, "Text", "", kit::TextStyle::Small);
    // The right inset of 200 clears the delete button, which takes 180 plus a margin of 12.
    ui::RectOf(text.Node()).Stretch(24, 0, 200, 0);
    text.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    text.SetShrinkToFit(true, theme::size::least);
    // No click handler is added here and no field keeps the button or the label, so their node
    // names are the way to reach them.
    auto& remove = kit::Button(root, "DeleteButton", "Delete", events, kit::ButtonStyle::Danger, {180, 90});
    ui::RectOf(remove.Node()).Place({1, 0.5f}, {180, 90}, {-12, 0}, {1, 0.5f});
}

// Builds the dialog hidden and returns its panel component for the caller to keep.
FriendsConfirmationPanel& Confirmation(Node& parent)
{
    Node& content = kit::Dialog(parent, "ToolsConfirmation", "", {860, 600});
    // kit::Dialog returns the inner content. The component goes on the box two parents up, so that
    // hiding this one node hides the whole dialog; the title is searched for one parent up. Both
    // steps depend on how the kit nests its nodes.
    Node& box = *content.Parent()->Parent();
    auto& panel = box.Add<FriendsConfirmationPanel>();
    panel.header = content.Parent()->FindDeep("Title")->Get<ui::Text>();
    panel.message = &Line(content, "Message", "", kit::TextStyle::Body, {720, 200});
    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {720, 140});
    auto& no = kit::Button(buttons, "NoButton", "No", events, kit::ButtonStyle::Secondary, {320, 132});
    auto& yes = kit::PrimaryButton(buttons, "YesButton", "Yes", events, {320, 132});
    panel.primaryButton = &yes;
    panel.secondaryButton = &no;
    // The handler holds a Ref and tests it, so a tap that comes after the box is gone does
    // nothing.
    engine::Ref<Node> kept(&box);
    no.onClick.Add(&box, [kept] {
        if (kept)
            kept->SetActive(false);
    });
    box.SetActive(false);
    return panel;
}

void BuildSocialTools(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "SocialToolsCanvas", toolsOrder);
    auto& dim = canvas.AddChild("Backdrop").Add<ui::Image>();
    ui::RectOf(dim.Node()).Stretch();
    dim.SetColor(theme::dim);

    Node& panel = kit::Panel(canvas, "SocialToolsPanel", panelSize);
    auto& tools = panel.Add<SocialToolsPanel>();
    Node& header = kit::Panel(panel, "Header", {620, 120}, kit::PanelStyle::Header);
    // Anchored and pivoted at the top edge, then raised by 40, so the header overhangs the panel.
    ui::RectOf(header).Place({0.5f, 1}, {620, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Social tools", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);
    auto& close = kit::IconButton(panel, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    engine::Ref<SocialToolsPanel> ref(&tools);
    close.onClick.Add(&panel, [ref] {
        if (ref)
            ref->Close();
    });

    Node& body = kit::Column(panel, "Body", theme::space::tight, 0);
    ui::RectOf(body).Place({0.5f, 1}, {920, 1560}, {0, -120}, {0.5f, 1});

    // Every friend link, in the first friends rows.
    Line(body, "LinksHeading", "Friend links", kit::TextStyle::Header, {920, 80});
    tools.status = &Line(body, "LinksStatus", "", kit::TextStyle::Small, {920, 50});
    tools.status->SetColor(theme::textMuted);
    Node& links = kit::ScrollList(body, "LinkList", {920, 660});
    // ScrollList returns the node that holds the rows. The body column lays out the list's outer
    // node, two parents up, so the preferred size has to go there.
    kit::PreferSize(*links.Parent()->Parent(), {920, 660});
    tools.layout = links.Get<ui::LayoutGroup>();
    tools.layoutElementPrefab = linkRowTemplate;

    // The social network's invitations.
    Line(body, "RequestsHeading", "Social network invitations", kit::TextStyle::Header, {920, 80});
    auto& requests = body.Add<FacebookAppRequest>();
    Node& actions = kit::Row(body, "RequestActions", theme::space::normal);
    kit::PreferSize(actions, {920, 120});
    auto& invite = kit::PrimaryButton(actions, "InviteButton", "Invite friends", events, {430, 120});
    auto& fetch =
        kit::Button(actions, "FetchRequestsButton", "Received", events, kit::ButtonStyle::Secondary, {430, 120});
    engine::Ref<FacebookAppRequest> requestsRef(&requests);
    // The body is passed as the handler's owner because the request component lives on that same
    // node.
    invite.onClick.Add(&body, [requestsRef] {
        if (requestsRef)
            requestsRef->SendAppRequest();
    });
    fetch.onClick.Add(&body, [requestsRef] {
        if (requestsRef)
            requestsRef->FetchAppRequests();
    });
    requests.log = &Line(body, "RequestStatus", "", kit::TextStyle::Small, {920, 60});
    requests.log->SetColor(theme::highlight);
    Node& list = kit::ScrollList(body, "AppRequestList", {920, 400}, theme::space::tight);
    kit::PreferSize(*list.Parent()->Parent(), {920, 400});
    auto& display = list.Add<HalvernCore::UI::ListDisplayOfRects>();
    display.layout = list.Get<ui::LayoutGroup>();
    display.layoutElementPrefab = FacebookAppRequest::rowTemplate;
    requests.listDisplay = &display;

    // Parented to the canvas, because inside the body the column would lay the dialog out as one
    // more row.
    tools.confirmation = &Confirmation(canvas);
}

} // namespace

void RegisterSocialToolsScene()
{
    engine::RegisterTemplate(linkRowTemplate, BuildLinkRow);
    engine::RegisterTemplate(FacebookAppRequest::rowTemplate, BuildRequestRow);
    engine::RegisterScene(SocialToolsPanel::SCENE_NAME, BuildSocialTools);
}

} // namespace scenes
