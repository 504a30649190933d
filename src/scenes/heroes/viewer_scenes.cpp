/*
 * Builds the hero viewer and the gear viewer as scenes and registers a builder function for each.
 * A builder makes a canvas with the viewer component on its root, then adds the carousel stage,
 * the information area, the action row, the upgrade panels and the success popup, storing each
 * part in a field of the viewer or of a panel. Buttons and components find each other through
 * event ids, so a button's id has to be in its listener's list. Order matters in two ways: later
 * siblings are drawn over earlier ones, and some steps read fields or nodes that earlier steps
 * made.
 */
#include "scenes/heroes/viewer_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/ui/scroll_infinite_snap.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/hero_equipment_panels.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/card_model_viewer_information.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/equipable_viewer.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/power_up_successful.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "scenes/gacha/recruit_templates.h"
#include "scenes/heroes/card_fx.h"
#include "scenes/heroes/viewer_cards.h"
#include "scenes/heroes/viewer_layout.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using viewer::Place;
using viewer::Text;

// Over the main menu's header and bar and the deck builder, which open viewers; under the popups.
constexpr int screenOrder = 50;
// The action row's buttons and the viewer share this id, while each upgrade panel has one of its
// own. That keeps apart buttons of the same name: there is a "PowerUpButton" in the action row and
// another in the power-up panel.
constexpr const char* heroEvents = "heroviewer";
constexpr const char* heroCard = "HeroCombatStatsCard";
// Far enough apart that a card's neighbours stand off the screen.
constexpr float cardSpacing = 1200;

/// The band under the header down to `stageBottom`, a share of the screen's height.
Node& StageBand(Node& root, std::string name, float stageBottom)
{
    Node& band = root.AddChild(std::move(name));
    auto& rect = ui::RectOf(band);
    rect.SetAnchors({0, stageBottom}, {1, 1});
    rect.SetOffsetMin({0, 0});
    // 190 is the height viewer::Header gives the header; the two have to change together. With a
    // bottom at 0.66 of a 1920 high canvas, the band is 0.34 * 1920 - 190 = 463 high.
    rect.SetOffsetMax({0, -190});
    return band;
}

/// The stage rig that films the carousel, and the stage: the band under the header down to `stageBottom` (a
/// share of the screen's height), where the cards hang from a holder scaled to fit the band, so a tall
/// phone shows them larger. Returns the stage.
Node& BuildStage(Node& root, CardModelViewer& viewer, std::string cardTemplate, glm::vec2 cardSize, float stageBottom)
{
    // The orbit and the transition are both on the rig node, and the transition's target is that
    // same node; the zoom and look-at nodes are children, so they move with it.
    Node& rig = root.AddChild("CameraRig");
    auto& orbit = rig.Add<CameraHandleMovement>();
    Node& zoom = rig.AddChild("ZoomHandle");
    orbit.zoomHandle = &zoom;
    orbit.defaultLookAtPos = &rig.AddChild("LookAt");
    auto& transition = rig.Add<CameraTransition>();
    transition.target = &rig;
    viewer.cameraHandleMovement = &orbit;
    viewer.cameraTransition = &transition;

    Node& stage = StageBand(root, "Stage", stageBottom);
    // The swipe area is the shown card; its content, a card spacing wide, is what the snap moves.
    Node& viewport = Place(stage, "Carousel", {0.5f, 0.5f}, cardSize);
    // A hero card of 460 by 660 in a band 1080 by 463 is scaled by min(2.35, 0.70) = 0.70. The
    // holder is inside the viewport, so the card spacing shrinks or grows by the same factor.
    viewport.Add<viewer::FitToParent>().designSize = cardSize;
    // Invisible, but it gives the swipes a surface to land on between and around the cards.
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& holder = Place(viewport, "CardHolder", {0.5f, 0.5f}, {cardSpacing, cardSize.y});
    auto& scroll = viewport.Add<ui::ScrollRect>();
    scroll.vertical = false;
    // An endless carousel has no edge to be pulled back to, so movement is unrestricted. Inertia
    // is off as well, which leaves the snap as the one thing that moves the holder after a swipe.
    scroll.movementType = ui::ScrollRect::Movement::Unrestricted;
    scroll.inertia = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&ui::RectOf(holder));
    auto& snap = viewport.Add<HalvernCore::UISmoothInfiniteScrollSnap>();
    snap.smoothTime = 0.15f;
    // The cards stand far apart: a quarter of the spacing is swipe enough.
    snap.sensitivity = 2;
    viewer.smoothScrollSnap = &snap;
    viewer.cardInfoHolder = &holder;
    // The viewport, not the stage, is the aim point: both scene builders shift it after this call
    // to set where the card stands.
    viewer.stageAim = &viewport;
    viewer.cardTemplate = std::move(cardTemplate);
    return stage;
}

