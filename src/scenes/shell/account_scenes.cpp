/*
 * Builds the account linking interface: the panel with its link rows, the confirm and reward
 * popups, the screen that hosts the panel, and the sign-in sheet. The builders are registered by
 * name and run when a template is instantiated or the scene is loaded; they create the controls
 * and hand pointers to controller components, which hold the behaviour. The account scene
 * instantiates the panel template, so that name has to be registered before the scene loads. The
 * sheet takes another path: the device services call a presenter, which instantiates the sheet and
 * adds a button for each account in the prompt.
 */
#include "scenes/shell/account_scenes.h"

#include "engine/device/device_services.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/popups/loading_indicator.h"
#include "game/shell/account_controller.h"
#include "game/shell/account_link_popups.h"
#include "game/shell/account_link_toggle.h"
#include "game/shell/session_controllers.h"
#include "game/shell/sign_in_sheet_view.h"
#include "game/social/player_name.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/profile_scenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using namespace Brelvik::Tavorin::Account;
using Brelvik::Social::Account::UserOrigination;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

// The sheet stands for the phone's own sign-in screen, so it covers everything the game shows.
constexpr int sheetOrder = 200;
// Feeds the texts "+50" on the row badges and "x50" in the reward popup. Nothing here grants gems,
// so a change of this number alters what is shown and no more.
constexpr int firstLinkGems = 50;

// Sets a preferred size as well as the text, so the rows and columns that hold the label reserve
// that space even while its text is empty, as the player's name is at first.
ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    kit::PreferSize(label.Node(), size);
    return label;
}

// Returns the node it was given, so that the stretching can be nested in the call that builds the
// dialog. The root must fill its parent before the dialog is placed inside it.
Node& PopupRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    return root;
}

// Adds no click handlers: the popup component receives both buttons and both changeable texts
// through its fields. The warning is not handed over, so it keeps the text given here.
void BuildConfirmPopup(Node& root)
{
    Node& content = kit::Dialog(PopupRoot(root), "Dialog", "Load Game", {900, 760});
    auto& popup = root.Add<AccountLinkConfirmPopup>();
    // The dialog returns its content node, and the title lies beside that node under the shared
    // parent. The path has to match the node names the kit gives its dialogs.
    popup.header = &content.Parent()->Find("Header/Title")->Require<ui::Text>();
    popup.message = &SizedLabel(content, "Message",
                                "This identity already holds game data.\nDo you want to load it on this device?",
                                kit::TextStyle::Body, {760, 220});
    auto& warning =
        SizedLabel(content, "Warning", "This will replace your current progress.", kit::TextStyle::Small, {760, 100});
    warning.SetColor(theme::danger);
    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    // Two buttons of 330 take 660 of the 780, which leaves 120 for the gap between them.
    kit::PreferSize(buttons, {780, 140});
    popup.primary = &kit::PrimaryButton(buttons, "LoadButton", "Load", {330, 124});
    popup.secondary = &kit::Button(buttons, "CancelButton", "Cancel", kit::ButtonStyle::Secondary, {330, 124});
}

// Follows the confirm popup's pattern with a single button. The amount starts as the first-link
// gift, and the popup holds its label as a field, so the text can be replaced for another reward.
void BuildRewardPopup(Node& root)
{
    Node& content = kit::Dialog(PopupRoot(root), "Dialog", "Account Linked", {860, 700});
    auto& popup = root.Add<AccountLinkRewardPopup>();
    popup.header = &content.Parent()->Find("Header/Title")->Require<ui::Text>();
    popup.message = &SizedLabel(content, "Message", "Thank you for linking your account!\nHere is your reward.",
                                kit::TextStyle::Body, {740, 200});
    Node& prize = kit::Row(content, "Prize", 16);
    kit::PreferSize(prize, {400, 140});
    kit::Icon(prize, "Gem", "gem", 120);
    auto& amount = SizedLabel(prize, "Amount", "x" + std::to_string(firstLinkGems), kit::TextStyle::Title, {220, 140});
    amount.SetColor(theme::highlight);
    popup.amount = &amount;
    popup.button = &kit::PrimaryButton(content, "ClaimButton", "Claim", {360, 124});
}

