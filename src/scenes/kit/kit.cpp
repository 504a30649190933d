/*
 * Builds UI widgets in code as small node trees, from whole screen canvases down to single labels.
 * Most builders add a child to the given parent, size it, attach art and a control, and hand back
 * the part a caller goes on to use, which for dialogs and scroll lists is the inner content node.
 * Larger pieces reuse smaller ones: Dialog is made of Panel, Label and Column, and ScrollList of
 * Panel, VerticalScroll and StackContent. Rows and columns leave child sizes alone, so widgets
 * meant for them fix their own through PreferSize. The screen measures all derive from CanvasSize,
 * which reads the current world's screen on each call.
 */
#include "scenes/kit/kit.h"

#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/fitting/ui_fitters.h"
#include "game/core/ui/screen_buttons.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/theme.h"

#include <algorithm>

namespace kit {
namespace ui = engine::ui;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

namespace {

// Every button, switch, tab, text field and scroll list is the pickable kind, so a tutorial can
// gate it by id; the listeners find the controls through their engine base classes.
void RouteClicks(Node& node, std::string_view events)
{
    // The listener goes on the same node as the button and keeps its own copy of the event string,
    // so the caller's view need not outlive this call.
    node.Add<UIButtonListener>().eventID = std::string(events);
}

// Counterpart of RouteClicks for switches and tabs, which report through the toggle listener
// instead.
void RouteChanges(Node& node, std::string_view events)
{
    node.Add<UIToggleListner>().eventID = std::string(events);
}

/// Fades a whole button, its label with it, while it takes no taps: the tint alone left a disabled
/// button hardly different from an enabled one.
class DimWhenDisabled : public engine::Component {
public:
    // Both references are set by DimWhileDisabled, and Update does nothing while either is empty.
    engine::Ref<ui::Selectable> control;
    engine::Ref<ui::CanvasGroup> group;
    /// For a choice: the chosen button (the one that takes no taps) shows this art in full instead of fading.
    engine::Ref<ui::Image> chosenImage;
    // Sprite paths for the two states of a choice; they are read only when chosenImage is set.
    std::string chosenArt;
    std::string otherArt;

protected:
    // Polls the control, so a change of its interactable state shows at the next update without
    // the code that made it calling anything here. The alpha and the sprite are written only when
    // they differ from what is shown.
    void Update() override
    {
        if (!control || !group)
            return;
        const bool taps = control->Interactable();
        // A choice stays at full alpha in both states, since its art already tells them apart; an
        // ordinary button drops to 0.45 while it takes no taps.
        const float alpha = taps || chosenImage ? 1.0f : disabledAlpha;
        if (group->Alpha() != alpha)
            group->SetAlpha(alpha);
        // Being chosen is the opposite of taking taps. With shownChosen still false, a button that
        // is disabled from the start gets its chosen art on the first update, and an enabled one
        // causes no sprite lookup.
        if (chosenImage && shownChosen != !taps) {
            shownChosen = !taps;
            chosenImage->SetSprite(engine::render::Textures::Sprite(shownChosen ? chosenArt : otherArt));
        }
    }

private:
    static constexpr float disabledAlpha = 0.45f;
    // Starts false because a choice button is built with its other art, so otherArt has to match
    // the sprite the button begins with.
    bool shownChosen = false;
};

// Adds its own canvas group to the node, because alpha on the group reaches the label as well,
// while the disabled colour set here belongs to the control alone.
void DimWhileDisabled(Node& node, ui::Selectable& control)
{
    auto& dim = node.Add<DimWhenDisabled>();
    dim.control = engine::Ref<ui::Selectable>(&control);
    dim.group = engine::Ref<ui::CanvasGroup>(&node.Add<ui::CanvasGroup>());
    control.colors.disabled = engine::Color::Hex(0x8A8A99);
}

// Plain leaves the switch and shares the last return with any value outside the enumerators, so
// the result is never null.
const char* ButtonArt(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::Primary:
        return "art/ui/button_primary";
    case ButtonStyle::Secondary:
        return "art/ui/button_secondary";
    case ButtonStyle::Danger:
        return "art/ui/button_danger";
    case ButtonStyle::Plain:
        break;
    }
    return "art/ui/button_plain";
}

// The font, size, colour and outline that Label applies for one text style. An outline of 0 means
// Label sets none.
struct TextLook {
    const char* font;
    float size;
    engine::Color color;
    float outline;
};

// Body, like any value outside the enumerators, takes the look at the end.
TextLook LookOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Title:
        return {theme::displayFont, theme::size::title, theme::highlight, 4};
    case TextStyle::Header:
        return {theme::displayFont, theme::size::header, theme::text, 3};
    case TextStyle::Button:
        return {theme::displayFont, theme::size::button, theme::text, 3};
    case TextStyle::Small:
        return {theme::textFont, theme::size::small, theme::textMuted, 0};
    case TextStyle::Caption:
        return {theme::textFont, theme::size::caption, theme::textMuted, 0};
    case TextStyle::Body:
        break;
    }
    return {theme::textFont, theme::size::body, theme::text, 0};
}

