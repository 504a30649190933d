/*
 * Builds the node trees that the viewer scenes share and hands their parts to game components. The
 * small helpers place a node, a text, a card or an icon, and the larger builders call them and
 * store the results in the panel's or popup's own fields, so these components work on widgets they
 * did not create. Taps travel in two ways: most buttons broadcast under an event id which the
 * builder also puts in the panel's listen list, while the chip rows, the requirement cards and the
 * success popup are called directly through click listeners. The chip row and the requirement card
 * are registered as templates instead of being built in place.
 */
#include "scenes/heroes/viewer_layout.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/upgrade_widgets.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/material_picker.h"
#include "game/heroes/viewer/power_up_successful.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "rules/progression.h"
#include "scenes/kit/theme.h"

#include <algorithm>

namespace scenes::viewer {

// Takes the tighter of the two ratios, then the cap, so that the whole design stays visible: a
// 1000 by 1400 design in a 500 by 1000 parent gets min(0.5, 0.71) = 0.5. It runs on every late
// update, so a resized parent is followed without any notice. The node's own scale is overwritten
// here; a scale set elsewhere does not last.
void FitToParent::LateUpdate()
{
    const auto* parent = engine::ui::RectOf(Node()).ParentRect();
    if (!parent || designSize.x <= 0 || designSize.y <= 0)
        return;
    const glm::vec2 room = parent->Size();
    const float scale = std::min({room.x / designSize.x, room.y / designSize.y, maxScale});
    // A parent with no width or height yet gives 0; the old scale is then kept, so the node does
    // not collapse.
    if (scale > 0)
        Node().SetLocalScale(scale);
}

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

// The pivot is the node's centre, so `position` is the offset of that centre from the anchor. The
// layout sums in the builders depend on this.
Node& Place(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size, position, {0.5f, 0.5f});
    return node;
}

// The text component sits on a child of the placed node, not on the node itself; the returned
// reference is to that component. The string starts empty, and a text too long for `size` shrinks
// down to the theme's smallest size, so callers can give a fixed box to names of unknown length.
ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, HorizontalAlign align)
{
    auto& label = kit::Label(Place(parent, std::move(name), anchor, size, position), "Text", "", style);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

// The scale and position go on a small spot node around the card, which leaves the card's own
// transform as its template made it. `templ` has to name a template whose root carries a
// CardInstance. The spot is named before `name` is moved into the card: "BeforeCard" hangs under
// "BeforeCardSpot".
CardInstance& Card(Node& parent, std::string_view templ, std::string name, glm::vec2 position, float scale)
{
    Node& spot = Place(parent, name + "Spot", {0.5f, 0.5f}, {10, 10}, position);
    spot.SetLocalScale(scale);
    Node& card = engine::World::Current().Instantiate(templ, &spot);
    card.SetName(std::move(name));
    return card.Require<CardInstance>();
}

Node& Header(Node& root, std::string title, std::string_view events)
{
    Node& header = kit::Panel(root, "Header", {1080, 190}, kit::PanelStyle::Header);
    auto& rect = ui::RectOf(header);
    // Anchored to both top corners, the header takes its width from the parent; the size delta of
    // 0 adds nothing to it and 190 is the height. The 1080 given to the panel above is replaced.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 190});
    rect.SetAnchoredPosition({0, 0});
    // Clear of the back button.
    Text(header, "Title", {0.5f, 0.5f}, {640, 100}, {40, -10}, kit::TextStyle::Title).SetText(std::move(title));
    auto& back = kit::IconButton(header, "BackButton", "back", events, 120);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {120, 120}, {30, -10}, {0, 0.5f});
    return header;
}

// Works only on a node made by Header: it relies on the child named "Title" and on Text having put
// its component on that node's first child.
ui::Text& HeaderTitle(Node& header)
{
    return header.Find("Title")->Child(0).Require<ui::Text>();
}

Node& Overlay(Node& parent, std::string name)
{
    Node& layer = parent.AddChild(std::move(name));
    ui::RectOf(layer).Stretch();
    layer.Add<ui::Image>().SetColor(theme::dim);
    return layer;
}