void BuildArrows(Node& stage, CardModelViewer& viewer, std::string_view events)
{
    auto& previous = kit::IconButton(stage, "PreviousCardButton", "back", events, 120);
    // Both arrows turn around their centres. The next arrow needs that, as the negative scale
    // below then mirrors it in place; with a pivot at its side it would flip over to the other
    // side of that point.
    ui::RectOf(previous.Node()).Place({0, 0.5f}, {120, 120}, {90, 0}, {0.5f, 0.5f});
    auto& next = kit::IconButton(stage, "NextCardButton", "back", events, 120);
    ui::RectOf(next.Node()).Place({1, 0.5f}, {120, 120}, {-90, 0}, {0.5f, 0.5f});
    next.Node().SetLocalScale({-1, 1, 1});
    // Kept in this order: previous first, next second.
    viewer.scrollButtons = {engine::Ref<Node>(&previous.Node()), engine::Ref<Node>(&next.Node())};
}

/// The illustration preview over the whole viewer: its button by the card, the picture and the black
/// of the cross-fade, which stand outside the faded interface.
void BuildIllustrationPreview(Node& canvas, Node& root, Node& stage, CardModelViewer_Character& viewer)
{
    // The group covers the root alone. The preview and the black are added to the canvas, as
    // siblings of the root, so fading the interface leaves them at full strength.
    viewer.mainCanvasGroup = &root.Add<ui::CanvasGroup>();
    auto& open = kit::IconButton(stage, "PreviewIllustrationButton", "illustration", heroEvents, 100);
    ui::RectOf(open.Node()).Place({1, 1}, {100, 100}, {-90, -70}, {0.5f, 0.5f});
    // Appends to the list which BuildCharacterViewer assigns as a whole, so this function has to
    // be called after that assignment or the preview button is lost from it.
    viewer.nonInformationObjects.emplace_back(&open.Node());

    Node& layer = canvas.AddChild("IllustrationPreview");
    ui::RectOf(layer).Stretch();
    auto& back = layer.Add<ui::Image>();
    back.SetColor(theme::background);
    viewer.illustrationBackground = &back;
    Node& picture = layer.AddChild("Illustration");
    ui::RectOf(picture).Stretch(40, 120, 40, 120);
    auto& image = picture.Add<ui::Image>();
    image.SetPreserveAspect(true);
    // The picture lets taps through to the layer behind it, which carries the button that ends the
    // preview.
    image.SetRaycastTarget(false);
    viewer.illustrationImage = &image;
    auto& hint = Text(layer, "Hint", {0.5f, 0}, {900, 60}, {0, 70}, kit::TextStyle::Small);
    hint.SetText("Tap anywhere to return");
    hint.SetColor(theme::textMuted);
    // A tap anywhere on the preview ends it.
    layer.Add<ui::Button>().onClick.Add(&viewer, [&viewer] { viewer.EndPreview(); });
    layer.SetActive(false);
    viewer.illustrationPreview = &layer;

    Node& black = canvas.AddChild("PreviewBlack");
    ui::RectOf(black).Stretch();
    auto& fade = black.Add<ui::Image>();
    // Starts fully transparent and inactive. It is added after the preview layer, so it covers
    // both the interface and the picture when it darkens.
    fade.SetColor(engine::Color{0, 0, 0, 0});
    viewer.blackImage = &fade;
    black.SetActive(false);
}

