/*
 * Finds a picture by key, copying the view because the map is searched by std::string.
 */
#include "game/core/animation/sprite_map.h"

namespace Trellick {

const engine::assets::PictureKey* SpriteMap::GetSprite(std::string_view key) const
{
    const auto it = value.find(std::string(key));
    return it == value.end() ? nullptr : &it->second;
}

} // namespace Trellick
