/*
 * Lays sharper image tiles over a map picture once it is drawn larger than its own texture can
 * fill. Each LateUpdate follows the picture's current texture, works out which fraction of it the
 * viewport shows, lets Plan choose a detail level and the tiles in sight, and has Show bring the
 * child nodes in line with that plan. The tile map is the record of what is on screen, so only the
 * difference between two plans is created or destroyed. The tile set, the picture key and the
 * tiles belong to one texture and change together in Follow.
 */
#include "game/world_map/map_detail_tiles.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

/// A level a little coarser than the screen still looks sharp; it saves a level's worth of pixels.
constexpr float sharpEnough = 0.9f;

std::optional<MapTileSet> Parse(std::string_view file, std::string_view text)
{
    const auto parsed = engine::json::Parse(text);
    MapTileSet set;
    if (parsed) {
        const auto* size = engine::json::Find(parsed.result, "size");
        set.size = {engine::json::GetInt(engine::json::At(*size, 0)).value_or(0),
                    engine::json::GetInt(engine::json::At(*size, 1)).value_or(0)};
        set.tile = engine::json::Int(parsed.result, "tile");
        const auto* widths = engine::json::Find(parsed.result, "widths");
        for (std::size_t i = 0; i < engine::json::Count(widths); ++i)
            set.widths.push_back(engine::json::GetInt(engine::json::At(*widths, i)).value_or(0));
    }
    // Size and tile must be positive because later sums divide by them, and the widths must rise
    // because Plan takes the first one that is wide enough. A file that breaks this is reported
    // and gives no set.
    const bool valid = parsed && set.size.x > 0 && set.size.y > 0 && set.tile > 0 && !set.widths.empty() &&
                       std::ranges::all_of(set.widths, [](int w) { return w > 0; }) &&
                       std::ranges::is_sorted(set.widths);
    if (!valid) {
        engine::ReportFault(std::string(file),
                            parsed ? "expected {\"size\": [w, h], \"widths\": [rising pixels], \"tile\": n}"
                                   : parsed.error);
        return std::nullopt;
    }
    return set;
}

} // namespace

std::optional<MapTileSet> MapTileSet::Of(std::string_view pictureKey)
{
    const std::string file = fmt::format("{}.tiles.json", pictureKey);
    std::string error;
    const auto path = engine::assets::ResolveContentPath(file, error);
    std::error_code ec;
    // A picture without a tile file is an ordinary case and gives no set without a report; a file
    // that exists but cannot be read is reported.
    if (!path || !std::filesystem::is_regular_file(*path, ec))
        return std::nullopt;
    const auto text = engine::assets::ReadTextFile(*path, error);
    if (!text) {
        engine::ReportFault(file, error);
        return std::nullopt;
    }
    return Parse(file, *text);
}

int MapTileSet::LevelHeight(std::size_t level) const
{
    // Adding half the divisor rounds to the nearest pixel: a 1000 by 501 picture at width 500
    // gives (250500 + 500) / 1000 = 251, where plain division would give 250.
    return (size.y * widths[level] + size.x / 2) / size.x;
}