/// One switch row: the network's icon, the switch with its label, the first-link badge and a spinner.
template <class Toggle>
Toggle& LinkRow(Node& parent, std::string name, std::string_view icon, std::string network, UserOrigination origination,
                Node& popupTarget)
{
    Node& row = kit::Row(parent, name + "Row", 16);
    kit::PreferSize(row, {900, 130});
    kit::Icon(row, "Icon", icon, 110);
    // Node names come from `name` and captions from `network`: "Games" with "Games Service" gives
    // the node "GamesToggle" and the caption "Link Games Service". The final true starts the
    // switch in the on state, which here means not linked.
    auto& toggleControl = kit::Switch(row, name + "Toggle", "Link " + network, true);
    Node& switchNode = toggleControl.Node();
    // The switch is on while the service is not linked; players read a lit switch as a link, so it shows
    // the other way round.
    if (Node* off = switchNode.Find("Off")) {
        // Swaps the pictures and leaves the toggle's value alone, so code that reads the toggle
        // still gets true for not linked. "On" is a child of "Off", which is why it is looked up
        // from there.
        off->Require<ui::Image>().SetSprite(engine::render::Textures::Sprite("art/ui/toggle_on"));
        if (Node* on = off->Find("On"))
            on->Require<ui::Image>().SetSprite(engine::render::Textures::Sprite("art/ui/toggle_off"));
    }

    Node& badge = switchNode.AddChild("RewardBadge");
    // Anchor and pivot are both the middle of the right edge, so the badge covers 170 to 320 units
    // in from that edge. The spinner below, 84 wide and centred 75 in, covers 33 to 117, so the
    // two do not overlap.
    ui::RectOf(badge).Place({1, 0.5f}, {150, 60}, {-170, 0}, {1, 0.5f});
    auto& badgeBack = badge.Add<ui::Image>();
    badgeBack.SetColor(theme::well);
    badgeBack.SetRaycastTarget(false);
    auto& gem = kit::Icon(badge, "Gem", "gem", 48);
    ui::RectOf(gem.Node()).Place({0, 0.5f}, {48, 48}, {10, 0}, {0, 0.5f});
    auto& plus = kit::Label(badge, "Amount", "+" + std::to_string(firstLinkGems), kit::TextStyle::Small);
    plus.SetColor(theme::highlight);
    // The gem starts at 10 and is 48 wide, so it ends at 58; the text begins at 60 to clear it.
    ui::RectOf(plus.Node()).Stretch(60, 0, 4, 0);

    Node& spinner = switchNode.AddChild("Loading");
    ui::RectOf(spinner).Place({1, 0.5f}, {84, 84}, {-75, 0}, {0.5f, 0.5f});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 84);
    wheel.SetRaycastTarget(false);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    // Hidden from the start, as no request is running yet. The toggle component gets the indicator
    // below, and the wheel is the node that it turns.
    spinner.SetActive(false);

    // The component sits on the switch's own node and works through the fields set here.
    // `popupTarget` is the node its popups go under; the account screen replaces it after the
    // panel is built.
    auto& toggle = switchNode.Add<Toggle>();
    toggle.toggle = &toggleControl;
    toggle.text = &switchNode.Find("Caption")->Require<ui::Text>();
    toggle.rewardDisplay = &badge;
    toggle.loadingIndicator = &indicator;
    toggle.popupTarget = &popupTarget;
    toggle.signInText = "Link " + network;
    toggle.signOutText = network + " linked";
    toggle.origination = origination;
    return toggle;
}

