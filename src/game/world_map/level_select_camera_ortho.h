#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/ui/pointer_event.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace engine::ui {
class RectTransform;
}
class DebugPanelOptions;
class MapConfiner;
class MapVirtualCamera;

/// The world map's camera: places the virtual camera, follows its damping target a little late
/// each frame, pans it with one finger or the mouse and zooms it with two fingers or the wheel,
/// kept inside the confiner. Presses that start on other screens' controls (header, panels) do
/// not pan.
class LevelSelectCameraOrtho : public engine::Component {
public:
    /// The zoomed-out lens size; the view's half-height in map units.
    static constexpr float WORLD_TARGET_HEIGHT = 960;
    /// The pan speeds of the zoomed-out and zoomed-in map, in map units per viewport height.
    static constexpr float defaultWorldPanSpeed = 600;
    static constexpr float defaultRegionPanSpeed = 1500;

    /// The viewport that turns screen points into viewport points.
    engine::Ref<engine::ui::RectTransform> m_Camera;
    float m_Damping = 1;
    float m_Sensitivity = 30;
    float m_WorldPanSpeed = defaultWorldPanSpeed;
    float m_RegionPanSpeed = defaultRegionPanSpeed;
    bool m_FreezeX = true;
    bool m_FreezeY = false;
    /// The zoomed-in lens size as a share of the zoomed-out one.
    float m_MinZoomSizeMultiplier = 0.4f;
    float m_MaxZoomSizeMultiplier = 0.5f;
    /// Lens size per wheel step, and per viewport height that two fingers spread.
    float m_WheelZoomSpeed = 48;
    float m_PinchZoomSpeed = 2 * WORLD_TARGET_HEIGHT;
    engine::Ref<MapVirtualCamera> m_VirtualCamera;
    bool m_IsZoomedIn = false;
    engine::Ref<MapConfiner> m_ConfinerCollider2d;
    engine::Ref<MapConfiner> m_WorldCollider2d;
    /// Canvas units along the top and the bottom of the view that the screen's fixed panels cover;
    /// a framed node sits in the band between them, and pans keep that band on the region.
    float m_ViewInsetTop = 0;
    float m_ViewInsetBottom = 0;

    /// The drag veto, class-wide: drags pass when nothing is registered or any function says yes.
    static engine::Predicate<std::string_view>& OnAnyPicked();

    float MinZoomSize() const { return m_MinZoomSizeMultiplier * WORLD_TARGET_HEIGHT; }
    float MaxZoomSize() const { return WORLD_TARGET_HEIGHT; }
    engine::Ref<MapConfiner> ConfinerCollider2D() const { return m_ConfinerCollider2d; }
    engine::Ref<MapConfiner> WorldCollider2D() const { return m_WorldCollider2d; }

    glm::vec3 GetCameraPosition() const;
    /// Places the camera at once and makes the place the damping target.
    void SetCameraPosition(glm::vec3 position);
    /// Switches damping; the current place becomes the target, so switching causes no jump.
    void SetDampingEnabled(bool enabled);
    bool IsDampingEnabled() const { return m_IsDampingEnabled; }
    glm::vec3 TargetCameraPosition() const { return m_TargetCameraPosition; }
    /// Where the camera shows the map height `mapY` in the middle of the band the panels leave,
    /// at x = 0 and depth `z`, kept inside the confiner. With `keptY`, the node there (the one the
    /// player came by) is drawn inside the band too, as far as the band holds both.
    glm::vec3 FramingPosition(float mapY, float z, std::optional<float> keptY = {}) const;

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }

    void SetConfinerCollider2D(engine::Ref<MapConfiner> confiner) { m_ConfinerCollider2d = std::move(confiner); }
    void SetWorldCollider2D(engine::Ref<MapConfiner> collider) { m_WorldCollider2d = std::move(collider); }

    /// The lens size: the zoomed-out view shows WORLD_TARGET_HEIGHT map units above the centre.
    float LensSize() const;
    /// Zooms in from the whole view to MinZoomSize over `duration` seconds.
    void PlayCameraZoomIn(float duration);
    /// Zooms back out to the whole view over `duration` seconds.
    void PlayCameraZoomOut(float duration);
    void SetCameraZoomedIn();
    void SetCameraZoomedOut();
    /// Shrinks the lens by `offset` x `speed`, within MinZoomSize and MaxZoomSize.
    void ZoomCamera(float offset, float speed);

    /// Mouse drags: a press over the map starts one, holding the button pans; the wheel zooms.
    void HandleMouseInput();
    /// Touch drags while exactly one finger is down; two fingers zoom.
    void HandleTouchInput();
    /// Moves the camera by the drag from the last pan position to `panPosition` (screen pixels).
    void PanCamera(glm::vec3 panPosition);
    /// Brings the camera and its target inside the confiner without moving them otherwise.
    void ClampToConfiner();
    void SetLastPanPosition(glm::vec3 position) { m_LastPanPosition = {position.x, position.y, 0}; }
    void SetLastPanPosition(glm::vec2 position) { m_LastPanPosition = {position.x, position.y, 0}; }

    /// One axis of the late follow: the share of `d` covered in `frameTime` so that 99 % of the
    /// way takes `dampTime` seconds.
    static float DampStep(float d, float dampTime, float frameTime);
    /// Runs the late follow for one frame of `frameTime` seconds.
    void Damp(float frameTime);

    /// Takes the pan speeds from the testers' options again when one of them changed.
    void OnDebugOptionChanged(const DebugPanelOptions& sender, std::string_view propertyName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetLensSize(float size);
    engine::Routine ZoomRoutine(float from, float to, float duration);
    /// Two fingers that landed over the map zoom as they spread or close.
    void Pinch(glm::vec2 first, glm::vec2 second);

    void Clamp(glm::vec3& position) const;
    /// Whether a press at the screen point lands on the map rather than on a control above it.
    bool PressStartsOnMap(glm::vec2 screenPoint) const;

    bool m_IsInteractable = true;
    bool m_IsDampingEnabled = true;
    bool m_IsPanning = false;
    bool m_HadMultiTouch = false;
    int m_PanFingerId = -1;
    glm::vec3 m_TargetCameraPosition{0};
    glm::vec3 m_LastPanPosition{0};
    glm::vec3 m_LastTouchZoomPosition1{0};
    glm::vec3 m_LastTouchZoomPosition2{0};
    engine::RoutineSlot m_ZoomRoutine;
    /// Whether the pinch under way began over the map; empty without one.
    std::optional<bool> m_PinchOnMap;
};

/// Sits on the map's viewport so that a press which turns into a pan is a drag to the event
/// system: a node under the finger then does not count the release as a tap.
class MapDragSurface : public engine::Component,
                       public engine::ui::BeginDragHandler,
                       public engine::ui::DragHandler,
                       public engine::ui::EndDragHandler {
public:
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}
};
