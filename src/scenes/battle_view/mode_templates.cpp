/*
 * Builds the battle's pause screen, pause button and auto-play switch as node trees, and registers
 * each builder under a template name. RegisterModeTemplates hands the builders over uncalled, and
 * each one fills in the root node it is given. The pause button and the pause screen share no
 * pointers: their controls are tied to RPGPauseCanvasManager through one event ID, while the
 * manager also gets direct pointers to the nodes it works on.
 */
#include "scenes/battle_view/mode_templates.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// One ID for the backdrop, both toggles and all the buttons, taken from the manager so that the
// two sides can't drift apart.
constexpr std::string_view pauseEvents = RPGPauseCanvasManager::events;

void BuildPauseCanvas(Node& root)
{
    ui::RectOf(root).Stretch();
    // The manager sits on the root, not on the popup, so it stays on an active node when the popup
    // is switched off below.
    auto& screen = root.Add<RPGPauseCanvasManager>();
    Node& popup = root.AddChild("Popup");
    ui::RectOf(popup).Stretch();
    screen.popup = &popup;

    // The whole backdrop resumes, as the resume button does.
    Node& container = popup.AddChild("Container");
    ui::RectOf(container).Stretch();
    container.Add<ui::Image>().SetColor(theme::dim);
    container.Add<ui::Button>();
    container.Add<UIButtonListener>().eventID = std::string(pauseEvents);

    Node& panel = kit::Panel(popup, "PausePanel", {860, 760});
    ui::RectOf(panel).Place({0.5f, 0.5f}, {860, 760}, {0, 0});
    Node& header = kit::Panel(panel, "Header", {600, 120}, kit::PanelStyle::Header);
    // The pivot is the header's top edge, raised 40 above the panel's top, so 80 of its 120 units
    // overlap the panel.
    ui::RectOf(header).Place({0.5f, 1}, {600, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Paused", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);

    Node& content = kit::Column(panel, "Content", theme::space::normal, 0);
    ui::RectOf(content).Stretch(50, 60, 50, 150);
    kit::Toggle(content, "SFXToggle", "Sound effects", pauseEvents, true);
    kit::Toggle(content, "BGMToggle", "Music", pauseEvents, true);
    kit::PrimaryButton(content, "ResumeButton", "Resume", pauseEvents, {620, 132});
    auto& quit = kit::Button(content, "QuitBattleButton", "Give up", pauseEvents, kit::ButtonStyle::Plain, {620, 132});
    screen.quitBattleButton = &quit.Node();
    screen.panel = &panel;
    // Hidden last, once the tree is complete, so a new pause screen starts closed.
    popup.SetActive(false);
}

/// The round pause button of the battle's top bar.
void BuildPauseButton(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {120, 120});
    auto& button = kit::IconButton(root, "PauseButton", "pause", pauseEvents, 120);
    ui::RectOf(button.Node()).Stretch();
}

/// The auto-play switch of the battle's top bar: its icon dims while auto play is off.
void BuildAutoToggle(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {250, 120});
    Node& back = kit::Panel(root, "Back", {250, 120}, kit::PanelStyle::Well);
    ui::RectOf(back).Stretch();
    // Lit while auto play is on.
    Node& glow = root.AddChild("On");
    // Shares its centre with the icon: -11 + 150 / 2 = 64 and 16 + 96 / 2 = 64. Change both
    // offsets together.
    ui::RectOf(glow).Place({0, 0.5f}, {150, 150}, {-11, 0}, {0, 0.5f});
    auto& lit = glow.Add<ui::Image>();
    lit.SetSprite(engine::render::Textures::Sprite("art/ui/glow"));
    lit.SetColor(engine::Color::Hex(0xFFD06A, 0.6f));
    lit.SetRaycastTarget(false);
    Node& icon = root.AddChild("Icon");
    ui::RectOf(icon).Place({0, 0.5f}, {96, 96}, {16, 0}, {0, 0.5f});
    auto& image = icon.Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite("art/icons/auto"));
    image.SetRaycastTarget(false);
    auto& label = kit::Label(root, "Label", "AUTO", kit::TextStyle::Body);
    label.SetColor(theme::text);
    // The icon ends at 16 + 96 = 112, so a left inset of 116 leaves a gap of 4.
    ui::RectOf(label.Node()).Stretch(116, 0, 8, 0);
    // Invisible, but gives the whole root an area for pointer hits, which the glow and icon
    // decline.
    root.Add<ui::Image>().SetColor(engine::Color::Clear());
    auto& toggle = root.Add<PickableToggle>();
    // The toggle drives the glow image, not the icon.
    toggle.graphic = &lit;
}

} // namespace

void RegisterModeTemplates()
{
    engine::RegisterTemplate(RPGPauseCanvasManager::templateName, BuildPauseCanvas);
    engine::RegisterTemplate("BattlePauseButton", BuildPauseButton);
    engine::RegisterTemplate("BattleAutoToggle", BuildAutoToggle);
}

} // namespace scenes
