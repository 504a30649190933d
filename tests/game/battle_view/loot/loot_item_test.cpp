/*
 * Checks the two views of one dropped item: a list row, put together by hand from plain nodes and
 * text fields, and a marker in the world, instantiated from the HUD templates. Both take the item
 * through InitValues; the marker then needs Show and ticking frames to appear and fade.
 */
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/data/definitions/droppable_item_object.h"
#include "scenes/battle_view/hud_templates.h"

#include <gtest/gtest.h>

namespace {

TEST(LootItemTest, ARowShowsTheItemsOwnAmountWhateverCountItStandsFor)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Row");
    auto& row = node.Add<LootItem>();
    row.lootAmount = &node.AddChild("Amount").Add<engine::ui::Text>();
    row.lootLabel = &node.AddChild("Name").Add<engine::ui::Text>();
    // The amount, 12000, is shortened to "12K" on the label. The instance count starts at 1 and is
    // kept apart: raising it to 5 must not turn the label into 60K.
    DroppableItemObject item({}, 12000);
    row.InitValues(item);
    EXPECT_EQ(row.instanceCount(), 1);
    EXPECT_EQ(row.lootAmount->GetText(), "12K");
    row.SetInstanceCount(5);
    EXPECT_EQ(row.instanceCount(), 5);
    EXPECT_EQ(row.lootAmount->GetText(), "12K");
}

TEST(LootItemTest, TheMarkerKeepsItsItemWithoutTextAndPopsOnShow)
{
    engine::World world;
    scenes::RegisterHudTemplates();
    engine::Node& marker = world.Instantiate("LootMarker");
    auto& loot = marker.Require<LootItem3D>();
    DroppableItemObject item({}, 3);
    loot.InitValues(item);
    EXPECT_EQ(loot.droppableObject(), &item);
    EXPECT_FALSE(marker.ActiveSelf());
    loot.Show();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_TRUE(loot._lootItem3DAnimator->IsInState("GetLoot"));
    // With the first tick this makes 21 frames, about a third of a second; the 120 that follow
    // bring the total to 2.35 seconds.
    for (int frame = 0; frame < 20; ++frame)
        world.Tick(1.0f / 60);
    EXPECT_GT(marker.Require<engine::ui::CanvasGroup>().Alpha(), 0.5f) << "visible while it pops";
    for (int frame = 0; frame < 120; ++frame)
        world.Tick(1.0f / 60);
    EXPECT_LT(marker.Require<engine::ui::CanvasGroup>().Alpha(), 0.05f) << "faded once it has been seen";
}

} // namespace
