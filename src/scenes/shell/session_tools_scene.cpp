/*
 * Builds a page for trying out sign-in and account linking by hand, and the settings button that
 * leads to it. The controllers and event components live on the dialog node, while the panel on
 * the canvas receives pointers to the event components, labels and some of the buttons. Button
 * clicks reach the controllers or the panel through Ref handles that are tested first. The page
 * and the settings replace each other: opening the page closes the settings, and closing it opens
 * them again at the support tab.
 */
#include "scenes/shell/session_tools_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/devtools/developer_tools.h"
#include "game/shell/session_controllers.h"
#include "game/shell/session_tools_panel.h"
#include "game/shell/settings_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <functional>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;
using HalvernCore::Social::Controller::FacebookSessionController;
using HalvernCore::Social::Controller::PlayfabSessionController;

constexpr std::string_view events = "sessiontools";
// Over the menu and the settings, under the sign-in sheet and the popups.
constexpr int toolsOrder = 65;
constexpr float width = 800;
// Two buttons and the gap of 20 set in ButtonRow fill the row exactly: 390 + 20 + 390 = 800, the
// value of width. Change the three together.
constexpr glm::vec2 buttonSize{390, 120};

// Puts the label in a holder of fixed height, so that a long text shrinks, down to
// theme::size::least, instead of pushing the rows below. The holder's name is built first, because
// name is moved into the label afterwards.
ui::Text& Line(Node& parent, std::string name, kit::TextStyle style, float height)
{
    Node& holder = parent.AddChild(name + "Line");
    kit::PreferSize(holder, {width, height});
    auto& label = kit::Label(holder, std::move(name), "", style);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

/// One row of two buttons, each calling its operation.
void ButtonRow(Node& content, std::string name, std::pair<const char*, const char*> left,
               std::pair<const char*, const char*> right, std::function<void()> onLeft, std::function<void()> onRight,
               ui::Button** leftButton = nullptr)
{
    Node& row = kit::Row(content, std::move(name), 20);
    kit::PreferSize(row, {width, buttonSize.y});
    auto& first = kit::Button(row, left.first, left.second, events, kit::ButtonStyle::Secondary, buttonSize);
    first.onClick.Add(&row, std::move(onLeft));
    // Hands the button back to callers that need to keep it; the default null skips this.
    if (leftButton)
        *leftButton = &first;
    // A null name on the right makes a row with one button. Returning here means onRight is not
    // used, so such a caller can pass an empty function.
    if (right.first == nullptr)
        return;
    auto& second = kit::Button(row, right.first, right.second, events, kit::ButtonStyle::Secondary, buttonSize);
    second.onClick.Add(&row, std::move(onRight));
}

/// The settings' tab whose page leads here.
constexpr int supportTab = 2;

void BuildSessionTools(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "SessionToolsCanvas", toolsOrder);
    Node& content = kit::Dialog(canvas, "SessionToolsDialog", "Session tools", {width + 100, 1560});
    // The dialog node is reached as the parent of the content node, so this relies on kit::Dialog
    // returning a node that has a parent. The close button goes on the dialog, outside the
    // content's rows.
    Node& dialog = *content.Parent();
    // The controllers and the event bridges sit on the page, as an editor's scene would hold them.
    auto& session = dialog.Add<PlayfabSessionController>();
    auto& social = dialog.Add<FacebookSessionController>();
    auto& sessionEvents = dialog.Add<HalvernCore::Social::Events::PlayfabSessionEvents>();
    auto& socialEvents = dialog.Add<HalvernCore::Social::Events::FacebookSessionEvent>();
    auto& panel = canvas.Add<SessionToolsPanel>();
    panel.sessionEvents = &sessionEvents;
    panel.socialEvents = &socialEvents;

    auto& close = kit::IconButton(dialog, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    // Closing goes back to where the page was opened from: the settings' support tab.
    auto& backToSupport = dialog.Add<Brelvik::Tavorin::Settings::SettingsDefaultTabHelper>();
    // The handlers outlive this function, so they capture these handles by value rather than the
    // local references.
    Ref<SessionToolsPanel> ref(&panel);
    Ref<Brelvik::Tavorin::Settings::SettingsDefaultTabHelper> tabHelper(&backToSupport);
    close.onClick.Add(&panel, [ref, tabHelper] {
        if (!ref)
            return;
        ref->Close();
        // The helper is tested again after Close, since it sits on the page being closed. The tab
        // index is set before Open so that the settings come up on the support tab.
        if (tabHelper) {
            tabHelper->SetDefaultTabIndex(supportTab);
            Brelvik::Tavorin::Settings::SettingsPanel::Open();
        }
    });

    panel.playerText = &Line(content, "Player", kit::TextStyle::Small, 56);
    panel.playerText->SetColor(theme::textMuted);
    auto& status = Line(content, "LoginStatus", kit::TextStyle::Header, 80);
    status.SetColor(theme::highlight);
    auto& statusText = dialog.Add<Trellick::Social::VrkLoginController>();
    statusText.InGameText = &status;
    statusText.playfabSessionController = &session;

    Ref<PlayfabSessionController> controller(&session);
    Ref<FacebookSessionController> network(&social);
    // Turns a controller method without arguments into a click handler that does nothing once the
    // controller is gone. LinkDeviceId and LinkFb take a bool, so they get lambdas of their own.
    auto call = [controller](void (PlayfabSessionController::*operation)()) {
        return [controller, operation] {
            if (auto* live = controller.Get())
                (live->*operation)();
        };
    };
    ButtonRow(content, "DeviceRow", {"LoginButton", "Login"}, {"LinkDeviceButton", "Link device"},
              call(&PlayfabSessionController::Login), [controller] {
                  if (auto* live = controller.Get())
                      live->LinkDeviceId(false);
              });
    // Sign in Fb calls Login on the social controller, while Login Fb in the next row calls
    // LoginFb on the session controller.
    ButtonRow(
        content, "SocialSignInRow", {"SocialSignInButton", "Sign in Fb"}, {"CheckLinksButton", "Check links"},
        [network] {
            if (auto* live = network.Get())
                live->Login();
        },
        [ref] {
            if (ref)
                ref->RefreshLinks();
        });
    // Only the Fb and Google login buttons are passed on to the panel, so only their rows use the
    // out parameter.
    ui::Button* loginFb = nullptr;
    ButtonRow(
        content, "FacebookRow", {"LoginFbButton", "Login Fb"}, {"LinkFbButton", "Link Fb"},
        call(&PlayfabSessionController::LoginFb),
        [controller] {
            if (auto* live = controller.Get())
                live->LinkFb(false);
        },
        &loginFb);
    panel.loginFbButton = loginFb;
    ui::Button* loginGoogle = nullptr;
    ButtonRow(content, "GoogleRow", {"LoginGoogleButton", "Login Google"}, {"LinkGoogleButton", "Link Google"},
              call(&PlayfabSessionController::LoginGoogle), call(&PlayfabSessionController::LinkGoogle), &loginGoogle);
    panel.loginGoogleButton = loginGoogle;
    ButtonRow(content, "GameCenterRow", {"LoginGameCenterButton", "Game Center"}, {nullptr, nullptr},
              call(&PlayfabSessionController::LoginGameCenter), {});

    auto& caption = Line(content, "EventsCaption", kit::TextStyle::Small, 50);
    caption.SetText("Scene events");
    caption.SetColor(theme::textMuted);
    constexpr int logLines = 6;
    constexpr float lineHeight = 56;
    // The height is 6 * 56 + 32 = 368, which is the six lines plus 16 above and 16 below.
    Node& well = kit::Panel(content, "EventWell", {width, logLines * lineHeight + 32}, kit::PanelStyle::Well);
    kit::PreferSize(well, {width, logLines * lineHeight + 32});
    for (int i = 0; i < logLines; ++i) {
        auto& line = kit::Label(well, "Event" + std::to_string(i), "", kit::TextStyle::Small);
        ui::RectOf(line.Node()).Place({0, 1}, {width - 48, lineHeight}, {24, -16 - i * lineHeight}, {0, 1});
        line.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
        // Lines are added from top to bottom, so an index in eventLines is also the row on screen.
        panel.eventLines.emplace_back(&line);
    }
}

} // namespace

void AddSessionToolsButton(Node& page)
{
    auto& button = kit::Button(page, "SessionToolsButton", "Session tools", kit::ButtonStyle::Secondary, {640, 132});
    // The settings close first, so the page stands alone over the menu.
    button.onClick.Add(&page, [] {
        // The button can also work where no settings panel exists: the lookup result is tested,
        // and the page opens either way.
        if (auto* settings = engine::World::Current().FindObjectOfType<Brelvik::Tavorin::Settings::SettingsPanel>())
            settings->Close();
        SessionToolsPanel::Open();
    });
    // The developer tools switch is read once, when the button is added; this function does not
    // follow later changes.
    button.Node().SetActive(DeveloperTools::Enabled());
}

void RegisterSessionToolsScene()
{
    engine::RegisterScene(SessionToolsPanel::SCENE_NAME, BuildSessionTools);
}

} // namespace scenes
