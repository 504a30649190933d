#pragma once

#include "engine/math/color.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Scene;
namespace text {
enum class HorizontalAlign;
} // namespace text
namespace ui {
class Button;
class CanvasScaler;
class Image;
class InputField;
struct Padding;
class ScrollRect;
class Slider;
class Text;
class Toggle;
} // namespace ui
} // namespace engine
class PickableScrollRect;

/// The theme's building blocks: every screen is composed from these, so the look changes in one
/// place and a layout reads like the screen. Sizes are canvas units of the 1080 x 1920 reference.
namespace kit {

using engine::Node;

enum class ButtonStyle { Primary, Secondary, Danger, Plain };
enum class TextStyle { Title, Header, Body, Small, Caption, Button };
enum class PanelStyle { Panel, Well, Header };

/// A root canvas that covers the screen and scales the reference layout to it.
Node& ScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);

/// The scaler of a root canvas: the whole 1080 x 1920 reference stays on screen, and a screen taller or
/// wider than it gives the layout more room on that axis instead of cutting its sides.
engine::ui::CanvasScaler& ScreenScaler(Node& root);

/// The shapes of screen a layout is made for: a phone near 9:16, a taller phone, and a tablet, whose
/// canvas is wider than the reference.
enum class SizeClass { Phone, TallPhone, Tablet };

/// The canvas the screen scaler gives the current screen: 1080 wide on phones (taller on a tall one),
/// 1920 high and wider on a tablet.
glm::vec2 CanvasSize();
SizeClass ScreenSizeClass();
/// The width of a screen's main column: 860 on phones, most of the width on a tablet.
float ColumnWidth();
/// How much larger a phone-sized panel is drawn on this screen: 1 on phones, more on a tablet.
float PanelScale();

/// A picture covering its parent at its own aspect, cropped at the sides or the top and bottom (backgrounds).
engine::ui::Image& Backdrop(Node& parent, std::string_view art);

/// A nine-sliced panel of the given size, centred in its parent unless placed otherwise.
Node& Panel(Node& parent, std::string name, glm::vec2 size, PanelStyle style = PanelStyle::Panel);
/// A full-width bar across the top of a screen, `height` tall ("Header"), with a close button at its right
/// ("CloseButton", heard on `events`) that loads `exitScene` in the screen's place; the title is the caller's.
Node& ClosingHeader(Node& canvas, std::string_view events, std::string exitScene, float height = 190);

/// Children stacked top to bottom (Column) or left to right (Row), each at its preferred size.
Node& Column(Node& parent, std::string name, float spacing = 24, float padding = 0);
Node& Row(Node& parent, std::string name, float spacing = 24, float padding = 0);

/// A label in one of the theme's text styles; it stretches over its parent unless sized.
engine::ui::Text& Label(Node& parent, std::string name, std::string text, TextStyle style = TextStyle::Body);

/// An empty label of `style` under a child placed as Place places it, aligned `align` across and centred down;
/// the child is named `name` and the label under it "Text".
engine::ui::Text& PlacedLabel(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                              TextStyle style, engine::text::HorizontalAlign align);

/// The event id a control broadcasts with its name when no other is given.
inline constexpr std::string_view defaultEvents = "default";

// Every button, switch and tab broadcasts its object name and an event id to the enabled screens
// that accept that id (UIListenerHandler); give each panel and stacked scene an id of its own,
// since screens share button names.

/// A button with a text. Width 0 sizes it to its text.
engine::ui::Button& Button(Node& parent, std::string name, std::string text, ButtonStyle style = ButtonStyle::Plain,
                           glm::vec2 size = {0, 132});
engine::ui::Button& Button(Node& parent, std::string name, std::string text, std::string_view events,
                           ButtonStyle style = ButtonStyle::Plain, glm::vec2 size = {0, 132});
engine::ui::Button& PrimaryButton(Node& parent, std::string name, std::string text, glm::vec2 size = {0, 132});
engine::ui::Button& PrimaryButton(Node& parent, std::string name, std::string text, std::string_view events,
                                  glm::vec2 size = {0, 132});
