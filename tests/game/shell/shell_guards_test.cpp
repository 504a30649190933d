/*
 * Puts the shell's popups, policy panel, back key, login prompt, push registration and download
 * screen through the failures they must survive. The fixture runs a world against a service in the
 * same process and places a line in front of it that can be cut or told to refuse calls by name. A
 * test sets the line or the device, raises an error or starts a component, runs frames so that
 * answers are delivered, and then looks at popups, scene names, stored preferences or recorded
 * events. Waits are counted in frames, so a condition that never comes true ends in a failed check
 * and not in a hang.
 */
#include "accounts_fixture.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/backend_sensors.h"
#include "game/shell/cdn_loader.h"
#include "game/shell/linked_account_sensor.h"
#include "game/shell/policy_panel.h"
#include "game/shell/scene_transition.h"
#include "game/shell/startup_actions.h"
#include "scenes/popups/popup_templates.h"
#include "test_content_dir.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Brelvik::Tavorin::LinkedAccountSensor;
using Brelvik::Tavorin::MaintenanceSensor;
using Brelvik::Tavorin::NetworkSensor;
using Brelvik::Tavorin::PolicyPanel;
using Brelvik::Tavorin::Popup::PopupScreen;
namespace protocol = tavorin::protocol;

/// The device and the real service behind a line that can be cut, or that refuses chosen calls with a code.
class ShellGuards : public Accounts {
protected:
    // The base set-up comes first: the lines after it work on the inherited world, clock and
    // directory. Templates and scenes are registered before LoadScene asks for one of them.
    void SetUp() override
    {
        Accounts::SetUp();
        scenes::RegisterPopupTemplates();
        engine::ui::UISystem::Of(*world);
        engine::RegisterTemplate(SceneTransition::RESOURCE_NAME,
                                 [](engine::Node& root) { root.Add<SceneTransition>(); });
        // Both scenes hold a bare root. They differ by name alone, which is how the tests tell
        // where a retry or a finished download has led.
        for (const char* name : {"Start", "Next"})
            engine::RegisterScene(name, [](engine::Scene& scene) { scene.AddRoot("Root"); });
        // Copied so that the service's clock function captures the clock and not the fixture.
        auto clock = now;
        auto service = std::make_shared<tavorin::service::Service>(
            tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey});
        // The transport takes its own share of the line, so its handler never reaches through the
        // fixture and the line lives as long as either needs it.
        auto line = this->line;
        // The order decides what a call meets: a cut line answers before a refusal, and a refusal
        // before the service. A call stopped here never reaches the service, so it changes nothing
        // stored there.
        backend::BackendClient::SetTransport(std::make_shared<protocol::InProcessTransport>(
            [service, line](const protocol::Request& request) -> protocol::Answer {
                if (!line->online)
                    return protocol::Error::Make(protocol::ErrorCode::ConnectionError, "offline");
                // Refusals are kept as plain numbers and cast here, so a test can have a call fail
                // with any code, such as "LinkDeviceId" with 1123.
                if (auto refused = line->refuse.find(request.name); refused != line->refuse.end())
                    return protocol::Error::Make(static_cast<protocol::ErrorCode>(refused->second), "refused");
                return service->Call(request);
            }));
        world->LoadScene("Start");
        Settle([] { return false; }, 2);
    }

    /// One frame as the game's loop runs it: a key released in it is seen once.
    bool Frames(const std::function<bool()>& done, int frames = 2000)
    {
        // The condition is looked at after the frame's work, so even one that already holds costs
        // a frame. Running out of frames returns false, which callers that need the condition
        // assert on.
        for (int i = 0; i < frames; ++i) {
            world->Tick(1.0f / 60);
            world->Input().NewFrame();
            backend::BackendClient::Deliver();
            if (done())
                return true;
            // Gives work on other threads some real time. Game time does not depend on it: the
            // default 2000 frames are about 33 game seconds but need only some 0.4 seconds of
            // sleep.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Waits in game time, at 60 frames a second: Seconds(0.5f) runs 30 frames. The condition is
    // never true, so the whole wait is always spent.
    void Seconds(float seconds)
    {
        Frames([] { return false; }, static_cast<int>(seconds * 60));
    }
    // Sorted, so a comparison does not hang on the order in which popups are found. Equal headers
    // are all kept: two network popups would give two entries and fail a check for one.
    std::vector<std::string> PopupHeaders() const
    {
        std::vector<std::string> headers;
        for (auto* popup : world->FindObjectsOfType<PopupScreen>(true))
            headers.push_back(popup->Shown().header);
        std::ranges::sort(headers);
        return headers;
    }

    // The test's switchboard for the transport. The flag is atomic because a call may read it on
    // another thread while the test flips it; a call whose name is not in the map goes through to
    // the service.
    struct Line {
        std::atomic<bool> online = true;
        std::map<std::string, int> refuse;
    };
    std::shared_ptr<Line> line = std::make_shared<Line>();
};

TEST_F(ShellGuards, TheSensorsShowOnePopupWhileItIsUpAndAgainOnceItIsGone)
{
    auto& sensors = world->CreateNode("Sensors");
    // The scene is set before the first frame runs. It is where "Retry" must lead back to further
    // down.
    sensors.AddChild("Network").Add<NetworkSensor>().sceneId = "Start";
    sensors.AddChild("Maintenance").Add<MaintenanceSensor>();
    const auto lost = protocol::Error::Make(protocol::ErrorCode::ServiceUnavailable, "lost");
    // The code that brings up the maintenance popup; the other error stands for a lost connection.
    const auto closed = protocol::Error::Make(static_cast<protocol::ErrorCode>(1191), "maintenance");
    // A closed service often also fails a link, which is reported as a lost connection: the first popup stays
    // on top alone. The download screen's watch then raises a lost connection every second.
    NetworkMethods::CheckNetworkError(closed);
    // With the one before the loop, nine errors are raised in all, and a single popup may come of
    // them.
    for (int second = 0; second < 4; ++second) {
        NetworkMethods::CheckNetworkError(lost);
        NetworkMethods::CheckNetworkError(closed);
        Seconds(1);
    }
    EXPECT_EQ(PopupHeaders(), std::vector<std::string>{"Server Maintenance"});
    // It is the network sensor that reports a popup although the one on screen is the maintenance
    // notice: the two sensors answer for one shared place on screen.
    EXPECT_TRUE(NetworkSensor::PopupShown());

    // A scene load that replaces the popups (here not through their buttons) lets the next notice show again.
    world->LoadScene("Next");
    Seconds(0.2f);
    EXPECT_TRUE(PopupHeaders().empty());
    // Both losses come before any frame has run, so the second must be dropped even though the
    // first popup has not yet lived through a frame.
    NetworkMethods::CheckNetworkError(lost);
    NetworkMethods::CheckNetworkError(lost);
    Seconds(0.2f);
    ASSERT_EQ(PopupHeaders(), std::vector<std::string>{"Network Connection Error"});

    // "Retry" restarts from the sensor's scene and a later loss is shown once more.
    auto* popup = world->FindObjectOfType<PopupScreen>();
    auto* retry = popup->Node().GetInChildren<engine::ui::Button>();
    ASSERT_NE(retry, nullptr);
    // Raises the button's event directly, so no pointer has to be moved over it.
    retry->onClick.Raise();
    // The active scene is "Next" at this point, so the name "Start" can only come from the
    // sensor's own setting.
    ASSERT_TRUE(Frames([this] { return world->ActiveScene().Name() == "Start"; }));
    NetworkMethods::CheckNetworkError(lost);
    Seconds(0.2f);
    EXPECT_EQ(PopupHeaders(), std::vector<std::string>{"Network Connection Error"});
}

TEST_F(ShellGuards, AScreensOwnErrorBoxIsNotCoveredByTheNetworkPopup)
{
    world->CreateNode("Sensors").AddChild("Network").Add<NetworkSensor>().sceneId = "Start";
    const auto lost = protocol::Error::Make(protocol::ErrorCode::ServiceUnavailable, "lost");
    auto& box = MessageBoxPopup::CreateYesNo("Error", "The rewards could not be collected.", "Retry", "Main Menu");
    box.Show();
    // Called while the box is up, and before the error is raised: it hands over the error to come,
    // not one already reported.
    NetworkSensor::LeaveNextErrorTo(box);
    NetworkMethods::CheckNetworkError(lost);
    Seconds(0.2f);
    // The message box is still on screen here; PopupHeaders looks for PopupScreen only and so does
    // not count it.
    EXPECT_TRUE(PopupHeaders().empty());

    // The box answered that error only; and a box that was closed answers none.
    NetworkMethods::CheckNetworkError(lost);
    Seconds(0.2f);
    EXPECT_EQ(PopupHeaders(), std::vector<std::string>{"Network Connection Error"});
    // Clears away the first box and the network popup, so the second half starts with nothing on
    // screen.
    world->LoadScene("Next");
    Seconds(0.2f);
    auto& closed = MessageBoxPopup::CreateOk("Error", "gone", "Ok");
    closed.Show();
    // The box is still shown when it is given the error and is hidden only afterwards. Whether it
    // can answer must therefore be decided when the error arrives, not when the box was named. The
    // half second lets the hiding finish.
    NetworkSensor::LeaveNextErrorTo(closed);
    closed.Hide();
    Seconds(0.5f);
    NetworkMethods::CheckNetworkError(lost);
    Seconds(0.2f);
    EXPECT_EQ(PopupHeaders(), std::vector<std::string>{"Network Connection Error"});
}

TEST_F(ShellGuards, ThePolicyIsAskedOnceAndTheAnswerKeptOnTheDevice)
{
    // What one start showed: whether the panel was visible after a second, and how often it
    // reported an acceptance.
    struct Run {
        bool shown = false;
        int accepted = 0;
    };
    // Plays one start of the game. Each call builds a new panel and destroys it at the end, so
    // only what was written to the preferences carries over to the next.
    auto start = [this](bool accept) {
        auto& node = world->CreateNode("Policy");
        auto& group = node.Add<engine::ui::CanvasGroup>();
        auto& fade = node.Add<Brelvik::Tavorin::UiTransitionable>();
        fade.canvasGroup = &group;
        auto& panel = node.Add<PolicyPanel>();
        panel.uiTransitionable = &fade;
        // Shared with the handler, which may outlive this call; the caller gets a copy of the
        // result.
        auto run = std::make_shared<Run>();
        panel.onAccept.Add(listener, [run] { ++run->accepted; });
        // Long enough for the panel to wake and its fade to finish, so visibility is read at rest.
        Seconds(1);
        run->shown = fade.IsVisible();
        if (accept) {
            panel.Accept();
            Seconds(1);
            EXPECT_FALSE(fade.IsVisible());
        }
        // Destroyed and given a few frames to go, so the next start has no older panel beside its
        // own.
        node.Destroy();
        Seconds(0.1f);
        return *run;
    };
    EXPECT_FALSE(PolicyPanel::HasAccepted());
    // A start left without an answer stores nothing, which is why the second one must ask again.
    Run first = start(false);
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.accepted, 0);
    Run asked = start(true);
    EXPECT_TRUE(asked.shown);
    EXPECT_EQ(asked.accepted, 1);
    // Read straight from the preferences, past the panel: the answer is kept as 1 under its key.
    EXPECT_EQ(engine::Prefs().GetInt(PolicyPanel::KEY, 0), 1);
    Run later = start(false);
    EXPECT_FALSE(later.shown);
    // The panel stays hidden but still reports the acceptance, so whatever waits for it goes on
    // without a press.
    EXPECT_EQ(later.accepted, 1);
}