ui::Image& Icon(Node& parent, std::string name, std::string_view art, glm::vec2 anchor, float size, glm::vec2 at)
{
    auto& image = Place(parent, std::move(name), anchor, {size, size}, at).Add<ui::Image>();
    // With empty `art` the image is left without a sprite, for the component that receives it to
    // fill in later, as the requirement faces do.
    if (!art.empty())
        image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Sets `container` to the whole layer, not the box, so switching the container off takes the
// dimming away too. The title comes back empty for the caller to fill or hand on. The returned
// struct holds references into the tree, so a structured binding of it still changes the real box
// and title.
TitledBox UpgradeBox(Node& parent, std::string layerName, std::string boxName, glm::vec2 size, float titleWidth,
                     std::string_view events, engine::Ref<Node>& container)
{
    Node& layer = Overlay(parent, std::move(layerName));
    container = &layer;
    Node& box = kit::Panel(layer, std::move(boxName), size);
    ui::RectOf(box).Place({0.5f, 0.5f}, size, {0, -20});
    auto& title = Text(box, "Title", {0.5f, 1}, {titleWidth, 90}, {0, -70}, kit::TextStyle::Title);
    title.SetColor(theme::gold);
    auto& back = kit::IconButton(box, "BackButton", "back", events, 110);
    ui::RectOf(back.Node()).Place({0, 1}, {110, 110}, {30, -20}, {0, 1});
    return {box, title};
}

Node& Canvas(engine::Scene& scene, std::string name, int sortingOrder)
{
    Node& canvas = kit::ScreenCanvas(scene, std::move(name), sortingOrder);
    canvas.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(canvas, "art/backgrounds/menu").SetRaycastTarget(false);
    return canvas;
}

namespace {

void BuildMaterialRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {780, 128});
    kit::PreferSize(root, {780, 128});
    Node& well = kit::Panel(root, "Well", {780, 128}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    auto& row = root.Add<MaterialPickerRow>();
    row.icon = &Icon(well, "ChipIcon", "art/icons/chip", {0, 0.5f}, 96, {74, 0});
    row.nameLabel =
        &Text(well, "ChipName", {0, 0.5f}, {260, 70}, {270, 0}, kit::TextStyle::Body, HorizontalAlign::Left);
    row.countLabel = &Text(well, "ChipCount", {1, 0.5f}, {150, 70}, {-330, 0}, kit::TextStyle::Body);
    row.countLabel->SetColor(theme::highlight);
    // From the well's right edge, the plus button covers 30 to 126 and the minus button 150 to
    // 246, while the count's box covers 255 to 405. Moving one of the three means checking the
    // other two.
    auto& less = kit::Button(well, "RemoveChipButton", "-", "chiprow", kit::ButtonStyle::Secondary, {96, 96});
    ui::RectOf(less.Node()).Place({1, 0.5f}, {96, 96}, {-150, 0}, {1, 0.5f});
    auto& more = kit::IconButton(well, "AddChipButton", "plus", "chiprow", 96);
    ui::RectOf(more.Node()).Place({1, 0.5f}, {96, 96}, {-30, 0}, {1, 0.5f});
    // The listeners hold a checked reference, so a tap after the row is gone does nothing. Count
    // is read at the moment of the tap, and the result goes to Request without limits: at 0 the
    // minus button asks for -1, so bounds belong in Request.
    engine::Ref<MaterialPickerRow> self(&row);
    less.onClick.Add(&row, [self] {
        if (self)
            self->Request(self->Count() - 1);
    });
    more.onClick.Add(&row, [self] {
        if (self)
            self->Request(self->Count() + 1);
    });
}

/// A face across a requirement card: the item's picture at the left and its name beside it. Only the
/// face of the entry's kind shows.
template <class Face> Face& RequirementFace(Node& well, std::string name)
{
    // The faces fill the same well and lie on top of one another, so each starts inactive and the
    // card has to switch on the one it needs.
    Node& node = well.AddChild(std::move(name));
    ui::RectOf(node).Stretch();
    node.SetActive(false);
    return node.Add<Face>();
}

ui::Text& RequirementName(Node& face)
{
    // The box is centred 350 from the left and 420 wide, so names start at 140, clear of the 96
    // wide picture, which ends at 122.
    return Text(face, "ItemName", {0, 0.5f}, {420, 70}, {350, 0}, kit::TextStyle::Body, HorizontalAlign::Left);
}

/// One line of an upgrade's needs: the hero, gear item or material asked for, its name, the count held
/// against the count needed, and a tap that tells what the item is.
void BuildRequirementCard(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {780, 128});
    kit::PreferSize(root, {780, 128});
    Node& well = kit::Panel(root, "Well", {780, 128}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    auto& card = root.Add<MaterialRequirementCard>();

    auto& hero = RequirementFace<CardInfoPrefab_Character_Mini>(well, "HeroFace");
    hero.displayImage = &Icon(hero.Node(), "ItemIcon", "", {0, 0.5f}, 96, {74, 0});
    hero.heroName = &RequirementName(hero.Node());
    card.cardInfoPrefab_Character = &hero;

    auto& gear = RequirementFace<CardInfoPrefab_Equipable>(well, "GearFace");
    gear.displayImage = &Icon(gear.Node(), "ItemIcon", "", {0, 0.5f}, 96, {74, 0});
    gear.gadgetName = &RequirementName(gear.Node());
    card.cardInfoPrefab_Gadget = &gear;

    auto& item = RequirementFace<CardInfoPrefab_Currency>(well, "ItemFace");
    item.displayImages = {&Icon(item.Node(), "ItemIcon", "", {0, 0.5f}, 96, {74, 0})};
    item.currencyName = &RequirementName(item.Node());
    card.cardInfoPrefab_Currency = &item;

    card.requirementLabel = &Text(well, "ItemCount", {1, 0.5f}, {200, 70}, {-130, 0}, kit::TextStyle::Body);
    // The button is on the root, so the whole row is the tap target. The capture refers to the
    // component itself, not to the local name, and stays valid after this function returns; card
    // and button live on the same node.
    root.Add<ui::Button>().onClick.Add(&card, [&card] { card.OnClick(); });
}

} // namespace

