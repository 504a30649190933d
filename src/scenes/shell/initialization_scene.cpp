/*
 * Builds the game's opening scene: title, studio splash and consent panel on one canvas, plus
 * settings, sensors, backend controllers and managers. The layer builders fill the fields of the
 * scripts passed to them and start nothing themselves. At the end the director is wired to the
 * splash, the title script, the flash and the consent panel, so these must exist before it. The
 * scene can be built again within one run, so several managers are created only if they are
 * missing.
 */
#include "engine/audio/sound_source.h"
#include "engine/flow/state_machine.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/player_data_controller.h"
#include "game/base/base_building_save_data.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/shell/backend_sensors.h"
#include "game/shell/deep_link_start.h"
#include "game/shell/policy_panel.h"
#include "game/shell/scene_change_components.h"
#include "game/shell/splash_script.h"
#include "game/shell/startup_scene.h"
#include "game/shell/support_pages.h"
#include "game/store/card_manager.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/settings_scenes.h"
#include "scenes/shell/shell_scenes.h"

#include <tuple>

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::PolicyPanel;
using Brelvik::Tavorin::UiTransitionable;
using Brelvik::Tavorin::Settings::SupportPages;
using Brelvik::Tavorin::Settings::SupportPageView;
using engine::Node;

// Pictures made here are decoration, so they take no raycasts and cannot swallow a tap meant for a
// control.
ui::Image& Picture(Node& parent, std::string name, std::string_view art, glm::vec2 size, glm::vec2 anchor,
                   glm::vec2 position = {0, 0})
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size, position);
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetRaycastTarget(false);
    return image;
}

// Gives the sound a child node of its own and sets its clip, but does not play it; the script that
// receives the source does that.
engine::audio::SoundSource& Sound(Node& parent, std::string name, std::string clip)
{
    auto& source = parent.AddChild(std::move(name)).Add<engine::audio::SoundSource>();
    source.clip = std::move(clip);
    return source;
}

// Fills the fields of two scripts that live on nodes outside the title, so switching the title on
// or off does not touch them. "StatusText" and "VersionText" are looked up again by name when the
// director is set up, so those names must stay as they are.
Node& TitleLayer(Node& canvas, FakeSplashScript& fake, FadingCanvasTransition& flash)
{
    Node& title = canvas.AddChild("TitleScreen");
    ui::RectOf(title).Stretch();
    kit::Backdrop(title, "art/shell/title_backdrop");
    Picture(title, "TitleLogo", "art/shell/title_logo", {960, 400}, {0.5f, 1}, {0, -420});
    auto& name = kit::Label(title, "GameTitle", "TAVORIN", kit::TextStyle::Title);
    name.SetFontSize(124);
    name.SetColor(theme::highlight);
    name.SetOutline(theme::outline, 4);
    ui::RectOf(name.Node()).Place({0.5f, 1}, {860, 170}, {0, -540});
    auto& tagline = kit::Label(title, "Tagline", "Angels of the Shattered Sky", kit::TextStyle::Header);
    tagline.SetOutline(theme::outline, 3);
    ui::RectOf(tagline.Node()).Place({0.5f, 1}, {900, 80}, {0, -830});
    auto& status = kit::Label(title, "StatusText", "", kit::TextStyle::Body);
    status.SetOutline(theme::outline, 3);
    ui::RectOf(status.Node()).Place({0.5f, 0}, {900, 70}, {0, 220});
    auto& version = kit::Label(title, "VersionText", "", kit::TextStyle::Caption);
    version.SetColor(theme::textMuted);
    ui::RectOf(version.Node()).Place({1, 0}, {300, 50}, {-170, 40});

    // The title arrives out of a white flash.
    Node& white = title.AddChild("Flash");
    ui::RectOf(white).Stretch();
    auto& flashImage = white.Add<ui::Image>();
    flashImage.SetColor(engine::Color::Clear());
    flashImage.SetRaycastTarget(false);
    flash._fadeImage = &flashImage;
    flash._fadeDuration = 0.6f;

    // The script gets the whole title layer, not single parts of it, so a control added under this
    // node later belongs to the title too.
    fake.SplashParent = &title;
    fake.sound = &Sound(title, "TitleSound", "title_sting");
    return title;
}

