#pragma once

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

/// Keeps its node filling the parent's rectangle while giving its children at least a reference
/// size to lay out in: on a parent smaller than the reference the node takes the reference's
/// proportions and scales down to fit; on a larger one it grows at scale 1.
class FitScaler : public engine::Component {
public:
    glm::vec2 referenceSize{1, 1};

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