TEST_F(ShellGuards, TheBackKeyClosesTheTopScreenFirstThenAsksOnceToExitNoKeepsPlayingYesQuits)
{
    // This local hides the fixture's member of the same name for the rest of the test.
    auto& listener = AppEventListener::Instance();
    EXPECT_EQ(&listener, &AppEventListener::Instance());
    EXPECT_EQ(listener.Node().Get<RPGGameData>(), &RPGGameData::Instance());
    // Press and release fall into separate frames, so the world sees both as changes. Two more
    // frames follow for the action to take effect.
    auto back = [this] {
        world->Input().KeyChanged(engine::Key::Escape, true);
        Frames([] { return false; }, 1);
        world->Input().KeyChanged(engine::Key::Escape, false);
        Frames([] { return false; }, 2);
    };
    // Counts only boxes that report themselves shown, since a hidden one may still be found in the
    // world.
    auto boxes = [this] {
        int shown = 0;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
            shown += box->IsShown() ? 1 : 0;
        return shown;
    };
    // Two screens left back actions: the back key closes the later one, then the earlier, and only then asks.
    std::vector<std::string> closed;
    // The back actions belong to these objects: an action counts only as long as its owner exists.
    engine::Trackable settings, pause;
    listener.AddPopupBackButtonEvent(&pause, [&closed] { closed.push_back("pause"); });
    listener.AddPopupBackButtonEvent(&settings, [&closed] { closed.push_back("settings"); });
    {
        // Added last, so its action would be the first to run, but the owner is gone at the
        // closing brace and the press must fall through to "settings".
        engine::Trackable destroyed;
        listener.AddPopupBackButtonEvent(&destroyed, [&closed] { closed.push_back("destroyed"); });
    }
    back();
    EXPECT_EQ(closed, std::vector<std::string>{"settings"}) << "a screen that is gone is passed over";
    EXPECT_FALSE(listener.messageBoxPopup);
    back();
    // The second press does not run "settings" again: an action is used up by the press that runs
    // it.
    EXPECT_EQ(closed, (std::vector<std::string>{"settings", "pause"}));
    EXPECT_EQ(boxes(), 0);
    // Over the exit box the back key closes it, as "No" would.
    back();
    ASSERT_TRUE(listener.messageBoxPopup);
    back();
    // Half a second for the box to close, after which the listener's reference to it must be
    // empty.
    Frames([] { return false; }, 30);
    EXPECT_FALSE(listener.messageBoxPopup);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FALSE(world->QuitRequested());

    // "No" is tried first because a quit request would stay set and spoil the check that "No"
    // keeps the game running.
    for (auto answer : {MessageBoxPopup::ButtonType::Cancel, MessageBoxPopup::ButtonType::Yes_Ok}) {
        back();
        ASSERT_TRUE(listener.messageBoxPopup);
        EXPECT_EQ(boxes(), 1);
        // The open box is itself the one back action, which is how the back key could close it
        // above. Once it is answered the count must return to 0, or the next press would not ask
        // anew.
        EXPECT_EQ(listener.BackActionCount(), 1);
        listener.messageBoxPopup->OnButtonClick(answer);
        Frames([] { return false; }, 30);
        EXPECT_FALSE(listener.messageBoxPopup);
        EXPECT_EQ(boxes(), 0);
        EXPECT_EQ(listener.BackActionCount(), 0);
        EXPECT_EQ(world->QuitRequested(), answer == MessageBoxPopup::ButtonType::Yes_Ok);
    }
}

