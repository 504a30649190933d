/*
 * Builds the mission loot screen and the row template for one item, both in code, and registers
 * them by name. The builders create the nodes, then hand the screen and row components pointers to
 * the parts they work with. Name and amount start blank and the list starts without rows, so the
 * content has to be filled in after building.
 */
#include "scenes/results/loot_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/results/mission_loot_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;

// Shared by the Continue button and the screen's listen list; if the two differed, the screen
// would not be listening for the button's event.
constexpr const char* lootEvents = "missionloot";

// One item: its picture at the left, its name, and the amount at the right.
void BuildLootRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {860, 130});
    // Repeats the rect's size as the preferred size, so a layout group that asks for it gets the
    // same 860 by 130.
    kit::PreferSize(root, {860, 130});
    Node& well = kit::Panel(root, "Well", {860, 130}, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    auto& row = root.Add<MissionLootRow>();
    Node& iconNode = root.AddChild("Icon");
    ui::RectOf(iconNode).Place({0, 0.5f}, {104, 104}, {24, 0});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    row.icon = &icon;
    auto& name = kit::Label(root, "Name", "", kit::TextStyle::Body);
    ui::RectOf(name.Node()).Place({0, 0.5f}, {480, 90}, {150, 0});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    // A long name shrinks to fit its 480 by 90 box, but not below size 24.
    name.SetShrinkToFit(true, 24);
    row.nameLabel = &name;
    auto& amount = kit::Label(root, "Amount", "", kit::TextStyle::Header);
    ui::RectOf(amount.Node()).Place({1, 0.5f}, {190, 90}, {-30, 0});
    amount.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    amount.SetColor(theme::highlight);
    row.amountLabel = &amount;
}

void BuildLootScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "MissionLootCanvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& screen = canvas.Add<MissionLootScreen>();
    screen.listenEventIDList = {lootEvents};

    auto& title = kit::Label(canvas, "Title", "Mission Loot", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {900, 120}, {0, -180});
    Node& list = kit::Column(canvas, "LootList", 18);
    // With 18 between rows of 130, eight rows take 8 * 130 + 7 * 18 = 1166 of the 1200 height.
    ui::RectOf(list).Place({0.5f, 1}, {900, 1200}, {0, -300}, {0.5f, 1});
    screen.listParent = &list;
    auto& empty = kit::Label(canvas, "NoLoot", "Nothing dropped this time.", kit::TextStyle::Body);
    ui::RectOf(empty.Node()).Place({0.5f, 0.5f}, {900, 100});
    screen.emptyMarker = &empty.Node();

    auto& next = kit::PrimaryButton(canvas, "ContinueButton", "Continue", lootEvents, {420, 132});
    ui::RectOf(next.Node()).Place({0.5f, 0}, {420, 132}, {0, 160}, {0.5f, 0});
}

} // namespace

void RegisterLootScene()
{
    engine::RegisterTemplate("MissionLootRow", BuildLootRow);
    engine::RegisterScene(MissionLootScreen::sceneName, BuildLootScene);
}

} // namespace scenes