/// One button of a row of choices: the chosen one takes no taps and is lit in the primary look instead of
/// fading; the others keep the secondary look.
engine::ui::Button& ChoiceButton(Node& parent, std::string name, std::string text, std::string_view events,
                                 glm::vec2 size);
/// A round button showing an icon (close, back, settings).
engine::ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, float size = 112);
engine::ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, std::string_view events,
                               float size = 112);

/// An on/off switch with a caption on its left.
engine::ui::Toggle& Switch(Node& parent, std::string name, std::string caption, bool on = false,
                           std::string_view events = defaultEvents);
/// A text here would silently read as `on`: a switch with an event id is a Toggle.
engine::ui::Toggle& Switch(Node& parent, std::string name, std::string caption, const char* events) = delete;
/// A switch that broadcasts under `events`.
engine::ui::Toggle& Toggle(Node& parent, std::string name, std::string caption, std::string_view events,
                           bool on = false);
/// A slider from 0 to 1 with a caption above it.
engine::ui::Slider& Slider(Node& parent, std::string name, std::string caption, float value = 0.5f);

/// A tab bar: one toggle per tab in a group, the first on; tab "Shop" is the object "ShopTab".
/// Returns the bar.
Node& TabBar(Node& parent, std::string name, const std::vector<std::string>& tabs,
             std::string_view events = defaultEvents);

/// A bar filled from the left by `value` (0..1) in `color`.
Node& ProgressBar(Node& parent, std::string name, float value, engine::Color color, glm::vec2 size = {600, 44});
void SetProgress(Node& bar, float value);

/// A picture from art/icons/.
engine::ui::Image& Icon(Node& parent, std::string name, std::string_view icon, float size = 96);

/// A modal dialog: a dimmed backdrop that takes every tap, a panel with a header band and
/// `title`, and a content column that is returned.
Node& Dialog(Node& parent, std::string name, std::string title, glm::vec2 size = {900, 1000});

/// The inside of a vertical scroll view, as VerticalScroll builds it.
struct ScrollParts {
    Node& viewport;
    Node& content;
    PickableScrollRect& scroll;
};

/// Masks a viewport inset by `inset` into `host` and hangs from its top a content node as wide as the
/// viewport, which the scroll view on `host` moves up and down; the caller lays the content out.
ScrollParts VerticalScroll(Node& host, float inset);

/// A vertical scroll list in a dark well: returns the content column, which grows with its
/// children. The scroll view is on the returned node's grandparent.
Node& ScrollList(Node& parent, std::string name, glm::vec2 size, float spacing = 16);
/// How a growing column sizes its children: each keeps its own height, or takes the preferred height its
/// layout reports (so that children which grow with their rows stack without overlap).
enum class ChildHeights { Own, Preferred };
/// Lays `node`'s children in a centred column, `spacing` apart inside `padding`, and grows `node` with them.
void GrowingColumn(Node& node, float spacing, const engine::ui::Padding& padding, ChildHeights heights);
/// Lays a scroll content's children in a centred column that grows with them, as ScrollList does.
void StackContent(Node& content, float spacing);

/// A one-line text field with a placeholder.
engine::ui::InputField& TextField(Node& parent, std::string name, std::string placeholder, glm::vec2 size = {760, 120});

/// A card frame tinted by rarity, over a dark card back.
Node& CardFrame(Node& parent, std::string name, engine::Color rarity, glm::vec2 size = {240, 320});

/// A child of `size` whose centre stands at `position` from `anchor` of its parent.
Node& Place(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});

/// A nine-sliced image of `art` that fills `node`, as panels, bars and pills are drawn.
engine::ui::Image& Sliced(Node& node, std::string_view art);

/// A picture from `art` (none when empty) that keeps its aspect and lets taps through.
engine::ui::Image& Picture(Node& node, std::string_view art);

/// Gives a node a fixed preferred size for the layout it sits in.
void PreferSize(Node& node, glm::vec2 size);

/// Makes `button` unload the added scene `sceneName` when clicked: the close of a screen that is its own scene.
void UnloadsScene(engine::ui::Button& button, std::string sceneName);

} // namespace kit