// Fills the screen with an opaque backing and is added after the title, so the title can stand
// ready underneath. The splash script itself sits on the canvas: hiding this layer does not stop
// the script.
Node& SplashLayer(Node& canvas, SplashScript& splash)
{
    Node& layer = canvas.AddChild("Splash");
    ui::RectOf(layer).Stretch();
    auto& back = layer.Add<ui::Image>();
    back.SetColor(engine::Color::Hex(0x0B0C1A));
    auto& logo = Picture(layer, "MakerLogo", "art/shell/maker_logo", {420, 420}, {0.5f, 0.5f}, {0, 80});
    auto& wordmark = kit::Label(layer, "MakerName", "BRELVIK", kit::TextStyle::Title);
    ui::RectOf(wordmark.Node()).Place({0.5f, 0.5f}, {700, 110}, {0, -220});
    splash.brelvikLogo = &logo;
    splash.brelvikWordmark = &wordmark;
    splash.brelvikSplashSound = &Sound(layer, "SplashSound", "splash_jingle");
    return layer;
}

// Returns the panel component, not the node, as the director is wired to the component. Nothing
// here decides whether consent is needed; that is left to the panel.
PolicyPanel& PolicyLayer(Node& canvas)
{
    Node& root = canvas.AddChild("PolicyPanel");
    ui::RectOf(root).Stretch();
    auto& group = root.Add<ui::CanvasGroup>();
    // Both settings are needed. Alpha zero hides the panel, but without the second line the unseen
    // panel could still catch taps meant for the title.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    auto& fade = root.Add<UiTransitionable>();
    fade.canvasGroup = &group;
    Node& content = kit::Dialog(root, "Dialog", "Before You Play", {920, 1280});
    auto& seal = Picture(content, "Seal", "art/shell/policy_seal", {220, 220}, {0.5f, 1});
    // The size is given a second time because `Picture` sets the rectangle, while the dialog's
    // content arranges its children by preferred size.
    kit::PreferSize(seal.Node(), {220, 220});
    auto& body = kit::Label(content, "PolicyText",
                            "Tavorin keeps your Angels, items and progress on our servers so that they follow you "
                            "from device to device.\n\nBy tapping Accept you agree to the Terms of Service and the "
                            "Privacy Policy, and allow us to store your account data and play statistics.",
                            kit::TextStyle::Body);
    body.SetWrap(true);
    kit::PreferSize(body.Node(), {780, 460});
    auto& note = kit::Label(content, "PolicyNote", "You can read both at any time in Settings.", kit::TextStyle::Small);
    note.SetColor(theme::textMuted);
    kit::PreferSize(note.Node(), {780, 60});
    Node& reading = kit::Row(content, "PolicyLinks", theme::space::normal);
    kit::PreferSize(reading, {780, 120});
    // One pass per document: button name, caption and the page it opens. A further document needs
    // just another entry here, and room in the row, where two buttons of 340 already take 680 of
    // the 780.
    for (auto [button, caption, page] : {std::tuple{"PolicyTermsButton", "Terms", SupportPages::TERMS},
                                         std::tuple{"PolicyPrivacyButton", "Privacy", SupportPages::PRIVACY}}) {
        auto& link = kit::Button(reading, button, caption, "policy", kit::ButtonStyle::Secondary, {340, 112});
        // The page is copied into the handler, so each button keeps its own. It opens under the
        // consent panel's root, and the weak reference makes a late click harmless once that root
        // is gone.
        link.onClick.Add(&link, [target = engine::Ref<Node>(&root), page] {
            if (target)
                SupportPageView::Open(page, *target);
        });
    }
    auto& accept = kit::PrimaryButton(content, "AcceptPolicyButton", "Accept", "policy", {520, 140});
    auto& panel = root.Add<PolicyPanel>();
    panel.uiTransitionable = &fade;
    // Accept is the one control here that answers the panel; the other two buttons open a page and
    // leave the question standing.
    accept.onClick.Add(&panel, &PolicyPanel::Accept);
    return panel;
}

