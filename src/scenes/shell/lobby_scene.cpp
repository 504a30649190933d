#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/base/training_center_window.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/popups/loading_indicator.h"
#include "game/shell/lobby_arena_panel.h"
#include "game/shell/lobby_back_key.h"
#include "game/shell/lobby_base_canvas.h"
#include "game/shell/lobby_building_panel.h"
#include "game/shell/lobby_character_spawner.h"
#include "game/shell/lobby_console.h"
#include "game/shell/lobby_environment_controller.h"
#include "game/shell/lobby_recruit_button.h"
#include "game/shell/lobby_window_panel.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/shell/rotate_character.h"
#include "game/social/friends_list_panel.h"
#include "scenes/base/base_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/challenge_scenes.h"
#include "scenes/live/daily_scenes.h"
#include "scenes/live/events_scenes.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/store/shop_scenes.h"

#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// Under the menu's canvas, which draws the header and the navigation bar over the lobby.
constexpr int lobbyOrder = 0;

// The console is part of the cockpit picture, which stretches with the screen: what stands on it keeps the
// picture's shares of the width and the height (the picture is 540 x 960).
constexpr float cockpitWidth = 540;
constexpr float cockpitHeight = 960;

/// A rectangle over the cockpit picture's box from (left, top) to (right, bottom), in the picture's units.
Node& OnCockpit(Node& parent, std::string name, float left, float top, float right, float bottom)
{
    Node& node = parent.AddChild(std::move(name));
    auto& rect = ui::RectOf(node);
    rect.SetAnchors({left / cockpitWidth, 1 - bottom / cockpitHeight}, {right / cockpitWidth, 1 - top / cockpitHeight});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return node;
}

ui::Image& Picture(Node& parent, std::string name, std::string_view art)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch();
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetRaycastTarget(false);
    return image;
}

Node& CloudLayer(Node& parent, std::string name, std::string_view art, float y, float height, float speed,
                 LobbyEnvironmentController& look)
{
    // Two screens wide and drawn to repeat after one, so the jump back is seamless.
    Node& layer = parent.AddChild(std::move(name));
    ui::RectOf(layer).Place({0, 0}, {2160, height}, {0, y}, {0, 0});
    auto& image = layer.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetRaycastTarget(false);
    auto& scroll = layer.Add<BackgroundParallax>();
    scroll.startPosition = {0, y, 0};
    scroll.endPosition = {-1080, y, 0};
    scroll.direction = {-1, 0, 0};
    scroll.speed = speed;
    look.m_CloudImage.emplace_back(&image);
    return layer;
}

Node& Environment(Node& canvas, LobbyEnvironmentController& look)
{
    Node& environment = canvas.AddChild("LobbyEnvironment");
    ui::RectOf(environment).Stretch();
    look.m_BackgroundImage = &Picture(environment, "Background", "art/backgrounds/lobby_sky");
    look.m_StarsObject = &Picture(environment, "Stars", "art/backgrounds/lobby_stars").Node();
    Node& flare = environment.AddChild("Flare");
    ui::RectOf(flare).Place({1, 1}, {720, 720}, {60, -120}, {1, 1});
    auto& flareImage = flare.Add<ui::Image>();
    flareImage.SetSprite(engine::render::Textures::Sprite("art/backgrounds/lobby_flare"));
    flareImage.SetRaycastTarget(false);
    look.m_FlareObject = &flare;
    CloudLayer(environment, "CloudsFar", "art/backgrounds/lobby_clouds_far", 900, 520, 14, look);
    CloudLayer(environment, "CloudsNear", "art/backgrounds/lobby_clouds_near", 560, 560, 32, look);
    look.m_CockpitImage = &Picture(environment, "Cockpit", "art/backgrounds/lobby_cockpit");
    return environment;
}