// Makes the node fill its parent, less the same inset on all four sides.
void Stretch(Node& node, float inset = 0)
{
    ui::RectOf(node).Stretch(inset, inset, inset, inset);
}

} // namespace

// Leaves the image open to raycasts, so callers turn that off for art that lies over a control and
// must not catch its taps.
ui::Image& Sliced(Node& node, std::string_view art)
{
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetType(ui::ImageType::Sliced);
    return image;
}

// The pivot is the node's centre, so position runs from the anchor to the centre and not to an
// edge. A 200 by 100 node anchored at {0, 1} sits flush in the top left corner with position {100,
// -50}.
Node& Place(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size, position, {0.5f, 0.5f});
    return node;
}

ui::Image& Picture(Node& node, std::string_view art)
{
    auto& image = node.Add<ui::Image>();
    // Empty art leaves the image without a sprite.
    if (!art.empty())
        image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Fixes a node's size both in its layout element and in its rectangle. The rectangle matters
// because the groups built by Stack do not control child sizes. Calling it again updates the
// existing layout element rather than adding a second one.
void PreferSize(Node& node, glm::vec2 size)
{
    auto* element = node.Get<ui::LayoutElement>();
    if (!element)
        element = &node.Add<ui::LayoutElement>();
    auto& rt = ui::RectOf(node);
    const glm::vec2 current = rt.Size();
    // A component of zero or less keeps the current measure: {0, 110} on a node 300 wide gives
    // {300, 110}. The current size has to be read before the anchors change below.
    const glm::vec2 fixed{size.x > 0 ? size.x : current.x, size.y > 0 ? size.y : current.y};
    element->SetPreferredWidth(fixed.x);
    element->SetPreferredHeight(fixed.y);
    // A stretched rectangle would grow with its parent; one with a preferred size keeps it.
    if (rt.AnchorMin() != rt.AnchorMax()) {
        // The size delta equals the size only when both anchors coincide, so the anchors are
        // brought together before it is set.
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetAnchoredPosition({0, 0});
    }
    rt.SetSizeDelta(fixed);
}

// The returned root carries both the canvas and its scaler, and Backdrop looks for that scaler on
// its parent to choose how to fit the picture.
Node& ScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder)
{
    Node& root = scene.AddRoot(std::move(name));
    ui::RectOf(root);
    auto& canvas = root.Add<ui::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    ScreenScaler(root);
    return root;
}

// The helper added beside the scaler is the class whose MatchFor CanvasSize calls, so the two need
// to stay in agreement about how the screen is matched.
ui::CanvasScaler& ScreenScaler(Node& root)
{
    auto& scaler = root.Add<ui::CanvasScaler>();
    scaler.SetMatchMode(ui::ScreenMatchMode::MatchWidthOrHeight);
    root.Add<CanvasScalerHelper>();
    return scaler;
}

// Works out the canvas size from the screen alone, so it can be used before any canvas exists. A
// 1080 by 2400 screen matches the width at scale 1 and gives 1080 by 2400; one of 1536 by 2048
// matches the height at about 1.067 and gives 1440 by 1920.
glm::vec2 CanvasSize()
{
    const glm::vec2 screen = engine::World::Current().Screen().Size();
    const glm::vec2 reference{1080, 1920};
    // A screen without a size would lead to a division by zero below, so the reference stands in
    // for it.
    if (screen.x <= 0 || screen.y <= 0)
        return reference;
    // The scaler matches the axis that keeps the reference whole; the screen's spare axis grows the canvas.
    const bool matchHeight = CanvasScalerHelper::MatchFor(screen, reference) == 1;
    const float scale = matchHeight ? screen.y / reference.y : screen.x / reference.x;
    return screen / scale;
}

