/*
 * Runs the start-up state machine from its content file against a service and compares the states
 * it enters and the errors it reports. Set-up registers the actions, loads the template and
 * subscribes a listener that writes each notice into one list. Run then builds the start node,
 * sends the policy's acceptance and runs frames until the next scene or the name form is reached,
 * reading the states from the machine's debug log. Tests vary the stored login, the tutorials
 * setting, the service's settings or the device's reachability before calling it. Tear-down fails
 * a test that left any fault behind.
 */
#include "../../engine/device/memory_store.h"
#include "../backend/backend_fixture.h"
#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/flow/machine.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/network_methods.h"
#include "game/backend/player_data_controller.h"
#include "game/base/base_building_save_data.h"
#include "game/core/popups/popup_canvas.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/shell/backend_sensors.h"
#include "game/shell/login_api.h"
#include "game/shell/scene_change_components.h"
#include "game/shell/scene_transition.h"
#include "game/shell/startup_actions.h"
#include "game/social/player_name.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/sequences/sequence_actions.h"
#include "protocol/calls/social.h"
#include "test_content_dir.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brelvik::Social::NetworkMethods;
using Brelvik::Social::Account::LoginAPI;
using Brelvik::Tavorin::VersionValidatorSensor;

// Empty on purpose: subscriptions need a component as their owner.
class Listener : public engine::Component {};

/// The start-up template on a start scene's node, against the real service, from the policy's acceptance on.
class StartUpFlow : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // The fault count is shared by the whole process, so it starts from zero here for the
        // check in TearDown.
        engine::ResetFaultCount();
        engine::SetDataPath(dir);
        engine::device::DeviceSettings settings;
        settings.signInKey = signInKey;
        // The version the service is asked about. It is refused later by settings that accept only
        // "9.9.9".
        settings.applicationVersion = "0.1.0";
        world->AddSystem<engine::device::DeviceServices>(store, settings);
        // These come before the template is loaded, so the actions it names are already known.
        Brelvik::Tavorin::Login::FlowdeckIntegration::RegisterStartUpActions();
        KTR::Names::RegisterNameActions();
        KTR::Sequencing::RegisterSequenceActions();
        // With tutorials on, a new account's first name waits for the prologue's dialogue (tested below).
        KTR::Tutorials::GlobalSettings::SetIsEnabled(false);
        auto errors = engine::flow::Templates().LoadFile(std::string(TAVORIN_CONTENT_DIR) + "/flows/startup.json");
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        engine::RegisterTemplate(SceneTransition::RESOURCE_NAME,
                                 [](engine::Node& root) { root.Add<SceneTransition>(); });
        engine::RegisterScene("CDNLoader", [](engine::Scene& scene) { scene.AddRoot("Loader"); });
        engine::RegisterScene("Start", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        // The form's look is the scene's; here only its coming matters.
        engine::RegisterTemplate("PlayerNameRegisterForm", [](engine::Node&) {});
        engine::RegisterTemplate(PopupCanvas::templateName, [](engine::Node& root) { root.Add<PopupCanvas>(); });
        listener = &world->CreateNode("Listener").Add<Listener>();
        // The tests change scenes half way; without this the listener would go with the first one
        // and later notices would not be heard.
        world->DontDestroyOnLoad(listener->Node());
        // All three kinds of notice go into one list, so an exact comparison also proves that no
        // other kind came.
        NetworkMethods::OnNetworkError().Add(
            listener, [this](const backend::BackendError& e) { heard.push_back("network " + std::to_string(e.code)); });
        NetworkMethods::OnMaintenanceState().Add(listener, [this](const backend::BackendError& e) {
            heard.push_back("maintenance " + std::to_string(e.code));
        });
        VersionValidatorSensor::OnInvalidVersion().Add(listener, [this] { heard.push_back("invalid version"); });
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    // The condition is looked at before each frame, so one that already holds costs nothing.
    // Running out of frames is not reported: callers check the outcome themselves. The short sleep
    // gives work on other threads real time.
    void Settle(const std::function<bool()>& done, int frames = 1500)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            world->Tick(1.0f / 60);
            backend::BackendClient::Deliver();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    /// Runs the start-up from the acceptance until the next scene or the name form is up, or nothing moves for a
    /// while; returns the states entered, in order.
    std::vector<std::string> Run()
    {
        auto& node = world->CreateNode("StartUp");
        // The same scene name that the wait below takes as the end of a finished start-up.
        node.Add<SceneInitializationMain>()._sceneToLoad = "CDNLoader";
        node.Add<PlayerDataController>();
        node.Add<CloudInventoryController>();
        auto& machine = node.Add<engine::flow::StateMachine>("StartUp");
        running = &machine;
        machine.SendEvent("PolicyAccepted");
        std::vector<std::string> entered;
        log.clear();
        Settle([&] {
            // The machine goes away with its scene, and this reference then reads as empty. The
            // log is therefore copied on each check while the machine exists, and the last copy
            // outlives it.
            if (running)
                log.assign(running->Machine()->DebugLog().begin(), running->Machine()->DebugLog().end());
            // A start-up stopped by an error meets neither end and uses up all the frames, so what
            // is read afterwards is where it came to rest.
            return world->ActiveScene().Name() == "CDNLoader" ||
                   (!log.empty() && log.back() == "enter ChoosePlayerName");
        });
        for (const auto& line : log)
            if (line.starts_with("enter "))
                entered.push_back(line.substr(6));
        return entered;
    }

    static bool Has(const std::vector<std::string>& states, const std::string& state)
    {
        return std::ranges::find(states, state) != states.end();
    }

    /// Gives the logged-in player a name of his own, as the form's last request does.
    void ChooseName(const std::string& name)
    {
        // Set only by the success handler, so both a refusal and an answer that never comes fail
        // the check at the end.
        bool done = false;
        backend::Call<tavorin::protocol::calls::UpdateDisplayName>(
            {name}, [&](const auto&) { done = true; }, [](const backend::BackendError& e) { FAIL() << e.message; });
        Settle([&] { return done; });
        ASSERT_TRUE(done);
    }

    // Belongs to the fixture, so stored preferences last from one Run to the next within a test
    // but not into another test.
    engine::device::MemoryStore store;
    // Follows the machine of the latest Run.
    engine::Ref<engine::flow::StateMachine> running;
    Listener* listener = nullptr;
    std::vector<std::string> heard;
    std::vector<std::string> log;
};

