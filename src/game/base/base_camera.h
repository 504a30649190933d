#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/core/input/raycaster.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::render {
class Camera;
}
class BuildingCanvasManager;
class BuildingInstance;

/// The rectangle of the ground the base camera may move in; it grows and moves with the zoom.
class CamZoomLimiter : public engine::Component {
public:
    glm::vec2 _sizeDelta_ZoomedOut{0};
    glm::vec2 _sizeDelta_ZoomedIn{0};
    glm::vec3 _position_ZoomedOut{0};
    glm::vec3 _position_ZoomedIn{0};
    float _lerpStep = 0;

    void UpdateLimiter(float step);
    glm::vec2 zoomSizeDelta() const;
    glm::vec3 zoomPos() const;
    /// The rectangle's local corners: half its size either side of its centre.
    glm::vec2 rectMin() const { return -zoomSizeDelta() * 0.5f; }
    glm::vec2 rectMax() const { return zoomSizeDelta() * 0.5f; }
    glm::vec3 rectPos() const { return zoomPos(); }
};

/// The base's camera over the x/z ground: one finger or the mouse pans with a glide, two fingers or the
/// wheel zoom between the lowest and highest heights. It rests while a base window, the settings or
/// the friends or inbox screen is open, and when the tutorials' veto says so.
class CamGestureListener : public engine::Component {
public:
    static CamGestureListener* Instance();
    /// Asked with nothing before each frame's camera input; passes when no hook is set or any accepts.
    inline static engine::Static<engine::Predicate<>> OnPicked;

    engine::Ref<engine::render::Camera> touchInputCamera;
    engine::Ref<engine::render::Camera> targetCamera;
    engine::Ref<CamZoomLimiter> _camZoomLimit;
    engine::Ref<BuildingCanvasManager> _buildingCanvas;
    float _minYZoom = 10;
    float _maxYZoom = 20;
    float _zoomLerpVal = 0.5f;
    float _zoomMagnitudeThreshold = 2;
    float _zoomSensitivity = 0.05f;
    /// The zoom one wheel step makes.
    float _wheelZoomStep = 0.08f;
    float _sensitivity = 0.5f;
    float _dragValue = 10;
    glm::vec2 worldPosLastTouch_Pan{0};
    glm::vec2 worldPosLastDelta_Zoom{0};
    glm::vec2 panDelta{0};
    glm::vec3 startPos{0};
    glm::vec3 panDeltaPos{0};
    glm::vec3 snapOffset{0};
    /// The box of the world to show whole when the base opens and whenever the screen changes shape;
    /// an empty box frames nothing.
    glm::vec3 _frameMin{0}, _frameMax{0};
    /// What the bars over the base cover, in units of the 1080 x 1920 reference canvas: the header
    /// above, the storage and navigation bars below.
    float _frameTopCover = 0, _frameBottomCover = 0;

    bool isLocked() const;
    float activeZoomVal() const { return _minYZoom + (_maxYZoom - _minYZoom) * _zoomLerpVal; }
    void AlignWithObject(const engine::Node& object);
    void ForceZoom(float intensity);
    void OnPanGestureEnd(glm::vec2 delta);
    bool isGliding() const { return panGlide.Running(); }

    // The steps of the frame's input, public so the tests can drive them as a finger would.
    void PanStart();
    void PanStep(glm::vec2 delta);
    void Zoom(glm::vec2 delta);
    /// Moves the zoom by `change` (positive zooms out) and clamps the camera into the new rectangle.
    void ZoomBy(float change);
    /// Takes the nearest zoom that shows the frame box whole between the bars, the box's middle
    /// in the middle of what they leave free; the furthest zoom when none does.
    void FrameArea();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine Glide();
    void StartGlide();
    glm::vec3 Clamped(glm::vec3 position) const;
    bool PointerOverUI() const;

    engine::RoutineSlot panGlide;
    glm::vec2 _framedScreen{0};
};

/// Building taps: a release within the hold time over a building opens its menu.
class Raycaster_BaseBuilder : public Raycaster {
public:
    /// Asked with the tapped building (none on empty ground) before it reacts.
    inline static engine::Static<engine::Predicate<BuildingInstance*>> OnPicked;

    engine::Ref<BuildingCanvasManager> _buildingCanvas;
    /// A press that travels further than this (pixels at density 1) is a pan, not a tap.
    float _maxTapTravel = 24;

protected:
    void Update() override;
    void Trigger_OnClick() override;

private:
    glm::vec2 _pressPosition{0};
    bool _pressTravelled = false;
};

/// Components of the base scene that carry no behaviour.
class PanGestureActivator : public engine::Component {};
class BaseCameraHandler : public engine::Component {};
