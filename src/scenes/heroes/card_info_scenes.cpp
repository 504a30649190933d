/*
 * Builds the two full-screen card viewers, one for gear and one for heroes, as node trees.
 * ViewerRoot makes the canvas, the root with its viewer component and the header; the builder then
 * adds the carousel, the details and the upgrade panels, storing pointers to the widgets in the
 * viewer and panel components. Each panel listens to an event id of its own, so its buttons are
 * kept apart from the viewer's. Order matters: the panels' layer follows the content and the
 * success panel comes last, so that each covers what was added before it.
 */
#include "scenes/heroes/card_info_scenes.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/heroes/card_info/character_panels.h"
#include "game/heroes/card_info/character_viewer.h"
#include "game/heroes/card_info/gadget_viewer.h"
#include "game/heroes/card_info/indexer.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "scenes/heroes/viewer_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/row_content.h"
#include "scenes/kit/theme.h"

#include <algorithm>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using viewer::Place;
using viewer::Text;

// Over the main menu's header and bar, under the popups.
constexpr int screenOrder = 25;

/// The swiped row of cards: a masked viewport whose content, one cell wide, the swipe control moves, and the
/// page dots under it.
void Carousel(Node& root, CardInfoCarousel& viewer, std::string cardTemplate, float top, float height, float cell,
              float cardScale)
{
    Node& viewport = root.AddChild("Carousel");
    auto& rect = ui::RectOf(viewport);
    // Anchored along the parent's upper edge, so the viewport takes the full screen width, and
    // with the pivot at the top `top` is the distance down to the cards.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
    viewport.Add<ui::RectMask>();
    // Invisible, but it gives drags a surface to land on in the gaps between the cards.
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& holder = viewport.AddChild("CardHolder");
    ui::RectOf(holder).Place({0.5f, 0.5f}, {cell, height}, {0, 0}, {0.5f, 0.5f});
    auto& scroll = viewport.Add<ui::ScrollRect>();
    scroll.vertical = false;
    // The snap control below settles the row by itself. Bounds or inertia of the scroll's own
    // would pull against it, and a row that wraps round has no end to stop at.
    scroll.movementType = ui::ScrollRect::Movement::Unrestricted;
    scroll.inertia = false;
    scroll.SetViewport(&rect);
    scroll.SetContent(&ui::RectOf(holder));
    auto& snap = viewport.Add<HalvernCore::UISmoothInfiniteScrollSnap>();
    snap.smoothTime = 0.15f;
    viewer.smoothScrollSnap = &snap;
    viewer.cardInfoHolder = &holder;
    viewer.cardInfoPrefab = std::move(cardTemplate);
    viewer.cardScale = cardScale;

    Node& dots = kit::Row(root, "Indexer", 18);
    // The dots' centre lies 30 below the viewport, which leaves 12 units between the cards' area
    // and the 36 high row.
    ui::RectOf(dots).Place({0.5f, 1}, {600, 36}, {0, -top - height - 30}, {0.5f, 0.5f});
    viewer.indexer = &dots.Add<Indexer>();
}

// The muted dot stays visible throughout; the lit copy over it is a child that is switched on for
// the current page, so no sprite or colour has to change.
void BuildIndexerDot(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {30, 30});
    kit::PreferSize(root, {30, 30});
    auto& off = root.Add<ui::Image>();
    off.SetSprite(engine::render::Textures::Sprite("art/ui/page_dot"));
    off.SetColor(theme::textMuted);
    Node& on = root.AddChild("On");
    ui::RectOf(on).Stretch();
    auto& lit = on.Add<ui::Image>();
    lit.SetSprite(engine::render::Textures::Sprite("art/ui/page_dot"));
    lit.SetColor(theme::highlight);
    on.SetActive(false);
}