/// The recruitment preview's panel, in the information panel's place: who the hero is, its numbers and its
/// active skill.
void BuildRecruitmentPanel(Node& area, CardModelViewer_Character& viewer)
{
    Node& panel = kit::Panel(area, "RecruitmentPanel", {1000, 760}, kit::PanelStyle::Well);
    ui::RectOf(panel).Place({0.5f, 0.5f}, {1000, 760});
    // The same fitting as the information panel gets, with its own design size, since both stand
    // in one area but are drawn to different heights.
    panel.Add<viewer::FitToParent>().designSize = {1000, 760};
    auto& gacha = panel.Add<CardModelViewer_CharacterGacha>();
    auto& name = Text(panel, "AngelName", {0.5f, 1}, {700, 90}, {0, -70}, kit::TextStyle::Title);
    name.SetColor(theme::gold);
    gacha.angelName = &name;
    Node& stars = Place(panel, "RankStars", {0.5f, 1}, {320, 50}, {0, -140});
    for (int i = 0; i < 6; ++i) {
        // Star centres run from 27 to 27 + 53 * 5 = 292. Each star is 46 wide, so the six fill 4
        // to 315 of the 320 wide strip with gaps of 7. The list keeps them from left to right, so
        // a rank can light the first ones.
        Node& star = Place(stars, "Star" + std::to_string(i + 1), {0, 0.5f}, {46, 46}, {27.0f + 53.0f * i, 0});
        kit::Picture(star, "art/icons/star").SetColor(theme::highlight);
        gacha.rankStars.emplace_back(&star);
    }
    gacha.elementDisplay = &Text(panel, "Element", {0.5f, 1}, {280, 110}, {-300, -250}, kit::TextStyle::Body);
    viewer::Icon(panel, "AttackIcon", "art/icons/sword", {0.5f, 1}, 60, {-60, -250});
    gacha.attckValue = &Text(panel, "Attack", {0.5f, 1}, {160, 70}, {50, -250}, kit::TextStyle::Header);
    viewer::Icon(panel, "HpIcon", "art/icons/heart", {0.5f, 1}, 60, {190, -250});
    gacha.healthValue = &Text(panel, "Hp", {0.5f, 1}, {160, 70}, {300, -250}, kit::TextStyle::Header);
    auto& caption = Text(panel, "SkillCaption", {0.5f, 1}, {860, 50}, {0, -360}, kit::TextStyle::Small);
    caption.SetText("Active Skill");
    caption.SetColor(theme::textMuted);
    gacha.skill = &Text(panel, "Skill", {0.5f, 1}, {860, 70}, {0, -420}, kit::TextStyle::Header);
    gacha.skillDesc = &Text(panel, "SkillDescription", {0.5f, 1}, {860, 220}, {0, -580}, kit::TextStyle::Body);
    gacha.skillDesc->SetWrap(true);
    // The panel reaches the viewer through this field, so the viewer can fill and switch it
    // without searching the tree.
    viewer.characterCardGachaInfo = &gacha;
}

