/*
 * Builds the node trees of the game's popups in code and registers each builder under a name. A
 * builder lays out panels, labels and buttons with the kit, adds the popup's component to the root
 * and fills that component's pointers with the parts it made. Button and slider events are then
 * bound to the component's methods, so the behaviour stays there and only structure and sizes live
 * here. Pieces that repeat, such as icons, requirement rows and popup buttons, are templates of
 * their own, which the larger popups refer to by name.
 */
#include "scenes/popups/popup_templates.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/animation/reward_image_tweener.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/message_buy_item_popup.h"
#include "game/core/popups/message_tooltip_popup.h"
#include "game/core/popups/notification_text.h"
#include "game/core/popups/popup_canvas.h"
#include "game/core/popups/popup_screen.h"
#include "game/core/popups/popup_subsection.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using ButtonType = MessageBoxPopup::ButtonType;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

// These names are used twice: to register a builder below, and as the string a popup component
// receives for its repeated parts. Sharing the constant keeps the two from drifting apart.
constexpr const char* iconTemplate = "MessageBoxIcon";
constexpr const char* rowTemplate = "PopupRPGObjectRow";
constexpr const char* popupButtonTemplate = "PopupButton";
// Popups draw above every screen; the popup screen just below the pooled boxes.
constexpr int popupCanvasOrder = 100;
constexpr int popupScreenOrder = 90;

// Works on buttons that have a "Label" child with a text on it, as the kit's buttons do.
ui::Text& LabelOf(ui::Button& button)
{
    return button.Node().Find("Label")->Require<ui::Text>();
}

// A label with a preferred size, which the row or column around it reads when it places its
// children.
ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    kit::PreferSize(label.Node(), size);
    return label;
}

/// The dialog of a box: returns the content column; `panel` receives the panel.
Node& BoxDialog(Node& root, std::string title, glm::vec2 size, Node*& panel)
{
    // The root covers its whole parent, and the dialog sits inside it. The content column is a
    // direct child of the panel, so its parent is the panel itself; callers need that to hang
    // buttons outside the column.
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "Dialog", std::move(title), size);
    panel = content.Parent();
    return content;
}

// Depends on the node names kit::Dialog gives its title band, so renaming them there breaks this
// lookup.
ui::Text& TitleOf(Node& panel)
{
    return panel.Find("Header/Title")->Require<ui::Text>();
}

// The canvas that pooled popups live on. The pool sits on the same node as the PopupCanvas that
// uses it, so the two share one lifetime.
void BuildPopupCanvas(Node& root)
{
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(popupCanvasOrder);
    kit::ScreenScaler(root);
    auto& pool = root.Add<engine::Pool>();
    root.Add<PopupCanvas>()._spawnPool = &pool;
}

// Serves both as the registered icon template and as a direct call from BuildMessageBox, so a
// box's first icon has the same structure as those made from the template.
void BuildIcon(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {170, 190});
    kit::PreferSize(root, {170, 190});
    auto& icon = root.Add<MessageBoxIconObject>();
    // The glow the icon settles on; the reveal grows the icon below it, where the buttons will
    // show, and hops it up onto the glow.
    Node& glow = kit::Place(root, "Glow", {0.5f, 1}, {180, 180}, {0, -60});
    auto& halo = glow.Add<ui::Image>();
    halo.SetSprite(engine::render::Textures::Sprite("art/ui/glow"));
    halo.SetRaycastTarget(false);
    // An empty marker for where the reveal begins. It is anchored at -210 and the glow at -60, so
    // the icon climbs 150 units; the root is only 190 high, which puts the start below its lower
    // edge.
    Node& start = kit::Place(root, "RevealStart", {0.5f, 1}, {10, 10}, {0, -210});
    auto& image = kit::Icon(root, "Icon", "star", 120);
    // Same anchor and offset as the glow, with the pivot in the centre, so the icon already rests
    // on the glow when no reveal has moved it.
    ui::RectOf(image.Node()).Place({0.5f, 1}, {120, 120}, {0, -60}, {0.5f, 0.5f});
    auto& value = kit::Label(root, "Value", "", kit::TextStyle::Small);
    value.SetColor(engine::Color::White());
    ui::RectOf(value.Node()).Place({0.5f, 0}, {170, 60}, {0, 0}, {0.5f, 0});
    icon.iconImage = &image;
    icon.iconValueLabel = &value;

    // The tweener gets the nodes to move and the two end points, and the icon object keeps a
    // pointer to it. All of them belong to this root, so the pointers hold as long as the icon
    // does.
    auto& reveal = root.Add<RewardImageTweener>();
    reveal._icon = &image.Node();
    reveal._startPos = &start;
    reveal._endPos = &glow;
    reveal._itemCount = &value;
    icon.tweener = &reveal;
}