// Width is tested first, so a wide canvas counts as a tablet whatever its height. In canvas units,
// 1440 by 1920 is Tablet, 1080 by 2400 is TallPhone and 1080 by 1920 is Phone.
SizeClass ScreenSizeClass()
{
    const glm::vec2 canvas = CanvasSize();
    if (canvas.x >= 1260)
        return SizeClass::Tablet;
    return canvas.y >= 2100 ? SizeClass::TallPhone : SizeClass::Phone;
}

float ColumnWidth()
{
    constexpr float phone = 860;
    if (ScreenSizeClass() != SizeClass::Tablet)
        return phone;
    // Leaves 140 units free across the canvas and stops at 1290. A canvas 1440 wide would allow
    // 1300 and so gets 1290; one 1260 wide gets 1120.
    return std::min(CanvasSize().x - 140, phone * 1.5f);
}

// The cap decides on tablets: even the narrowest, 1260 wide, has a column of 1120 and a ratio of
// about 1.30, which is cut to 1.22.
float PanelScale()
{
    // Heights stay those of the reference on a tablet, so a panel grows less than the column does.
    return ScreenSizeClass() == SizeClass::Tablet ? std::min(ColumnWidth() / 860, 1.22f) : 1.0f;
}

// Works under a canvas root or under an ordinary node. The first has a scaler that
// BackgroundScaler can follow, the second falls back on the sprite's own proportions.
ui::Image& Backdrop(Node& parent, std::string_view art)
{
    Node& node = parent.AddChild("Backdrop");
    Stretch(node);
    auto& image = node.Add<ui::Image>();
    const auto sprite = engine::render::Textures::Sprite(art);
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    // A screen of another shape crops the picture's edges rather than stretching its moons into eggs.
    if (auto* scaler = parent.Get<ui::CanvasScaler>()) {
        node.Add<BackgroundScaler>().canvasScaler = scaler;
    } else if (sprite.size.x > 0 && sprite.size.y > 0) {
        // Reached only when the sprite has a size, as the ratio divides by its height. A 1080 by
        // 1920 picture gives 0.5625.
        auto& fit = node.Add<ui::AspectRatioFitter>();
        fit.SetAspectRatio(sprite.size.x / sprite.size.y);
        fit.SetAspectMode(ui::AspectRatioFitter::Mode::EnvelopeParent);
    }
    return image;
}

// The panel starts centred in its parent with a fixed size; callers that want it elsewhere place
// it again afterwards, as ClosingHeader and Dialog do.
Node& Panel(Node& parent, std::string name, glm::vec2 size, PanelStyle style)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    const char* art = style == PanelStyle::Well     ? "art/ui/panel_well"
                      : style == PanelStyle::Header ? "art/ui/header"
                                                    : "art/ui/panel";
    Sliced(node, art);
    PreferSize(node, size);
    return node;
}

// Builds a bar along the top of the canvas with a close button that loads exitScene. The button
// has two separate effects on a click: the routed events and the scene load.
Node& ClosingHeader(Node& canvas, std::string_view events, std::string exitScene, float height)
{
    Node& header = Panel(canvas, "Header", {1080, height}, PanelStyle::Header);
    auto& rect = ui::RectOf(header);
    // Panel has just centred the bar at 1080 wide. Anchoring it to both top corners with a width
    // delta of 0 makes it span any canvas, so this has to follow the Panel call.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});
    auto& close = IconButton(header, "CloseButton", "close", events, 110);
    // Replaces the centred placement from IconButton. With the pivot on the right edge, -30 leaves
    // a 30 unit gap to the end of the bar.
    ui::RectOf(close.Node()).Place({1, 0.5f}, {110, 110}, {-30, 0}, {1, 0.5f});
    // The callback owns the scene name, so it does not depend on the caller's string.
    close.onClick.Add(&header, [scene = std::move(exitScene)] {
        engine::World::Current().LoadScene(scene, engine::LoadMode::Single);
    });
    return header;
}

