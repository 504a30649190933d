/*
 * Builds the team information scene and four templates in code: the upgrade result overlay, the
 * material picker row, the hero information panel and the sell pop-up. Each builder lays out
 * nodes, adds the game component that runs them and hands it the labels, images and buttons it
 * will work with. Buttons reach those components either through a direct onClick handler or
 * through an event id that the component also lists in listenEventIDList. Some builders
 * instantiate other templates, such as GearCard or HeroFullCard, so those must be registered
 * before the builder runs. RegisterHeroPanelScenes ties the builders to the names they are asked
 * for by.
 */
#include "scenes/heroes/hero_panel_scenes.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio/sfx_object.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/hero_equipment_panels.h"
#include "game/heroes/info_ui_body.h"
#include "game/heroes/team_information_viewer.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/heroes/upgrade_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <array>
#include <tuple>
#include <utility>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using Element = CharacterElement::ElementType;

// The viewer listens for this id and the back button sends it, so both must go on using the same
// constant.
constexpr std::string_view teamEvents = "teaminfo";
// Over the deck builder, whose party opens it; under the popups.
constexpr int viewerOrder = 50;

using kit::Picture;
using kit::Place;

// The name goes to an outer box of the given size, and the text itself is a child called "Text",
// so a lookup by name finds the box and not the label. Long text shrinks to stay in the box, down
// to theme::size::least. The default anchor is the parent's centre; with {0.5, 1} positions count
// from the top edge, so going down means a negative y.
ui::Text& Words(Node& parent, std::string name, glm::vec2 size, glm::vec2 position, kit::TextStyle style,
                engine::text::HorizontalAlign align = engine::text::HorizontalAlign::Center,
                glm::vec2 anchor = {0.5f, 0.5f})
{
    Node& node = Place(parent, std::move(name), anchor, size, position);
    auto& text = kit::Label(node, "Text", "", style);
    text.SetAlignment(align, engine::text::VerticalAlign::Middle);
    text.SetShrinkToFit(true, theme::size::least);
    return text;
}

/// The hero viewer's information panel is drawn at about three quarters of its size on a phone, so its
/// smaller words are set larger to stay readable there.
constexpr float scaledPanelLeast = 44;

// Replaces the shrink limit that Words has set, so it must be applied after it. Size and limit are
// both 44, which leaves no room to shrink: at three quarters scale that is about 33, and a longer
// text needs a larger box or wrapping.
ui::Text& Readable(ui::Text& text)
{
    text.SetFontSize(scaledPanelLeast);
    text.SetShrinkToFit(true, scaledPanelLeast);
    return text;
}

