#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
}

/// Sets a map canvas to draw with the flat map's camera: before the first frame the canvas takes
/// the 2D camera, the 3D camera's object goes, and so does this component.
class CanvasCameraAssignment : public engine::Component {
public:
    engine::Ref<engine::render::Camera> m_WorldCamera2D;
    engine::Ref<engine::render::Camera> m_WorldCamera3D;

private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::ui::Canvas> _canvas;
};