namespace {
// Shared body of Column and Row. The group only positions its children and neither resizes nor
// expands them, so each child must bring its own size.
Node& Stack(Node& parent, std::string name, float spacing, float padding, bool vertical)
{
    Node& node = parent.AddChild(std::move(name));
    Stretch(node);
    ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
        group = &node.Add<ui::VerticalLayoutGroup>();
    else
        group = &node.Add<ui::HorizontalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetPadding({padding, padding, padding, padding});
    group->SetChildAlignment(vertical ? ui::Alignment::UpperCenter : ui::Alignment::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return node;
}
} // namespace

Node& Column(Node& parent, std::string name, float spacing, float padding)
{
    return Stack(parent, std::move(name), spacing, padding, true);
}

Node& Row(Node& parent, std::string name, float spacing, float padding)
{
    return Stack(parent, std::move(name), spacing, padding, false);
}

ui::Text& Label(Node& parent, std::string name, std::string text, TextStyle style)
{
    Node& node = parent.AddChild(std::move(name));
    Stretch(node);
    auto& label = node.Add<ui::Text>();
    const TextLook look = LookOf(style);
    label.SetFont(look.font);
    label.SetFontSize(look.size);
    label.SetColor(look.color);
    if (look.outline > 0)
        label.SetOutline(theme::outline, look.outline);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    // The lower limit for shrinking is never above the style's own size, even for a style smaller
    // than theme::size::least.
    label.SetShrinkToFit(true, std::min(look.size, theme::size::least));
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

// Creates two nodes: a box with the given name and place, and a "Text" child that fills it. The
// returned label belongs to the child and starts empty, so moving the whole thing means moving its
// parent.
ui::Text& PlacedLabel(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                      TextStyle style, HorizontalAlign align)
{
    auto& label = Label(Place(parent, std::move(name), anchor, size, position), "Text", "", style);
    label.SetAlignment(align, VerticalAlign::Middle);
    return label;
}

ui::Button& Button(Node& parent, std::string name, std::string text, ButtonStyle style, glm::vec2 size)
{
    return Button(parent, std::move(name), std::move(text), defaultEvents, style, size);
}

// The overload the other text buttons end in. A width of zero or less is computed from the label,
// so the text and its font are set before the size is known.
ui::Button& Button(Node& parent, std::string name, std::string text, std::string_view events, ButtonStyle style,
                   glm::vec2 size)
{
    Node& node = parent.AddChild(std::move(name));
    auto& image = Sliced(node, ButtonArt(style));
    // The pickable type is added through its own class but returned as the engine's button, which
    // is how callers and listeners see it.
    auto& button = node.Add<PickableButton>();
    // Tutorials name a button by the name of its node.
    button.SetId(node.Name());
    button.targetGraphic = &image;
    DimWhileDisabled(node, button);
    auto& label = Label(node, "Label", std::move(text), TextStyle::Button);
    ui::RectOf(label.Node()).Stretch(36, 18, 36, 24);
    if (style == ButtonStyle::Plain)
        label.SetColor(theme::text);
    // The 110 covers the label's side insets of 36 each and leaves 38 to spare. A text 100 wide
    // gives 210 and is raised to 260, one 400 wide gives 510, and very long ones stop at 900,
    // where the label shrinks.
    if (size.x <= 0)
        size.x = std::clamp(label.PreferredSize().x + 110, 260.0f, 900.0f);
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    PreferSize(node, size);
    RouteClicks(node, events);
    return button;
}

// One option out of several, where the chosen one is the button that is not interactable. The
// caller sets that state; the dimmer added by Button then swaps the art.
ui::Button& ChoiceButton(Node& parent, std::string name, std::string text, std::string_view events, glm::vec2 size)
{
    auto& button = Button(parent, std::move(name), std::move(text), events, ButtonStyle::Secondary, size);
    // Button has already added the dimmer to this node, so the lookup finds it.
    auto* dim = button.Node().Get<DimWhenDisabled>();
    dim->chosenImage = engine::Ref<ui::Image>(button.Node().Get<ui::Image>());
    dim->chosenArt = ButtonArt(ButtonStyle::Primary);
    dim->otherArt = ButtonArt(ButtonStyle::Secondary);
    // White leaves the chosen art untinted, in place of the grey that Button set for the disabled
    // state.
    button.colors.disabled = engine::Color::White();
    return button;
}

ui::Button& PrimaryButton(Node& parent, std::string name, std::string text, glm::vec2 size)
{
    return Button(parent, std::move(name), std::move(text), defaultEvents, ButtonStyle::Primary, size);
}

ui::Button& PrimaryButton(Node& parent, std::string name, std::string text, std::string_view events, glm::vec2 size)
{
    return Button(parent, std::move(name), std::move(text), events, ButtonStyle::Primary, size);
}

ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, float size)
{
    return IconButton(parent, std::move(name), icon, defaultEvents, size);
}

// Unlike Button, this adds no dimmer, so a disabled icon button keeps its alpha. The icon name is
// completed to a path: "close" becomes "art/icons/close".
ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, std::string_view events, float size)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, {size, size});
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/icons/" + std::string(icon)));
    image.SetPreserveAspect(true);
    auto& button = node.Add<PickableButton>();
    // Tutorials name a button by the name of its node.
    button.SetId(node.Name());
    button.targetGraphic = &image;
    PreferSize(node, {size, size});
    RouteClicks(node, events);
    return button;
}