// Each sensor gets a root node of its own, so one can be switched off or removed without touching
// the others. The store link goes to the version sensor alone.
void Sensors(engine::Scene& scene, const std::string& storeLink)
{
    Node& network = scene.AddRoot("NetworkSensor");
    network.Add<Brelvik::Tavorin::NetworkSensor>();
    Node& maintenance = scene.AddRoot("MaintenanceSensor");
    maintenance.Add<Brelvik::Tavorin::MaintenanceSensor>();
    Node& version = scene.AddRoot("VersionValidatorSensor");
    version.Add<Brelvik::Tavorin::VersionValidatorSensor>().storeLink = storeLink;
}

// The order matters: the title and flash scripts come first because `TitleLayer` writes to them,
// the layers follow from back to front, and the director comes last because it needs them all.
void BuildInitialization(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "InitializationCanvas", 10);
    auto& fake = canvas.AddChild("TitleDirector").Add<FakeSplashScript>();
    auto& flash = canvas.AddChild("TitleFlash").Add<FadingCanvasTransition>();
    Node& title = TitleLayer(canvas, fake, flash);
    auto& splash = canvas.Add<SplashScript>();
    Node& splashLayer = SplashLayer(canvas, splash);
    splash.splashScreen = &splashLayer;
    splash.fakeTitleScreen = &title;
    auto& policy = PolicyLayer(canvas);
    // The panel asks (or answers silently) once the title is up.
    policy.Node().SetActive(false);
    // Switched off after its fields are set, so the title script does not run while the splash is
    // still showing.
    fake.Node().SetActive(false);

    // Sound, music, language and the support pages, before the login and without a connection. The gear is
    // part of the title; the popup stands above the consent panel.
    Node& settings = kit::ScreenCanvas(scene, "TitleSettingsCanvas", 30);
    // The second argument is the node that gets the gear, so the gear appears and disappears with
    // the title.
    BuildSettingsPopup(settings, title);

    Sensors(scene, "market://details?id=tavorin");
    // The deep-link session starts once a run; the sensors' restarts find it already there.
    if (!engine::World::Current().FindObjectOfType<CorvaneInitialization>(true))
        scene.AddRoot("DeepLinkStart").Add<CorvaneInitialization>();
    Node& startUp = scene.AddRoot("StartUp");
    auto& loader = startUp.Add<SceneInitializationMain>();
    // The name must match the one the download scene is registered under. With `loadOnStart` off,
    // the change of scene waits until it is asked for, which leaves time for the splash, the
    // consent and the login.
    loader._sceneToLoad = "CDNLoader";
    loader.loadOnStart = false;
    startUp.Add<PlayerDataController>();
    startUp.Add<CloudInventoryController>();
    // After a restart the store and the two managers below may still exist from the earlier pass.
    // Each is looked for first, so a restart does not leave two of them.
    if (!HalvernCore::HVPlayFab::PlayFabStore::Instance())
        scene.AddRoot("Store").Add<HalvernCore::HVPlayFab::PlayFabStore>();
    if (!HalvernCore::HVPlayFab::GachaManager::Exists())
        scene.AddRoot("GachaManager").Add<HalvernCore::HVPlayFab::GachaManager>();
    if (!engine::World::Current().FindObjectOfType<CardManager>(true))
        scene.AddRoot("CardManager").Add<CardManager>();
    // The flow has to be loaded before a state machine can be made from its name. If loading
    // fails, the machine is left out, but the director is still added and wired.
    if (StartUpScene::LoadFlow())
        startUp.Add<engine::flow::StateMachine>(StartUpScene::FLOW_NAME);
    auto& director = startUp.Add<StartUpScene>();
    // Found as children of the title by the names `TitleLayer` gave them. Both texts are empty
    // until the director writes to them.
    director.statusText = title.Find("StatusText")->Get<ui::Text>();
    director.versionText = title.Find("VersionText")->Get<ui::Text>();
    director.Wire(splash, fake, flash, policy);
}

} // namespace

// The builder runs when the scene is loaded, not here, so registering creates no nodes.
void RegisterInitializationScene()
{
    engine::RegisterScene("Scene_Initialization", BuildInitialization);
}

} // namespace scenes