// One requirement line, split by fixed insets. At 720 wide the icon covers 24 to 96, the name 120
// to 500 and the amount 500 to 696. Name and amount meet at 500, so widening one means moving the
// other's inset too.
void BuildRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {720, 96});
    auto& row = root.Add<PopupRPGObject>();
    Node& panel = kit::Panel(root, "Back", {720, 96}, kit::PanelStyle::Well);
    ui::RectOf(panel).Stretch();
    kit::PreferSize(root, {720, 96});
    auto& icon = kit::Icon(root, "Icon", "gold", 72);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {72, 72}, {24, 0}, {0, 0.5f});
    auto& name = kit::Label(root, "Name", "");
    name.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    ui::RectOf(name.Node()).Stretch(120, 0, 220, 0);
    auto& amount = kit::Label(root, "Amount", "");
    amount.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    ui::RectOf(amount.Node()).Stretch(500, 0, 24, 0);
    row._displayIcon = &icon;
    row._displayLabelName = &name;
    row._displayLabelAmount = &amount;
    row._col_RequirementMet = theme::success;
    row._col_RequirementNotMet = theme::danger;
}

/// Keeps out of the layout that sizes the box.
void OutOfLayout(Node& node)
{
    // Reuses the element a kit piece may already carry and adds one only where there is none, so a
    // node does not end up with two.
    auto* element = node.Get<ui::LayoutElement>();
    (element ? *element : node.Add<ui::LayoutElement>()).SetIgnoreLayout(true);
}

/// Grows the box's panel with what its content column shows: one line of text makes a short box,
/// a long text a taller one until the body's cap, past which the text shrinks to fit.
void FitToContent(Node& panel, Node& content)
{
    // Each of these children must already exist, since the lookup is dereferenced directly. That
    // is why BuildMessageBox calls this last, after the buttons and the close control are in
    // place. Left in the layout, they would be stacked in the column along with the content.
    for (const char* fixed : {"Header", "Buttons", "CloseButton"})
        OutOfLayout(*panel.Find(fixed));
    // Clears the fixed height the dialog was created with, so the column's own height decides
    // instead.
    panel.Require<ui::LayoutElement>().SetPreferredHeight(-1);
    // Room for the title band above and the button row below.
    kit::GrowingColumn(panel, 0, {60, 60, 130, 220}, kit::ChildHeights::Preferred);
    // The content column must set its children's heights as well, or the body label would keep its
    // initial height however long its text is.
    content.Require<ui::VerticalLayoutGroup>().SetChildControlHeight(true);
}

/// The body of a message box: as tall as its text, within bounds.
ui::Text& BodyLabel(Node& content)
{
    constexpr float width = 780;
    auto& label = SizedLabel(content, "Body", "", kit::TextStyle::Body, {width, 120});
    auto& element = label.Node().Require<ui::LayoutElement>();
    // With the fixed height of 120 cleared, the text's own height counts between the two bounds:
    // an empty body takes 110, a text needing 300 takes 300, and one needing 900 stops at 640.
    element.SetPreferredHeight(-1);
    element.SetMinHeight(110);
    element.SetMaxPreferredHeight(640);
    return label;
}

