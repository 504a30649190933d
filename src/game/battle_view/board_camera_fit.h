#pragma once

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

/// Keeps an orthographic camera wide and tall enough to show `extent` world units whatever the
/// screen's shape, so the whole board stays in view on tall and wide phones alike.
class BoardCameraFit : public engine::Component {
public:
    glm::vec2 extent{8.5f, 8.5f};

protected:
    void LateUpdate() override;
};