/// A stat with its icon: the party's attack or life.
ui::Text& Stat(Node& parent, std::string name, std::string_view icon, std::string caption, glm::vec2 position)
{
    Node& box = Place(parent, std::move(name), {0.5f, 0.5f}, {400, 150}, position);
    Node& well = kit::Panel(box, "Well", {400, 150}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    Node& iconNode = Place(box, "Icon", {0.5f, 0.5f}, {84, 84}, {-140, 0});
    Picture(iconNode, std::string("art/icons/") + std::string(icon));
    // Caption and value share the column to the right of the icon. The caption spans y 4 to 64 and
    // the value -60 to 4, so they meet without overlapping; making either taller means moving the
    // other.
    auto& label = Readable(
        Words(box, "Caption", {290, 60}, {60, 34}, kit::TextStyle::Small, engine::text::HorizontalAlign::Left));
    label.SetText(std::move(caption));
    label.SetColor(theme::textMuted);
    return Words(box, "Value", {290, 64}, {60, -28}, kit::TextStyle::Header, engine::text::HorizontalAlign::Left);
}

// The order here is the order of the rows from top to bottom. Each art word ends both the row's
// node name and its emblem's path, so "red" gives Row_red and element_red. The count is part of
// the type and has to change along with the entries.
constexpr std::array<std::pair<Element, const char*>, 5> elementRows{{
    {Element::Red, "red"},
    {Element::Blue, "blue"},
    {Element::Green, "green"},
    {Element::Yellow, "yellow"},
    {Element::Purple, "purple"},
}};

/// One element's row: its emblem, then attack, life and mana.
TeamAffinityDetails& ElementRow(Node& parent, Element element, const char* art, float y)
{
    Node& row = Place(parent, std::string("Row_") + art, {0.5f, 1}, {900, 92}, {0, y});
    Node& well = kit::Panel(row, "Well", {900, 92}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    auto& details = row.Add<TeamAffinityDetails>();
    details._elementType = element;
    Picture(Place(row, "Emblem", {0.5f, 0.5f}, {76, 76}, {-390, 0}), std::string("art/battle_view/hud/element_") + art);
    // The x positions -170, 90 and 330 are repeated in ElementTable's headings; move a column in
    // both places or the captions no longer stand over their numbers.
    details.attackLabel = &Words(row, "Attack", {220, 60}, {-170, 0}, kit::TextStyle::Body);
    details.hpLabel = &Words(row, "Hp", {220, 60}, {90, 0}, kit::TextStyle::Body);
    details.manaLabel = &Words(row, "Mana", {200, 60}, {330, 0}, kit::TextStyle::Body);
    return details;
}

// Lays the headings at top, the first row 80 below and each further row 100 below the last. With
// top at -820 the rows stand at -900, -1000, -1100, -1200 and -1300; each is 92 high, so the last
// ends at -1346, inside the 1400 high panel. A sixth row would not fit.
void ElementTable(Node& panel, TeamInformationViewer& viewer, float top)
{
    const std::array<std::pair<const char*, float>, 3> heads{{{"Attack", -170}, {"HP", 90}, {"Mana", 330}}};
    for (const auto& [caption, x] : heads) {
        auto& head = Words(panel, std::string("Head") + caption, {220, 44}, {x, top}, kit::TextStyle::Small,
                           engine::text::HorizontalAlign::Center, {0.5f, 1});
        head.SetText(caption);
        head.SetColor(theme::textMuted);
    }
    float y = top - 80;
    for (const auto& [element, art] : elementRows) {
        // The viewer keeps a reference to the row's component, through which it can reach the
        // three labels and the element.
        viewer.teamAffinityDetailsList.emplace_back(&ElementRow(panel, element, art, y));
        y -= 100;
    }
}

// The viewer component sits on the canvas and not on the panel, and is handed its parts one by one
// as they are built. A field left out here stays unset, since nothing is looked up by name later
// in this builder.
void BuildTeamInformationViewer(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "TeamInfoCanvas", viewerOrder);
    kit::Backdrop(canvas, "art/backgrounds/menu");
    Node& panel = kit::Panel(canvas, "TeamInfoPanel", {1000, 1400});
    auto& viewer = canvas.Add<TeamInformationViewer>();
    viewer.listenEventIDList = {std::string(teamEvents)};

    auto& title = Words(panel, "Title", {700, 80}, {0, -70}, kit::TextStyle::Title,
                        engine::text::HorizontalAlign::Center, {0.5f, 1});
    title.SetText("Team Information");
    auto& back = kit::IconButton(panel, "BackButton", "back", teamEvents, 112);
    ui::RectOf(back.Node()).Place({0, 1}, {112, 112}, {30, -14}, {0, 1});

    // The leader stands on the left, the party's totals beside it.
    Node& stage = Place(panel, "LeaderStage", {0.5f, 1}, {440, 460}, {-250, -380});
    Node& stageWell = kit::Panel(stage, "Well", {440, 460}, kit::PanelStyle::Well);
    ui::RectOf(stageWell).Stretch();
    Node& picture = Place(stage, "LeaderPicture", {0.5f, 0.5f}, {420, 440});
    viewer.characterDisplayImage = &Picture(picture, "");
    auto& leaderCaption = Words(panel, "LeaderCaption", {400, 44}, {-250, -172}, kit::TextStyle::Small,
                                engine::text::HorizontalAlign::Center, {0.5f, 1});
    leaderCaption.SetText("Leader");
    leaderCaption.SetColor(theme::highlight);

    // The box is 460 high, from 230 to -230 around its centre. Attack fills 215 to 65, life 55 to
    // -95 and the portraits' strip -115 to -225, so there is little height left for another entry.
    Node& totals = Place(panel, "Totals", {0.5f, 1}, {420, 460}, {230, -380});
    viewer.attackPowerLabel = &Stat(totals, "TeamAttack", "sword", "Team attack", {0, 140});
    viewer.hpPowerLabel = &Stat(totals, "TeamHp", "heart", "Team HP", {0, -20});

    Node& affected = Place(totals, "AffectedHeroes", {0.5f, 0.5f}, {400, 110}, {0, -170});
    viewer.affectedHeroPanel = &affected;
    // Four portraits at x -150, -50, 50 and 150, each 88 wide with a gap of 12. They start hidden
    // so that a slot without a hero shows nothing; the viewer still holds their images and can
    // fill them.
    for (int i = 0; i < 4; ++i) {
        Node& portrait = Place(affected, "Affected" + std::to_string(i + 1), {0.5f, 0.5f}, {88, 88},
                               {-150.0f + 100.0f * static_cast<float>(i), 0});
        viewer.affectedHeroPref.emplace_back(&Picture(portrait, ""));
        portrait.SetActive(false);
    }

    Node& skillSpot = Place(panel, "LeaderSkillSpot", {0.5f, 1}, {820, 132}, {0, -700});
    // The row comes from its own template, which must carry InfoUIBody on its root node for the
    // viewer to get hold of it.
    Node& skill = engine::World::Current().Instantiate("InfoSkillRow", &skillSpot);
    skill.SetName("LeaderSkill");
    viewer.leaderSkill = engine::Ref<InfoUIBody>(skill.Get<InfoUIBody>());

    ElementTable(panel, viewer, -820);
}

/// The card rises and settles; a third of the way in, the kind's sound and effect start.
std::shared_ptr<const engine::anim::Clip> Celebration(std::string kind)
{
    auto clip = std::make_shared<engine::anim::Clip>();
    clip->name = kind;
    // The clip's length matches the last scale key at 1.2 seconds. Change the two together, or the
    // card is cut off before it settles or stands still at the end.
    clip->length = 1.2f;
    engine::anim::Track scale;
    // The path is read from the animator's node and must match the names given in
    // BuildUpgradeSuccessPanel. Renaming Container or CardSpot there would leave this track
    // without a target.
    scale.path = "Container/CardSpot";
    scale.property = engine::anim::TrackProperty::LocalScale;
    engine::anim::Curve curve;
    for (const auto& [t, v] : {std::pair{0.0f, 0.6f}, {0.35f, 1.15f}, {0.6f, 0.95f}, {1.2f, 1.0f}})
        curve.AddKey(t, v);
    // The same curve drives x, y and z, so the card grows evenly: from 0.6 up to 1.15, back to
    // 0.95, then to its full size.
    scale.curves = {curve, curve, curve};
    clip->tracks.push_back(std::move(scale));
    // The event's name is put together from the kind, so "RankUp" raises PlayRankUpParticles 0.4
    // seconds in, just after the peak at 0.35. A new kind needs a handler of the matching name.
    clip->events.push_back({0.4f, "Play" + kind + "Particles", {}});
    return clip;
}

// One word serves as state name, trigger and clip name for each kind, so the trigger "Awaken"
// leads to the Awaken state and its clip. Idle has no clip and leaves the card as it is until a
// trigger comes.
std::shared_ptr<const engine::anim::Controller> SuccessController()
{
    auto controller = std::make_shared<engine::anim::Controller>();
    controller->name = "UpgradeSuccess";
    controller->AddState({"Idle", nullptr, 1, std::nullopt});
    for (const char* kind : {"PowerUp", "RankUp", "Awaken"})
        controller->AddState({kind, Celebration(kind), 1, false}).OnTrigger(kind, kind);
    return controller;
}

/// The older viewers' result overlay: a dimmed screen, the kind's banner, the card before the
/// upgrade and a close button.
void BuildUpgradeSuccessPanel(Node& root)
{
    ui::RectOf(root).Stretch(0, 0, 0, 0);
    auto& panel = root.Add<CardInfoViewer_PowerUpSuccessful>();
    // All that is seen goes under this node, while the component, the animator and the sound nodes
    // stay on or under the root. The container can therefore be switched off without switching
    // those off too.
    Node& container = root.AddChild("Container");
    ui::RectOf(container).Stretch(0, 0, 0, 0);
    auto& dim = container.Add<ui::Image>();
    dim.SetColor(engine::Color{0.02f, 0.03f, 0.08f, 0.82f});
    panel.container = &container;
    Node& glow = Place(container, "Glow", {0.5f, 0.5f}, {900, 900}, {0, 40});
    Picture(glow, "art/ui/glow").SetColor(engine::Color{1, 0.85f, 0.45f, 0.55f});
    Node& title = Place(container, "Title", {0.5f, 0.5f}, {720, 216}, {0, 560});
    panel.titleImage = &Picture(title, "art/cards/success_powerup");
    // The number is the index into titleSprites: 0 for power-up, 1 for rank-up, 2 for awaken. The
    // order has to agree with the way the panel numbers its kinds, or the wrong banner appears.
    for (const auto& [kind, art] :
         {std::pair{0, "art/cards/success_powerup"}, {1, "art/cards/success_rankup"}, {2, "art/cards/success_awaken"}})
        panel.titleSprites[static_cast<std::size_t>(kind)] = engine::render::Textures::Sprite(art);
    Node& cardSpot = Place(container, "CardSpot", {0.5f, 0.5f}, {360, 480}, {0, 40});
    Node& card = engine::World::Current().Instantiate("HeroFullCard", &cardSpot);
    card.SetName("SuccessCard");
    // The card has its own scale inside CardSpot, which is the node the clip animates, so the two
    // multiply. At the peak the card stands at 1.4 times 1.15, or 1.61, and it settles at 1.4.
    // Animating the card itself would overwrite the 1.4.
    card.SetLocalScale(1.4f);
    panel.cardInstance = engine::Ref<CardInstance>(card.Get<CardInstance>());
    auto& close = kit::PrimaryButton(container, "SuccessCloseButton", "Continue", {520, 132});
    ui::RectOf(close.Node()).Place({0.5f, 0.5f}, {520, 132}, {0, -560});
    close.onClick.Add(&panel, &CardInfoViewer_PowerUpSuccessful::Hide);
    auto& animator = root.Add<engine::anim::Animator>();
    animator.SetController(SuccessController());
    panel.animator = &animator;

    // Each kind's sound, played as its celebration bursts.
    for (auto [audio, name, clip] : {std::tuple{&panel.powerupAudio, "PowerUpSound", "level_up"},
                                     {&panel.rankupAudio, "RankUpSound", "buff"},
                                     {&panel.awakenAudio, "AwakenSound", "reward_fanfare"}}) {
        // Here audio is the address of one of the panel's own fields, so the assignment at the end
        // of the loop fills powerupAudio, rankupAudio and awakenAudio in turn. Each sound has a
        // node of its own, with an SFXObject that refers to the same source.
        Node& node = root.AddChild(name);
        auto& source = node.Add<engine::audio::SoundSource>();
        source.clip = clip;
        node.Add<SFXObject>().audioSource = &source;
        *audio = &source;
    }
}

/// A material picker row: the stack's card, the chosen count between minus and plus, and a slider.
void BuildPowerUpMaterialRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {780, 300});
    // The rectangle alone serves where the row is placed by hand; the preferred size tells a
    // layout parent to give it the same room.
    kit::PreferSize(root, {780, 300});
    auto& row = root.Add<PowerUpMaterial>();
    Node& cardSpot = Place(root, "CardSpot", {0, 0.5f}, {200, 200}, {110, 30});
    Node& card = engine::World::Current().Instantiate("CurrencyCard", &cardSpot);
    card.SetName("MaterialCard");
    row.cardInfoPrefab_Currency = engine::Ref<CardInfoPrefab_Currency>(card.Get<CardInfoPrefab_Currency>());
    // The card's button is optional: without one the row still works through minus, plus and the
    // slider, and only the tap on the card is missing.
    if (auto* button = card.Get<ui::Button>())
        button->onClick.Add(&row, &PowerUpMaterial::OnClick);
    // Minus, count and plus stand edge to edge: -100 to 20, 20 to 240 and 240 to 360. The slider
    // below is 460 wide around 130 and so covers the same span, -100 to 360. Widening one of them
    // means shifting the others.
    auto& minus = kit::Button(root, "DecButton", "-", kit::ButtonStyle::Secondary, {120, 120});
    ui::RectOf(minus.Node()).Place({0.5f, 0.5f}, {120, 120}, {-40, 60});
    minus.onClick.Add(&row, [&row] { row.AddQty(-1); });
    row.decButton = &minus;
    row.qtyLabel = &Words(root, "Quantity", {220, 100}, {130, 60}, kit::TextStyle::Title);
    auto& plus = kit::Button(root, "AddButton", "+", kit::ButtonStyle::Secondary, {120, 120});
    ui::RectOf(plus.Node()).Place({0.5f, 0.5f}, {120, 120}, {300, 60});
    plus.onClick.Add(&row, [&row] { row.AddQty(1); });
    row.addButton = &plus;
    Node& sliderSpot = Place(root, "SliderSpot", {0.5f, 0.5f}, {460, 110}, {130, -70});
    auto& slider = kit::Slider(sliderSpot, "QtySlider", "");
    ui::RectOf(slider.Node()).Place({0.5f, 0.5f}, {460, 90});
    // The slider hands over its value as it stands, while the two buttons hand over a step of one
    // up or down. All three go to the same row component, which is also given the slider, the
    // label and both buttons.
    slider.onValueChanged.Add(&row, [&row](float value) { row.OnSliderChange(value); });
    row.qtySlider = &slider;
}