// Builds every section a message box can show, from top to bottom of the content column, and gives
// the popup a pointer to each. The order of creation is the order on screen, so a new section goes
// where it should appear. Most texts start empty.
void BuildMessageBox(Node& root)
{
    // Filled in by BoxDialog through its reference parameter, so it is valid from the next line
    // on.
    Node* panel = nullptr;
    Node& content = BoxDialog(root, "", {900, 1240}, panel);
    auto& box = root.Add<MessageBoxPopup>();
    box.titleLabel = &TitleOf(*panel);
    // The box holds the template's name for further icons, besides the first one that is built in
    // place below.
    box.iconTemplate = iconTemplate;

    box.bodyLabel = &BodyLabel(content);
    box.subTextLabel = &SizedLabel(content, "SubText", "", kit::TextStyle::Small, {780, 70});

    Node& icons = kit::Row(content, "Icons", theme::space::normal);
    kit::PreferSize(icons, {780, 190});
    box.iconObjectParent = &icons;
    // One icon exists from the start and takes index 0 of iconObjects, matching its node name.
    Node& first = icons.AddChild("Icon0");
    BuildIcon(first);
    box.iconObjects.emplace_back(&first.Require<MessageBoxIconObject>());

    box._timeDisplayLabel = &SizedLabel(content, "Time", "", kit::TextStyle::Small, {780, 56});
    box._leveledBuildingDisplayLabel = &SizedLabel(content, "RequiredBuilding", "", kit::TextStyle::Small, {780, 56});

    Node& levels = kit::Row(content, "LevelProgression", theme::space::normal);
    kit::PreferSize(levels, {780, 80});
    auto& progression = levels.Add<PopupSubsection_LevelProgression>();
    progression._currentLevel_Label = &SizedLabel(levels, "CurrentLevel", "", kit::TextStyle::Header, {220, 80});
    progression._arrowIcon = &kit::Icon(levels, "Arrow", "back", 64);
    // The "back" icon turned half a circle serves as the arrow from the current level to the next.
    progression._arrowIcon->Node().SetLocalEulerAngles({0, 0, 180});
    progression._nextLevel_Label = &SizedLabel(levels, "NextLevel", "", kit::TextStyle::Header, {220, 80});
    progression._nextLevel_Label->SetColor(theme::highlight);
    box._levelProgressionSubsection = &progression;

    Node& improvements = kit::Column(content, "Improvements", theme::space::tight);
    kit::PreferSize(improvements, {780, 170});
    auto& improvementsSection = improvements.Add<PopupSubsection_BodyText>();
    Node& improvementsHeader = kit::Panel(improvements, "HeaderBG", {500, 64}, kit::PanelStyle::Header);
    auto& improvementsTitle = kit::Label(improvementsHeader, "Label", "Improvements", kit::TextStyle::Small);
    improvementsTitle.SetColor(theme::textDark);
    improvementsSection._headerBG = &improvementsHeader;
    improvementsSection._headerLabel = &improvementsTitle;
    improvementsSection._bodyLabel = &SizedLabel(improvements, "Body", "", kit::TextStyle::Small, {780, 90});
    box._improvementsSubsection = &improvementsSection;

    // The header and the rows are two separate columns. The manager sits on the rows column and
    // uses it as parent, so that column holds nothing but rows and can be filled or emptied
    // without touching the header.
    Node& requirements = kit::Column(content, "Requirements", theme::space::tight);
    kit::PreferSize(requirements, {780, 64});
    Node& requirementsHeader = kit::Panel(requirements, "HeaderBG", {500, 64}, kit::PanelStyle::Header);
    auto& requirementsTitle = kit::Label(requirementsHeader, "Label", "", kit::TextStyle::Small);
    requirementsTitle.SetColor(theme::textDark);
    Node& rows = kit::Column(content, "RequirementRows", theme::space::tight);
    kit::PreferSize(rows, {780, 220});
    auto& manager = rows.Add<PopupRPGObjectManager>();
    manager._headerBG = &requirementsHeader;
    manager._headerLabel = &requirementsTitle;
    manager._parent = &rows;
    manager._requirementPrefab = rowTemplate;
    box._rpgObjectManager = &manager;

    // The holder takes the place in the layout while the indicator targets the wheel inside it, so
    // the turning does not affect the node the column positions.
    Node& spinner = content.AddChild("Loading");
    ui::RectOf(spinner).Place({0.5f, 0.5f}, {140, 140});
    kit::PreferSize(spinner, {140, 140});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 140);
    auto& indicator = spinner.Add<Brelvik::LoadingIndicator>();
    indicator.target = &wheel.Node();
    indicator.speed = 6;
    box.loadingBtn = &spinner;

    Node& buttons = kit::Row(*panel, "Buttons", theme::space::normal);
    // The row spans 56 to 196 units above the panel's bottom edge, inside the 220 that
    // FitToContent reserves there. Three buttons of 250 take 750 of its 820, leaving 70 for the
    // two gaps; wider buttons or a fourth one need a new width here.
    ui::RectOf(buttons).Place({0.5f, 0}, {820, 140}, {0, 56}, {0.5f, 0});
    auto& ok = kit::PrimaryButton(buttons, "OkButton", "Ok", {250, 124});
    auto& no = kit::Button(buttons, "NoButton", "No", kit::ButtonStyle::Danger, {250, 124});
    auto& cancel = kit::Button(buttons, "CancelButton", "Cancel", kit::ButtonStyle::Secondary, {250, 124});
    box._okButton = &ok;
    box._noButton = &no;
    box._cancelButton = &cancel;
    box.revealedButtons = &buttons;
    box.yesoOkBtnLabel = &LabelOf(ok);
    box.noBtnLabel = &LabelOf(no);
    box.cancelBtnLabel = &LabelOf(cancel);
    // A caller's caption such as "Main Menu" keeps to one line and shrinks rather than breaks.
    for (ui::Text* label : {&LabelOf(ok), &LabelOf(no), &LabelOf(cancel)}) {
        label->SetWrap(false);
        label->SetShrinkToFit(true, theme::size::least);
    }
    // The three buttons differ only in the ButtonType they report, so the box decides what an
    // answer does. The lambdas hold the box by reference, which works because the box sits on the
    // root above these buttons.
    ok.onClick.Add(&box, [&box] { box.OnButtonClick(ButtonType::Yes_Ok); });
    no.onClick.Add(&box, [&box] { box.OnButtonClick(ButtonType::No); });
    cancel.onClick.Add(&box, [&box] { box.OnButtonClick(ButtonType::Cancel); });

    // The corner close control answers Cancel; it shows only on boxes that take it.
    auto& close = kit::IconButton(*panel, "CloseButton", "close", 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-24, -24}, {1, 1});
    close.onClick.Add(&box, [&box] { box.OnButtonClick(ButtonType::Cancel); });
    box._closeButton = &close;
    // Has to stay after the last child of the panel is built, because it looks up the header, the
    // button row and the close control by name.
    FitToContent(*panel, content);
}