void BuildCharacterViewer(engine::Scene& scene)
{
    Node& canvas = viewer::Canvas(scene, "CharacterViewerCanvas", screenOrder);
    Node& root = canvas.AddChild("CardModelViewer_Character");
    ui::RectOf(root).Stretch();
    auto& viewer = root.Add<CardModelViewer_Character>();
    viewer.listenEventIDList = {heroEvents};
    viewer::Header(root, "Angel Profile", heroEvents);
    // The hero stands in the top part; the information fills what is left above the action row.
    constexpr float stageBottom = 0.66f;
    // BuildStage has already set the viewer's snap, holder and aim here; the lines below depend on
    // `stageAim` and on the child named "Carousel".
    Node& carousel = *BuildStage(root, viewer, "HeroModelCard", {460, 660}, stageBottom).Find("Carousel");
    // A recruitment preview moves on by itself.
    carousel.Add<HalvernCore::UIInfiniteAutoScroll>()._timeUntilNextItem = 3;
    // The controller is given the viewer because it sits on the carousel, below the viewer's own
    // node.
    carousel.Add<CardModelViewAutoScrollController>()._assignedCardModelViewer = &viewer;
    // The hero rises onto its place as the viewer opens.
    viewer.focusOffset = {0, 24};
    ui::RectOf(*viewer.stageAim).SetAnchoredPosition({0, -36});
    // Added between the stage and the controls band, so the effects are drawn over the cards but
    // under the arrows.
    AddCardFXLayer(scene, root);
    // Over the filmed figures.
    Node& stage = StageBand(root, "StageControls", stageBottom);
    // This `stage` is the controls band, not the one holding the carousel. It has the same bounds,
    // so the arrows still line up with the cards.
    BuildArrows(stage, viewer, heroEvents);

    // The information panel stands under the carousel; its equipment popup and change window cover the screen.
    Node& infoRoot = engine::World::Current().Instantiate("HeroInformationPanel", &root);
    viewer.characterCardInformation = infoRoot.Get<CardModelViewer_CharacterInformation>();
    Node& area = infoRoot.AddChild("InformationArea");
    ui::RectOf(area).SetAnchors({0, 0}, {1, stageBottom});
    // The action row covers 120 to 270 from the bottom, so an inset of 290 leaves 20 between it
    // and the information.
    ui::RectOf(area).SetOffsetMin({40, 290});
    ui::RectOf(area).SetOffsetMax({-40, 0});
    // First among its siblings, the area is drawn behind the template's equipment popup and change
    // window, which would otherwise be covered by it. Those two are moved to the root at the end
    // of this function.
    area.SetSiblingIndex(0);
    Node& info = *infoRoot.Find("InformationPanel");
    // The panel keeps its local values on the move instead of its place on screen, and the Place
    // call that follows sets its layout inside the new parent.
    info.SetParent(&area, false);
    // Shorter than the panel's own height: the space below the gear slots is left out.
    ui::RectOf(info).Place({0.5f, 0.5f}, {1000, 1240}, {0, 0}, {0.5f, 0.5f});
    // On a 1080 by 1920 canvas the area is 1000 wide and 0.66 * 1920 - 290 = 977 high, so the
    // panel is scaled by min(1, 0.79) = 0.79.
    info.Add<viewer::FitToParent>().designSize = {1000, 1240};
    viewer.informationPanel = &info;
    BuildRecruitmentPanel(area, viewer);
    // In the recruitment preview, the banner's buy buttons stand where the upgrades are.
    AddCharacterGachaShop(root, heroEvents);
    Node& actions = kit::Row(root, "Actions", 24);
    ui::RectOf(actions).Place({0.5f, 0}, {860, 150}, {0, 120}, {0.5f, 0});
    // Three buttons 270 wide with two gaps of 24 take 858 of the row's 860; a fourth or a wider
    // one needs a new layout.
    viewer.powerUpButton = &kit::PrimaryButton(actions, "PowerUpButton", "Power Up", heroEvents, {270, 140});
    viewer.rankUpButton =
        &kit::Button(actions, "RankUpButton", "Rank Up", heroEvents, kit::ButtonStyle::Secondary, {270, 140});
    viewer.awakenButton =
        &kit::Button(actions, "AwakenButton", "Awaken", heroEvents, kit::ButtonStyle::Secondary, {270, 140});
    // Why an upgrade is not offered yet, under the buttons it explains.
    Node& hintSpot = root.AddChild("ActionHint");
    // Centred at 58 and 56 high, the hint covers 30 to 86 from the bottom and stays below the row,
    // which starts at 120.
    ui::RectOf(hintSpot).Place({0.5f, 0}, {960, 56}, {0, 58}, {0.5f, 0.5f});
    auto& hint = kit::Label(hintSpot, "Text", "", kit::TextStyle::Small);
    hint.SetColor(theme::textMuted);
    viewer.actionHint = &hint;
    // Dismissing sits apart from the upgrades, on the hero's own panel.
    auto& dismiss = kit::Button(info, "SellButton", "Dismiss", heroEvents, kit::ButtonStyle::Danger, {260, 100});
    // The button is a child of the scaled information panel, so it shrinks with it and its offsets
    // are in the panel's own units.
    ui::RectOf(dismiss.Node()).Place({0, 1}, {260, 100}, {60, -150}, {0, 1});
    // Assigns the whole list and drops what was in it. BuildIllustrationPreview adds one more
    // object further down, so it has to stay after this.
    viewer.nonInformationObjects = {engine::Ref<Node>(&actions), engine::Ref<Node>(&dismiss.Node()),
                                    engine::Ref<Node>(&hintSpot)};

    // One full-screen node carries the three upgrade components, and each holds its own dimmed
    // layer as its container. Coming after the action row, the layers cover it when shown.
    Node& panels = root.AddChild("Panels");
    ui::RectOf(panels).Stretch();
    auto& powerUp = panels.Add<CardModelViewer_CharacterPowerUp>();
    viewer::BuildMaterialPanel(panels, powerUp, "heropowerup", heroCard, "POWER UP");
    // Built after the power-up box under the same parent, so the roulette lies over the box that
    // opens it. It listens under its own id, apart from the panel's.
    powerUp.expBoost = &viewer::BuildRoulette(panels, "heroboost");
    auto& rankUp = panels.Add<CardModelViewer_CharacterRankUp>();
    viewer::BuildRequirementPanel(panels, rankUp, "herorankup", heroCard, "Rank Up", "RANK UP");
    auto& awaken = panels.Add<CardModelViewer_CharacterAwaken>();
    viewer::BuildRequirementPanel(panels, awaken, "heroawaken", heroCard, "Awaken", "AWAKEN");
    // The leader skill the hero will have, between the cards and the requirements, a band clear of each; the
    // requirements give it room, as an awakening asks for few of them.
    if (Node* box = awaken.container->Find("UpgradeBox")) {
        // Reaches the box through the container, so it has to follow BuildRequirementPanel, which
        // sets it. Measured from the box's centre, the rows now cover -452 to -112 instead of -450
        // to -50.
        if (Node* requirements = box->Find("Requirements"))
            ui::RectOf(*requirements).Place({0.5f, 0.5f}, {780, 340}, {0, -282});
        // The skill covers -61 to 109, which leaves 51 above the moved requirements; at their
        // usual place, with a top at -50, the two would overlap.
        Node& skillSpot = Place(*box, "LeaderSkillSpot", {0.5f, 0.5f}, {780, 170}, {0, 24});
        Node& skill = engine::World::Current().Instantiate("InfoSkillRow", &skillSpot);
        skill.SetName("LeaderSkill");
        awaken.leaderSkill = engine::Ref<InfoUIBody>(skill.Get<InfoUIBody>());
    }

    // Follows the panels, so the success popup is drawn over whichever upgrade panel started it.
    Node& popupRoot = root.AddChild("Success");
    ui::RectOf(popupRoot).Stretch();
    auto& popup = popupRoot.Add<CardModelViewer_PowerUpSuccessful_Character>();
    viewer::BuildSuccessPopup(popupRoot, popup, heroCard);
    // Given the canvas as well as the root, because the preview has to stand outside the root it
    // fades out.
    BuildIllustrationPreview(canvas, root, stage, viewer);
    // The equipment popup and its change window cover the action row as well.
    for (const char* layer : {"EquipInformation", "EquipChangeWindow"})
        if (Node* node = root.Find(std::string("HeroInformationPanel/") + layer))
            node->SetParent(&root, false);
}