void RegisterMaterialRow()
{
    // Both templates are registered by this one call, the requirement card as well as the row in
    // the function's name. It has to run before either is instantiated.
    engine::RegisterTemplate("MaterialPickerRow", BuildMaterialRow);
    engine::RegisterTemplate("MaterialRequirementCard", BuildRequirementCard);
}

void BuildRequirementPanel(Node& parent, HeroRequirementPanel& panel, std::string_view events,
                           std::string_view cardTemplate, std::string title, std::string action)
{
    panel.listenEventIDList = {std::string(events)};
    // The layer's name is made from `title` here, before the next statement moves the string away;
    // "Rank Up" gives "Rank UpPanel".
    auto [box, caption] = UpgradeBox(parent, title + "Panel", "UpgradeBox", {860, 1360}, 760, events, panel.container);
    caption.SetText(std::move(title));
    panel.beforeCard = &Card(box, cardTemplate, "BeforeCard", {-210, 330}, 0.95f);
    panel.afterCard = &Card(box, cardTemplate, "AfterCard", {210, 330}, 0.95f);
    // The back arrow's picture is mirrored by a negative x scale, so it points from the before
    // card to the after card.
    Icon(box, "ToAfter", "art/icons/back", {0.5f, 0.5f}, 90, {0, 330}).Node().SetLocalScale({-1, 1, 1});
    Node& rows = kit::Column(box, "Requirements", 14);
    ui::RectOf(rows).Place({0.5f, 0.5f}, {780, 400}, {0, -250});
    panel.cardParent = &rows;
    // The button's node name comes from the panel because this builder serves both the rank-up and
    // the awaken panel, each with its own action.
    auto& go = kit::PrimaryButton(box, panel.ActionName(), "", events, {520, 130});
    ui::RectOf(go.Node()).Place({0.5f, 0}, {520, 130}, {0, 60}, {0.5f, 0});
    // The button's own centred label is hidden to make room for three parts: measured from the
    // centre, the action covers -230 to -10, the cost icon 8 to 72 and the cost 75 to 245, all
    // inside the button's half width of 260.
    if (Node* label = go.Node().Find("Label"))
        label->SetActive(false);
    Text(go.Node(), "Action", {0.5f, 0.5f}, {220, 70}, {-120, 0}, kit::TextStyle::Button).SetText(std::move(action));
    panel.costIcon = &Icon(go.Node(), "CostIcon", "art/icons/rerozode", {0.5f, 0.5f}, 64, {40, 0});
    panel.costLabel = &Text(go.Node(), "Cost", {0.5f, 0.5f}, {170, 70}, {160, 0}, kit::TextStyle::Button);
    panel.costLabel->SetColor(theme::textDark);
}