// A dialog for choosing an amount and buying it. Unlike the message box it keeps its fixed size of
// 900 by 1180, so a new row in the column must fit above the buy button, which reaches 188 units
// up from the bottom edge (56 offset plus 132 height).
void BuildBuyItem(Node& root)
{
    Node* panel = nullptr;
    Node& content = BoxDialog(root, "Buy", {900, 1180}, panel);
    auto& popup = root.Add<MessageBuyItemPopup>();
    popup.iconSprite = &kit::Icon(content, "Item", "gem", 180);
    popup.name = &SizedLabel(content, "Name", "", kit::TextStyle::Header, {780, 80});

    Node& amount = kit::Row(content, "Amount", theme::space::normal);
    kit::PreferSize(amount, {780, 130});
    auto& minus = kit::Button(amount, "MinusButton", "-", kit::ButtonStyle::Secondary, {130, 124});
    popup.quantity = &SizedLabel(amount, "Quantity", "1", kit::TextStyle::Title, {240, 124});
    auto& plus = kit::Button(amount, "PlusButton", "+", kit::ButtonStyle::Secondary, {130, 124});
    popup.reduceValueButton = &minus;
    popup.addValueButton = &plus;
    // The amount changes by three routes: these two step it by one, and the slider below passes
    // its value. All go through the popup, which holds the pointers to the quantity label and the
    // slider.
    minus.onClick.Add(&popup, [&popup] { popup.AddQty(-1); });
    plus.onClick.Add(&popup, [&popup] { popup.AddQty(1); });

    auto& slider = kit::Slider(content, "QuantitySlider", "Quantity");
    // The slider reports a float, so whole steps are needed for it to stand for a number of items.
    slider.SetWholeNumbers(true);
    popup.slider = &slider;
    slider.onValueChanged.Add(&popup, [&popup](float v) { popup.OnSliderChange(v); });
    Node& limit = kit::Row(content, "Limit", theme::space::tight);
    kit::PreferSize(limit, {780, 56});
    SizedLabel(limit, "MaxCaption", "Max", kit::TextStyle::Small, {120, 56});
    popup.maxValue = &SizedLabel(limit, "MaxValue", "", kit::TextStyle::Small, {160, 56});

    Node& total = kit::Row(content, "Total", theme::space::tight);
    kit::PreferSize(total, {780, 90});
    popup.buyIcon = &kit::Icon(total, "PriceIcon", "gold", 72);
    popup.buyValue = &SizedLabel(total, "TotalValue", "", kit::TextStyle::Header, {420, 90});
    popup.buyValue->SetColor(theme::gold);

    // Buy and close hang on the panel rather than in the content column, so the column's layout
    // does not move them.
    auto& buy = kit::PrimaryButton(*panel, "BuyButton", "Buy", {520, 132});
    ui::RectOf(buy.Node()).Place({0.5f, 0}, {520, 132}, {0, 56}, {0.5f, 0});
    buy.onClick.Add(&popup, [&popup] { popup.BuyClicked(); });
    auto& close = kit::IconButton(*panel, "CloseButton", "close", 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-24, -24}, {1, 1});
    close.onClick.Add(&popup, [&popup] { popup.Hide(); });
    // The close button itself is handed over, so going back takes the same path as a tap on it and
    // ends in Hide.
    social::ClickOnBack(root, close);
}