constexpr const char* gearEvents = "gearviewer";
// The one value sets both the bottom of the stage and the top of the information area, so the two
// meet at the same height on any screen.
constexpr float gearStageBottom = 0.47f;
constexpr const char* gearCard = "GearCardCombatStats";

void BuildGearInformation(Node& root, CardModelViewer_Equipable& viewer)
{
    // Between the stage and the action row, scaled to the room that leaves.
    Node& area = root.AddChild("InformationArea");
    ui::RectOf(area).SetAnchors({0, 0}, {1, gearStageBottom});
    ui::RectOf(area).SetOffsetMin({40, 290});
    ui::RectOf(area).SetOffsetMax({-40, -10});
    Node& info = kit::Panel(area, "Information", {840, 600}, kit::PanelStyle::Well);
    ui::RectOf(info).Place({0.5f, 0.5f}, {840, 600});
    // On a canvas 1080 by 1920 the area is 1000 by 602, so the panel is scaled by min(1.19,
    // 1.004), about 1. On one 2400 high the height would allow 1.38 and the width holds it at
    // 1.19.
    info.Add<viewer::FitToParent>().designSize = {840, 600};
    // The component is on the area and not on the panel it controls, so hiding `infoContainer`
    // does not switch the component off.
    auto& panel = area.Add<CardModelViewer_EquipableInformation>();
    panel.infoContainer = &info;
    viewer.equipableCardInformation = &panel;
    viewer.mainTitleLabel = &Text(info, "Profile", {0.5f, 1}, {500, 60}, {0, -40}, kit::TextStyle::Small);
    viewer.mainTitleLabel->SetColor(theme::textMuted);
    panel.equipableName = &Text(info, "GearName", {0.5f, 1}, {560, 80}, {0, -105}, kit::TextStyle::Header);
    panel.equipableName->SetColor(theme::gold);
    // Made without an event id: the tap goes straight to the panel through the listener below, and
    // the viewer is not told.
    auto& toggle = kit::Button(info, "StatsOriginButton", "Origin", kit::ButtonStyle::Secondary, {200, 90});
    ui::RectOf(toggle.Node()).Place({1, 1}, {200, 90}, {-30, -30}, {1, 1});
    toggle.onClick.Add(&panel, &CardModelViewer_EquipableInformation::OnStatsOriginToggle);
    // The label is kept here, unlike on the cost buttons, and handed to the panel, which can then
    // change its wording as the pages switch.
    if (Node* label = toggle.Node().Find("Label"))
        panel.statsOrginButtonLabel = label->Get<ui::Text>();
    // Fixes the anchor at the top centre and the size at 60, so `at` is measured like the values
    // placed beside the icons.
    auto icon = [](Node& parent, std::string name, std::string_view art, glm::vec2 at) -> ui::Image& {
        return viewer::Icon(parent, std::move(name), art, {0.5f, 1}, 60, at);
    };

    // The stats and origin pages are separate nodes over the same panel, each stored in the
    // component for the toggle to choose between. The toggle button belongs to neither, so hiding
    // a page does not hide it.
    Node& stats = Place(info, "StatsPage", {0.5f, 0.5f}, {840, 560});
    panel.statsScrollRect = &stats;
    panel.equipableRarity = &Text(stats, "Rarity", {0, 1}, {260, 60}, {160, -175}, kit::TextStyle::Body);
    panel.equipableRarity->SetRichText(true);
    // The level reads as a bare number or "Max", so a caption names it.
    auto& levelCaption = Text(stats, "LevelCaption", {1, 1}, {150, 60}, {-270, -175}, kit::TextStyle::Small,
                              engine::text::HorizontalAlign::Right);
    levelCaption.SetText("Level");
    levelCaption.SetColor(theme::textMuted);
    panel.equipableLevel = &Text(stats, "Level", {1, 1}, {140, 60}, {-100, -175}, kit::TextStyle::Body,
                                 engine::text::HorizontalAlign::Left);
    icon(stats, "AttackIcon", "art/icons/sword", {-300, -250});
    panel.attackValue = &Text(stats, "Attack", {0.5f, 1}, {200, 60}, {-170, -250}, kit::TextStyle::Body);
    icon(stats, "HpIcon", "art/icons/heart", {70, -250});
    panel.hpValue = &Text(stats, "Hp", {0.5f, 1}, {200, 60}, {200, -250}, kit::TextStyle::Body);
    Node& skillSpot = Place(stats, "PassiveSkillSpot", {0.5f, 1}, {780, 132}, {0, -400});
    Node& skill = engine::World::Current().Instantiate("InfoSkillRow", &skillSpot);
    skill.SetName("PassiveSkill");
    // The row comes from a template, so its body is looked up on the instance; the spot node above
    // decides its place.
    panel.passiveSkill = engine::Ref<InfoUIBody>(skill.Get<InfoUIBody>());

    Node& origin = info.AddChild("OriginPage");
    ui::RectOf(origin).Stretch();
    panel.originScrollRect = &origin;
    // The home the gear comes from: its emblem over its name, the gear's description below.
    panel.originIcon = &viewer::Icon(origin, "OriginIcon", "", {0.5f, 1}, 190, {0, -255});
    panel.originLabel = &Text(origin, "Origin", {0.5f, 1}, {700, 70}, {0, -390}, kit::TextStyle::Header);
    // From the page's top, the emblem covers 160 to 350, the name 355 to 425 and this text 440 to
    // 590, just inside the 600 high panel. A longer description shrinks instead of growing
    // downwards.
    panel.equipableDescription = &Text(origin, "Description", {0.5f, 1}, {760, 150}, {0, -515}, kit::TextStyle::Body);
    panel.equipableDescription->SetWrap(true);
    // Replaces the middle alignment Text sets, so a short description starts right under the name.
    panel.equipableDescription->SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Top);
}