void BuildMaterialPanel(Node& parent, MaterialPowerUpPanel& panel, std::string_view events,
                        std::string_view cardTemplate, std::string action)
{
    panel.listenEventIDList = {std::string(events)};
    auto [box, title] = UpgradeBox(parent, "PowerUpPanel", "PowerUpBox", {860, 1360}, 760, events, panel.container);
    panel.itemName = &title;
    // As tall as the screen allows: a tall phone gives the cards the room, the bar and chips follow them.
    auto& boxRect = ui::RectOf(box);
    // Replaces the fixed height UpgradeBox gave: the box now hangs between the layer's bottom and
    // top, 270 and 290 in from them, and stays 860 wide. On a layer 1920 high that is 1360, the
    // height asked for above; a higher layer gives all its extra to the box.
    boxRect.SetAnchors({0.5f, 0}, {0.5f, 1});
    boxRect.SetOffsetMin({-430, 270});
    boxRect.SetOffsetMax({430, -290});

    // The chips keep a band above the buttons; the cards and the bar under them grow into the height above.
    constexpr float chipsTop = 612;
    Node& cardsArea = box.AddChild("CardsArea");
    // With a box 1360 high the area is 820 by 588 (1360 less 622 below and 150 above), so the 640
    // by 560 cards block is scaled by min(1.28, 1.05) = 1.05. The bar and its label are children
    // of that block and scale with it.
    ui::RectOf(cardsArea).Stretch(20, chipsTop + 10, 20, 150);
    Node& cards = Place(cardsArea, "Cards", {0.5f, 0.5f}, {640, 560});
    cards.Add<FitToParent>().designSize = {640, 560};
    panel.beforeCard = &Card(cards, cardTemplate, "BeforeCard", {-180, 70}, 0.95f);
    panel.afterCard = &Card(cards, cardTemplate, "AfterCard", {180, 70}, 0.95f);
    Icon(cards, "ToAfter", "art/icons/back", {0.5f, 0.5f}, 70, {0, 70}).Node().SetLocalScale({-1, 1, 1});

    Node& bar = kit::ProgressBar(cards, "XpBar", 0, theme::success, {620, 40});
    ui::RectOf(bar).Place({0.5f, 0.5f}, {620, 40}, {0, -190}, {0.5f, 0.5f});
    panel.xpSlider = &bar;
    panel.xpLabel = &Text(cards, "XpLabel", {0.5f, 0.5f}, {620, 56}, {0, -245}, kit::TextStyle::Small);

    Node& rows = kit::Column(box, "Chips", 14);
    // The band runs from 200 to 612 above the box's bottom, 10 clear of the buttons, which end at
    // 190. Its height of 412 holds exactly three 128 high rows with two gaps of 14.
    ui::RectOf(rows).Place({0.5f, 0}, {780, chipsTop - 200}, {0, 200}, {0.5f, 0});
    panel.cardParent = &rows;

    auto& autoButton = kit::Button(box, "AutoButton", "Auto", events, kit::ButtonStyle::Secondary, {280, 130});
    ui::RectOf(autoButton.Node()).Place({0.5f, 0}, {280, 130}, {-200, 60}, {0.5f, 0});
    auto& go = kit::PrimaryButton(box, "PowerUpButton", "", events, {420, 130});
    ui::RectOf(go.Node()).Place({0.5f, 0}, {420, 130}, {160, 60}, {0.5f, 0});
    if (Node* label = go.Node().Find("Label"))
        label->SetActive(false);
    panel.powerUpIcon = &Icon(go.Node(), "CostIcon", "art/icons/rerozode", {0.5f, 0.5f}, 64, {-150, 0});
    panel.powerUpLabel = &Text(go.Node(), "Cost", {0.5f, 0.5f}, {300, 80}, {40, 0}, kit::TextStyle::Button);
    // The label starts out with the action's word, although its node is named "Cost".
    panel.powerUpLabel->SetText(std::move(action));
    panel.powerUpLabel->SetColor(theme::textDark);
}