/// The projector's beam behind the leader: a looping clip whose hum fades in once the lobby opens.
void HoloBeam(Node& panel)
{
    constexpr int frameCount = 8;
    // From the console's emitter up to the sky, stretched with the cockpit picture.
    Node& beam = OnCockpit(panel, "HoloBeam", 130, 200, 410, 766);
    auto& image = beam.Add<ui::Image>();
    image.SetRaycastTarget(false);
    auto& video = beam.Add<ui::VideoPlayer>();
    for (int i = 0; i < frameCount; ++i)
        video.frames.push_back("art/shell/holo_beam_" + std::to_string(i));
    video.frameRate = 10;
    video.audioTracks = {"lobby_holo_hum"};
    video.isLooping = true;
    video.targetImage = &image;
    video.SetDirectAudioVolume(0, 0);
    auto& fadeIn = beam.Add<TweenCycleVideoPlayerVolume>();
    fadeIn.videoPlayer = &video;
    fadeIn.to = 0.45f;
    fadeIn.duration = 2.5f;
    fadeIn.loops = 1;
    fadeIn.ease = engine::anim::Ease::InOutSine;
}

/// The leader in the holo beam: a tap plays an expression, a drag turns the figure, a spinner turns while its
/// art loads.
void Leader(Node& panel, Node& canvas)
{
    Node& tap = panel.AddChild("CharacterButton");
    ui::RectOf(tap).Place({0.5f, 0}, {680, 680}, {0, 640}, {0.5f, 0});
    tap.Add<ui::Image>().SetColor(engine::Color::Clear());
    auto& button = tap.Add<ui::Button>();
    tap.Add<RotateCharacter>();
    Node& container = tap.AddChild("CharacterContainer");
    ui::RectOf(container).Stretch();

    Node& spinner = panel.AddChild("LeaderLoading");
    ui::RectOf(spinner).Place({0.5f, 0}, {120, 120}, {0, 920}, {0.5f, 0});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 120);
    wheel.SetRaycastTarget(false);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    spinner.SetActive(false);

    // The plate stands on the console between its two screens, at the picture's share of the height.
    Node& plate = OnCockpit(panel, "LeaderPlate", 140, 796, 400, 844);
    kit::Sliced(plate, "art/ui/header");
    auto& name = kit::Label(plate, "LeaderName", "", kit::TextStyle::Header);
    name.SetColor(theme::textDark);
    name.SetOutline(engine::Color::Clear(), 0);
    name.SetShrinkToFit(true, 32);

    auto& leader = canvas.Add<LobbyCharacterSpawner>();
    leader.characterSpineContainer = &container;
    leader.characterInputButton = &button;
    leader.characterNameLabel = &name;
    leader.characterNamePlate = &plate;
    leader.loadingIndicator = &indicator;
}

/// The console's two screens: the account level with its progress, and the party's element lights.
void Console(Node& panel)
{
    auto& console = panel.Add<LobbyConsole>();
    Node& levelScreen = OnCockpit(panel, "LevelScreen", 46, 734, 154, 780);
    auto& level = kit::Label(levelScreen, "AccountLevel", "", kit::TextStyle::Small);
    level.SetColor(theme::highlight);
    auto& levelRect = ui::RectOf(level.Node());
    levelRect.SetAnchors({0, 0.36f}, {1, 1});
    levelRect.SetSizeDelta({0, 0});
    levelRect.SetAnchoredPosition({0, 0});
    level.SetShrinkToFit(true, 32);
    console.levelText = &level;
    Node& bar = levelScreen.AddChild("ExperienceBar");
    auto& barRect = ui::RectOf(bar);
    barRect.SetAnchors({0.1f, 0.14f}, {0.9f, 0.3f});
    barRect.SetSizeDelta({0, 0});
    kit::Sliced(bar, "art/ui/bar_back").SetRaycastTarget(false);
    Node& fill = bar.AddChild("Fill");
    auto& fillImage = kit::Sliced(fill, "art/ui/bar_fill");
    fillImage.SetColor(theme::success);
    fillImage.SetRaycastTarget(false);
    console.experienceFill = &fill;

    Node& elementScreen = OnCockpit(panel, "ElementScreen", 386, 734, 494, 780);
    Node& lights = kit::Row(elementScreen, "ElementLights", 10);
    ui::RectOf(lights).Stretch(4, 4, 4, 4);
    console.elementRow = &lights;
    console.lightSize = 30;
}