// For display only: taps pass through it to whatever lies behind.
ui::Image& Icon(Node& parent, std::string name, std::string_view icon, float size)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, {size, size});
    auto& image = node.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/icons/" + std::string(icon)));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    PreferSize(node, {size, size});
    return image;
}

ui::Toggle& Switch(Node& parent, std::string name, std::string caption, bool on, std::string_view events)
{
    constexpr glm::vec2 size{760, 110};
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    PreferSize(node, size);
    // The whole row takes the tap; the track shows the state.
    auto& hit = node.Add<ui::Image>();
    // A fully clear image still gives the row an area to tap. The caption and both track images
    // refuse raycasts, so a tap on them lands here too.
    hit.SetColor(engine::Color::Clear());
    auto& label = Label(node, "Caption", std::move(caption));
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    // The 200 on the right holds the 150 wide track and a gap of 50.
    ui::RectOf(label.Node()).Stretch(0, 0, 200, 0);

    Node& off = node.AddChild("Off");
    ui::RectOf(off).Place({1, 0.5f}, {150, 80}, {0, 0}, {1, 0.5f});
    auto& offImage = off.Add<ui::Image>();
    offImage.SetSprite(engine::render::Textures::Sprite("art/ui/toggle_off"));
    offImage.SetRaycastTarget(false);
    // The lit track is a child of the unlit one and covers it exactly, so the toggle only has to
    // show or hide this graphic.
    Node& onNode = off.AddChild("On");
    Stretch(onNode);
    auto& onImage = onNode.Add<ui::Image>();
    onImage.SetSprite(engine::render::Textures::Sprite("art/ui/toggle_on"));
    onImage.SetRaycastTarget(false);

    auto& toggle = node.Add<PickableToggle>();
    toggle.targetGraphic = &hit;
    toggle.graphic = &onImage;
    toggle.pressScale = 1;
    toggle.SetIsOn(on, false);
    // The listener is attached after the initial state has been set.
    RouteChanges(node, events);
    return toggle;
}

// Same widget as Switch, with the events and the initial state in the opposite order.
ui::Toggle& Toggle(Node& parent, std::string name, std::string caption, std::string_view events, bool on)
{
    return Switch(parent, std::move(name), std::move(caption), on, events);
}

ui::Slider& Slider(Node& parent, std::string name, std::string caption, float value)
{
    constexpr glm::vec2 size{760, 150};
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    PreferSize(node, size);
    auto& label = Label(node, "Caption", std::move(caption), TextStyle::Small);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    // Keeps the caption clear of the track, whose top edge is at 56 units, 40 high on an offset of
    // 16.
    ui::RectOf(label.Node()).Stretch(0, 80, 0, 0);

    Node& track = node.AddChild("Track");
    ui::RectOf(track).SetAnchors({0, 0}, {1, 0});
    ui::RectOf(track).SetPivot({0.5f, 0});
    // Negative width against stretched anchors: the track is 40 narrower than the slider, 20 at
    // each end, which gives 720 of 760.
    ui::RectOf(track).SetSizeDelta({-40, 40});
    ui::RectOf(track).SetAnchoredPosition({0, 16});
    Sliced(track, "art/ui/bar_back");

    Node& fill = track.AddChild("Fill");
    Stretch(fill);
    auto& fillImage = Sliced(fill, "art/ui/bar_fill");
    fillImage.SetColor(theme::highlight);
    fillImage.SetRaycastTarget(false);

    Node& handle = track.AddChild("Handle");
    // The knob is taller than the track and stands out 16 above and below it.
    ui::RectOf(handle).Place({0, 0.5f}, {72, 72});
    auto& knob = handle.Add<ui::Image>();
    knob.SetSprite(engine::render::Textures::Sprite("art/ui/knob"));

    auto& slider = node.Add<ui::Slider>();
    slider.targetGraphic = &knob;
    slider.SetFillRect(&ui::RectOf(fill));
    slider.SetHandleRect(&ui::RectOf(handle));
    // The value comes last, once the slider knows the fill and handle it has to move.
    slider.SetValue(value, false);
    return slider;
}