std::vector<MapTile> MapDetailTiles::Plan(const MapTileSet& set, float pixelsPerUnit, float basePixelsPerUnit,
                                          engine::Rect visible)
{
    // No tiles while the picture's own texture is sharp enough: with a base of 0.25 they start
    // just above 0.25 / 0.9, about 0.278. A width or height of zero or less means that the picture
    // is out of view.
    if (pixelsPerUnit <= basePixelsPerUnit / sharpEnough || visible.width <= 0 || visible.height <= 0)
        return {};
    // The widest level is the fallback when none is sharp enough. For size 8000, widths 2000, 4000
    // and 8000 and a scale of 0.55, a ratio of 0.495 is needed; 4000 / 8000 = 0.5 meets it, so
    // level 1 is taken.
    std::size_t level = set.widths.size() - 1;
    for (std::size_t i = 0; i < set.widths.size(); ++i)
        if (static_cast<float>(set.widths[i]) / static_cast<float>(set.size.x) >= pixelsPerUnit * sharpEnough) {
            level = i;
            break;
        }
    const float width = static_cast<float>(set.widths[level]);
    const float height = static_cast<float>(set.LevelHeight(level));
    const float tile = static_cast<float>(set.tile);
    // Rounded up so that a partly filled last tile counts: 4000 pixels in tiles of 512 make 8
    // columns.
    const int columns = static_cast<int>(std::ceil(width / tile));
    const int rows = static_cast<int>(std::ceil(height / tile));
    auto first = [&](float at, float pixels, int count) {
        // Turns a fraction of the picture into a tile index: 0.5 of 4000 pixels is 2000 / 512, so
        // column 3. The outer clamp matters when the far edge falls exactly on a tile border: 4096
        // / 512 is 8, but the last column is 7.
        return std::clamp(static_cast<int>(std::floor(std::clamp(at, 0.0f, 1.0f) * pixels / tile)), 0, count - 1);
    };
    std::vector<MapTile> plan;
    const int left = first(visible.x, width, columns), right = first(visible.x + visible.width, width, columns);
    const int top = first(visible.y, height, rows), bottom = first(visible.y + visible.height, height, rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            plan.push_back({static_cast<int>(level), column, row});
    return plan;
}

std::vector<MapTile> MapDetailTiles::Shown() const
{
    std::vector<MapTile> shown;
    for (const auto& [tile, node] : tiles)
        if (node)
            shown.push_back(tile);
    return shown;
}

void MapDetailTiles::LateUpdate()
{
    if (!picture || !viewport)
        return;
    Follow(picture->GetSprite().texture);
    if (!set)
        return;
    const engine::Rect seen = engine::ui::RectOf(picture->Node()).WorldRect();
    const engine::Rect view = viewport->WorldRect();
    // Both sides are divisors below, so a picture without area is left alone for now.
    if (seen.width <= 0 || seen.height <= 0)
        return;
    const float pixelsPerUnit = seen.width / static_cast<float>(set->size.x);
    const float basePixelsPerUnit =
        static_cast<float>(engine::render::Textures::Size(followed).x) / static_cast<float>(set->size.x);
    // The seen part of the picture, from its top left, as the build counts tiles.
    const float left = std::max(view.x, seen.x), right = std::min(view.x + view.width, seen.x + seen.width);
    const float top = std::min(view.y + view.height, seen.y + seen.height), bottom = std::max(view.y, seen.y);
    // World y grows upwards while tile rows count down from the top, so y is measured from the
    // picture's upper edge. For a picture from 0 to 1000 and a view from 600 to 900, y is 0.1 and
    // the height 0.3. Without an overlap a size comes out negative or zero, which Plan answers
    // with no tiles.
    const engine::Rect visible{(left - seen.x) / seen.width, (seen.y + seen.height - top) / seen.height,
                               (right - left) / seen.width, (top - bottom) / seen.height};
    Show(Plan(*set, pixelsPerUnit, basePixelsPerUnit, visible));
}

void MapDetailTiles::Follow(engine::render::TextureId texture)
{
    // This also keeps the tile file from being looked up again while the texture stays the same,
    // even when it has none.
    if (texture == followed)
        return;
    // The old tiles must go before the key changes: tiles are told apart by level, column and row
    // alone, so one left over would pass for the new picture's tile at that place.
    Clear();
    followed = texture;
    pictureKey = engine::render::Textures::KeyOf(texture);
    set = pictureKey.empty() ? std::nullopt : MapTileSet::Of(pictureKey);
}

std::string MapDetailTiles::KeyOf(const MapTile& tile) const
{
    // Level 1, column 3, row 2 of "maps/a" is "maps/a_tiles/1/3_2".
    return fmt::format("{}_tiles/{}/{}_{}", pictureKey, tile.level, tile.column, tile.row);
}

// Drops the tiles no longer wanted, then adds the missing ones; tiles in both plans keep their
// nodes. A list with tiles in it needs a loaded set, while an empty one works without.
void MapDetailTiles::Show(const std::vector<MapTile>& wanted)
{
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (std::ranges::find(wanted, it->first) != wanted.end()) {
            ++it;
            continue;
        }
        if (auto& node = it->second) {
            // The texture is read from the image, so it has to be released before the node is
            // destroyed.
            if (auto* image = node->Get<engine::ui::Image>())
                engine::render::Textures::Release(image->GetSprite().texture);
            node->Destroy();
        }
        it = tiles.erase(it);
    }
    for (const MapTile& tile : wanted) {
        if (tiles.contains(tile))
            continue;
        const float width = static_cast<float>(set->widths[static_cast<std::size_t>(tile.level)]);
        const float height = static_cast<float>(set->LevelHeight(static_cast<std::size_t>(tile.level)));
        const float side = static_cast<float>(set->tile);
        engine::Node& node = picture->Node().AddChild(fmt::format("Tile{}_{}_{}", tile.level, tile.column, tile.row));
        // A tile is a whole square also at the map's right and bottom edges, clear beyond them.
        auto& rect = engine::ui::RectOf(node);
        // Anchors are fractions of the picture with y upwards, hence the 1 minus. At width 4000
        // and tile 512, column 7 runs from 0.896 to 1.024, past the right edge.
        rect.SetAnchors(
            {static_cast<float>(tile.column) * side / width, 1 - static_cast<float>(tile.row + 1) * side / height},
            {static_cast<float>(tile.column + 1) * side / width, 1 - static_cast<float>(tile.row) * side / height});
        // With no size or offset of its own the tile fills exactly its anchors, so it moves and
        // scales with the picture without further updates.
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        auto& image = node.Add<engine::ui::Image>();
        image.SetSprite(engine::render::Textures::Sprite(KeyOf(tile)));
        // Tiles lie over the picture and must not catch the pointer in its place.
        image.SetRaycastTarget(false);
        tiles.emplace(tile, engine::Ref<engine::Node>(&node));
    }
}

void MapDetailTiles::Clear()
{
    Show({});
}
