/*
 * Puts together a small scene for looking at the battle's pause controls without running a battle.
 * The build function instantiates the auto toggle, the pause button and the pause popup from named
 * templates, then adds a listener on the canvas. The "ShowPause" button sends its click under the
 * gallery's event id, and the listener answers by activating the popup node itself.
 */
#include "drive/battle_view/modes_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/pause/rpg_pause_canvas_manager.h"
#include "game/core/ui/ui_listener_handler.h"
#include "scenes/kit/kit.h"

namespace drive {
namespace {

using engine::Node;
namespace ui = engine::ui;

constexpr std::string_view galleryEvents = "modesgallery";

/// Without a battle the popup refuses to open, so the gallery shows its visible part directly.
class ModesGalleryScreen : public UIListenerHandler {
public:
    // Empty until BuildModesGallery assigns it, so a click handler has to test it first.
    engine::Ref<RPGPauseCanvasManager> pause;

protected:
    // This id must match the one given to the "ShowPause" button, or its click would not reach
    // OnButtonClick.
    void Awake() override { listenEventIDList = {std::string(galleryEvents)}; }
    void OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/) override
    {
        if (buttonName == "ShowPause" && pause && pause->popup)
            pause->popup->SetActive(true);
    }
};

void BuildModesGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    Node& top = kit::Row(canvas, "TopArea", 24);
    ui::RectOf(top).Place({0.5f, 1}, {1000, 140}, {0, -40}, {0.5f, 1});
    engine::World::Current().Instantiate("BattleAutoToggle", &top).SetName("AutoToggle");
    engine::World::Current().Instantiate("BattlePauseButton", &top);
    Node& bar = kit::Row(canvas, "GalleryBar", 24);
    ui::RectOf(bar).Place({0.5f, 0}, {1000, 100}, {0, 40}, {0.5f, 0});
    kit::Button(bar, "ShowPause", "Pause popup", galleryEvents, kit::ButtonStyle::Secondary, {340, 90});
    // Instantiated under the canvas before the listener is added, because the listener needs a
    // reference to its manager component.
    Node& pause = engine::World::Current().Instantiate(RPGPauseCanvasManager::templateName, &canvas);
    auto& gallery = canvas.Add<ModesGalleryScreen>();
    gallery.pause = &pause.Require<RPGPauseCanvasManager>();
}

} // namespace

void RegisterModesGallery()
{
    engine::RegisterScene("ModesGallery", BuildModesGallery);
}

namespace {
const GalleryRegistration modesGallery(RegisterModesGallery);
} // namespace

} // namespace drive