/// A dimmed layer with a box, its title and its back button; the layer is the panel's container.
Node& UpgradeBox(Node& parent, const std::string& name, std::string title, std::string_view events, glm::vec2 size,
                 engine::Ref<Node>& container)
{
    // `name` is the prefix of the nodes: "PowerUp" gives "PowerUpPanel" and "PowerUpBox". The
    // caption is 260 narrower than the box to leave room for the back button, and `container` is
    // filled in by the call.
    auto [box, caption] =
        viewer::UpgradeBox(parent, name + "Panel", name + "Box", size, size.x - 260, events, container);
    caption.SetText(std::move(title));
    return box;
}

/// The card now and after, with the attack and life the upgrade adds under them.
void PreviewCards(Node& box, UpgradePreviewLabels& labels, float y, ui::Text** before = nullptr,
                  ui::Text** after = nullptr)
{
    // The cards stand 210 to either side of the middle at 0.8 of their size. The labels under them
    // are handed out only on request: a null `before` or `after` means that caption is not built
    // at all, as for the awaken box.
    labels.beforeCard = &viewer::Card(box, "HeroCombatStatsCard", "BeforeCard", {-210, y}, 0.8f);
    labels.afterCard = &viewer::Card(box, "HeroCombatStatsCard", "AfterCard", {210, y}, 0.8f);
    Node& arrow = Place(box, "ToAfter", {0.5f, 0.5f}, {80, 80}, {0, y});
    auto& image = arrow.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/icons/back"));
    image.SetPreserveAspect(true);
    // Mirrors the back arrow so that it points from the old card to the new one.
    arrow.SetLocalScale({-1, 1, 1});
    // The captions hang 200 below the cards' centre and the gains another 62 below those. For the
    // power-up box, with y = 400, that is 200 and 138.
    const float below = y - 200;
    if (before)
        *before = &Text(box, "Before", {0.5f, 0.5f}, {300, 60}, {-210, below}, kit::TextStyle::Body);
    if (after) {
        *after = &Text(box, "After", {0.5f, 0.5f}, {300, 60}, {210, below}, kit::TextStyle::Body);
        (*after)->SetColor(theme::highlight);
    }
    labels.addAttack = &Text(box, "AddAttack", {0.5f, 0.5f}, {300, 56}, {-160, below - 62}, kit::TextStyle::Small);
    labels.addAttack->SetColor(theme::success);
    labels.addHp = &Text(box, "AddLife", {0.5f, 0.5f}, {300, 56}, {160, below - 62}, kit::TextStyle::Small);
    labels.addHp->SetColor(theme::success);
    Place(box, "AttackIcon", {0.5f, 0.5f}, {40, 40}, {-270, below - 62})
        .Add<ui::Image>()
        .SetSprite(engine::render::Textures::Sprite("art/icons/sword"));
    Place(box, "LifeIcon", {0.5f, 0.5f}, {40, 40}, {50, below - 62})
        .Add<ui::Image>()
        .SetSprite(engine::render::Textures::Sprite("art/icons/heart"));
}

/// A button whose caption the panel rewrites.
ui::Text& CaptionButton(Node& box, std::string name, std::string_view events, glm::vec2 size, float bottom)
{
    auto& button = kit::PrimaryButton(box, std::move(name), "", events, size);
    ui::RectOf(button.Node()).Place({0.5f, 0}, size, {0, bottom}, {0.5f, 0});
    // The button's built-in label is hidden and a caption with a known width is added instead;
    // that caption is what the function returns.
    if (Node* label = button.Node().Find("Label"))
        label->SetActive(false);
    auto& caption =
        Text(button.Node(), "Caption", {0.5f, 0.5f}, {size.x - 40, size.y - 30}, {0, 0}, kit::TextStyle::Button);
    caption.SetColor(theme::textDark);
    return caption;
}

