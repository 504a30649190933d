#pragma once

#include "engine/scene/component.h"

namespace engine::render {
class Camera;
}

/// Keeps the camera on its node looking at the overlay canvases' space: screen pixels, y up,
/// one world unit a pixel, whatever the resolution. Through it, a screen's nodes have viewport
/// points, and world effects placed among them can be filmed where they stand.
class CanvasSpaceCamera : public engine::Component {
public:
    /// How far in front of the canvas plane the camera stands.
    float distance = 100;

    engine::render::Camera* Camera() const;

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