/// Sells some of a stack: the picker row, then the price the chosen count fetches.
void BuildSellItemPopup(Node& root)
{
    Node& content = kit::Dialog(root, "SellDialog", "Sell", {900, 900});
    // The dialog returns its content node, where children are laid out by preferred size. Sell and
    // close are pinned to the panel's edges instead, so they are added to the content's parent,
    // outside that layout.
    Node& panel = *content.Parent();
    auto& popup = root.Add<MessageSellItemPopup>();
    Node& rowSpot = content.AddChild("RowSpot");
    kit::PreferSize(rowSpot, {780, 300});
    // This is the template from BuildPowerUpMaterialRow, with its buttons and slider already wired
    // to the row. The popup only needs the row's component and adds no handlers for the count.
    Node& row = engine::World::Current().Instantiate("PowerUpMaterialRow", &rowSpot);
    popup.powerUpMaterial = engine::Ref<PowerUpMaterial>(row.Get<PowerUpMaterial>());
    Node& total = kit::Row(content, "Total", theme::space::tight);
    kit::PreferSize(total, {780, 100});
    popup.sellIcon = &kit::Icon(total, "SellIcon", "rerozode", 80);
    Node& valueSpot = total.AddChild("ValueSpot");
    kit::PreferSize(valueSpot, {300, 100});
    auto& value = kit::Label(valueSpot, "SellValue", "0", kit::TextStyle::Title);
    value.SetColor(theme::gold);
    popup.sellValue = &value;
    auto& sell = kit::PrimaryButton(panel, "SellButton", "Sell", {520, 132});
    ui::RectOf(sell.Node()).Place({0.5f, 0}, {520, 132}, {0, 56}, {0.5f, 0});
    sell.onClick.Add(&popup, &MessageSellItemPopup::SellClicked);
    auto& close = kit::IconButton(panel, "CloseButton", "close", 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-24, -24}, {1, 1});
    close.onClick.Add(&popup, [&popup] { popup.Hide(); });
}

