/*
 * Builds the hangar dungeon window as a tree of nodes and hands its parts to an AerodomeManager on
 * the root. BuildBaseDungeonWindowOn does the work on whatever node it is given, and the
 * registered scene wraps that in a canvas of its own. The list entries and the details panel are
 * the ones the daily missions screen uses. The header and details buttons carry the manager's
 * event id, the party a separate one. The window ends up inactive, so showing it is a step of its
 * own.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/heroes/loadout_display.h"
#include "game/world_map/dungeons/aerodome_manager.h"
#include "game/world_map/dungeons/dungeon_data.h"
#include "game/world_map/dungeons/dungeon_panel.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/daily_missions_scene.h"
#include "scenes/world_map/older_map_scenes.h"

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

namespace {

constexpr const char* events = AerodomeManager::events;
constexpr const char* loadoutEvents = "aerodomeloadout";
// Over the base's own screen, under the popups.
constexpr int windowOrder = 20;

void BuildBaseDungeonWindow(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "BaseDungeonCanvas", windowOrder);
    BuildBaseDungeonWindowOn(canvas.AddChild("AerodomeWindow"));
}

} // namespace

void BuildBaseDungeonWindowOn(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(root, "art/backgrounds/dungeons").SetRaycastTarget(false);

    Node& header = kit::Panel(root, "Header", {1080, 210}, kit::PanelStyle::Header);
    // With the anchors on both upper corners the width is the parent's plus the size delta, here
    // 0, so the header spans a canvas of any width.
    ui::RectOf(header).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(header).SetPivot({0.5f, 1});
    ui::RectOf(header).SetSizeDelta({0, 210});
    ui::RectOf(header).SetAnchoredPosition({0, 0});
    Node& titleNode = header.AddChild("Title");
    ui::RectOf(titleNode).Place({0.5f, 1}, {620, 90}, {0, -60}, {0.5f, 0.5f});
    kit::Label(titleNode, "Text", "Hangar Dungeons", kit::TextStyle::Title);
    Node& expirationNode = header.AddChild("Expiration");
    ui::RectOf(expirationNode).Place({0.5f, 0}, {620, 56}, {0, 40}, {0.5f, 0.5f});
    auto& expiration = kit::Label(expirationNode, "Text", "", kit::TextStyle::Small);
    expiration.SetColor(theme::textDark);
    auto& close = kit::IconButton(header, "CloseButton", "close", events, 120);
    ui::RectOf(close.Node()).Place({1, 1}, {120, 120}, {-30, -40}, {1, 1});

    Node& main = root.AddChild("MainPanel");
    // The insets run left, bottom, right, top: 230 clears the 210 high header, and 760 clears the
    // party, which reaches 40 + 700 = 740 up.
    ui::RectOf(main).Stretch(30, 760, 30, 230);
    Node& list = kit::ScrollList(main, "Dungeons", {1000, 900}, 18);
    // ScrollList returns the content node; the scroll view to be fitted is two levels above it.
    ui::RectOf(*list.Parent()->Parent()).Stretch();

    Node& party = root.AddChild("Party");
    ui::RectOf(party).Place({0.5f, 0}, {860, 700}, {0, 40}, {0.5f, 0});
    BuildLoadoutDisplay(party, loadoutEvents);

    auto& window = root.Add<AerodomeManager>();
    window._dungeonSchedule = DungeonScheduleObject::Load();
    window.dungeonItemPref = dungeonItemTemplate;
    window.dungeonItemParent = &list;
    window.mainPanel = &main;
    window.expirationLabel = &expiration;
    window.dungeonPanel = &BuildDungeonDetails(root, events);
    // The display is read as the party's first child, so nothing may be added to that node before
    // it.
    window.playerLoadoutDisplay = party.Child(0).Get<LoadoutDisplay>();
    // The base opens it: filled first, then shown.
    root.SetActive(false);
}

void RegisterBaseDungeonWindow()
{
    engine::RegisterScene(baseDungeonWindowName, BuildBaseDungeonWindow);
}

} // namespace scenes
