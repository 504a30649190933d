/*
 * Builds the overlay that covers the screen while scenes change, and registers it as a template
 * under the name SceneTransition gives. The root carries a canvas, a screen scaler and the
 * SceneTransition service. One overlay node below it holds the fade, the curtain, the picture with
 * its tip and the progress widgets. Once these exist, the service gets pointers to them and the
 * tips loaded from content.
 */
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/animation/auto_rotate.h"
#include "game/shell/scene_transition.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/shell_scenes.h"

#include <spdlog/spdlog.h>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// Above the popups (100), so a transition covers everything it replaces.
constexpr int transitionOrder = 200;

// An unreadable or malformed file is logged and gives an empty tip list, so building the overlay
// goes on without tips. A missing "Tips" array gives the same without a log line, and entries that
// are not strings are skipped: ["a", 3, "b"] yields two tips.
HelperTextData LoadTips()
{
    HelperTextData data;
    std::string error;
    auto text = engine::assets::ReadContentText("shell/tips.json", error);
    // A read error is wrapped in the same type as a parse error, so one check below covers both.
    auto parsed = text ? engine::json::Parse(*text) : engine::json::Parsed{{}, error};
    if (!parsed) {
        spdlog::error("shell/tips.json: {}", parsed.error);
        return data;
    }
    if (const auto* tips = engine::json::Find(parsed.result, "Tips"); tips && tips->is_array())
        for (const auto& tip : tips->get_array())
            if (tip.is_string())
                data.Tips.emplace_back(tip.get_string());
    return data;
}

ui::Slider& Bar(Node& parent)
{
    Node& bar = kit::ProgressBar(parent, "ProgressBar", 1, theme::gold, {760, 44});
    ui::RectOf(bar).Place({0.5f, 0}, {760, 44}, {0, 260});
    auto& slider = bar.Add<ui::Slider>();
    // The slider only displays progress from 0 to 1, so the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&ui::RectOf(*bar.Find("Fill")));
    slider.SetRange(0, 1);
    return slider;
}

void BuildSceneTransition(Node& root)
{
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(transitionOrder);
    kit::ScreenScaler(root);
    auto& service = root.Add<SceneTransition>();

    Node& overlay = root.AddChild("Overlay");
    ui::RectOf(overlay).Stretch();
    auto& group = overlay.Add<ui::CanvasGroup>();
    // Starts transparent; the animator that runs the fade sits on this same node.
    group.SetAlpha(0);
    auto& fade = overlay.Add<engine::anim::Animator>();
    fade.SetController(engine::anim::Controller::Standard("Fade"));
    // The curtain takes every tap while a scene changes behind it.
    auto& curtain = overlay.Add<ui::Image>();
    curtain.SetColor(theme::background);

    Node& picture = overlay.AddChild("LoadingPicture");
    ui::RectOf(picture).Stretch();
    kit::Backdrop(picture, "art/shell/loading");
    Node& tipPanel = kit::Panel(picture, "TipPanel", {900, 220}, kit::PanelStyle::Well);
    // The panel spans 360 to 580 above the screen's foot, which keeps it clear of the progress bar
    // at 260.
    ui::RectOf(tipPanel).Place({0.5f, 0}, {900, 220}, {0, 360}, {0.5f, 0});
    auto& tipHeader = kit::Label(tipPanel, "TipHeader", "TIP", kit::TextStyle::Small);
    tipHeader.SetColor(theme::highlight);
    ui::RectOf(tipHeader.Node()).Place({0.5f, 1}, {820, 50}, {0, -18}, {0.5f, 1});
    auto& tip = kit::Label(tipPanel, "HelpText", "", kit::TextStyle::Body);
    ui::RectOf(tip.Node()).Stretch(40, 20, 40, 70);

    Node& circle = overlay.AddChild("ProgressCircle");
    ui::RectOf(circle).Place({1, 0}, {140, 140}, {-110, 140});
    auto& spinner = circle.Add<ui::Image>();
    spinner.SetSprite(engine::render::Textures::Sprite("art/shell/spinner"));
    spinner.SetRaycastTarget(false);
    circle.Add<AutoRotate>()._rotationVec = {0, 0, -270};

    auto& bar = Bar(overlay);
    auto& percent = kit::Label(overlay, "ProgressDisplay", "0%", kit::TextStyle::Small);
    ui::RectOf(percent.Node()).Place({0.5f, 0}, {300, 60}, {0, 190});

    service.overlay = &overlay;
    service.fadeInOutTransition = &fade;
    service.helperTextData = LoadTips();
    service.helpText = &tip;
    service.progressCircle = &circle;
    service.progressBar = &bar;
    service.progressDisplay = &percent;
    service.visibleObjects = {&picture};
}

} // namespace

void RegisterTransitionTemplate()
{
    engine::RegisterTemplate(SceneTransition::RESOURCE_NAME, BuildSceneTransition);
}

} // namespace scenes
