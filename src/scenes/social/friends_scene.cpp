/*
 * Builds the friends screen and registers it as a scene, along with templates for a list row and
 * for a round button in a row. The scene builder creates FriendsListPanel and hands it the widgets
 * it works with, plus the name of the row template rather than finished rows. The row, search and
 * confirmation builders likewise fill the pointer fields of a component. Clicks reach the panel, a
 * row or the confirmation through lambdas that hold a Ref and do nothing once its target is gone.
 */
#include "scenes/social/friends_scene.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/popups/loading_indicator.h"
#include "game/devtools/developer_tools.h"
#include "game/social/friends_list_panel.h"
#include "game/social/profile_avatars.h"
#include "game/social/row_culling.h"
#include "game/social/social_tools_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::Friends::FriendsListConfirmation;
using Brelvik::Tavorin::Friends::FriendsListElement;
using Brelvik::Tavorin::Friends::FriendsListPanel;
using engine::Node;

// The panel gets this name as its layoutElementPrefab, and it must match the name BuildRow is
// registered under.
constexpr const char* rowTemplate = "FriendsListElement";
constexpr std::string_view events = "friends";
// Over the main menu (10) and under the popups.
constexpr int friendsOrder = 40;
constexpr glm::vec2 panelSize{1000, 1720};
constexpr glm::vec2 rowSize{860, 170};

// Text too long for `size` shrinks, down to the theme's least size. The label takes no taps, so in
// a row they reach the profile button beneath it.
ui::Text& Sized(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size,
                glm::vec2 anchor, glm::vec2 position, glm::vec2 pivot)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place(anchor, size, position, pivot);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetRaycastTarget(false);
    return label;
}

// The disc is the tap target and the icon on it lets taps through. An inset of 22 on each side
// leaves a face 68 across (112 - 44).
void BuildRowButton(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {112, 112});
    kit::PreferSize(root, {112, 112});
    auto& disc = root.Add<ui::Image>();
    disc.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    disc.SetColor(theme::panel);
    Node& face = root.AddChild("Icon");
    ui::RectOf(face).Stretch(22, 22, 22, 22);
    auto& icon = face.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& button = root.Add<ui::Button>();
    button.targetGraphic = &disc;
}

// Creation order is also stacking order: the frame comes first, the wide profile button lies on
// it, and the avatar, labels and button list follow above.
void BuildRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, rowSize);
    kit::PreferSize(root, rowSize);
    Node& frame = kit::Panel(root, "Frame", rowSize);
    ui::RectOf(frame).Stretch();
    auto& row = root.Add<FriendsListElement>();

    // The avatar and name take the tap that opens the player's profile; the row's own buttons lie above.
    auto& open = kit::Button(root, "OpenProfileButton", "", kit::ButtonStyle::Plain, {600, rowSize.y});
    ui::RectOf(open.Node()).Place({0, 0.5f}, {600, rowSize.y}, {0, 0}, {0, 0.5f});
    // A clear image is invisible but still takes the tap.
    open.Node().Require<ui::Image>().SetColor(engine::Color::Clear());
    open.onClick.Add(&row, [ref = engine::Ref<FriendsListElement>(&row)] {
        if (ref)
            ref->Open();
    });

    Node& avatar = root.AddChild("Avatar");
    ui::RectOf(avatar).Place({0, 0.5f}, {124, 124}, {24, 0}, {0, 0.5f});
    auto& disc = avatar.Add<ui::Image>();
    disc.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    disc.SetRaycastTarget(false);
    row.iconBackground = &disc;
    auto& initial = kit::Label(avatar, "Initial", "?", kit::TextStyle::Header);
    initial.SetRaycastTarget(false);
    row.initial = &initial;
    Node& head = avatar.AddChild("Head");
    ui::RectOf(head).Stretch(10, 0, 10, 10);
    row.icon = &kit::Picture(head, "");
    // The initial shows first. row.icon sits on this inactive node, so a head picture appears only
    // after the node is switched on.
    head.SetActive(false);

    // Name and level share the left edge at 170, past the avatar, which ends at 148. Measured from
    // the row's middle, the name covers -6 to 58 and the level -57 to -7, so they do not touch.
    row.playerName = &Sized(root, "PlayerName", "", kit::TextStyle::Body, {400, 64}, {0, 0.5f}, {170, 26}, {0, 0.5f});
    row.playerName->SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    auto& level = Sized(root, "PlayerLevel", "", kit::TextStyle::Small, {400, 50}, {0, 0.5f}, {170, -32}, {0, 0.5f});
    level.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    level.SetColor(theme::textMuted);
    row.playerLevel = &level;

    Node& buttons = kit::Row(root, "Buttons", theme::space::tight);
    // The list starts at 580 (860 - 20 - 260), just after the text ends at 570. It has room for
    // two 112 wide row buttons, and right alignment keeps a single one at the edge.
    ui::RectOf(buttons).Place({1, 0.5f}, {260, 130}, {-20, 0}, {1, 0.5f});
    buttons.Get<ui::HorizontalLayoutGroup>()->SetChildAlignment(ui::Alignment::MiddleRight);
    row.buttonList = &buttons;
}

