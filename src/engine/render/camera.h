#pragma once

#include "engine/device/screen.h"
#include "engine/math/color.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine::render {

enum class Projection : std::uint8_t { Orthographic, Perspective };
enum class ClearFlags : std::uint8_t { SolidColor, Nothing };

/// A half-line in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

/// Maps camera space to screen pixels for one frame; the world renderers project through it.
/// Camera space: x right, y up, z forward (the camera node's axes); screen: pixels, y up.
struct Projector {
    glm::mat4 worldToCamera{1};
    glm::mat4 cameraToWorld{1};
    Rect pixelRect;
    bool orthographic = true;
    /// Pixels per camera-space unit (orthographic) or per unit of x/z (perspective).
    float focal = 1;
    float nearClip = 0.3f;
    float farClip = 1000;

    glm::vec3 ToCamera(glm::vec3 world) const;
    /// Screen x, y in pixels and z the distance along the camera's forward axis.
    glm::vec3 ToScreen(glm::vec3 world) const;
    /// The world point at screen x, y and forward distance z.
    glm::vec3 FromScreen(glm::vec3 screen) const;
    /// Screen pixels covered by one world unit at forward distance `z`.
    float PixelsPerUnit(float z) const { return orthographic ? focal : focal / std::max(z, 1e-4f); }
    glm::vec3 Position() const { return glm::vec3(cameraToWorld[3]); }
    glm::vec3 Right() const { return glm::vec3(cameraToWorld[0]); }
    glm::vec3 Up() const { return glm::vec3(cameraToWorld[1]); }
    glm::vec3 Forward() const { return glm::vec3(cameraToWorld[2]); }
};

/// Renders the world renderers of its culling mask into its viewport. Cameras draw in depth order
/// (lowest first) at frame order 1000 * depth. The main camera is the one tagged "MainCamera",
/// else the enabled camera of lowest depth. Screen points are pixels of engine::Screen, y up;
/// viewport points are 0..1 of this camera's viewport. A subclass that overrides OnEnable or
/// OnDisable calls this class's too: they register the camera.
class Camera : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    Projection projection = Projection::Orthographic;
    /// Half the height of the view in world units (orthographic).
    float orthographicSize = 5;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    /// The part of the screen it draws into, 0..1, y from the bottom.
    Rect viewport{0, 0, 1, 1};
    LayerMask cullingMask = allLayers;
    ClearFlags clearFlags = ClearFlags::Nothing;
    Color backgroundColor = Color::Black();
    /// Films into a raw image (ui::RawImage::SetSourceCamera) instead of the screen: it draws
    /// nowhere else and is never the main camera.
    bool filmsIntoImage = false;

    static Camera* Main();
    /// Enabled cameras on active nodes, by depth (ties in the order they were enabled).
    static std::vector<Camera*> AllByDepth();
    /// The same without those that film into images: the cameras that draw to the screen.
    static std::vector<Camera*> ScreenCameras();

    Rect PixelRect() const;
    float Aspect() const;
    Projector MakeProjector() const;
    /// The projection of this camera's view onto `pixelRect`, whatever its viewport.
    Projector MakeProjector(Rect pixelRect) const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return MakeProjector().ToScreen(world); }
    /// `screen.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return MakeProjector().FromScreen(screen); }
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// World corners of `viewportRect` (0..1) at distance `z`: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> FrustumCorners(Rect viewportRect, float z) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::render