/// A gear card from the card templates, standing in `parent` under a caption.
EquipableCardInstance& GearSlot(Node& parent, std::string name, std::string caption, glm::vec2 position)
{
    // The spot gets the name with "Spot" added and the card gets the plain name, so WeaponSlotSpot
    // holds WeaponSlot. The name must be used here before it is moved into the card below. The
    // spot reaches 130 above its centre and the caption is centred at 140, so leave about 170
    // above a slot's position.
    Node& spot = Place(parent, name + "Spot", {0.5f, 0.5f}, {220, 260}, position);
    Node& card = engine::World::Current().Instantiate("GearCard", &spot);
    card.SetName(std::move(name));
    auto& label = Readable(Words(spot, "Caption", {260, 60}, {0, 140}, kit::TextStyle::Small));
    label.SetText(std::move(caption));
    label.SetColor(theme::textMuted);
    return card.Require<EquipableCardInstance>();
}

/// A full-screen layer over the panel with a dimmed back and a panel of its own.
Node& Layer(Node& root, std::string name, glm::vec2 size)
{
    // The caller gets the inner panel to build on, and reaches the dimmed layer through
    // panel.Parent(). The layer starts switched off and stays so until something opens it.
    Node& layer = root.AddChild(std::move(name));
    ui::RectOf(layer).Stretch(0, 0, 0, 0);
    layer.Add<ui::Image>().SetColor(theme::dim);
    Node& panel = kit::Panel(layer, "Panel", size);
    layer.SetActive(false);
    return panel;
}