TEST_F(StartUpFlow, AFirstStartLogsInChecksTheVersionAsksForANameAndThenLoadsTheNextScene)
{
    Connect();
    auto entered = Run();
    // Compared as a whole, so a step that is skipped, repeated or moved fails too. With no login
    // stored, the Google sign-in is the one tried.
    EXPECT_EQ(entered, (std::vector<std::string>{"WaitForConsent", "CheckConnectivity", "CheckLogin", "LoginGooglePlay",
                                                 "ValidateVersion", "PromptPushNotifications", "SyncAccountData",
                                                 "FetchCloudInventory", "CheckProloguePending", "CheckPlayerName",
                                                 "ChoosePlayerName"}));
    EXPECT_EQ(LoginAPI::LastOrigination(), Brelvik::Social::Account::UserOrigination::Google);
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(world->Find("PopupCanvas/PlayerNameRegisterForm"), nullptr);

    // The start-up waits for the form's news of a name, then goes on.
    ChooseName("Skyrunner");
    // The registered form is an empty template and cannot report a name, so its event is raised by
    // hand. The backend was given the name just before, which is what the second start finds.
    KTR::Names::PlayerNameRegister::OnNameChange->Raise("Skyrunner");
    Settle([this] { return world->ActiveScene().Name() == "CDNLoader"; });
    EXPECT_EQ(world->ActiveScene().Name(), "CDNLoader");

    // A player with a name of his own is not asked again.
    world->LoadScene("Start");
    // The old scene must really be gone: Run would stop at once if "CDNLoader" were still the
    // active one.
    Settle([this] { return world->ActiveScene().Name() == "Start" && !world->SceneOperationPending(); });
    entered = Run();
    EXPECT_EQ(world->ActiveScene().Name(), "CDNLoader");
    EXPECT_EQ(entered.back(), "TempFinish");
    EXPECT_FALSE(Has(entered, "ChoosePlayerName"));
}