TEST_F(ShellGuards, TheLoginPromptFollowsTheLastOriginAndFallsBackToTheGuest)
{
    // One prompt: the origin stored beforehand, what the sign-in sheet answers (nothing is queued
    // if empty), the code that linking is refused with, and what must come of it.
    struct Case {
        const char* name;
        int lastLogin;
        std::optional<engine::device::SignInOutcome> signIn;
        int refuseLink; // 0: the link goes through
        bool resolved;
        UserOrigination origin;
    };
    // A failed sign-in and a refused link (1001) both end as the guest, Android. A lost connection
    // (1123) is no refusal: the prompt does not resolve and the stored Google origin stays, so a
    // later try can use it again.
    const std::vector<Case> cases = {
        {"device", 10, {}, 0, true, UserOrigination::Android},
        {"google", 2, engine::device::SignInOutcome::SignedIn, 0, true, UserOrigination::Google},
        {"google refused", 2, engine::device::SignInOutcome::Failed, 0, true, UserOrigination::Android},
        {"social", 4, engine::device::SignInOutcome::SignedIn, 0, true, UserOrigination::Facebook},
        {"link lost", 2, engine::device::SignInOutcome::SignedIn, 1123, false, UserOrigination::Google},
        {"link refused", 2, engine::device::SignInOutcome::SignedIn, 1001, true, UserOrigination::Android},
    };
    for (const Case& c : cases) {
        engine::Prefs().SetInt(LoginAPI::LAST_LOGIN_KEY, c.lastLogin);
        // Undoes the case before: a session still open or a refusal still listed would decide this
        // one.
        device->GamesService().SignOut();
        device->SocialLogin().Logout();
        line->refuse.clear();
        if (c.refuseLink != 0)
            line->refuse["LinkDeviceId"] = c.refuseLink;
        // Queued before the prompt starts, so the answer is waiting when the sheet is asked.
        if (c.signIn)
            device->SignInSheet().QueueChoice({*c.signIn, ""});
        events.clear();
        auto& sensor = world->CreateNode("Prompt").Add<LinkedAccountSensor>();
        sensor.Init();
        EXPECT_EQ(sensor.deviceType, AccountType::Android);
        int resolved = 0;
        sensor.onResolve.Add(listener, [&] { ++resolved; });
        sensor.PromptLogin();
        // The case that must not resolve spends this whole wait, which is what shows that nothing
        // came.
        Settle([&] { return resolved > 0; }, 600);
        // Lets calls still under way end here, so a second resolve would be counted and no answer
        // strays into the next case.
        Settle([] { return backend::BackendClient::Pending() == 0; }, 200);
        EXPECT_EQ(resolved, c.resolved ? 1 : 0) << c.name;
        EXPECT_EQ(LoginAPI::LastOrigination(), c.origin) << c.name;
        if (c.refuseLink == 1123) {
            ASSERT_FALSE(events.empty()) << c.name;
            EXPECT_EQ(events.front(), "network 1123") << c.name;
        }
        // The handler refers to this round's counter, so the sensor is destroyed before the
        // counter goes out of scope.
        sensor.Node().Destroy();
        Settle([] { return false; }, 2);
    }
}