FriendsListConfirmation& Confirmation(Node& parent)
{
    Node& content = kit::Dialog(parent, "FriendsConfirmation", "", {860, 620});
    // Dialog returns its content node; two levels up is the dialog's outer node. The component
    // goes there, so hiding that node hides the entire dialog and not just its content.
    Node& box = *content.Parent()->Parent();
    auto& confirm = box.Add<FriendsListConfirmation>();
    confirm.header = content.Parent()->FindDeep("Title")->Get<ui::Text>();
    auto& message = kit::Label(content, "Message", "", kit::TextStyle::Body);
    kit::PreferSize(message.Node(), {720, 200});
    message.SetShrinkToFit(true, theme::size::least);
    confirm.message = &message;
    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {720, 140});
    auto& cancel = kit::Button(buttons, "CancelButton", "Cancel", events, kit::ButtonStyle::Secondary, {320, 132});
    auto& yes = kit::Button(buttons, "ConfirmButton", "Confirm", events, kit::ButtonStyle::Danger, {320, 132});
    engine::Ref<FriendsListConfirmation> ref(&confirm);
    // Cancel only hides the dialog, whereas Confirm leaves to the component what is carried out.
    cancel.onClick.Add(&box, [ref] {
        if (ref)
            ref->SetIsVisible(false);
    });
    yes.onClick.Add(&box, [ref] {
        if (ref)
            ref->Confirm();
    });
    box.SetActive(false);
    return confirm;
}

// All search widgets hang under one node, so the panel can show or hide them together. Field and
// button take 880 of the 900 width.
void BuildSearchPanel(Node& panel, FriendsListPanel& screen)
{
    Node& search = panel.AddChild("SearchPanel");
    ui::RectOf(search).Place({0.5f, 1}, {900, 190}, {0, -290}, {0.5f, 1});
    auto& field = kit::TextField(search, "NameField", "Find a player by name", {640, 120});
    ui::RectOf(field.Node()).Place({0, 1}, {640, 120}, {0, 0}, {0, 1});
    field.SetCharacterLimit(25);
    auto& find = kit::PrimaryButton(search, "FindButton", "Find", events, {240, 120});
    ui::RectOf(find.Node()).Place({1, 1}, {240, 120}, {0, 0}, {1, 1});
    engine::Ref<FriendsListPanel> ref(&screen);
    find.onClick.Add(&search, [ref] {
        if (ref)
            ref->FindPlayer();
    });
    auto& note =
        Sized(search, "SearchNotification", "", kit::TextStyle::Small, {900, 56}, {0.5f, 0}, {0, 0}, {0.5f, 0});
    note.SetColor(theme::highlight);
    screen.searchPanel = &search;
    screen.inputField = &field;
    screen.notificationText = &note;
}

void BuildFriendsScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "FriendsCanvas", friendsOrder);
    // Made before the panel, so it lies behind it; its image takes taps that miss the panel, which
    // would otherwise reach the screen below.
    auto& dim = canvas.AddChild("Backdrop").Add<ui::Image>();
    ui::RectOf(dim.Node()).Stretch();
    dim.SetColor(theme::dim);

    Node& panel = kit::Panel(canvas, "FriendsPanel", panelSize);
    auto& screen = panel.Add<FriendsListPanel>();
    screen.avatarTints = {theme::fire, theme::water, theme::wood, theme::light,
                          theme::dark, theme::rare,  theme::epic, theme::legendary};
    screen.profileAvatarCollection = Brelvik::Tavorin::Profile::ProfileAvatarCollection::Load();

    Node& header = kit::Panel(panel, "Header", {620, 120}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {620, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Friends", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);
    auto& close = kit::IconButton(panel, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    engine::Ref<FriendsListPanel> ref(&screen);
    close.onClick.Add(&panel, [ref] {
        if (ref)
            ref->Close();
    });

    // The testers' social page, while the developer tools are on.
    auto& tools = kit::IconButton(panel, "SocialToolsButton", "gear", events, 112);
    ui::RectOf(tools.Node()).Place({0, 1}, {112, 112}, {-16, 16}, {0, 1});
    tools.onClick.Add(&panel, [] { Brelvik::Tavorin::Friends::SocialToolsPanel::Open(); });
    // The setting is read once, while the scene is built.
    tools.Node().SetActive(DeveloperTools::Enabled());

    Node& tabs = kit::TabBar(panel, "FriendsTabs", {"Search", "Friends", "Requests"}, events);
    ui::RectOf(tabs).Place({0.5f, 1}, {920, 110}, {0, -140}, {0.5f, 1});
    // The tab bar names each toggle after its caption plus "Tab", so "Requests" is found as
    // "RequestsTab". A changed caption needs the same change in the lookup.
    screen.searchTab = tabs.Find("SearchTab")->Get<ui::Toggle>();
    screen.friendsTab = tabs.Find("FriendsTab")->Get<ui::Toggle>();
    screen.requestsTab = tabs.Find("RequestsTab")->Get<ui::Toggle>();

    BuildSearchPanel(panel, screen);

    // The list fills the panel below the search; on the other tabs it keeps its place, under an empty band.
    Node& list = kit::ScrollList(panel, "FriendsList", {920, 1170});
    // The search area ends 480 below the panel's top (290 + 190). The list starts at 500 (1720 -
    // 50 - 1170), so 20 stay free between them.
    ui::RectOf(*list.Parent()->Parent()).Place({0.5f, 0}, {920, 1170}, {0, 50}, {0.5f, 0});
    screen.layout = list.Get<ui::LayoutGroup>();
    // Hundreds of friends scroll as cheaply as a screenful: rows away from the viewport sleep.
    list.Add<Brelvik::Tavorin::Lists::RowCulling>().viewport = list.Parent();
    screen.layoutElementPrefab = rowTemplate;
    // The note hangs from the scroll view's outer node, so it neither scrolls nor counts as a row
    // in the layout.
    auto& empty = Sized(*list.Parent()->Parent(), "EmptyText", "", kit::TextStyle::Body, {800, 120}, {0.5f, 1},
                        {0, -120}, {0.5f, 1});
    empty.SetColor(theme::textMuted);
    screen.emptyText = &empty;

    Node& spinner = panel.AddChild("FriendsLoading");
    ui::RectOf(spinner).Place({0.5f, 0}, {120, 120}, {0, 600}, {0.5f, 0});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 120);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    spinner.SetActive(false);
    screen.loadingIndicator = &spinner;

    // A toast hangs 300 below the top of its target: this one is tall enough for it to land inside the panel's
    // foot on every screen, not under the panel and off a short one.
    Node& toasts = panel.AddChild("ToastTarget");
    // The target's top is 530 above the panel's foot (90 + 440), so a toast 300 lower lands at
    // 230.
    ui::RectOf(toasts).Place({0.5f, 0}, {900, 440}, {0, 90}, {0.5f, 0});
    screen.notificationTextTarget = &toasts;

    // Added to the canvas after the panel, so the dialog lies over the whole panel.
    screen.confirmationPopup = &Confirmation(canvas);
}

} // namespace

void RegisterFriendsScene()
{
    engine::RegisterTemplate(rowTemplate, BuildRow);
    engine::RegisterTemplate(FriendsListElement::buttonTemplate, BuildRowButton);
    engine::RegisterScene(FriendsListPanel::SCENE_NAME, BuildFriendsScreen);
}

} // namespace scenes