CardInfoViewer_PowerUp_ExpBoost& BuildRoulette(Node& parent, std::string_view events)
{
    Node& layer = Overlay(parent, "ExpBoost");
    auto& roulette = layer.Add<CardInfoViewer_PowerUp_ExpBoost>();
    // The component sits on the very layer it has as its container, and listens under the same id
    // its four buttons broadcast.
    roulette.listenEventIDList = {std::string(events)};
    roulette.container = &layer;
    Node& box = kit::Panel(layer, "BoostBox", {860, 980});
    ui::RectOf(box).Place({0.5f, 0.5f}, {860, 980});
    Text(box, "Title", {0.5f, 1}, {700, 90}, {0, -80}, kit::TextStyle::Title).SetText("EXP BOOST");
    roulette.previousBoostLabel = &Text(box, "PreviousBoost", {0.5f, 1}, {700, 70}, {0, -170}, kit::TextStyle::Body);
    for (int digit = 0; digit < 3; ++digit) {
        Node& cell = kit::Panel(box, "Digit" + std::to_string(digit), {180, 240}, kit::PanelStyle::Well);
        // The cells' centres come to -260, -60 and 140, each 180 wide with 20 between them, and
        // the percent sign begins at 270, after the last cell ends at 230. The labels are appended
        // in the same order, so index 0 is the leftmost digit.
        ui::RectOf(cell).Place({0.5f, 0.5f}, {180, 240}, {-260.0f + 200.0f * static_cast<float>(digit), 90});
        auto& label = Text(cell, "Value", {0.5f, 0.5f}, {160, 200}, {0, 0}, kit::TextStyle::Title);
        label.SetFontSize(150);
        label.SetColor(theme::highlight);
        roulette.valueLabel.emplace_back(&label);
    }
    Text(box, "Percent", {0.5f, 0.5f}, {120, 160}, {330, 90}, kit::TextStyle::Title).SetText("%");

    auto& spin = kit::PrimaryButton(box, "BoostButton", "Spin", events, {420, 130});
    ui::RectOf(spin.Node()).Place({0.5f, 0}, {420, 130}, {0, 210}, {0.5f, 0});
    auto& gems = kit::Button(box, "BuyGemButton", "", events, kit::ButtonStyle::Secondary, {250, 130});
    ui::RectOf(gems.Node()).Place({0.5f, 0}, {250, 130}, {-270, 60}, {0.5f, 0});
    if (Node* label = gems.Node().Find("Label"))
        label->SetActive(false);
    roulette.gemIcon = &Icon(gems.Node(), "GemIcon", "art/icons/gem", {0.5f, 0.5f}, 64, {-60, 0});
    roulette.gemCostLabel = &Text(gems.Node(), "GemCost", {0.5f, 0.5f}, {120, 70}, {40, 0}, kit::TextStyle::Button);
    auto& video = kit::Button(box, "WatchAdButton", "", events, kit::ButtonStyle::Secondary, {250, 130});
    ui::RectOf(video.Node()).Place({0.5f, 0}, {250, 130}, {0, 60}, {0.5f, 0});
    if (Node* label = video.Node().Find("Label"))
        label->SetActive(false);
    Icon(video.Node(), "VideoIcon", "art/icons/play_ad", {0.5f, 0.5f}, 80, {0, 0});
    auto& confirm = kit::PrimaryButton(box, "ConfirmButton", "Confirm", events, {250, 130});
    ui::RectOf(confirm.Node()).Place({0.5f, 0}, {250, 130}, {270, 60}, {0.5f, 0});
    // The list carries no names, so its order matters: spin, gems, video, confirm.
    roulette.footerButtons = {engine::Ref<Node>(&spin.Node()), engine::Ref<Node>(&gems.Node()),
                              engine::Ref<Node>(&video.Node()), engine::Ref<Node>(&confirm.Node())};
    // The backend's boost slots, row for row.
    roulette.expBoostDataList.clear();
    // The slots are read from the rules' table, so odds changed there reach the roulette without
    // an edit here. The list was cleared first, so that entries the component starts with are not
    // mixed in.
    for (const auto& slot : tavorin::rules::boostSlots)
        roulette.expBoostDataList.push_back({static_cast<float>(slot.percent), slot.weight});
    roulette.intervalCurve = engine::anim::Curve::EaseInOut(0, 0, 1, 1);
    // Hidden last, once everything is wired; the roulette shows up only when its layer is
    // activated.
    layer.SetActive(false);
    return roulette;
}