TEST_F(ShellGuards, ThePromptStopsOfflineBehindTheNetworkPopup)
{
    // Only the device reports being offline; the line to the service stays up, so it must be the
    // device's state that stops the prompt.
    device->Reachability().SetOnline(false);
    auto& sensor = world->CreateNode("Prompt").Add<LinkedAccountSensor>();
    sensor.Init();
    int resolved = 0;
    sensor.onResolve.Add(listener, [&] { ++resolved; });
    sensor.PromptLogin();
    // Runs its full length, so a prompt that resolved late would be noticed as well.
    Settle([] { return false; }, 120);
    EXPECT_EQ(resolved, 0);
    EXPECT_EQ(events, std::vector<std::string>{"network 1123"});
}

TEST_F(ShellGuards, PushRegistersTheGrantedTokenAndNeverHoldsTheStartUp)
{
    ASSERT_TRUE(LoggedInAs(AccountType::Android));
    Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions();
    // The smallest flow that holds the action: "Done" is reached only if the action reports
    // FINISHED.
    auto flow = R"({"name": "PushOnly", "start": "Push", "states": {
        "Push": {"actions": [{"action": "PromptPushNotifications"}], "transitions": {"FINISHED": "Done"}},
        "Done": {}}})";
    ASSERT_TRUE(engine::flow::Templates().LoadText(flow, "push.json").empty());
    // Reads the stored token back from the backend. The optional stays empty until the answer
    // arrives; a failed call or a missing key then gives an empty string, so "no answer yet" and
    // "no token" are not confused while waiting.
    auto token = [this] {
        auto value = std::make_shared<std::optional<std::string>>();
        backend::BackendClient::Send("GetPlayerData", boost::json::object{{"Keys", boost::json::array{"_pushToken"}}},
                                     [value](const protocol::Answer& answer) {
                                         const auto* entry =
                                             answer.Ok()
                                                 ? answer.Value().at("Data").as_object().if_contains("_pushToken")
                                                 : nullptr;
                                         *value = entry ? std::string(entry->at("Value").as_string()) : "";
                                     });
        Settle([value] { return value->has_value(); });
        return value->value_or("");
    };
    // The grant comes last: its token stays stored with the player and would make the empty checks
    // of the other two fail.
    for (auto answer :
         {engine::device::PushAnswer::Refuse, engine::device::PushAnswer::Fail, engine::device::PushAnswer::Grant}) {
        device->PushMessaging().SetAnswer(answer);
        auto& node = world->CreateNode("Push");
        auto& machine = node.Add<engine::flow::StateMachine>("PushOnly");
        engine::Ref<engine::flow::StateMachine> running = &machine;
        ASSERT_TRUE(Settle([&] { return running->Machine()->ActiveStateName() == "Done"; }, 300));
        // The flow may reach "Done" while the registration is still on its way, so the token is
        // read only when no call is pending.
        Settle([] { return backend::BackendClient::Pending() == 0; }, 300);
        const std::string stored = token();
        if (answer == engine::device::PushAnswer::Grant) {
            ASSERT_FALSE(device->PushMessaging().Token().empty());
            EXPECT_EQ(stored, device->PushMessaging().Token());
        } else {
            EXPECT_TRUE(stored.empty());
        }
        node.Destroy();
        Settle([] { return false; }, 2);
    }

    // The backend takes no blank token.
    bool refused = false;
    backend::BackendClient::Send("AndroidDevicePushNotificationRegistration",
                                 boost::json::object{{"DeviceToken", "  "}, {"SendPushNotificationConfirmation", true}},
                                 [&](const protocol::Answer& answer) { refused = !answer.Ok(); });
    ASSERT_TRUE(Settle([&] { return backend::BackendClient::Pending() == 0; }));
    EXPECT_TRUE(refused);
}