// Fills the column from top to bottom, so the order of these blocks is the order on the screen.
// The controller is added halfway and gets its fields as the controls come into being;
// `gameCenterToggle` stays empty where the platform has no Game Center.
void BuildAccountPanel(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& column = kit::Column(root, "Links", theme::space::normal);
    ui::RectOf(column).Stretch(0, 0, 0, 0);

    Node& nameRow = kit::Row(column, "NameRow", 16);
    kit::PreferSize(nameRow, {900, 120});
    kit::Icon(nameRow, "Icon", "account", 100);
    auto& name = SizedLabel(nameRow, "NameText", "", kit::TextStyle::Header, {500, 100});
    name.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& change =
        kit::Button(nameRow, "ChangeNameButton", "Change", "account-name", kit::ButtonStyle::Secondary, {240, 110});

    auto& intro = SizedLabel(column, "Intro",
                             "Link your account to keep your progress on a new device.\nThe first link of each "
                             "service earns a gift.",
                             kit::TextStyle::Small, {880, 140});
    intro.SetColor(theme::textMuted);
    auto& controller = root.Add<AccountController>();
    // The toggle type and the origination value choose the service, while the strings are node
    // names and captions. Type and origination have to be changed together.
    controller.facebookToggle =
        &LinkRow<AccountLinkToggleFacebook>(column, "Social", "link_social", "Social", UserOrigination::Facebook, root);
    controller.googlePlayToggle = &LinkRow<AccountLinkToggleGooglePlay>(column, "Games", "link_games", "Games Service",
                                                                        UserOrigination::Google, root);
    // Only the platform that has Game Center offers a link to it.
    if (engine::device::DeviceServices::Current().Application().HasGameCenter())
        controller.gameCenterToggle = &LinkRow<AccountLinkToggleGameCenter>(
            column, "GameCenter", "link_gamecenter", "Game Center", UserOrigination::GameCenter, root);
    auto& offline =
        SizedLabel(column, "OfflineNote", "Linking your account needs a connection.", kit::TextStyle::Small, {880, 90});
    offline.SetColor(theme::danger);
    offline.Node().SetActive(false);
    controller.offlineNote = &offline;

    // This spinner belongs to the whole panel and is left active by the builder, unlike those in
    // the rows.
    Node& spinner = column.AddChild("Loading");
    kit::PreferSize(spinner, {120, 120});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 110);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    controller.loadingIndicator = &indicator;
    controller.nameText = &name;
    controller.changeNameButton = &change;

    // The name row opens the game's one name form: length, the server's rules, the price and a unique name.
    auto& spawner = change.Node().Add<KTR::Names::PlayerNamePopupSpawner>();
    // The form is spawned under the panel's root, the same node the click handler searches for an
    // open form. If the two differed, that search would miss it.
    spawner.playerNameChangePrefab = social::nameChangeFormTemplate;
    spawner.parent = &root;
    // Both captures are weak references, tested before use, so a click that comes after the panel
    // is gone does nothing.
    change.onClick.Add(
        &change, [holder = engine::Ref<Node>(&root), open = engine::Ref<KTR::Names::PlayerNamePopupSpawner>(&spawner)] {
            // A second tap while the form is open finds "NameFormDialog" below the root and spawns
            // no second one.
            if (holder && open && holder->FindDeep("NameFormDialog") == nullptr)
                open->Spawn();
        });
    KTR::Names::PlayerNameRegister::OnNameChange->Add(&controller, &AccountController::ShowName);
}

// Hosts the shared panel on a canvas of its own and adds the header and the close button around
// it.
void BuildAccountScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "AccountCanvas", 20);
    kit::Backdrop(canvas, "art/backgrounds/menu");
    Node& panel = kit::Panel(canvas, "AccountPanel", {980, 820});
    Node& header = kit::Panel(panel, "Header", {680, 120}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {680, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Account", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);
    Node& body = panel.AddChild("Body");
    // The panel is 980 wide, so margins of 40 leave 900, the width of the panel's rows. The header
    // is 120 high and raised by 40, so it reaches 80 into the panel; the top margin of 120 keeps
    // the body clear of it.
    ui::RectOf(body).Stretch(40, 60, 40, 120);
    Node& links = engine::World::Current().Instantiate("AccountLinkPanel", &body);
    // On the screen of its own the popups dim the whole screen, not only the panel.
    auto& controller = links.Require<AccountController>();
    // The panel's builder had set its own root as the target. The null test is needed for Game
    // Center, whose row is not built on each platform.
    for (auto* toggle :
         {controller.facebookToggle.Get(), controller.googlePlayToggle.Get(), controller.gameCenterToggle.Get()})
        if (toggle)
            toggle->popupTarget = &canvas;
    auto& close = kit::IconButton(panel, "CloseButton", "close", "account");
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {30, 30}, {1, 1});
    kit::UnloadsScene(close, scene.Name());
}

