#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <vector>

/// Steps its object through a list of local scales, back to the first after the last.
class ZoomableObject : public engine::Component {
public:
    std::vector<glm::vec3> _zoomLevels;

    void NextZoomIndex();
    int ZoomIndex() const { return _zoomIndex; }

private:
    int _zoomIndex = 0;
};
