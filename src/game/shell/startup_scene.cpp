/*
 * Links the parts of the start scene into one chain and gives the start-up steps a place to show
 * their status. The end of the splash activates the title and the policy panel, the title's start
 * plays its sound and the flash, and accepting the policy sends the state machine its event, after
 * a popup if the device's identity was lost. Wire has to run before the splash finishes, or
 * OnFinished finds no listener.
 */
#include "game/shell/startup_scene.h"

#include "engine/assets/content.h"
#include "engine/device/device_services.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/policy_panel.h"
#include "game/shell/splash_script.h"
#include "game/shell/version_validator.h"

#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<StartUpScene>> current;

} // namespace

bool StartUpScene::LoadFlow()
{
    auto& library = engine::flow::Templates();
    // A template already in the library counts as loaded, and the file is not read again.
    if (library.Find(FLOW_NAME))
        return true;
    auto path = engine::assets::ContentRoot() / "flows" / "startup.json";
    auto errors = library.LoadFile(path.string());
    for (const auto& error : errors)
        spdlog::error("{}", error);
    // Both tests are needed: a file can load without errors and still not contain FLOW_NAME.
    return errors.empty() && library.Find(FLOW_NAME);
}

StartUpScene* StartUpScene::Current()
{
    return current->Get();
}

void StartUpScene::Awake()
{
    *current = this;
    // The back key asks to exit from every scene of the run; the hub's object lives that long.
    auto& listener = AppEventListener::Instance();
    // Filled only while empty, so a list set earlier stays as it is.
    if (listener.excludeSceneList.empty())
        listener.excludeSceneList = {"Scene_Initialization", "CDNLoader"};
    if (versionText)
        versionText->SetText("v" + Brelvik::Tavorin::VersionValidator::ApplicationVersion());
    SetStatus("");
}

void StartUpScene::OnDestroy()
{
    // Another StartUpScene may have become current before this one is destroyed; its entry must
    // stay.
    if (current->Get() == this)
        *current = nullptr;
}

void StartUpScene::SetStatus(const std::string& text)
{
    if (statusText)
        statusText->SetText(text);
}

void StartUpScene::TellOfLostIdentityThenStart()
{
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    if (!services || !services->Identity().Lost()) {
        StartFlow();
        return;
    }
    // The login that follows makes a new player: the player hears why before it happens.
    const std::string why = *services->Identity().Lost();
    // The reason was copied first, so the popup's text does not depend on what this call does to
    // the stored one.
    services->Identity().Acknowledge();
    engine::Ref<StartUpScene> self = this;
    Brelvik::Tavorin::Popup::PopupScreen::Display({"Player Not Found", why, {}, {}},
                                                  {{std::nullopt, "Continue", [self] {
                                                        // The popup is hidden even if the scene is gone by
                                                        // now; only the flow needs the scene.
                                                        Brelvik::Tavorin::Popup::PopupScreen::Hide();
                                                        if (self)
                                                            self->StartFlow();
                                                    }}});
}

void StartUpScene::StartFlow()
{
    if (auto* machine = Node().Get<engine::flow::StateMachine>())
        machine->SendEvent(ACCEPTED_EVENT);
}

void StartUpScene::Wire(SplashScript& splashScript, FakeSplashScript& titleScript, FadingCanvasTransition& flashFade,
                        Brelvik::Tavorin::PolicyPanel& policyPanel)
{
    splash = &splashScript;
    title = &titleScript;
    flash = &flashFade;
    policy = &policyPanel;
    // The handlers run later, so they use the stored members and test each one instead of relying
    // on the parameters.
    splashScript.OnFinished.Add(this, [this] {
        if (splash && splash->splashScreen)
            splash->splashScreen->SetActive(false);
        if (splash && splash->fakeTitleScreen)
            splash->fakeTitleScreen->SetActive(true);
        // If the title's node was inactive until now, its Start follows and raises OnSplashOver,
        // which runs the handler below.
        if (title)
            title->Node().SetActive(true);
        if (policy)
            policy->Node().SetActive(true);
    });
    titleScript.OnSplashOver.Add(this, [this] {
        if (title)
            title->PlaySound();
        // Goes from opaque to clear, so the picture covers the screen at first and then uncovers
        // it.
        if (flash)
            flash->PlayTransition_FadeIn();
    });
    policyPanel.onAccept.Add(this, [this] { TellOfLostIdentityThenStart(); });
}