// The component sits on the dimmed layer, which is also its container, so showing or hiding the
// container takes the dimmed back along with the panel. The title and the cards' heading are left
// without text here; the window is handed both labels.
CardModelViewer_CharacterEquipableChangeWindow& ChangeWindow(Node& root)
{
    Node& panel = Layer(root, "EquipChangeWindow", {980, 1400});
    auto& window = panel.Parent()->Add<CardModelViewer_CharacterEquipableChangeWindow>();
    window.listenEventIDList = {CardModelViewer_CharacterEquipableChangeWindow::events};
    window.container = panel.Parent();
    window.mainTitleLabel = &Words(panel, "Title", {700, 80}, {0, -70}, kit::TextStyle::Title,
                                   engine::text::HorizontalAlign::Center, {0.5f, 1});
    auto& current = GearSlot(panel, "CurrentEquipable", "Equipped", {-200, 380});
    window.currentEquipable = &current;
    auto& picked = GearSlot(panel, "NewEquipable", "New", {200, 380});
    window.newEquipable = &picked;
    for (const auto& [name, x] : {std::pair{"CurrentNull", -200.0f}, {"NewNull", 200.0f}}) {
        // Each plus sign has the same centre as one of the gear slots, -200 or 200 across and 380
        // up, to stand for an empty slot. The name is compared as a string_view because it is a
        // plain character pointer, and comparing pointers would not compare the text.
        Node& empty = Place(panel, name, {0.5f, 0.5f}, {180, 180}, {x, 380});
        Picture(empty, "art/icons/plus").SetColor(theme::textMuted.WithAlpha(0.5f));
        (std::string_view(name) == "CurrentNull" ? window.currentNull : window.newNull) = &empty;
    }
    window.cardsTitleLabel = &Words(panel, "CardsTitle", {600, 60}, {0, 180}, kit::TextStyle::Header);
    Node& grid = kit::Row(panel, "EquipableGrid", 20);
    ui::RectOf(grid).Place({0.5f, 0.5f}, {900, 280}, {0, -40});
    window.cardParent = &grid;
    // Each offer shows its attack and life, so that the offers compare at a glance.
    window.selecteableCardPref = "GearCardCombatInfo";
    auto& equip = kit::PrimaryButton(panel, "EquipButton", "Equip",
                                     CardModelViewer_CharacterEquipableChangeWindow::events, {420, 132});
    ui::RectOf(equip.Node()).Place({0.5f, 0}, {420, 132}, {-220, 60}, {0.5f, 0});
    auto& back = kit::Button(panel, "BackButton", "Back", CardModelViewer_CharacterEquipableChangeWindow::events,
                             kit::ButtonStyle::Secondary, {360, 132});
    ui::RectOf(back.Node()).Place({0.5f, 0}, {360, 132}, {220, 60}, {0.5f, 0});
    return window;
}

