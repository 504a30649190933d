/*
 * Registers the templates of the base's feature windows. Three of them differ only in their row of
 * plainWindows and go through BuildPlainWindow, which fills the shared frame with a text panel;
 * the daily dungeon has a builder of its own. Registering builds no window: a builder runs when
 * its template is instantiated.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/building_object.h"
#include "game/base/feature_window.h"
#include "game/shell/base_scene_canvas.h"
#include "scenes/base/feature_window_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/older_map_scenes.h"

#include <string>

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

namespace {

// What sets one plain window apart; the function also decides the template name, so each row needs
// its own.
struct PlainWindow {
    SpecialBuildingFunction function;
    const char* title;
    const char* picture;
    const char* text;
    // Goes to both the close button and the FeatureWindow, so the two agree on one event name.
    const char* events;
};

constexpr PlainWindow plainWindows[] = {
    {SpecialBuildingFunction::Defense, "Defense", "art/base/watchtower_stage3",
     "The walls and the watch keep the base safe while you are away. Raise the Watchtower to make them "
     "stronger.",
     "basedefense"},
    {SpecialBuildingFunction::PVP, "Arena", "art/base/arena_stage3",
     "Commanders send their parties against each other here. Train your heroes well before you enter.", "basepvp"},
    {SpecialBuildingFunction::ShowAlliance, "Alliance", "art/base/alliance_hall_stage3",
     "Commanders who fight together share their news here. Friends you make in the campaign meet you here.",
     "basealliance"},
};

// Leaves the finished window inactive, so whoever instantiates it has to activate it.
void BuildPlainWindow(Node& root, const PlainWindow& look)
{
    Node& content = FeatureWindowFrame(root, look.title, look.picture, look.events);
    Node& panel = kit::Panel(content, "Panel", {1000, 300});
    ui::RectOf(panel).Place({0.5f, 1}, {1000, 300}, {0, 0}, {0.5f, 1});
    auto& text = kit::Label(panel, "Text", look.text, kit::TextStyle::Body);
    ui::RectOf(text.Node()).Stretch(50, 40, 50, 40);
    if (look.function == SpecialBuildingFunction::PVP) {
        // The arena's own lobby opens over the base, where the base's canvas holds it.
        auto& enter = kit::PrimaryButton(content, "EnterArenaButton", "Enter", {460, 140});
        // Starts 340 below the top, 40 under the 300 high panel.
        ui::RectOf(enter.Node()).Place({0.5f, 1}, {460, 140}, {0, -340}, {0.5f, 1});
        // The canvas is looked up at each click, not when the window is built; without one the
        // click does nothing.
        enter.onClick.Add(&enter.Node(), [] {
            if (auto* canvas = engine::World::Current().FindObjectOfType<BaseSceneCanvas>())
                canvas->ArenaUI();
        });
    }
    auto& window = root.Add<FeatureWindow>();
    window.events = look.events;
    root.SetActive(false);
}

} // namespace

void RegisterFeatureWindows()
{
    // Capturing `look` by reference holds because it refers to an element of plainWindows, which
    // has static storage and outlives the registered builders.
    for (const auto& look : plainWindows)
        engine::RegisterTemplate(std::string(FeatureWindowTemplate(look.function)),
                                 [&look](Node& root) { BuildPlainWindow(root, look); });
    engine::RegisterTemplate(std::string(FeatureWindowTemplate(SpecialBuildingFunction::DailyDungeon)),
                             [](Node& root) { BuildBaseDungeonWindowOn(root); });
}

} // namespace scenes
