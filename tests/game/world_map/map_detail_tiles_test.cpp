#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/world_map/map_detail_tiles.h"
#include "game/world_map/map_virtual_camera.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

const MapTileSet region{{1080, 3000}, {1080, 2700}, 512};

TEST(MapDetailTilesTest, PlansTheTilesOfTheViewAtTheFirstSharpEnoughLevel)
{
    struct Case {
        const char* what;
        float pixelsPerUnit;
        engine::Rect visible;
        int level, left, right, top, bottom;
    };
    const Case cases[] = {
        // 1080 pixels show 1080 units: the 1080-wide level, three columns, the upper rows.
        {"whole width", 1, {0, 0, 1, 0.64f}, 0, 0, 2, 0, 3},
        // Zoomed 2.5 times: the 2700-wide level, only the tiles under the view.
        {"zoomed in", 2.5f, {0.3f, 0.5f, 0.4f, 0.32f}, 1, 1, 3, 7, 12},
        // Finer than any level: the finest.
        {"past the finest", 4, {0.9f, 0.9f, 0.1f, 0.1f}, 1, 4, 5, 13, 14},
        // A view reaching past the picture's edge keeps to the picture's tiles.
        {"beyond the edge", 1, {0.5f, 0.8f, 0.8f, 0.5f}, 0, 1, 2, 4, 5},
    };
    for (const Case& c : cases) {
        const auto plan = MapDetailTiles::Plan(region, c.pixelsPerUnit, 0.5f, c.visible);
        ASSERT_FALSE(plan.empty()) << c.what;
        std::vector<MapTile> expected;
        for (int row = c.top; row <= c.bottom; ++row)
            for (int column = c.left; column <= c.right; ++column)
                expected.push_back({c.level, column, row});
        EXPECT_EQ(plan, expected) << c.what;
    }
    // What the picture itself offers is enough zoomed out on a small screen; so is nothing seen.
    EXPECT_TRUE(MapDetailTiles::Plan(region, 0.54f, 0.5f, {0, 0, 1, 1}).empty());
    EXPECT_TRUE(MapDetailTiles::Plan(region, 2.5f, 0.5f, {0, 0, 0, 0}).empty());
}

// The build cuts every region picture that has a tile set into exactly the tiles the plan asks for.
TEST(MapDetailTilesTest, EveryRegionPictureHasItsTiles)
{
    engine::World world;
    for (const char* picture :
         {"art/world_map/prologue", "art/world_map/greenvale", "art/world_map/emberreach", "art/world_map/frostmere"}) {
        const auto set = MapTileSet::Of(picture);
        ASSERT_TRUE(set) << picture;
        for (std::size_t level = 0; level < set->widths.size(); ++level) {
            const int columns = (set->widths[level] + set->tile - 1) / set->tile;
            const int rows = (set->LevelHeight(level) + set->tile - 1) / set->tile;
            for (int column = 0; column < columns; ++column)
                for (int row = 0; row < rows; ++row)
                    EXPECT_TRUE(
                        engine::render::Textures::Exists(fmt::format("{}_tiles/{}/{}_{}", picture, level, column, row)))
                        << picture << " " << level << " " << column << "," << row;
            EXPECT_FALSE(
                engine::render::Textures::Exists(fmt::format("{}_tiles/{}/{}_{}", picture, level, columns, 0)));
        }
    }
    EXPECT_FALSE(MapTileSet::Of("art/world_map/node_open")) << "a picture without tiles";
    EXPECT_EQ(engine::FaultCount(), 0);
}

// Panning the most zoomed view over a whole tall region holds a screenful of tiles at a time: the
// pictures of those that left the view are let go.
TEST(MapDetailTilesTest, APanAtTheLargestZoomHoldsOnlyTheTilesInView)
{
    engine::World world;
    engine::ResetFaultCount();
    auto& viewport = world.CreateNode("Viewport");
    engine::ui::RectOf(viewport).SetSizeDelta({1080, 2400});
    auto& content = viewport.AddChild("Content");
    engine::ui::RectOf(content).Place({0.5f, 0.5f}, {0, 0});
    auto& camera = content.Add<MapVirtualCamera>();
    auto& pictureNode = content.AddChild("Picture");
    engine::ui::RectOf(pictureNode).Place({0.5f, 0.5f}, {1080, 3000});
    auto& picture = pictureNode.Add<engine::ui::Image>();
    picture.SetSprite(engine::render::Textures::Sprite("art/world_map/greenvale"));
    auto& tiles = pictureNode.Add<MapDetailTiles>();
    tiles.picture = &picture;
    tiles.viewport = &engine::ui::RectOf(viewport);
    camera.SetLensSize(384);
    world.Tick(1.0f / 60);

    const std::size_t before = engine::render::Textures::PixelBytes();
    std::size_t most = 0, seen = 0;
    for (float y = -1500; y <= 1500; y += 100) {
        camera.SetPosition({0, y, 0});
        world.Tick(1.0f / 60);
        for (const MapTile& tile : tiles.Shown()) {
            EXPECT_EQ(tile.level, 1);
            // As drawing would.
            engine::render::Textures::PixelsOf(engine::render::Textures::Load(
                fmt::format("art/world_map/greenvale_tiles/1/{}_{}", tile.column, tile.row)));
        }
        seen += tiles.Shown().size();
        most = std::max(most, engine::render::Textures::PixelBytes() - before);
    }
    EXPECT_GT(seen, 0u);
    RecordProperty("most_tile_bytes", static_cast<int>(most));
    // A 1080 x 2400 view at 2.5 map pixels a unit spans at most 4 x 6 tiles of 512 x 512.
    EXPECT_LE(most, 4u * 6u * 512u * 512u * 4u);
    camera.SetLensSize(960);
    world.Tick(1.0f / 60);
    EXPECT_TRUE(std::ranges::all_of(tiles.Shown(), [](const MapTile& t) { return t.level == 0; }));
    EXPECT_EQ(engine::FaultCount(), 0);
}

} // namespace