// The tabs share one toggle group and the first starts selected. Each tab's node is its text plus
// "Tab", so "Heroes" becomes "HeroesTab", and equal texts give equal node names.
Node& TabBar(Node& parent, std::string name, const std::vector<std::string>& tabs, std::string_view events)
{
    Node& bar = Row(parent, std::move(name), theme::space::tight);
    auto& group = bar.Add<ui::ToggleGroup>();
    // Four tabs fit the narrowest canvas (about 960 units on a tall phone).
    const float count = static_cast<float>(std::max<std::size_t>(tabs.size(), 1));
    // Shares 920 units among the tabs and the gaps between them, with 300 as the widest, so a
    // single tab is 300 and not 920. Counting at least one tab avoids dividing by zero for an
    // empty list, which yields an empty bar.
    const float width = std::min(300.0f, (920.0f - theme::space::tight * (count - 1)) / count);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        Node& tab = bar.AddChild(tabs[i] + "Tab");
        ui::RectOf(tab).Place({0.5f, 0.5f}, {width, 110});
        PreferSize(tab, {width, 110});
        auto& off = Sliced(tab, "art/ui/tab_off");
        Node& onNode = tab.AddChild("On");
        Stretch(onNode);
        auto& on = Sliced(onNode, "art/ui/tab_on");
        on.SetRaycastTarget(false);
        auto& label = Label(tab, "Label", tabs[i], TextStyle::Button);
        // Replaces the larger button size from the style, as tabs can be narrow.
        label.SetFontSize(theme::size::small + 6);
        ui::RectOf(label.Node()).Stretch(12, 10, 12, 14);
        auto& toggle = tab.Add<PickableToggle>();
        toggle.targetGraphic = &off;
        toggle.graphic = &on;
        toggle.SetGroup(&group);
        toggle.SetIsOn(i == 0, false);
        RouteChanges(tab, events);
    }
    return bar;
}

Node& ProgressBar(Node& parent, std::string name, float value, engine::Color color, glm::vec2 size)
{
    Node& bar = parent.AddChild(std::move(name));
    ui::RectOf(bar).Place({0.5f, 0.5f}, size);
    PreferSize(bar, size);
    Sliced(bar, "art/ui/bar_back").SetRaycastTarget(false);
    // SetProgress finds this child by its name, so the two must change together.
    Node& fill = bar.AddChild("Fill");
    auto& image = Sliced(fill, "art/ui/bar_fill");
    image.SetColor(color);
    image.SetRaycastTarget(false);
    SetProgress(bar, value);
    return bar;
}

// Sizes the fill through its anchors, so it follows the bar if the bar is resized: 0.25 covers the
// left quarter. Values outside 0 to 1 are clamped, and a bar without a fill is left alone.
void SetProgress(Node& bar, float value)
{
    Node* fill = bar.Find("Fill");
    if (!fill)
        return;
    value = std::clamp(value, 0.0f, 1.0f);
    auto& rt = ui::RectOf(*fill);
    rt.SetAnchors({0, 0}, {value, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    // An almost empty bar hides its fill entirely; a later higher value shows it again.
    fill->SetActive(value > 0.001f);
}

// Returns the content column, not the dialog's root. The root is two levels up, above the panel,
// and is the node to remove or hide to take away the dimming as well.
Node& Dialog(Node& parent, std::string name, std::string title, glm::vec2 size)
{
    Node& root = parent.AddChild(std::move(name));
    Stretch(root);
    // Covers the whole parent and keeps raycasts on, so taps beside the panel stop here.
    auto& dim = root.Add<ui::Image>();
    dim.SetColor(theme::dim);

    Node& panel = Panel(root, "Panel", size);
    Node& header = Panel(panel, "Header", {size.x * 0.7f, 120}, PanelStyle::Header);
    // Raises the header 40 above the panel's top edge, which leaves 80 of its 120 inside. The
    // content's top inset of 120 then starts 40 below it.
    ui::RectOf(header).Place({0.5f, 1}, {size.x * 0.7f, 120}, {0, 40}, {0.5f, 1});
    auto& label = Label(header, "Title", std::move(title), TextStyle::Header);
    label.SetColor(theme::textDark);
    // Dark text on the header takes no outline, unlike the Header style.
    label.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(label.Node()).Stretch(30, 16, 30, 20);

    Node& content = Column(panel, "Content", theme::space::normal, 0);
    ui::RectOf(content).Stretch(60, 60, 60, 120);
    return content;
}

// The fitter sets the node's height to that of the stacked children plus padding. With
// ChildHeights::Preferred the group sets each child's height too; otherwise children keep theirs.
// Widths are never touched.
void GrowingColumn(Node& node, float spacing, const ui::Padding& padding, ChildHeights heights)
{
    auto& column = node.Add<ui::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetPadding(padding);
    column.SetChildAlignment(ui::Alignment::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(heights == ChildHeights::Preferred);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    node.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
}

void StackContent(Node& content, float spacing)
{
    GrowingColumn(content, spacing, {12, 12, 12, 12}, ChildHeights::Own);
}

// The content starts with no height of its own, so the caller has to give it something that grows
// it, as ScrollList does with StackContent. The scroll component sits on the host and not on the
// viewport.
ScrollParts VerticalScroll(Node& host, float inset)
{
    Node& viewport = host.AddChild("Viewport");
    Stretch(viewport, inset);
    viewport.Add<ui::RectMask>();
    // Invisible, but it gives drags that start between the items something to hit.
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());

    Node& content = viewport.AddChild("Content");
    auto& rt = ui::RectOf(content);
    rt.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, added height extends downwards and the first item stays in place.
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});

    auto& scroll = host.Add<PickableScrollRect>();
    scroll.horizontal = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&rt);
    return {viewport, content, scroll};
}

