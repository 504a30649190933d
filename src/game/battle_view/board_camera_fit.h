#pragma once

#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Keeps an orthographic camera wide and tall enough to show `extent` world units whatever the
/// screen's shape, so the whole board stays in view on tall and wide phones alike. Where the
/// screen's safe area ends above the bottom of the camera's view (a home bar), the board is shown
/// in the part above it: the camera draws its background under the bar and no tile lies there.
class BoardCameraFit : public engine::Component {
public:
    glm::vec2 extent{8.5f, 8.5f};

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Where the camera stands when nothing is lost at the bottom.
    glm::vec3 home{0};
};