// Change, Enhance, Unequip and Close have no handlers of their own here. They send the popup's
// event id, which is also in its listen list, so the popup has to tell them apart itself; take
// care when renaming these buttons.
CardModelViewer_CharacterEquipableInformation& EquipmentPopup(Node& root)
{
    Node& panel = Layer(root, "EquipInformation", {900, 1100});
    auto& popup = panel.Parent()->Add<CardModelViewer_CharacterEquipableInformation>();
    popup.listenEventIDList = {CardModelViewer_CharacterEquipableInformation::events};
    popup.container = panel.Parent();
    Node& cardSpot = Place(panel, "CardSpot", {0.5f, 0.5f}, {220, 260}, {0, 300});
    Node& card = engine::World::Current().Instantiate("GearCard", &cardSpot);
    card.SetName("EquippedCard");
    popup.equipableInfo = &card.Require<EquipableCardInstance>();
    popup.equipableName = &Words(panel, "Name", {760, 70}, {0, 110}, kit::TextStyle::Header);
    auto& description = Words(panel, "Description", {760, 160}, {0, -10}, kit::TextStyle::Body);
    description.SetWrap(true);
    popup.equipableDescription = &description;
    const char* events = CardModelViewer_CharacterEquipableInformation::events;
    // Enhance shows for weapons only; the row closes up around it.
    Node& row = kit::Row(panel, "Actions", 24);
    // Three buttons of 250 and two gaps of 24 make 798, just inside the row's 820. A fourth button
    // or a wider gap needs a larger row.
    ui::RectOf(row).Place({0.5f, 0.5f}, {820, 132}, {0, -220});
    kit::PrimaryButton(row, "ChangeButton", "Change", events, {250, 132});
    // The popup is given the button's node and not the button, so that the whole thing can be
    // switched off and drop out of the row.
    popup.enhanceButton =
        &kit::Button(row, "EnhanceButton", "Enhance", events, kit::ButtonStyle::Secondary, {250, 132}).Node();
    kit::Button(row, "UnequipButton", "Unequip", events, kit::ButtonStyle::Danger, {250, 132});
    auto& back = kit::Button(panel, "BackButton", "Close", events, kit::ButtonStyle::Secondary, {360, 120});
    ui::RectOf(back.Node()).Place({0.5f, 0}, {360, 120}, {0, 50}, {0.5f, 0});
    return popup;
}