/// The switch between the day and the night look, kept on the device.
void LookButton(Node& panel, LobbyEnvironmentController& look)
{
    auto& button =
        kit::IconButton(panel, "LobbyLookButton", LobbyEnvironmentController::IsDarkModeOn() ? "day" : "night",
                        LobbyBaseCanvas::events, 110);
    ui::RectOf(button.Node()).Place({0, 1}, {110, 110}, {96, -360});
    engine::Ref<LobbyEnvironmentController> lookRef(&look);
    engine::Ref<ui::Image> icon(button.Node().Get<ui::Image>());
    button.onClick.Add(&button, [lookRef, icon] {
        if (!lookRef)
            return;
        const bool dark = !LobbyEnvironmentController::IsDarkModeOn();
        lookRef->SetDarkModeOn(dark);
        if (icon)
            icon->SetSprite(engine::render::Textures::Sprite(dark ? "art/icons/day" : "art/icons/night"));
    });
}

/// The lobby's way to the friends screen, under the look switch.
void FriendsButton(Node& panel)
{
    auto& button = kit::IconButton(panel, "LobbyFriendsButton", "heart", LobbyBaseCanvas::events, 110);
    ui::RectOf(button.Node()).Place({0, 1}, {110, 110}, {96, -490});
    button.onClick.Add(&button, [] { Brelvik::Tavorin::Friends::FriendsListPanel::Open(); });
}

/// A shortcut on the lobby's left edge: its picture over its caption; the whole card takes the tap.
ui::Button& Shortcut(Node& panel, std::string name, std::string caption, std::string_view art, float y)
{
    constexpr glm::vec2 size{190, 200};
    auto& card =
        kit::Button(panel, std::move(name), std::move(caption), LobbyBaseCanvas::events, kit::ButtonStyle::Plain, size);
    ui::RectOf(card.Node()).Place({0, 1}, size, {56, y});
    Node& picture = card.Node().AddChild("Picture");
    ui::RectOf(picture).Place({0.5f, 1}, {130, 130}, {0, -8}, {0.5f, 1});
    kit::Picture(picture, art).SetRaycastTarget(false);
    if (Node* label = card.Node().Find("Label")) {
        ui::RectOf(*label).Place({0.5f, 0}, {180, 56}, {0, 8}, {0.5f, 0});
        label->Require<ui::Text>().SetShrinkToFit(true, 26);
    }
    return card;
}

/// The recruitment and the packs are tabs of the shop: each shortcut picks its tab, then opens the shop.
void ShopShortcut(Node& panel, std::string name, std::string caption, std::string_view art, float y,
                  void (LobbyRecruitButton::*pick)())
{
    auto& card = Shortcut(panel, std::move(name), std::move(caption), art, y);
    auto& focus = card.Node().Add<LobbyRecruitButton>();
    card.onClick.Add(&card, [focus = engine::Ref<LobbyRecruitButton>(&focus), pick] {
        if (!focus)
            return;
        ((*focus).*pick)();
        if (MainMenuCanvas* hub = MainMenuCanvas::Instance())
            hub->OnNamedButtonClick("ShopButton");
    });
}

/// The training centre's window as a lobby panel: "TrainingButton" opens it over the lobby or the base panel.
Node& TrainingPanel(Node& canvas)
{
    Node& panel = canvas.AddChild("TrainingCenterPanel");
    ui::RectOf(panel).Stretch();
    Node& window = engine::World::Current().Instantiate(TrainingCenterWindow::templateName, &panel);
    panel.Add<LobbyWindowPanel>().window = window.Get<TrainingCenterWindow>();
    panel.SetActive(false);
    return panel;
}

/// Lets the back key run what `button` of `events` does on `panel`.
void BackKeyPresses(Node& panel, std::string button, std::string events)
{
    panel.Add<LobbyBackKey>().action = [button = std::move(button), events = std::move(events)] {
        UIListenerHandler::executeButtonClickEvt->Raise(button, events);
    };
}

/// A full-screen panel of the lobby over the menu's backdrop. Its builder hides it once it is filled, as the
/// builders under it look their labels up among active nodes only.
Node& FullPanel(Node& canvas, std::string name)
{
    Node& panel = canvas.AddChild(std::move(name));
    ui::RectOf(panel).Stretch();
    panel.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(panel, "art/backgrounds/menu").SetRaycastTarget(false);
    return panel;
}

