#pragma once

#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

/// How a map picture was cut into sharper tiles by the build ("<picture>.tiles.json"): the map's
/// size in its own units, the width in pixels of each level, and the side of a square tile.
struct MapTileSet {
    glm::ivec2 size{0};
    std::vector<int> widths;
    int tile = 0;

    /// The tile set of a picture, or none when it has no tiles; a damaged file is a fault.
    static std::optional<MapTileSet> Of(std::string_view pictureKey);
    /// The height in pixels of a level, rounded as the build rounds it.
    int LevelHeight(std::size_t level) const;
};

/// One tile: its level, column and row (rows from the top).
struct MapTile {
    int level = 0, column = 0, row = 0;
    auto operator<=>(const MapTile&) const = default;
};

/// Draws a zoomed map sharp: over the region's picture it shows only the tiles of the view, from
/// the first level fine enough for the screen's pixels, and lets the pictures of tiles that leave
/// the view go, so a zoom costs about a screenful of pixels rather than a whole sharp map.
class MapDetailTiles : public engine::Component {
public:
    /// The region's picture; the tiles stand over it, and follow it when another region opens.
    engine::Ref<engine::ui::Image> picture;
    /// The window the map is seen through.
    engine::Ref<engine::ui::RectTransform> viewport;

    /// The tiles shown; `visible` is the seen part of the picture in 0..1, from its top left.
    /// `pixelsPerUnit` is the screen pixels one map unit covers, `basePixelsPerUnit` what the
    /// picture itself offers; when that is enough no tile is needed.
    static std::vector<MapTile> Plan(const MapTileSet& set, float pixelsPerUnit, float basePixelsPerUnit,
                                     engine::Rect visible);
    std::vector<MapTile> Shown() const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    void Follow(engine::render::TextureId texture);
    void Show(const std::vector<MapTile>& wanted);
    void Clear();
    std::string KeyOf(const MapTile& tile) const;

    engine::render::TextureId followed = 0;
    std::string pictureKey;
    std::optional<MapTileSet> set;
    std::map<MapTile, engine::Ref<engine::Node>> tiles;
};