/// A masked, sideways-scrolling row of material cards; returns the row the cards go under.
Node& MaterialRow(Node& parent, glm::vec2 size, glm::vec2 position)
{
    // The frame, the viewport and the content are three levels: the viewport is 12 units smaller
    // on each side, so cards are cut off inside the frame's border and not on it.
    Node& well = kit::Panel(parent, "Materials", size, kit::PanelStyle::Well);
    ui::RectOf(well).Place({0.5f, 0.5f}, size, position);
    Node& viewport = well.AddChild("Viewport");
    ui::RectOf(viewport).Stretch(12, 12, 12, 12);
    viewport.Add<ui::RectMask>();
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& content = kit::RowContent(viewport, 16, {8, 8});
    // Unlike the carousel, this row keeps the scroll's default movement and inertia, since nothing
    // snaps it to a cell.
    auto& scroll = well.Add<ui::ScrollRect>();
    scroll.vertical = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&ui::RectOf(content));
    return content;
}

// Takes the base panel type, so the gear and the hero power-up share it. The label's centre is 50
// below the bar's: half the bar, 22, plus half the label, 28, so the two just touch.
void Bar(Node& box, CardInfoPowerUpPanel& panel, float y, float width)
{
    Node& bar = kit::ProgressBar(box, "XpBar", 0, theme::success, {width, 44});
    ui::RectOf(bar).Place({0.5f, 0.5f}, {width, 44}, {0, y});
    panel.xpSlider = &bar;
    panel.xpLabel = &Text(box, "XpLabel", {0.5f, 0.5f}, {width, 56}, {0, y - 50}, kit::TextStyle::Small);
}

/// The first few definitions of a kind for a scene opened on its own; the enemies' own cards are left out.
template <class T> std::vector<const T*> Samples(std::size_t most)
{
    // Keeps the definitions' order and may return fewer than `most`, or none. The pointers belong
    // to the loaded definitions and are not owned by the list.
    std::vector<const T*> picked;
    for (const auto* definition : GameDefinitions::Set().template All<T>())
        if (picked.size() < most && !definition->MasterId().starts_with("Enemy_"))
            picked.push_back(definition);
    return picked;
}

/// A viewer on its own canvas: the root named after its scene, listening to `events`, under a header whose title
/// is the opener's.
template <class Viewer> Viewer& ViewerRoot(engine::Scene& scene, std::string canvasName, const char* events)
{
    Node& canvas = viewer::Canvas(scene, std::move(canvasName), screenOrder);
    // Named after the same constant the scene is registered under, so the root and its scene
    // always agree.
    Node& root = canvas.AddChild(Viewer::sceneName);
    ui::RectOf(root).Stretch();
    auto& shown = root.Add<Viewer>();
    shown.listenEventIDList = {events};
    // The header is made with an empty title; its label goes to the viewer, which writes the text
    // the opener supplies.
    shown.partyNameLabel = &viewer::HeaderTitle(viewer::Header(root, "", events));
    return shown;
}

/// The layer over the viewer that takes its upgrade panels.
Node& Panels(Node& root)
{
    // Call this after the carousel and the details have been added, as the layer covers only what
    // is already under the root.
    Node& panels = root.AddChild("Panels");
    ui::RectOf(panels).Stretch();
    return panels;
}

// The gear card info viewer.

constexpr const char* gadgetEvents = "cardinfogadget";
// Each panel has an id apart from the viewer's, although they all live in one scene; a button made
// with the wrong one would report to the wrong component.
constexpr const char* gadgetPowerUpEvents = "cardinfogadgetpowerup";
constexpr const char* gadgetUpgradeEvents = "cardinfogadgetupgrade";

