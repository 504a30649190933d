#pragma once

#include "engine/scene/component.h"
#include "game/battle_view/stage/camera_event.h"

#include <glm/vec3.hpp>

/// An aid for laying out camera events: placed on a node, it works out each frame the point that
/// its relative position gives from that node, so the offsets can be read off while arranging a
/// stage.
class CameraRelativePositionDebugger : public engine::Component {
public:
    CameraRelativePosition _camRelPos;

    /// The point computed on the last frame.
    glm::vec3 offsetPos() const { return _offsetPos; }

protected:
    void Update() override;

private:
    glm::vec3 _offsetPos{0};
};
