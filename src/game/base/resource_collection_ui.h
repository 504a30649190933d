#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/trackable.h"

#include <array>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

enum class ResourceDisplayState { Empty = 0, Filling = 1, Full = 2 };

/// A producer's storage at a glance: a picture for empty, filling or full, the filled bar, the amount and
/// the resource's name.
struct ResourceCollectionUI {
    engine::Ref<engine::ui::Image> _collectResourceSprite;
    /// Filled from the left by the storage's fraction.
    engine::Ref<engine::ui::Image> _fillSlider;
    engine::Ref<engine::ui::Text> _collectLabel, _collectDisplayLabel;
    engine::assets::PictureKey _spriteState_Empty, _spriteState_Filling, _spriteState_Full;
    ResourceDisplayState _displayState = ResourceDisplayState::Empty;

    /// Empty, filling, full.
    std::array<engine::assets::PictureKey, 3> sprites() const
    {
        return {_spriteState_Empty, _spriteState_Filling, _spriteState_Full};
    }
    engine::assets::PictureKey activeSprite() const { return sprites()[static_cast<std::size_t>(_displayState)]; }

    /// Empty at 0 or below, full at 1 or above, filling between; the picture shows only once there is
    /// something to collect.
    void UpdateDisplay(float fillPercent, int rawValue, const std::string& resourceName);
};