void BuildGearActions(Node& root, CardModelViewer_Equipable& viewer)
{
    Node& actions = kit::Row(root, "Actions", 24);
    ui::RectOf(actions).Place({0.5f, 0}, {860, 150}, {0, 120}, {0.5f, 0});
    viewer.powerUpButton = &kit::PrimaryButton(actions, "PowerUpButton", "Enhance", gearEvents, {270, 140});
    viewer.awakenButton =
        &kit::Button(actions, "AwakenButton", "Limit Break", gearEvents, kit::ButtonStyle::Secondary, {270, 140});
    auto& sell = kit::Button(actions, "SellButton", "", gearEvents, kit::ButtonStyle::Danger, {270, 140});
    // The plain label gives way to an icon and a value side by side. The icon has no art yet and
    // the value no text, so both are left to the viewer.
    if (Node* label = sell.Node().Find("Label"))
        label->SetActive(false);
    viewer.sellIcon = &viewer::Icon(sell.Node(), "SellIcon", "", {0.5f, 0.5f}, 60, {-95, 0});
    viewer.sellLabel = &Text(sell.Node(), "SellLabel", {0.5f, 0.5f}, {180, 70}, {35, 0}, kit::TextStyle::Button);
    viewer.sellButton = &sell;
    viewer.actionObjects = {engine::Ref<Node>(&actions)};
}