/// The download screen's parts, wired as its scene does before they wake.
struct DownloadScreen {
    // Both point into the loaded scene's nodes and are for use only while that scene is up.
    CDN::CDNLoader* loader = nullptr;
    engine::ui::Button* button = nullptr;

    static void Build(engine::Scene& scene)
    {
        auto& node = scene.AddRoot("CDNLoader");
        auto text = [&](const char* name) { return &node.AddChild(name).Add<engine::ui::Text>(); };
        auto* status = text("Status");
        auto* percent = text("Percent");
        auto& slider = node.AddChild("Bar").Add<engine::ui::Slider>();
        auto& buttonNode = node.AddChild("DownloadButton");
        auto& button = buttonNode.Add<engine::ui::Button>();
        auto* caption = &buttonNode.AddChild("Caption").Add<engine::ui::Text>();
        auto& loader = node.Add<CDN::CDNLoader>();
        loader.m_NextScene = "Next";
        loader.m_DownloadResourcesText = status;
        loader.m_DownloadProgressText = percent;
        loader.m_DownloadProgressSlider = &slider;
        loader.m_DownloadButton = &button;
        loader.m_DownloadButtonText = caption;
        // Half a second between tries, so the three seconds offline in the test leave room for
        // several.
        loader.retrySeconds = 0.5f;
        buttonNode.Add<CDN::CDNDownloadButton>()._assignedLoader = &loader;
    }
    // The scene is loaded and ticked once before the loader is looked up, since its nodes do not
    // exist earlier.
    explicit DownloadScreen(engine::World& world)
    {
        engine::RegisterScene("DownloadScreen", Build);
        world.LoadScene("DownloadScreen");
        world.Tick(1.0f / 60);
        loader = world.FindObjectOfType<CDN::CDNLoader>();
        button = &*loader->m_DownloadButton;
    }
    // All three must hold: during a download the button is still visible, but cannot be pressed
    // and has another caption.
    bool Offered() const
    {
        return button->Node().ActiveInHierarchy() && button->Interactable() &&
               loader->m_DownloadButtonText->GetText() == "Click To Download";
    }
    std::string Status() const { return loader->m_DownloadResourcesText->GetText(); }
};

