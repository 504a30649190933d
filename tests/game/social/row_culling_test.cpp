/*
 * Builds a small scrolling list by hand and calls the culling directly, so no frame has to run
 * between moving the content and reading the result. The culling puts a row to sleep by switching
 * off the row's children and leaves the row node itself active.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/social/row_culling.h"

#include <gtest/gtest.h>
#include <vector>

using Brelvik::Tavorin::Lists::RowCulling;

// Rows far from the viewport sleep and wake again as the content moves; what a row's parts hide themselves stays
// hidden through it.
TEST(RowCulling, RowsAwayFromTheViewportSleepAndWakeWhenScrolledBack)
{
    engine::World world;
    engine::Node& root = world.ActiveScene().AddRoot("Root");
    engine::ui::RectOf(root).SetSize({1000, 1000});
    engine::Node& viewport = root.AddChild("Viewport");
    engine::ui::RectOf(viewport).Place({0.5f, 0.5f}, {100, 100});
    engine::Node& content = viewport.AddChild("Content");
    // The content has the viewport's size, 100 by 100, so its top edge starts level with the
    // viewport's.
    engine::ui::RectOf(content).Stretch();
    std::vector<engine::Node*> rows;
    for (float top : {0.0f, 120.0f, 400.0f}) {
        engine::Node& row = content.AddChild("Row");
        // Rows are 50 high and hang from the top edge, covering 0 to 50, 120 to 170 and 400 to 450
        // downwards.
        engine::ui::RectOf(row).Place({0.5f, 1}, {100, 50}, {0, -top}, {0.5f, 1});
        row.AddChild("Frame");
        // Hidden sits one level below the children that culling switches, so its own state must
        // survive a sleep and a wake.
        row.AddChild("Parts").AddChild("Hidden").SetActive(false);
        rows.push_back(&row);
    }
    auto& culling = content.Add<RowCulling>();
    culling.viewport = &viewport;
    auto awake = [&] {
        std::vector<bool> states;
        for (auto* row : rows)
            states.push_back(row->Children()[0]->ActiveSelf() && row->Children()[1]->ActiveSelf());
        return states;
    };

    // Half a viewport beyond either edge still counts as near.
    culling.Cull();
    // Near means -50 to 150 here: the second row starts at 120 and is just inside, the third at
    // 400 is not.
    EXPECT_EQ(awake(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(rows[2]->ActiveSelf()) << "the row itself keeps its place in the layout";

    // Moving up by 330 puts the rows at -330, -210 and 70, so the third alone is near.
    engine::ui::RectOf(content).SetAnchoredPosition({0, 330});
    culling.Cull();
    EXPECT_EQ(awake(), (std::vector<bool>{false, false, true}));

    engine::ui::RectOf(content).SetAnchoredPosition({0, 0});
    culling.Cull();
    EXPECT_EQ(awake(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(rows[0]->FindDeep("Hidden")->ActiveSelf());
}