/// The band under the carousel, down to the screen's foot: the information on top at the height its lines need,
/// the power-up under it taking the rest.
Node& GadgetLower(Node& root)
{
    Node& lower = root.AddChild("Lower");
    auto& rect = ui::RectOf(lower);
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors span the parent's height, so this is a difference and not a size: the band is
    // 756 shorter than the screen. It starts 716 below the top and so ends 40 above the foot; on a
    // 1920 high canvas it is 1164 high.
    rect.SetSizeDelta({960, -756});
    rect.SetAnchoredPosition({0, -716});
    auto& column = lower.Add<ui::VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildAlignment(ui::Alignment::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(false);
    // Spare height is not shared out evenly, so it goes to the child that asks for flexible
    // height, which is the power-up.
    column.SetChildForceExpandHeight(false);
    return lower;
}

void GadgetInformation(Node& lower, CardInfoViewer_Gadget& viewer)
{
    // The skill line on top and the two buttons under it, each in a band of its own; gear without a passive
    // skill hides the skill's band and the well closes up over the buttons.
    Node& info = kit::Panel(lower, "Information", {960, 310}, kit::PanelStyle::Well);
    // Its height is what its column of lines asks for.
    info.Get<ui::LayoutElement>()->SetPreferredHeight(-1);
    auto& column = info.Add<ui::VerticalLayoutGroup>();
    // With 14 above and below, the 170 high skill line, a gap of 12 and the 100 high buttons make
    // 310. When the skill line is hidden its gap goes too, and the well shrinks to 128.
    column.SetPadding({0, 0, 14, 14});
    column.SetSpacing(12);
    column.SetChildAlignment(ui::Alignment::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // The skill line is a skill row 170 high.
    Node& skill = info.AddChild("SkillLines");
    kit::PreferSize(skill, {880, 170});
    viewer.skillPool = &skill;
    Node& buttons = kit::Row(info, "Buttons", 40);
    kit::PreferSize(buttons, {840, 100});
    auto& sell = kit::Button(buttons, "SellButton", "", gadgetEvents, kit::ButtonStyle::Danger, {400, 100});
    // The caption is empty at first and is written through sellLabel, which is set only if the
    // kit's button has a label.
    if (Node* label = sell.Node().Find("Label"))
        viewer.sellLabel = label->Get<ui::Text>();
    // Sends the viewer's event and not the upgrade panel's, so it is the viewer that decides about
    // opening the panel.
    kit::Button(buttons, "UpgradeButton", "Upgrade", gadgetEvents, kit::ButtonStyle::Secondary, {400, 100});
}

void GadgetPowerUp(Node& lower, CardInfoViewer_Gadget& viewer)
{
    Node& well = kit::Panel(lower, "PowerUp", {960, 600}, kit::PanelStyle::Well);
    auto& room = well.Add<ui::LayoutElement>();
    room.SetMinHeight(0);
    room.SetPreferredHeight(0);
    // The only flexible height in the column, so this well takes what the information leaves. On a
    // 1920 high canvas that is 1164 - 310 - 10 = 844, or 1026 when the skill line is hidden.
    room.SetFlexibleHeight(1);
    auto& panel = well.Add<CardInfoViewer_GadgetPowerUp>();
    panel.listenEventIDList = {gadgetPowerUpEvents};
    auto& title = Text(well, "Title", {0.5f, 1}, {700, 70}, {0, -50}, kit::TextStyle::Header);
    title.SetText("Feed other gear");
    title.SetColor(theme::gold);
    // Bar places its parts from the middle of its parent, but this well's height varies. A thin
    // node fixed 130 below the top serves as that parent, so the bar keeps its distance from the
    // title.
    Node& top = Place(well, "Top", {0.5f, 1}, {900, 10}, {0, -130});
    Bar(top, panel, 0, 820);
    // Room for a card and its name under it.
    panel.cardParent = &MaterialRow(well, {900, 330}, {0, -20});
    auto& caption = CaptionButton(well, "UpgradeButton", gadgetPowerUpEvents, {460, 120}, 30);
    panel.powerUpLabel = &caption;
    // The label sits inside a placement node, so its parent is that node and its grandparent the
    // button. Another level in between would make this lookup miss the button.
    panel.powerUpButton = engine::Ref<ui::Button>(caption.Node().Parent()->Parent()->Get<ui::Button>());
    // The viewer and the panel refer to the same button.
    viewer.powerUpButton = panel.powerUpButton;
}

void GadgetUpgrade(Node& root)
{
    // The component goes on the panels' layer and not inside the box, so it stays active to
    // receive events while its container is hidden.
    auto& panel = root.Add<CardInfoViewer_GadgetUpgrade>();
    panel.listenEventIDList = {gadgetUpgradeEvents};
    Node& box = UpgradeBox(root, "Upgrade", "Upgrade", gadgetUpgradeEvents, {860, 900}, panel.container);
    Node& rows = kit::Column(box, "Requirements", 14);
    ui::RectOf(rows).Place({0.5f, 0.5f}, {780, 460}, {0, 40});
    panel.cardParent = &rows;
    auto& goldOnly = Text(box, "GoldOnly", {0.5f, 0.5f}, {700, 80}, {0, 60}, kit::TextStyle::Body);
    goldOnly.SetText("Only gold is needed.");
    goldOnly.SetColor(theme::textMuted);
    // The hint stands in the middle of the area the requirement rows use. The panel gets the
    // placement node around the text, which is enough to show or hide it; the wording stays fixed
    // here.
    panel.goldOnly = goldOnly.Node().Parent();
    panel.upgradeLabel = &CaptionButton(box, "UpgradeButton", gadgetUpgradeEvents, {520, 130}, 60);
}

void BuildGadgetViewer(engine::Scene& scene)
{
    auto& viewer = ViewerRoot<CardInfoViewer_Gadget>(scene, "CardInfoGadgetCanvas", gadgetEvents);
    Node& root = viewer.Node();
    // Tall enough for the card and the name under it.
    Carousel(root, viewer, "GearCardCombatStats", 184, 480, 440, 1.05f);
    viewer.sampleGadget = Samples<EquipableObject>(4);
    Node& lower = GadgetLower(root);
    GadgetInformation(lower, viewer);
    GadgetPowerUp(lower, viewer);
    Node& panels = Panels(root);
    GadgetUpgrade(panels);
    // Added last so that it covers the upgrade panels too. Its template has to be registered
    // before the scene is built.
    engine::World::Current().Instantiate("UpgradeSuccessPanel", &root);
}

// The older hero card info viewer.

constexpr const char* heroEvents = "cardinfohero";
constexpr const char* heroPowerUpEvents = "cardinfoheropowerup";
constexpr const char* heroRankUpEvents = "cardinfoherorankup";
constexpr const char* heroAwakenEvents = "cardinfoheroawaken";

void HeroDetails(Node& root, CardInfoViewer_Character& viewer)
{
    // Just above the action row, so taller screens leave the room to the carousel.
    Node& info = kit::Panel(root, "Information", {960, 200}, kit::PanelStyle::Well);
    // Centred 410 above the bottom, the panel covers 310 to 510, and the action row below it 120
    // to 270. The upper edge of 510 is the `details` figure BuildCharacterViewer uses to place the
    // carousel, so the two have to change together.
    ui::RectOf(info).Place({0.5f, 0}, {960, 200}, {0, 410});
    auto& powerCaption = Text(info, "PowerCaption", {0, 0.5f}, {200, 60}, {140, 30}, kit::TextStyle::Small);
    powerCaption.SetText("Power");
    powerCaption.SetColor(theme::textMuted);
    viewer.powerLabel = &Text(info, "Power", {0, 0.5f}, {300, 80}, {190, -30}, kit::TextStyle::Header);
    viewer.powerLabel->SetColor(theme::gold);
    auto& sell = kit::Button(info, "SellButton", "", heroEvents, kit::ButtonStyle::Danger, {400, 120});
    ui::RectOf(sell.Node()).Place({1, 0.5f}, {400, 120}, {-230, 0}, {0.5f, 0.5f});
    // The icon and the price added below stand in for the button's own label.
    if (Node* label = sell.Node().Find("Label"))
        label->SetActive(false);
    viewer.sellIcon = &viewer::Icon(sell.Node(), "SellIcon", "", {0.5f, 0.5f}, 60, {-130, 0});
    viewer.sellLabel = &Text(sell.Node(), "SellPrice", {0.5f, 0.5f}, {260, 80}, {40, 0}, kit::TextStyle::Button);

    Node& actions = kit::Row(root, "Actions", 24);
    ui::RectOf(actions).Place({0.5f, 0}, {960, 150}, {0, 120}, {0.5f, 0});
    // Three buttons of 300 and two gaps of 24 take 948 of the row's 960, so a wider button or a
    // fourth one would not fit.
    viewer.powerUpButton = &kit::PrimaryButton(actions, "PowerUpButton", "Power Up", heroEvents, {300, 140});
    viewer.rankUpButton =
        &kit::Button(actions, "RankUpButton", "Rank Up", heroEvents, kit::ButtonStyle::Secondary, {300, 140});
    viewer.awakenButton =
        &kit::Button(actions, "AwakenButton", "Awaken", heroEvents, kit::ButtonStyle::Secondary, {300, 140});
}

// The three hero panels are components on the same node, kept apart by their own container and
// event id.
void HeroPowerUp(Node& panels)
{
    auto& panel = panels.Add<CardInfoViewer_CharacterPowerUp>();
    panel.listenEventIDList = {heroPowerUpEvents};
    Node& box = UpgradeBox(panels, "PowerUp", "Power Up", heroPowerUpEvents, {900, 1460}, panel.container);
    ui::Text* before = nullptr;
    ui::Text* after = nullptr;
    // PreviewCards writes through plain pointers, so the labels land in locals first and are then
    // stored in the panel's fields.
    PreviewCards(box, panel.labels, 400, &before, &after);
    panel.oldLevel = before;
    panel.newLevel = after;
    Bar(box, panel, 20, 760);
    Text(box, "MaterialsCaption", {0.5f, 0.5f}, {760, 56}, {0, -100}, kit::TextStyle::Small)
        .SetText("Choose Angels to feed");
    // Centred at -320 and 360 high, the row ends at -500. The button's upper edge is at -730 + 60
    // + 130 = -540 in the 1460 high box, which leaves 40 between them.
    panel.cardParent = &MaterialRow(box, {820, 360}, {0, -320});
    auto& caption = CaptionButton(box, "PowerUpButton", heroPowerUpEvents, {520, 130}, 60);
    // Room for the ruridozo icon left of the caption.
    ui::RectOf(*caption.Node().Parent()).Place({0.5f, 0.5f}, {380, 100}, {40, 0});
    panel.powerUpLabel = &caption;
    // Up from the label through its placement node to the button, as for the gear's power-up.
    Node& button = *caption.Node().Parent()->Parent();
    panel.powerUpButton = engine::Ref<ui::Button>(button.Get<ui::Button>());
    // The icon ends at -200 + 32 = -168 and the narrowed caption starts at 40 - 190 = -150, so
    // they stay 18 apart.
    panel.powerUpIcon = &viewer::Icon(button, "CostIcon", "", {0.5f, 0.5f}, 64, {-200, 0});
    // Built after the box so that it lies over it, and given an event id of its own.
    panel.expBoost = &viewer::BuildRoulette(panels, "cardinfoheroboost");
}

/// The rank-up or awaken box: the preview cards, the requirement rows and the action; returns the box.
Node& HeroRequirementBox(Node& panels, CardInfoViewer_CharacterUpgradePanel& panel, const std::string& name,
                         std::string_view events, ui::Text** before = nullptr, ui::Text** after = nullptr)
{
    panel.listenEventIDList = {std::string(events)};
    // `name` also forms the node names, where it has no space, so "RankUp" needs a separate title
    // while "Awaken" serves as both.
    std::string title = name == "RankUp" ? "Rank Up" : name;
    Node& box = UpgradeBox(panels, name, std::move(title), events, {900, 1360}, panel.container);
    PreviewCards(box, panel.labels, 350, before, after);
    Node& rows = kit::Column(box, "Requirements", 14);
    ui::RectOf(rows).Place({0.5f, 0.5f}, {780, 380}, {0, -210});
    panel.cardParent = &rows;
    panel.actionLabel = &CaptionButton(box, name + "Button", events, {520, 130}, 60);
    return box;
}

void HeroRankUp(Node& panels)
{
    auto& panel = panels.Add<CardInfoViewer_CharacterRankUp>();
    ui::Text* before = nullptr;
    ui::Text* after = nullptr;
    // The returned box is not needed here, since the rank-up adds nothing beyond the shared parts.
    HeroRequirementBox(panels, panel, "RankUp", heroRankUpEvents, &before, &after);
    panel.oldRank = before;
    panel.newRank = after;
}

void HeroAwaken(Node& panels)
{
    auto& panel = panels.Add<CardInfoViewer_CharacterAwaken>();
    Node& box = HeroRequirementBox(panels, panel, "Awaken", heroAwakenEvents);
    // Awakening asks for no before and after captions. One line across the box takes their height
    // instead: 350 - 200 = 150.
    panel.awakenInfo = &Text(box, "AwakenInfo", {0.5f, 0.5f}, {700, 60}, {0, 150}, kit::TextStyle::Body);
    panel.awakenInfo->SetColor(theme::highlight);
}

void BuildCharacterViewer(engine::Scene& scene)
{
    auto& viewer = ViewerRoot<CardInfoViewer_Character>(scene, "CardInfoCharacterCanvas", heroEvents);
    Node& root = viewer.Node();
    // The cards and their dots stand in the middle between the header and the hero's details; a screen
    // taller than the reference grows them into part of its spare height.
    constexpr float header = 190, details = 510, height = 760, cell = 560, scale = 1.7f, block = height + 66;
    // The height left between the header and the details; on the 1920 high reference this is 1920
    // - 190 - 510 = 1220.
    const float room = kit::CanvasSize().y - header - details;
    // The height beyond the reference, as a share of the 826 high block, sets the growth. At 2000
    // it is 1 + 80 / 826, about 1.1; at 2340 the sum gives 1.51 and is held at 1.25. A shorter
    // screen stays at 1, so the cards never shrink.
    const float growth = std::clamp(1 + (room - 1920 + header + details) / block, 1.0f, 1.25f);
    // Centres the grown block in the room: 190 + (1220 - 826) / 2 = 387 on the reference, and
    // 493.75 on a screen 2340 high.
    const float top = header + (room - block * growth) / 2;
    // Height, cell and card scale grow by the same factor, so a card keeps its proportions within
    // its cell and neighbours keep their relative distance.
    Carousel(root, viewer, "HeroCombatStatsCard", top, height * growth, cell * growth, scale * growth);
    viewer.sampleCharacters = Samples<CharacterObject>(4);
    HeroDetails(root, viewer);
    Node& panels = Panels(root);
    HeroPowerUp(panels);
    HeroRankUp(panels);
    HeroAwaken(panels);
    engine::World::Current().Instantiate("UpgradeSuccessPanel", &root);
}

} // namespace

// Registers builders only; nothing is built until a scene or a dot is asked for by name.
void RegisterCardInfoScenes()
{
    engine::RegisterTemplate("IndexerDot", BuildIndexerDot);
    engine::RegisterScene(CardInfoViewer_Gadget::sceneName, BuildGadgetViewer);
    engine::RegisterScene(CardInfoViewer_Character::sceneName, BuildCharacterViewer);
}

} // namespace scenes
