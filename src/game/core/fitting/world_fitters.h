#pragma once

#include "engine/scene/component.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Node;
}
namespace engine::render {
class Camera;
}

// Components that size and place world objects against the visible world.

/// Scales a ground quad to the main camera's visible width, laid flat; quads of equal size at
/// successive indices follow each other along z.
class ScaleToScreen : public engine::Component {
public:
    void Scale();
    void Reposition(int index);
    void SetRotation(int index);
};

/// Scales a sprite to fill the visible width, or the height on screens wider than the reference.
class SpriteScaler : public engine::Component {
public:
    engine::Ref<engine::render::Camera> camera;
    glm::vec2 referenceResolution{1080, 1920};

    void ResizeSpriteToScreen();

protected:
    void Start() override { ResizeSpriteToScreen(); }
};

/// Puts four markers on the corners of a camera's view at its far plane, in the camera's own
/// coordinates with z 1.
class WorldSpriteScaleToScreen : public engine::Component {
public:
    std::array<engine::Ref<engine::Node>, 4> cubes;
    engine::Ref<engine::render::Camera> camera;

    void Scale();
};

/// Pins a world object to the bottom centre of the safe area, lifted by an offset that scales
/// with the screen.
class AnchorCenterBottomOffset : public engine::Component {
public:
    enum class MatchType { MatchWidth = 0, MatchHeight = 1 };

    engine::Ref<engine::render::Camera> targetCam;
    glm::vec2 bottomCenterOffset{0, 540};
    glm::vec2 referenceResolution{900, 1800};
    MatchType matchType = MatchType::MatchWidth;
    glm::vec3 bottomCenterOffsetVect3{0};
    glm::vec3 targetPos{0};

    float ratioResolution() const;
    void UpdateArea();

protected:
    void Awake() override { UpdateArea(); }
};