TEST_F(ShellGuards, TheDownloadButtonComesBackWhileContentIsMissingAndAFailedQueryIsAskedAgain)
{
    ASSERT_TRUE(LoggedInAs(AccountType::Android));
    // The catalogue query fails while the line is cut; the screen waits at "Connecting ..." and asks again.
    line->online = false;
    // The screen is built with the line already cut, so its first query is sure to fail.
    DownloadScreen screen(*world);
    Seconds(3);
    EXPECT_EQ(screen.Status(), "Connecting ...");
    EXPECT_FALSE(screen.button->Node().ActiveInHierarchy());
    EXPECT_FALSE(events.empty()) << "the network popup is asked for";
    line->online = true;
    ASSERT_TRUE(Frames([&] { return screen.Offered(); }, 600));
    const std::string missing = screen.Status();

    // Pressed twice: one download; the line is cut part way.
    screen.button->onClick.Raise();
    screen.button->onClick.Raise();
    EXPECT_TRUE(screen.loader->isDownloading());
    EXPECT_FALSE(screen.button->Interactable());
    EXPECT_EQ(screen.loader->m_DownloadButtonText->GetText(), "Downloading ...");
    // Waits until part of the content has arrived, so the cut below falls in the middle of the
    // download.
    ASSERT_TRUE(Frames([&] { return screen.loader->m_DownloadProgressSlider->Value() > 0.3f; }, 600));
    // The size line counts up towards the same total it offered, so its number keeps one meaning.
    const auto total = [](const std::string& status) {
        // Takes the text from the slash to the end of its line: "0.0 B / 5.0 MB" followed by a
        // line break gives " / 5.0 MB". Without a slash it gives an empty string, which the check
        // on the first text rules out, so two empty totals cannot pass as equal.
        const auto slash = status.find(" / ");
        return slash == std::string::npos ? std::string{} : status.substr(slash, status.find('\n', slash) - slash);
    };
    EXPECT_NE(missing.find("0.0 B / "), std::string::npos) << missing;
    EXPECT_FALSE(total(missing).empty()) << missing;
    EXPECT_EQ(total(screen.Status()), total(missing));
    EXPECT_NE(screen.Status(), missing);
    line->online = false;
    // The cut must end the download and bring the offer back without the scene being loaded again.
    ASSERT_TRUE(Frames([&] { return screen.Offered(); }, 600));
    EXPECT_FALSE(screen.loader->isDownloading());
    EXPECT_NE(screen.Status(), missing) << "the rest is shown";

    line->online = true;
    screen.button->onClick.Raise();
    ASSERT_TRUE(Frames([this] { return world->ActiveScene().Name() == "Next"; }, 1200));
    // Asked of the class and not of the loader, whose scene has been replaced by now.
    EXPECT_TRUE(CDN::CDNLoader::IsCDNDownloadFinished());
}

} // namespace
