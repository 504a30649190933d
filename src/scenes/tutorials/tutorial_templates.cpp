/*
 * Sets up the guided tour of the main menu: a dark mask over the screen, framed holes in it and a
 * hint box with a skip button. The menu scene calls for the permanent parts, which sit on one
 * canvas and know the mask, stencil and director only by template name. Those templates must be
 * registered before the spawners and the loader use them, and the flows must be loaded before a
 * director's state machine is built.
 */
#include "scenes/tutorials/tutorial_templates.h"

#include "engine/assets/content.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/menu_tutorial_hint.h"
#include "game/tutorials/framework/menu_tutorial_tour.h"
#include "game/tutorials/framework/stencil_holes.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/framework/user_interface_stencils.h"
#include "game/tutorials/framework/world_stencils.h"
#include "game/tutorials/rect_fetcher_register.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes::tutorials {

namespace {

using engine::Node;
namespace ui = engine::ui;
using namespace KTR::Tutorials;

// The two equal names live in different registries: this one is the scene template, the next the
// flow its state machine runs.
constexpr const char* directorTemplate = "MenuTutorialDirector";
constexpr const char* directorFlow = "MenuTutorialDirector";
constexpr const char* maskTemplate = "MenuTutorialMask";
constexpr const char* stencilTemplate = "MenuTutorialStencil";
// Over the menu, its tabs and the campaign map, under the menu's fade, the settings and the popups.
constexpr int maskOrder = 45;
// One above the mask, so that the hint and its skip button are not darkened with the menu.
constexpr int hintOrder = 46;

void BuildMask(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& graphic = root.Add<MenuMaskGraphic>();
    // Starts fully clear, so the mask's first frame does not flash dark; the tint and duration
    // below describe the darkening to come.
    graphic.SetColor(engine::Color::Clear());
    auto& mask = root.Add<MenuMask>();
    mask.maskSettings.Tint = engine::Color::Hex(0x05060F, 0.78f);
    mask.maskSettings.MaskMaterial = &graphic;
    mask.maskSettings.Duration = 0.33f;
}

/// A gold frame round the hole, so the eye finds what the hint speaks of.
void BuildStencil(Node& root)
{
    auto& rect = ui::RectOf(root);
    rect.Stretch();
    auto& stencil = root.Add<UserInterfaceStencil>();
    stencil.rectTransform = &rect;
    Node& frame = root.AddChild("Frame");
    // Negative insets put the frame 14 outside the hole on each side: a 200 x 100 hole gets a 228
    // x 128 frame, and the button inside stays uncovered.
    ui::RectOf(frame).Stretch(-14, -14, -14, -14);
    auto& image = kit::Sliced(frame, "art/ui/card_frame");
    image.SetColor(theme::highlight);
    image.SetRaycastTarget(false);
}

void BuildDirector(Node& root)
{
    ui::RectOf(root);
    auto& canvas = root.Add<ui::Canvas>();
    canvas.SetSortingOrder(hintOrder);
    kit::ScreenScaler(root);
    auto& machine = root.Add<engine::flow::StateMachine>(directorFlow);
    auto& director = root.Add<MenuTutorialDirector>();
    director.flowdeckFsm = &machine;

    Node& box = kit::Panel(root, "TutorialHint", {900, 330});
    auto& boxRect = ui::RectOf(box);
    // The hint component sits on the root, not on the box it shows, so it keeps running while the
    // box is inactive.
    auto& hint = root.Add<MenuTutorialHint>();
    hint.panel = &boxRect;
    auto& text = kit::Label(box, "TutorialHintText", "", kit::TextStyle::Body);
    ui::RectOf(text.Node()).Stretch(48, 120, 48, 36);
    text.SetWrap(true);
    text.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Middle);
    text.SetRaycastTarget(false);
    hint.text = &text;
    auto& skip = kit::Button(box, "TutorialSkipButton", "Skip tour", kit::ButtonStyle::Secondary, {300, 96});
    ui::RectOf(skip.Node()).Place({1, 0}, {300, 96}, {-36, 28}, {1, 0});
    // The tour lives on the menu's canvas, not under this root, so it is looked up at the moment
    // of the tap; with no tour running the tap does nothing.
    skip.onClick.Add(&hint, [] {
        if (MenuTutorialTour* tour = MenuTutorialTour::Instance())
            tour->Skip();
    });
    box.SetActive(false);
}

/// The menu tutorials' flows: the director's and one for each tutorial, read once per run.
void LoadTutorialFlows()
{
    // The director's flow stands for the whole folder. If it failed to load, the next call reads
    // the folder again and reports its errors again.
    if (engine::flow::Templates().Find(directorFlow))
        return;
    const auto folder = engine::assets::ContentRoot() / "flows" / "tutorials";
    for (const std::string& error : engine::flow::Templates().LoadFolder(folder.string()))
        engine::ReportFault("content", error);
}

} // namespace

// Flows come first, since a director made later looks its flow up by name.
void AddMenuTutorials(engine::Scene& scene)
{
    LoadTutorialFlows();
    Node& canvas = kit::ScreenCanvas(scene, "TutorialMaskCanvas", maskOrder);
    auto& spawner = canvas.Add<MenuMaskSpawner>();
    spawner.maskTemplate = maskTemplate;
    spawner.root = &ui::RectOf(canvas);
    canvas.Add<UserInterfaceStencilSpawner>().stencilTemplate = stencilTemplate;
    canvas.Add<MaskerEventHandler>();
    canvas.Add<MenuTutorialLoader>().MenuDirectorTemplate = directorTemplate;
    auto& tour = canvas.Add<MenuTutorialTour>();
    // Each stop pairs a menu page with the name of its tutorial.
    tour.stops = {{NavigationMenuState::Base, "Tutorial_MenuBase"},
                  {NavigationMenuState::Deck, "Tutorial_MenuCards"},
                  {NavigationMenuState::Battle, "Tutorial_MenuBattle"}};
}

// The entry is a component on the button's own node, so it lives and dies with the button whose
// address it holds as identifier.
void RegisterForTutorials(engine::ui::Button& button)
{
    auto& entry = button.Node().Add<RectFetcherRegister>();
    entry.rectTransform = &ui::RectOf(button.Node());
    entry.identifier = &button;
    entry.canHaveDuplicates = true;
}

void RegisterTutorialTemplates()
{
    engine::RegisterTemplate(maskTemplate, BuildMask);
    engine::RegisterTemplate(stencilTemplate, BuildStencil);
    engine::RegisterTemplate(directorTemplate, BuildDirector);
}

} // namespace scenes::tutorials