void BuildSuccessPopup(Node& root, CardModelViewer_PowerUpSuccessful& popup, std::string_view cardTemplate)
{
    Node& layer = Overlay(root, "SuccessPopup");
    popup.container = &layer;
    Node& box = kit::Panel(layer, "SuccessBox", {860, 1100});
    ui::RectOf(box).Place({0.5f, 0.5f}, {860, 1100});
    const char* titles[] = {"POWER UP!", "RANK UP!", "AWAKENED!"};
    const engine::Color colours[] = {theme::success, theme::gold, theme::epic};
    // One index ties the title, the colour and the glow together: 0 is power up, 1 rank up, 2
    // awakening. A new kind needs an entry in both arrays and room in the popup's `titles` and
    // `particles`. The three bands share one place, so they are meant to show one at a time.
    for (std::size_t kind = 0; kind < 3; ++kind) {
        Node& band = kit::Panel(box, std::string("Title") + std::to_string(kind), {720, 130}, kit::PanelStyle::Header);
        ui::RectOf(band).Place({0.5f, 1}, {720, 130}, {0, -90});
        auto& title = Text(band, "Text", {0.5f, 0.5f}, {720, 110}, {0, 0}, kit::TextStyle::Title);
        title.SetText(titles[kind]);
        title.SetColor(colours[kind]);
        popup.titles[kind] = &band;
        // The glow is added before the cards, so it lies behind them, and at a quarter opacity it
        // tints the box rather than covering it.
        Node& glow = Place(box, std::string("Effect") + std::to_string(kind), {0.5f, 0.5f}, {900, 700}, {0, 20});
        auto& shine = glow.Add<ui::Image>();
        shine.SetSprite(engine::render::Textures::Sprite("art/icons/star"));
        shine.SetPreserveAspect(true);
        shine.SetColor(engine::Color(colours[kind].r, colours[kind].g, colours[kind].b, 0.25f));
        shine.SetRaycastTarget(false);
        glow.SetActive(false);
        popup.particles[kind] = &glow;
    }
    popup.beforeCard = &Card(box, cardTemplate, "SuccessBefore", {-210, 20}, 1);
    popup.afterCard = &Card(box, cardTemplate, "SuccessAfter", {210, 20}, 1);
    Icon(box, "ToAfter", "art/icons/back", {0.5f, 0.5f}, 90, {0, 20}).Node().SetLocalScale({-1, 1, 1});
    auto& close = kit::PrimaryButton(box, "ContinueButton", "Continue", "successpopup", {420, 130});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {420, 130}, {0, 60}, {0.5f, 0});
    // The popup closes through this checked reference, with no need for anyone to listen to
    // "successpopup".
    engine::Ref<CardModelViewer_PowerUpSuccessful> self(&popup);
    close.onClick.Add(&popup, [self] {
        if (self)
            self->Hide();
    });
}

} // namespace scenes::viewer