TEST_F(StartUpFlow, AFirstStartBeforeThePrologueLeavesTheNameToItsDialogue)
{
    // Turned on before the flow runs. SetUp turns it off again for each test, so the change does
    // not spread.
    KTR::Tutorials::GlobalSettings::SetIsEnabled(true);
    Connect();
    const auto entered = Run();
    EXPECT_EQ(world->ActiveScene().Name(), "CDNLoader");
    EXPECT_TRUE(Has(entered, "CheckProloguePending"));
    // The flow leaves at the prologue check, so the name is not even looked up.
    EXPECT_FALSE(Has(entered, "CheckPlayerName"));
    EXPECT_EQ(world->Find("PopupCanvas/PlayerNameRegisterForm"), nullptr);
}

TEST_F(StartUpFlow, TheStoredOriginPicksTheLoginAndAFailedSignInFallsBackToTheDevice)
{
    Connect();
    // Each stored code with the login states it must pass through, in order. Code 12 shows the
    // fallback: its own sign-in fails and the device login follows.
    struct Case {
        int lastLogin;
        std::vector<std::string> logins;
    } cases[] = {{4, {"LoginFacebook"}}, {8, {"LoginDevice"}},
                 {10, {"LoginDevice"}},  {12, {"LoginGameCenter", "LoginDevice"}},
                 {13, {"LoginCustom"}},  {0, {"LoginGooglePlay"}}}; // an unknown code counts as none stored
    for (const auto& c : cases) {
        // Run returns as soon as the next scene is active, when the transition may still be
        // playing; the next scene change waits until it is ready.
        Settle([] { return SceneTransition::Instance().currentStatus == SceneTransition::Status::Ready; });
        world->LoadScene("Start");
        Settle([this] { return world->ActiveScene().Name() == "Start" && !world->SceneOperationPending(); });
        // Written just before each run, because the login of the round before may have stored its
        // own origin.
        engine::Prefs().SetInt(LoginAPI::LAST_LOGIN_KEY, c.lastLogin);
        auto entered = Run();
        std::vector<std::string> logins;
        // Picks the login steps by prefix; "CheckLogin" does not start with "Login" and so is left
        // out.
        std::ranges::copy_if(entered, std::back_inserter(logins),
                             [](const std::string& s) { return s.starts_with("Login"); });
        EXPECT_EQ(logins, c.logins) << c.lastLogin;
        // Whichever login was used, the flow must go on past it.
        EXPECT_TRUE(Has(entered, "CheckPlayerName")) << c.lastLogin;
    }
}

TEST_F(StartUpFlow, MaintenanceAndARefusedVersionStopBeforeTheNextScene)
{
    Connect(true);
    auto entered = Run();
    EXPECT_FALSE(Has(entered, "CheckPlayerName"));
    // Only looks for the notice, so others may stand beside it; the refused version below is
    // compared exactly.
    EXPECT_NE(std::ranges::find(heard, "maintenance 1191"), heard.end());
    EXPECT_EQ(std::ranges::count(heard, "invalid version"), 0);

    // The stream is a temporary, closed at the end of this statement, so the settings are fully
    // written before the new service is made.
    std::ofstream(dir / "settings.json")
        << R"({"AcceptedVersions":["9.9.9"],"Maintenance":false,"SessionSeconds":86400,"ReadableByOthers":[]})";
    heard.clear();
    auto clock = now;
    // A second service over the same directory takes the place of the first, now out of
    // maintenance and refusing this version.
    auto service = std::make_shared<tavorin::service::Service>(
        tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey});
    backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
        [service](const tavorin::protocol::Request& request) { return service->Call(request); }));
    // The scene was never left, as maintenance stopped the first run, so the second one can start
    // where it is.
    entered = Run();
    EXPECT_EQ(entered.back(), "WaitForUpdate");
    EXPECT_EQ(heard, (std::vector<std::string>{"invalid version"}));
}

TEST_F(StartUpFlow, OfflineTheConnectivityStepWaitsBehindTheNetworkPopup)
{
    Connect();
    // Set after connecting: the service can still be reached, and only the device says it is
    // offline.
    engine::device::DeviceServices::Current().Reachability().SetOnline(false);
    auto entered = Run();
    EXPECT_EQ(entered.back(), "WaitForRetry");
    // Run waited its full length here, so the single entry also shows that the notice is not
    // repeated while the flow waits.
    EXPECT_EQ(heard, (std::vector<std::string>{"network 1123"}));
}

} // namespace
