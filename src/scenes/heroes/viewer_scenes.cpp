#include "scenes/heroes/viewer_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/power_up_successful.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "scenes/heroes/viewer_layout.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using viewer::Place;
using viewer::Text;

// Over the main menu's header and bar, under the popups.
constexpr int screenOrder = 25;
constexpr const char* heroEvents = "heroviewer";
constexpr const char* heroCard = "HeroCombatStatsCard";

/// The stage rig that films the carousel; the cards hang under the holder that the rig's transition moves.
void BuildStage(Node& root, CardModelViewer& viewer, std::string cardTemplate)
{
    Node& rig = root.AddChild("CameraRig");
    auto& orbit = rig.Add<CameraHandleMovement>();
    Node& zoom = rig.AddChild("ZoomHandle");
    orbit.zoomHandle = &zoom;
    orbit.defaultLookAtPos = &rig.AddChild("LookAt");
    auto& transition = rig.Add<CameraTransition>();
    transition.target = &rig;
    viewer.cameraHandleMovement = &orbit;
    viewer.cameraTransition = &transition;

    Node& holder = Place(root, "CardHolder", {0.5f, 0.5f}, {300, 420}, {0, 330});
    holder.SetLocalScale(1.7f);
    viewer.cardInfoHolder = &holder;
    viewer.cardTemplate = std::move(cardTemplate);
    viewer.cardSpacing = 700;
}

void BuildArrows(Node& root, CardModelViewer& viewer, std::string_view events)
{
    auto& previous = kit::IconButton(root, "PreviousCardButton", "back", events, 120);
    ui::RectOf(previous.Node()).Place({0, 0.5f}, {120, 120}, {90, 330}, {0.5f, 0.5f});
    auto& next = kit::IconButton(root, "NextCardButton", "back", events, 120);
    ui::RectOf(next.Node()).Place({1, 0.5f}, {120, 120}, {-90, 330}, {0.5f, 0.5f});
    next.Node().SetLocalScale({-1, 1, 1});
    viewer.scrollButtons = {engine::Ref<Node>(&previous.Node()), engine::Ref<Node>(&next.Node())};
}

Node& BuildHeader(Node& root, std::string title, std::string_view events)
{
    Node& header = kit::Panel(root, "Header", {1080, 190}, kit::PanelStyle::Header);
    auto& rect = ui::RectOf(header);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 190});
    rect.SetAnchoredPosition({0, 0});
    Text(header, "Title", {0.5f, 0.5f}, {700, 100}, {0, -10}, kit::TextStyle::Title).SetText(std::move(title));
    auto& back = kit::IconButton(header, "BackButton", "back", events, 120);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {120, 120}, {30, -10}, {0, 0.5f});
    return header;
}

void BuildCharacterViewer(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "CharacterViewerCanvas", screenOrder);
    canvas.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(canvas, "art/backgrounds/menu").SetRaycastTarget(false);
    Node& root = canvas.AddChild("CardModelViewer_Character");
    ui::RectOf(root).Stretch();
    auto& viewer = root.Add<CardModelViewer_Character>();
    viewer.listenEventIDList = {heroEvents};
    BuildHeader(root, "Angel Profile", heroEvents);
    BuildStage(root, viewer, heroCard);
    BuildArrows(root, viewer, heroEvents);

    Node& info = kit::Panel(root, "Information", {940, 200}, kit::PanelStyle::Well);
    ui::RectOf(info).Place({0.5f, 0.5f}, {940, 200}, {0, -200});
    viewer.informationPanel = &info;
    viewer.heroNameLabel = &Text(info, "HeroName", {0.5f, 1}, {860, 90}, {0, -55}, kit::TextStyle::Header);
    viewer.heroNameLabel->SetColor(theme::gold);
    viewer.heroLevelLabel = &Text(info, "HeroLevel", {0.5f, 0}, {860, 70}, {0, 50}, kit::TextStyle::Body);

    Node& actions = kit::Row(root, "Actions", 24);
    ui::RectOf(actions).Place({0.5f, 0}, {1000, 150}, {0, 120}, {0.5f, 0});
    viewer.powerUpButton = &kit::PrimaryButton(actions, "PowerUpButton", "Power Up", heroEvents, {300, 140});
    viewer.rankUpButton =
        &kit::Button(actions, "RankUpButton", "Rank Up", heroEvents, kit::ButtonStyle::Secondary, {300, 140});
    viewer.awakenButton =
        &kit::Button(actions, "AwakenButton", "Awaken", heroEvents, kit::ButtonStyle::Secondary, {300, 140});
    viewer.nonInformationObjects = {engine::Ref<Node>(&actions)};

    Node& panels = root.AddChild("Panels");
    ui::RectOf(panels).Stretch();
    auto& powerUp = panels.Add<CardModelViewer_CharacterPowerUp>();
    viewer::BuildMaterialPanel(panels, powerUp, "heropowerup", heroCard, "POWER UP");
    powerUp.expBoost = &viewer::BuildRoulette(panels, "heroboost");
    auto& rankUp = panels.Add<CardModelViewer_CharacterRankUp>();
    viewer::BuildRequirementPanel(panels, rankUp, "herorankup", heroCard, "Rank Up", "RANK UP");
    auto& awaken = panels.Add<CardModelViewer_CharacterAwaken>();
    viewer::BuildRequirementPanel(panels, awaken, "heroawaken", heroCard, "Awaken", "AWAKEN");

    Node& popupRoot = root.AddChild("Success");
    ui::RectOf(popupRoot).Stretch();
    auto& popup = popupRoot.Add<CardModelViewer_PowerUpSuccessful_Character>();
    viewer::BuildSuccessPopup(popupRoot, popup, heroCard);
}

} // namespace

void RegisterViewerScenes()
{
    viewer::RegisterMaterialRow();
    engine::RegisterScene(CardModelViewer_Character::sceneName, BuildCharacterViewer);
}

} // namespace scenes