/// The hero viewer's information panel with its gear slots, the equipment popup and the change window.
void BuildHeroInformationPanel(Node& root)
{
    ui::RectOf(root).Stretch(0, 0, 0, 0);
    Node& panel = kit::Panel(root, "InformationPanel", {1000, 1400});
    auto& info = root.Add<CardModelViewer_CharacterInformation>();
    info.heroName = &Words(panel, "HeroName", {700, 90}, {0, -80}, kit::TextStyle::Title,
                           engine::text::HorizontalAlign::Center, {0.5f, 1});
    Node& stars = Place(panel, "Stars", {0.5f, 1}, {6 * 52, 52}, {0, -160});
    for (int i = 0; i < 6; ++i) {
        // Stars count from the left edge of a strip 6 times 52, or 312, wide: the centres run 26,
        // 78 and on to 286, which keeps the six centred as a group. The panel receives the nodes
        // here, but the images for the awakening marks below, whose sprites can be swapped.
        Node& star = Place(stars, "Star" + std::to_string(i + 1), {0, 0.5f}, {48, 48}, {26.0f + 52.0f * i, 0});
        Picture(star, "art/icons/star").SetColor(theme::highlight);
        info.rankStars.emplace_back(&star);
    }
    Node& marks = Place(panel, "AwakenMarks", {0.5f, 1}, {6 * 44, 40}, {0, -220});
    for (int i = 0; i < 6; ++i)
        info.awakenImages.emplace_back(
            &Picture(Place(marks, "Mark" + std::to_string(i + 1), {0, 0.5f}, {38, 38}, {22.0f + 44.0f * i, 0}),
                     "art/cards/awaken_empty"));
    // The order is empty, filled, final, and the panel picks from the list by position, so keep it
    // when changing the art.
    info.awakenSprites = {"art/cards/awaken_empty", "art/cards/awaken_filled", "art/cards/awaken_final"};

    // The stats page and the origin page below take up the same rectangle, from 270 to 790 under
    // the panel's top. They are meant to be shown one at a time, and a change to the size or place
    // of one belongs in the other as well.
    Node& stats = Place(panel, "StatsPage", {0.5f, 1}, {900, 520}, {0, -530});
    kit::Panel(stats, "Well", {900, 520}, kit::PanelStyle::Well);
    info.statsScrollRect = &stats;
    Node& element = Place(stats, "Element", {0.5f, 0.5f}, {80, 80}, {-380, 190});
    info.displayElement = &Picture(element, "");
    info.displayElementLabel = &Readable(
        Words(stats, "Affinity", {300, 100}, {-170, 190}, kit::TextStyle::Body, engine::text::HorizontalAlign::Left));
    info.heroLevel = &Words(stats, "Level", {240, 70}, {300, 190}, kit::TextStyle::Header);
    info.attackValue = &Stat(stats, "AttackStat", "sword", "Attack", {-210, 40});
    info.hpValue = &Stat(stats, "HpStat", "heart", "Health", {210, 40});
    auto& bio = Readable(Words(stats, "Biography", {820, 170}, {0, -160}, kit::TextStyle::Small));
    bio.SetWrap(true);
    info.heroBio = &bio;

    Node& origin = Place(panel, "OriginPage", {0.5f, 1}, {900, 520}, {0, -530});
    kit::Panel(origin, "Well", {900, 520}, kit::PanelStyle::Well);
    info.originScrollRect = &origin;
    // The home the hero comes from: its emblem fills the page over its name.
    Node& emblem = Place(origin, "OriginEmblem", {0.5f, 0.5f}, {320, 320}, {0, 50});
    info.originIcon = &Picture(emblem, "");
    info.originLabel = &Words(origin, "Origin", {800, 90}, {0, -190}, kit::TextStyle::Header);
    auto& toggle = kit::Button(panel, "StatsOriginButton", "Origin", kit::ButtonStyle::Secondary, {260, 100});
    ui::RectOf(toggle.Node()).Place({1, 1}, {260, 100}, {-60, -150}, {1, 1});
    toggle.onClick.Add(&info, &CardModelViewer_CharacterInformation::OnStatsOriginToggle);
    // The caption is found by the child name "Label". If the button has no such child the field
    // stays unset, and the button still works.
    if (auto* label = toggle.Node().Find("Label"))
        info.statsOrginButtonLabel = label->Get<ui::Text>();

    // These positions count from the panel's centre, unlike the pages above, which count from its
    // top. The centre is 700 down, so -330 puts the slots 1030 down and their captions' upper edge
    // at 860, which clears the pages' end at 790.
    info.weaponCard = &GearSlot(panel, "WeaponSlot", "Weapon", {-200, -330});
    info.accessoryCard = &GearSlot(panel, "AccessorySlot", "Accessory", {200, -330});

    // Both layers are added to the root after the information panel, the popup first and the
    // change window second. The panel refers to the popup and the popup to the change window,
    // which is the way a player goes from a slot to choosing other gear.
    auto& popup = EquipmentPopup(root);
    popup.equipableChangeWindow = &ChangeWindow(root);
    info.equipableInformation = &popup;
}

} // namespace

// Must run before the scene or one of the templates is asked for by name. The builders are handed
// over and not called here, so the sell popup's use of PowerUpMaterialRow puts no order on these
// lines. The names written out as text have to match the callers' spelling exactly.
void RegisterHeroPanelScenes()
{
    engine::RegisterScene(TeamInformationViewer::SCENE_NAME, BuildTeamInformationViewer);
    engine::RegisterTemplate("UpgradeSuccessPanel", BuildUpgradeSuccessPanel);
    engine::RegisterTemplate("PowerUpMaterialRow", BuildPowerUpMaterialRow);
    engine::RegisterTemplate("HeroInformationPanel", BuildHeroInformationPanel);
    engine::RegisterTemplate(MessageSellItemPopup::templateName, BuildSellItemPopup);
}

} // namespace scenes
