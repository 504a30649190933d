#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/hud/fit_to_width.h"

#include <gtest/gtest.h>

namespace {

/// A row five portraits wide inside parents of several widths: it shrinks to fit a narrow one
/// (a tall phone's safe area), stays whole in a wide one, and follows a width change.
TEST(FitToWidth, TheRowShrinksIntoANarrowParentAndNeverGrows)
{
    engine::World world;
    engine::Node& area = world.CreateNode("SafeArea");
    engine::ui::RectOf(area).Place({0.5f, 0.5f}, {864, 300});
    engine::Node& row = area.AddChild("Portraits");
    engine::ui::RectOf(row).Place({0.5f, 0.5f}, {1060, 240});
    auto& fit = row.Add<FitToWidth>();
    fit.contentWidth = 1060;
    fit.margin = 8;

    struct Case {
        float parentWidth;
        float rowWidth;
    };
    // Margins included: 1076 units hold the row unscaled.
    for (const Case c :
         {Case{864, 1060 * 864 / 1076.0f}, Case{1200, 1060}, Case{1076, 1060}, Case{540, 1060 * 540 / 1076.0f}}) {
        engine::ui::RectOf(area).SetWidth(c.parentWidth);
        world.Tick(1.0f / 60);
        const auto outer = engine::ui::RectOf(area).WorldRect();
        const auto inner = engine::ui::RectOf(row).WorldRect();
        EXPECT_NEAR(inner.width, c.rowWidth, 0.5f) << c.parentWidth;
        EXPECT_GE(inner.x, outer.x - 0.01f) << c.parentWidth;
        EXPECT_LE(inner.x + inner.width, outer.x + outer.width + 0.01f) << c.parentWidth;
    }
}

} // namespace