// A short description on a panel over a dimmed screen. The root is itself the button, so it needs
// an image as its graphic and covers the whole parent.
void BuildTooltip(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& popup = root.Add<MessageTooltipPopup>();
    // A tap anywhere closes the tooltip.
    auto& catcher = root.Add<ui::Image>();
    catcher.SetColor(theme::dim.WithAlpha(0.5f));
    auto& close = root.Add<ui::Button>();
    close.targetGraphic = &catcher;
    // A press scale of 1 leaves the size unchanged. The button is the root, so any other value
    // would visibly scale the panel and the dimmed backdrop with each tap.
    close.pressScale = 1;
    close.onClick.Add(&popup, [&popup] { popup.Hide(); });

    Node& panel = kit::Panel(root, "Panel", {820, 320});
    auto& text = kit::Label(panel, "Description", "");
    // The bottom inset of 70 is exactly the hint's space, 20 of offset plus 50 of height, so the
    // two texts do not overlap. Change them together.
    ui::RectOf(text.Node()).Stretch(48, 70, 48, 40);
    text.SetWrap(true);
    popup.descriptionLabel = &text;
    auto& hint = kit::Label(panel, "Hint", "Tap to close", kit::TextStyle::Small);
    ui::RectOf(hint.Node()).Place({0.5f, 0}, {600, 50}, {0, 20}, {0.5f, 0});
}

// A toast 300 units below the top edge. The toast drives a fade, the fade works on the canvas
// group, and the group covers everything under the root, so panel and text appear and vanish as
// one.
void BuildNotification(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, {880, 150}, {0, -300}, {0.5f, 1});
    auto& group = root.Add<ui::CanvasGroup>();
    // Starts fully transparent, so nothing flashes up before the first fade. With raycasts off,
    // the toast never swallows taps meant for the screen beneath it.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    auto& fade = root.Add<Brelvik::Tavorin::UiTransitionable>();
    fade.canvasGroup = &group;
    auto& toast = root.Add<Brelvik::Tavorin::NotificationText>();
    toast.uiTransitionable = &fade;
    Node& underlay = kit::Panel(root, "Underlay", {880, 150}, kit::PanelStyle::Well);
    ui::RectOf(underlay).Stretch();
    toast.underlay = &underlay.Require<ui::Image>();
    auto& text = kit::Label(root, "Text", "");
    ui::RectOf(text.Node()).Stretch(40, 16, 40, 16);
    toast.textDisplay = &text;
    // Closes the loop: when a fade ends, the toast is told and can take its next step.
    fade.onEndTransition.Add(&toast, &Brelvik::Tavorin::NotificationText::OnTransitionFinish);
}