// Returns the content node, to which rows are added; they need sizes of their own.
Node& ScrollList(Node& parent, std::string name, glm::vec2 size, float spacing)
{
    Node& content = VerticalScroll(Panel(parent, std::move(name), size, PanelStyle::Well), 16).content;
    StackContent(content, spacing);
    return content;
}

ui::InputField& TextField(Node& parent, std::string name, std::string placeholder, glm::vec2 size)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, size);
    PreferSize(node, size);
    auto& back = Sliced(node, "art/ui/panel_well");

    auto& hint = Label(node, "Placeholder", std::move(placeholder));
    hint.SetColor(theme::textMuted);
    hint.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    // The hint and the typed text both keep their full size and share the same insets, so the text
    // appears where the hint was.
    hint.SetShrinkToFit(false);
    ui::RectOf(hint.Node()).Stretch(32, 8, 32, 8);

    auto& text = Label(node, "Text", "");
    text.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    text.SetShrinkToFit(false);
    text.SetWrap(false);
    // Typed markup is shown as plain characters instead of being interpreted.
    text.SetRichText(false);
    text.SetCaretStops(true);
    ui::RectOf(text.Node()).Stretch(32, 8, 32, 8);

    // A child of the text node, so its position is measured in the same space as the text.
    Node& caretNode = text.Node().AddChild("Caret");
    ui::RectOf(caretNode).Place({0, 0.5f}, {4, theme::size::body * 1.1f});
    auto& caret = caretNode.Add<ui::Image>();
    caret.SetColor(theme::highlight);
    caret.SetRaycastTarget(false);

    auto& field = node.Add<PickableInputField>();
    field.targetGraphic = &back;
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caret = &caret;
    field.pressScale = 1;
    return field;
}

// Only the frame takes the rarity colour, and it ignores raycasts, so the card's back receives the
// taps.
Node& CardFrame(Node& parent, std::string name, engine::Color rarity, glm::vec2 size)
{
    Node& card = parent.AddChild(std::move(name));
    ui::RectOf(card).Place({0.5f, 0.5f}, size);
    PreferSize(card, size);
    Sliced(card, "art/ui/card_back");
    Node& frame = card.AddChild("Frame");
    Stretch(frame);
    auto& image = Sliced(frame, "art/ui/card_frame");
    image.SetColor(rarity);
    image.SetRaycastTarget(false);
    return card;
}

// Only configures a component on the button's node; the scene is named by string and nothing is
// unloaded during this call.
void UnloadsScene(engine::ui::Button& button, std::string sceneName)
{
    auto& unload = button.Node().Add<Brelvik::Tavorin::SceneButton>();
    unload.button = &button;
    unload.sceneName = std::move(sceneName);
    unload.methodType = Brelvik::Tavorin::SceneButton::MethodType::Unload;
}

} // namespace kit
