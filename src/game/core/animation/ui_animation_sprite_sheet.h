#pragma once

#include "game/core/animation/generic_animation.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class RawImage;
}

enum class MaterialAnimMode { Once = 0, Loop = 1 };

/// Steps a raw image through the frames of a sheet of `_xCount` columns and `_yCount` rows, row
/// by row, one frame every `_animUpdateDelay` seconds, by moving its uv rectangle (whose size
/// the art sets to one frame). Once shows the sheet a single time and returns to frame (0, 0);
/// Loop wraps. Playing again goes on from the frame shown. It never raises onEndAnim.
class UIAnimation_Material : public UIAnimation {
public:
    MaterialAnimMode animMode = MaterialAnimMode::Once;
    int _xCount = 1;
    int _yCount = 1;
    float _animUpdateDelay = 0.1f;
    engine::Ref<engine::ui::RawImage> _rawIMG;

    void PlayAnim(float delay = 0) override;
    /// Stops and shows frame (0, 0).
    void StopAnim() override;
    /// The frame shown: column x, row y.
    glm::vec2 OffsetIndexes() const { return offsetIndexes; }

private:
    engine::Routine NextFrame();
    void ShowFrame();

    glm::vec2 offsetIndexes{0};
    engine::RoutineSlot _animateSpriteCoroutine;
};