// One button of a popup screen. The root carries the size the surrounding row reads and the
// PopupButton component, while the kit button inside stretches to fill it.
void BuildPopupButton(Node& root)
{
    constexpr glm::vec2 size{280, 124};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& button = kit::Button(root, "Button", "", kit::ButtonStyle::Plain, size);
    ui::RectOf(button.Node()).Stretch();
    auto& popupButton = root.Add<Brelvik::Tavorin::Popup::PopupButton>();
    popupButton.button = &button;
    popupButton.image = &button.Node().Require<ui::Image>();
    // The caption starts empty; this pointer, like those to the button and its image, lets the
    // component's user fill it in later.
    popupButton.text = &LabelOf(button);
}

// Registered as a scene rather than a template, so it makes its own canvas. The dim layer is added
// before the panel and is therefore drawn behind it.
void BuildPopupScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "PopupScreenCanvas", popupScreenOrder);
    Node& dim = canvas.AddChild("Dim");
    ui::RectOf(dim).Stretch();
    dim.Add<ui::Image>().SetColor(theme::dim);

    Node& panel = kit::Panel(canvas, "Panel", {900, 600});
    auto& element = panel.Require<ui::LayoutElement>();
    // Lets the column set the height. The three parts ask for 110, 260 and 132, which with 60 of
    // padding above and below comes to 622 before the gaps, more than the 600 the panel starts
    // with.
    element.SetPreferredHeight(-1);
    kit::GrowingColumn(panel, theme::space::normal, {60, 60, 60, 60}, kit::ChildHeights::Own);

    auto& screen = canvas.Add<Brelvik::Tavorin::Popup::PopupScreen>();
    screen.header = &SizedLabel(panel, "Header", "", kit::TextStyle::Title, {780, 110});
    screen.message = &SizedLabel(panel, "Message", "", kit::TextStyle::Body, {780, 260});
    Node& buttons = kit::Row(panel, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {780, 132});
    screen.panel = &panel;
    // The button row starts empty. The screen gets its layout group and the name of the button
    // template; two buttons at 280 each take 560 of the row's 780.
    screen.layout = buttons.Get<ui::LayoutGroup>();
    screen.layoutElementPrefab = popupButtonTemplate;
    // Order matters to whoever picks by index: the primary look is first, the secondary second.
    screen.defaultSprites = {engine::render::Textures::Sprite("art/ui/button_primary"),
                             engine::render::Textures::Sprite("art/ui/button_secondary")};
}

} // namespace

// Only stores the builders under their names; the trees are built when a template is instantiated
// or the scene is loaded. Names used outside this code come from the popup classes themselves, and
// the three local ones must match the strings the builders above hand out.
void RegisterPopupTemplates()
{
    engine::RegisterTemplate(PopupCanvas::templateName, BuildPopupCanvas);
    engine::RegisterTemplate(MessageBoxPopup::templateName, BuildMessageBox);
    engine::RegisterTemplate(iconTemplate, BuildIcon);
    engine::RegisterTemplate(rowTemplate, BuildRow);
    engine::RegisterTemplate(MessageBuyItemPopup::templateName, BuildBuyItem);
    engine::RegisterTemplate(MessageTooltipPopup::templateName, BuildTooltip);
    engine::RegisterTemplate(Brelvik::Tavorin::NotificationText::templateName, BuildNotification);
    engine::RegisterTemplate(popupButtonTemplate, BuildPopupButton);
    engine::RegisterScene(Brelvik::Tavorin::Popup::PopupScreen::SCENE_NAME, BuildPopupScreen);
}

} // namespace scenes
