#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

/// Spins its object about its own axes, `_rotationVec` degrees a second (loading spinners).
class AutoRotate : public engine::Component {
public:
    glm::vec3 _rotationVec{0, 0, -180};

protected:
    void Update() override;
};