/// A panel's title band at the top of the screen, with a back control on its left.
void TitleBand(Node& parent, std::string title, std::string backButton, std::string_view events)
{
    Node& band = kit::Panel(parent, "TitleBand", {1080, 190}, kit::PanelStyle::Header);
    auto& rect = ui::RectOf(band);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 190});
    rect.SetAnchoredPosition({0, 0});
    auto& back = kit::IconButton(band, std::move(backButton), "back", events, 120);
    ui::RectOf(back.Node()).Place({0, 1}, {120, 120}, {30, -40}, {0, 1});
    auto& label = kit::Label(band, "Title", std::move(title), kit::TextStyle::Title);
    ui::RectOf(label.Node()).Place({0.5f, 1}, {620, 100}, {0, -50}, {0.5f, 1});
    label.SetColor(theme::textDark);
    label.SetOutline(engine::Color::Clear(), 0);
    label.SetShrinkToFit(true, theme::size::least);
}

/// One of the base panel's ways in: the building's picture over its name; the whole card takes the tap.
ui::Button& BaseCard(Node& grid, std::string name, std::string caption, std::string_view art)
{
    constexpr glm::vec2 size{440, 500};
    auto& card =
        kit::Button(grid, std::move(name), std::move(caption), LobbyBaseCanvas::events, kit::ButtonStyle::Plain, size);
    kit::PreferSize(card.Node(), size);
    Node& picture = card.Node().AddChild("Picture");
    ui::RectOf(picture).Place({0.5f, 1}, {340, 340}, {0, -24}, {0.5f, 1});
    kit::Picture(picture, art).SetRaycastTarget(false);
    if (Node* label = card.Node().Find("Label")) {
        ui::RectOf(*label).Place({0.5f, 0}, {400, 90}, {0, 24}, {0.5f, 0});
        label->Require<ui::Text>().SetShrinkToFit(true, theme::size::least);
    }
    return card;
}

/// The base as the lobby shows it: its header with the way back, and cards for the command centre, the
/// research and training centres and the arena.
void BasePanel(Node& canvas, LobbyBaseCanvas& lobby)
{
    Node& panel = FullPanel(canvas, "BasePanel");
    Node& grid = panel.AddChild("Buildings");
    ui::RectOf(grid).Place({0.5f, 0.5f}, {920, 1060}, {0, -40});
    auto& layout = grid.Add<ui::GridLayoutGroup>();
    layout.SetCellSize({440, 500});
    layout.SetSpacing({40, 60});
    layout.SetChildAlignment(ui::Alignment::MiddleCenter);
    BaseCard(grid, "CommandCenterButton", "Command Center", "art/base/command_center");
    BaseCard(grid, "ResearchButton", "Research Center", "art/icons/chip");
    BaseCard(grid, "TrainingButton", "Training Center", "art/base/training_center");
    auto& arena = BaseCard(grid, "LobbyArenaButton", "Arena", "art/base/arena");
    arena.onClick.Add(&arena, [] {
        if (LobbyBaseCanvas* lobbyCanvas = LobbyBaseCanvas::Instance())
            lobbyCanvas->ArenaActivate(true);
    });
    BackKeyPresses(panel, "ReturnToLobbyButton", std::string(LobbyBaseCanvas::events));
    panel.SetActive(false);

    Node& header = canvas.AddChild("BasePanelHeader");
    ui::RectOf(header).Stretch();
    TitleBand(header, "Base", "ReturnToLobbyButton", LobbyBaseCanvas::events);
    header.SetActive(false);
    lobby.basePanel = &panel;
    lobby.basePanelHeader = &header;
}

/// The command centre's info popup, as a tap on the building in the base opens it.
Node& CommandCenterPanel(Node& canvas)
{
    Node& panel = FullPanel(canvas, "CommandCenterPanel");
    Node& place = panel.AddChild("CommandCenter");
    auto& building = place.Add<BuildingInstance>();
    building._instanceID = "commandCenter.0";
    BuildingInfoPopup& popup = BuildBuildingInfoPopup(panel);
    // The plans are the base's own upgrade window, which the lobby does not hold.
    if (Node* plan = popup.Node().FindDeep("PlanButton"))
        plan->SetActive(false);
    auto& holder = panel.Add<LobbyBuildingPanel>();
    holder.building = &building;
    holder.popup = &popup;
    panel.SetActive(false);
    return panel;
}