void BuildLimitBreak(Node& parent, CardModelViewer_EquipableAwaken& panel)
{
    // An id of its own, since the action row has an "AwakenButton" too: under one shared id, the
    // button that opens this panel and the one that confirms the break could not be told apart.
    constexpr const char* events = "gearawaken";
    panel.listenEventIDList = {events};
    auto [box, title] =
        viewer::UpgradeBox(parent, "LimitBreakPanel", "LimitBreakBox", {860, 1300}, 760, events, panel.container);
    title.SetText("Limit Break");
    panel.equipableName = &Text(box, "GearName", {0.5f, 1}, {760, 70}, {0, -160}, kit::TextStyle::Header);
    panel.beforeCard = &viewer::Card(box, gearCard, "BeforeCard", {-210, 272}, 1);
    panel.afterCard = &viewer::Card(box, gearCard, "AfterCard", {210, 272}, 1);
    // From the box's centre downwards, the skill covers 89 to -81, the title -90 to -150, the
    // count -150 to -200, the copies -220 to -420 and the button -460 to -590. The bands are
    // tight, so making one taller means moving those under it.
    Node& skillSpot = Place(box, "SkillSpot", {0.5f, 0.5f}, {780, 170}, {0, 4});
    Node& skill = engine::World::Current().Instantiate("InfoSkillRow", &skillSpot);
    skill.SetName("GearSkill");
    panel.leaderSkill = engine::Ref<InfoUIBody>(skill.Get<InfoUIBody>());
    panel.equipableParentTitle = &Text(box, "CopiesTitle", {0.5f, 0.5f}, {760, 60}, {0, -120}, kit::TextStyle::Header);
    panel.equipableParentSubtitle = &Text(box, "CopiesCount", {0.5f, 0.5f}, {760, 50}, {0, -175}, kit::TextStyle::Body);
    Node& copies = kit::Row(box, "Copies", 16);
    ui::RectOf(copies).Place({0.5f, 0.5f}, {780, 200}, {0, -320});
    panel.equipableCardsParent = &copies;
    // Only the template's name is given: the row of copies is left empty here, as their number
    // depends on the piece being upgraded.
    panel.equipableCardPref = "GearCardMini";
    auto& go = kit::PrimaryButton(box, "AwakenButton", "", events, {520, 130});
    ui::RectOf(go.Node()).Place({0.5f, 0}, {520, 130}, {0, 60}, {0.5f, 0});
    if (Node* label = go.Node().Find("Label"))
        label->SetActive(false);
    Text(go.Node(), "Action", {0.5f, 0.5f}, {240, 70}, {-120, 0}, kit::TextStyle::Button).SetText("BREAK");
    panel.awakenIcon = &viewer::Icon(go.Node(), "CostIcon", "art/icons/rerozode", {0.5f, 0.5f}, 64, {40, 0});
    panel.awakenGoldRequiredLabel = &Text(go.Node(), "Cost", {0.5f, 0.5f}, {170, 70}, {160, 0}, kit::TextStyle::Button);
    panel.awakenGoldRequiredLabel->SetColor(theme::textDark);
}