// Leaves the account column empty, as the accounts are known when a prompt arrives and not when
// the template is built.
void BuildSignInSheet(Node& root)
{
    ui::RectOf(root);
    // An order of 200 puts the sheet above the account canvas, which has 20.
    root.Add<ui::Canvas>().SetSortingOrder(sheetOrder);
    kit::ScreenScaler(root);
    Node& content = kit::Dialog(root, "Sheet", "Sign in", {880, 900});
    auto& view = root.Add<SignInSheetView>();
    view.title = &content.Parent()->Find("Header/Title")->Require<ui::Text>();
    auto& hint = SizedLabel(content, "Hint", "Choose an account to continue", kit::TextStyle::Small, {760, 80});
    hint.SetColor(theme::textMuted);
    Node& accounts = kit::Column(content, "Accounts", 20);
    kit::PreferSize(accounts, {760, 460});
    view.accountList = &accounts;
    auto& cancel = kit::Button(content, "SignInCancelButton", "Cancel", kit::ButtonStyle::Secondary, {360, 124});
    // Cancelling and picking an account both go through the view, so it is the one place where a
    // prompt ends.
    engine::Ref<SignInSheetView> ref(&view);
    cancel.onClick.Add(&view, [ref] {
        if (ref)
            ref->Cancel();
    });
}

// Runs once per prompt and builds a fresh sheet each time, so no buttons from an earlier prompt
// are left in the list.
void ShowSignInSheet(engine::device::SignInPrompt prompt)
{
    auto& world = engine::World::Current();
    Node& root = world.Instantiate("SignInSheet");
    // Keeps the sheet alive when the scene beneath it changes while the player is still choosing.
    world.DontDestroyOnLoad(root);
    auto& view = root.Require<SignInSheetView>();
    // The prompt is passed on without a move because the loop below still reads its accounts.
    view.Show(prompt);
    engine::Ref<SignInSheetView> ref(&view);
    // Numbers the buttons from zero, so their names differ even when two accounts share a display
    // name: "SignInAccount0", "SignInAccount1". With no accounts the sheet offers just Cancel.
    int index = 0;
    for (const auto& account : prompt.accounts) {
        auto& button = kit::Button(*view.accountList, "SignInAccount" + std::to_string(index++), account.name,
                                   kit::ButtonStyle::Primary, {720, 128});
        // The handler keeps its own copy of the user id, since the prompt is gone by the time a
        // button is tapped.
        button.onClick.Add(&view, [ref, id = account.userId] {
            if (ref)
                ref->Pick(id);
        });
    }
}

} // namespace

void RegisterAccountScenes(engine::World& world)
{
    engine::RegisterTemplate("AccountLinkConfirmPopup", BuildConfirmPopup);
    engine::RegisterTemplate("AccountLinkRewardPopup", BuildRewardPopup);
    engine::RegisterTemplate("AccountLinkPanel", BuildAccountPanel);
    engine::RegisterTemplate("SignInSheet", BuildSignInSheet);
    engine::RegisterScene("AccountLinking", BuildAccountScene);
    // A world without device services still gets its templates and its scene; it merely has no
    // sheet to install a presenter on.
    if (auto* services = world.GetSystem<engine::device::DeviceServices>())
        services->SignInSheet().SetPresenter(ShowSignInSheet);
}

} // namespace scenes