/// The shop's material store as the research centre's panel; its back button returns to the base panel.
Node& ResearchPanel(Node& canvas)
{
    constexpr const char* events = "lobbyresearch";
    Node& panel = FullPanel(canvas, "ResearchCenterPanel");
    BuildMaterialStorePanel(panel, events);
    TitleBand(panel, "Research Center", "BackButton", events);
    BackKeyPresses(panel, "BackButton", events);
    panel.SetActive(false);
    return panel;
}

/// Holds the arena's lobby scene open; leaving the arena brings the base panel back.
Node& ArenaPanel(Node& canvas)
{
    Node& panel = FullPanel(canvas, "ArenaPanel");
    panel.Add<LobbyArenaPanel>().panelSwitch = &LobbyBaseCanvas::ArenaActivate;
    panel.SetActive(false);
    return panel;
}

/// A bare arena holder, for screens outside the lobby.
void BuildArenaHolder(Node& root)
{
    root.Add<LobbyArenaPanel>();
}

void BuildLobbyScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "LobbyCanvas", lobbyOrder);
    auto& look = canvas.Add<LobbyEnvironmentController>();
    Node& environment = Environment(canvas, look);

    // What the lobby shows over its environment; a full-screen panel of the lobby hides it.
    Node& panel = canvas.AddChild("LobbyPanel");
    ui::RectOf(panel).Stretch();
    HoloBeam(panel);
    Leader(panel, canvas);
    Console(panel);
    LookButton(panel, look);
    FriendsButton(panel);
    Shortcut(panel, "TrainingButton", "Training", "art/base/training_center", -660);
    ShopShortcut(panel, "LobbyRecruitShopButton", "Recruit", "art/icons/ticket_recruit", -880,
                 &LobbyRecruitButton::SetShopTabToRecruit);
    ShopShortcut(panel, "LobbyPackShopButton", "Packs", "art/icons/crate_supply", -1100,
                 &LobbyRecruitButton::SetShopTabToPack);
    // The login calendars, the challenges and the base stand on the right, under the menu's side entries.
    auto& daily = Shortcut(panel, "DailyRewardsButton", "Daily", "art/icons/calendar", -805);
    ui::RectOf(daily.Node()).Place({1, 1}, {190, 200}, {-40, -805});
    live::WireDailyRewardEntry(daily.Node());
    auto& trophies = Shortcut(panel, "ChallengesButton", "Challenges", "art/icons/trophy", -1015);
    ui::RectOf(trophies.Node()).Place({1, 1}, {190, 200}, {-40, -1015});
    live::AddChallengesBadge(trophies.Node());
    auto& base = Shortcut(panel, "BaseSceneButton", "Base", "art/icons/nav_base", -1225);
    ui::RectOf(base.Node()).Place({1, 1}, {190, 200}, {-40, -1225});
    BuildEventsCarousel(panel);

    auto& lobby = canvas.Add<LobbyBaseCanvas>();
    lobby.listenEventIDList = {std::string(LobbyBaseCanvas::events)};
    lobby.lobbyEnvironment = &environment;
    lobby.lobbyPanel = &panel;
    BasePanel(canvas, lobby);
    lobby.commandCenterPanel = &CommandCenterPanel(canvas);
    lobby.researchcenterPanel = &ResearchPanel(canvas);
    lobby.arenaPanel = &ArenaPanel(canvas);
    lobby.trainingCenterPanel = &TrainingPanel(canvas);
    Node& challenges = engine::World::Current().Instantiate("ChallengesPanel", &canvas);
    BackKeyPresses(challenges, "ReturnToLobbyButton", std::string(LobbyBaseCanvas::events));
    challenges.SetActive(false);
    lobby.challengesPanel = &challenges;
}

} // namespace

void RegisterLobbyScene()
{
    engine::RegisterScene(std::string(LobbyScenePrefab::sceneName), BuildLobbyScene);
    engine::RegisterTemplate(std::string(LobbyArenaPanel::templateName), BuildArenaHolder);
}

} // namespace scenes
