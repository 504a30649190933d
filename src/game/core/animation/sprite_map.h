#pragma once

#include "engine/assets/data_asset.h"

#include <map>
#include <string>
#include <string_view>

namespace Trellick {

/// A definition that names pictures by key: {"type": "SpriteMap", "id": ..., "value": {"key": "art/..."}}.
class SpriteMap : public engine::assets::DataAsset {
public:
    std::map<std::string, engine::assets::PictureKey> value;

    const std::map<std::string, engine::assets::PictureKey>& Value() const { return value; }
    /// The picture under `key`, or none.
    const engine::assets::PictureKey* GetSprite(std::string_view key) const;

    BOOST_DESCRIBE_CLASS(SpriteMap, (engine::assets::DataAsset), (value), (), ())
};

} // namespace Trellick