void BuildEquipableViewer(engine::Scene& scene)
{
    Node& canvas = viewer::Canvas(scene, "EquipableViewerCanvas", screenOrder);
    Node& root = canvas.AddChild("CardModelViewer_Equipable");
    ui::RectOf(root).Stretch();
    auto& viewer = root.Add<CardModelViewer_Equipable>();
    viewer.listenEventIDList = {gearEvents};
    // The title starts empty and its text is handed to the viewer, which can write it for the
    // piece on show; the hero viewer has a fixed title instead.
    viewer.partyNameLabel = &viewer::HeaderTitle(viewer::Header(root, "", gearEvents));
    // The scale is capped at 2 further down: on a canvas 1080 by 2400 the band is 0.53 * 2400 -
    // 190 = 1082 high, which would enlarge the 460 square by 2.35.
    Node& stage = BuildStage(root, viewer, "GearModelCard", {460, 460}, gearStageBottom);
    // The piece settles down onto its plinth as the viewer opens.
    viewer.focusOffset = {0, -12};
    ui::RectOf(*viewer.stageAim).SetAnchoredPosition({0, 40});
    // A picture grows only so far.
    stage.Find("Carousel")->Get<viewer::FitToParent>()->maxScale = 2;
    // There is no effects layer in this scene, so the arrows go on the carousel's own stage, after
    // the carousel and therefore over it.
    BuildArrows(stage, viewer, gearEvents);
    BuildGearInformation(root, viewer);
    BuildGearActions(root, viewer);

    Node& panels = root.AddChild("Panels");
    ui::RectOf(panels).Stretch();
    auto& enhance = panels.Add<CardModelViewer_EquipablePowerUp>();
    viewer::BuildMaterialPanel(panels, enhance, "gearpowerup", gearCard, "ENHANCE");
    // The panel and the viewer share one label. BuildMaterialPanel is what sets `itemName`, so
    // copied any earlier this would hold no label.
    viewer.powerUpTitleLabel = enhance.itemName;
    enhance.expBoost = &viewer::BuildRoulette(panels, "gearboost");
    BuildLimitBreak(panels, panels.Add<CardModelViewer_EquipableAwaken>());

    Node& popupRoot = root.AddChild("Success");
    ui::RectOf(popupRoot).Stretch();
    auto& popup = popupRoot.Add<CardModelViewer_PowerUpSuccessful_Equipable>();
    viewer::BuildSuccessPopup(popupRoot, popup, gearCard);
}

} // namespace

// The templates and the stage cards are registered along with the scenes, because the builders
// refer to them by name alone. The scene names are taken from the viewer classes, so code that
// opens a viewer by its `sceneName` cannot drift from what is registered here.
void RegisterViewerScenes()
{
    viewer::RegisterMaterialRow();
    RegisterViewerCards();
    engine::RegisterScene(CardModelViewer_Character::sceneName, BuildCharacterViewer);
    engine::RegisterScene(CardModelViewer_Equipable::sceneName, BuildEquipableViewer);
}

} // namespace scenes
