#pragma once

#include "engine/render/curves.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class CanvasGroup;
class Image;
} // namespace engine::ui

/// A layer that darkens the battlefield for a moment while attacks are shown. Its effects camera
/// draws only while it dims; the layer's opacity follows `_easeInOut` and stays at its last value.
class BackgroundDimmerVFX : public engine::Component {
public:
    engine::Ref<engine::render::Camera> _camFX;
    float _showTime = 1;
    engine::render::Curve _easeInOut = engine::render::Curve::Linear(0, 1);

    /// Runs the dimming once; a dimming started while one runs runs beside it.
    void DimBackground();

protected:
    void Awake() override;

private:
    engine::Routine Dim();

    engine::Ref<engine::ui::CanvasGroup> _mGroup;
    engine::Ref<engine::ui::Image> _image;
};
