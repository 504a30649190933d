/*
 * Moves the base camera by drag, pinch and wheel, and turns taps into building clicks. Each frame
 * the listener reframes the area if the screen size changed, then gives up if a callback or a
 * covering screen forbids input, and otherwise sends the gesture to panning or zooming. Both end
 * in PanStep, which keeps the camera inside the limiter's rectangle; that rectangle depends on the
 * zoom, so the limiter must be updated before a position is clamped. The raycaster watches the
 * same pointer separately and drops clicks whose press travelled too far.
 */
#include "game/base/base_camera.h"

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/base/building_canvas.h"
#include "game/base/building_instance.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/settings_canvas.h"
#include "game/shell/settings_panel.h"
#include "game/social/friends_list_panel.h"
#include "game/tutorials/extension_methods.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<CamGestureListener>> cameraInstance;

} // namespace

// Expects 0 for fully zoomed in to 1 for fully zoomed out; the value is not clamped here, so
// callers pass one already in range.
void CamZoomLimiter::UpdateLimiter(float step)
{
    _lerpStep = step;
}

glm::vec2 CamZoomLimiter::zoomSizeDelta() const
{
    // A linear blend: sizes of 10 zoomed in and 30 zoomed out give 15 at a step of 0.25.
    return _sizeDelta_ZoomedIn + (_sizeDelta_ZoomedOut - _sizeDelta_ZoomedIn) * _lerpStep;
}

glm::vec3 CamZoomLimiter::zoomPos() const
{
    return _position_ZoomedIn + (_position_ZoomedOut - _position_ZoomedIn) * _lerpStep;
}

CamGestureListener* CamGestureListener::Instance()
{
    return cameraInstance->Get();
}

void CamGestureListener::Awake()
{
    *cameraInstance = this;
    // Gives the limiter the starting zoom, so the first clamp already uses the matching rectangle.
    if (CamZoomLimiter* limiter = _camZoomLimit.Get())
        limiter->UpdateLimiter(_zoomLerpVal);
}

void CamGestureListener::OnDestroy()
{
    // Clears the reference only while it still points here, so a newer listener that has taken
    // over stays registered.
    if (cameraInstance->Same(this))
        *cameraInstance = nullptr;
}

// A missing settings canvas or header counts as locked, so the camera holds still until both
// exist. A missing building canvas does not lock.
bool CamGestureListener::isLocked() const
{
    if (const BuildingCanvasManager* canvas = _buildingCanvas.Get(); canvas && canvas->isCanvasObjectActive())
        return true;
    const SettingsCanvas* settings = SettingsCanvas::Instance();
    if (settings == nullptr || settings->isContainerActive())
        return true;
    // The menu's own settings screen and the friends screen cover the base as well.
    const auto& world = engine::World::Current();
    if (world.FindScene(Brelvik::Tavorin::Settings::SettingsPanel::SCENE_NAME) != nullptr ||
        world.FindScene(Brelvik::Tavorin::Friends::FriendsListPanel::SCENE_NAME) != nullptr)
        return true;
    const HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance();
    return header == nullptr || header->isFriendsScreenActive() || header->isInboxScreenInstanceActive();
}

bool CamGestureListener::PointerOverUI() const
{
    const auto& input = engine::Input();
    // With no mouse button pressed, held or released in this frame, the answer is false without
    // asking the event system.
    if (!input.GetMouseButtonDown(0) && !input.GetMouseButton(0) && !input.GetMouseButtonUp(0))
        return false;
    return engine::ui::EventSystem::Of(engine::World::Current()).IsPointerOverUI();
}

void CamGestureListener::Update()
{
    // Stands before the lock check, so a resize reframes the base even while a popup covers it.
    if (const glm::vec2 screen = engine::World::Current().Screen().Size(); screen != _framedScreen) {
        _framedScreen = screen;
        FrameArea();
    }
    if (!ExtensionMethods::PassesInvocationList(*OnPicked) || isLocked())
        return;
    auto& input = engine::Input();
    // The wheel zooms where no list takes it as a scroll.
    if (const float pinch = engine::ui::EventSystem::Of(engine::World::Current()).PinchDelta(); pinch != 0)
        ZoomBy(-pinch / engine::ui::EventSystem::pinchPerWheelStep * _wheelZoomStep);
    // Comes after the wheel step, so it holds back drags and pinches only.
    if (PointerOverUI())
        return;
    const auto& touches = input.Touches();
    // The mouse is reported as finger 0 while held; only real fingers beside it make a pinch.
    std::vector<engine::Touch> fingers;
    for (const engine::Touch& touch : touches)
        if (touch.fingerId != 0 || !input.GetMouseButton(0))
            fingers.push_back(touch);
    if (fingers.size() == 2) {
        // Both fingers must move in the same frame; with one at rest the gap is not measured and
        // the old baseline stays.
        if (fingers[0].phase == engine::TouchPhase::Moved && fingers[1].phase == engine::TouchPhase::Moved)
            Zoom(fingers[0].position - fingers[1].position);
        // Forgets the baseline, so the next pinch does not measure against the gap of this one.
        if (fingers[0].phase == engine::TouchPhase::Ended || fingers[1].phase == engine::TouchPhase::Ended)
            worldPosLastDelta_Zoom = {0, 0};
        return;
    }
    // A touch that is also reported as the mouse is left to the mouse branch below, so one finger
    // does not pan twice in a frame.
    if (fingers.size() == 1 && !input.GetMouseButton(0) && !input.GetMouseButtonUp(0)) {
        const engine::Touch& touch = fingers.front();
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            PanStart();
            break;
        case engine::TouchPhase::Moved:
            PanStep(touch.position - worldPosLastTouch_Pan);
            break;
        case engine::TouchPhase::Ended:
            StartGlide();
            break;
        default:
            return;
        }
        // Updated after the step, which measures from the previous position. On Began this sets
        // the origin for the first move.
        worldPosLastTouch_Pan = touch.position;
        return;
    }
    const glm::vec2 mouse = input.MousePosition();
    if (input.GetMouseButtonDown(0))
        PanStart();
    else if (input.GetMouseButton(0))
        PanStep(mouse - worldPosLastTouch_Pan);
    else if (input.GetMouseButtonUp(0))
        StartGlide();
    else
        return;
    worldPosLastTouch_Pan = mouse;
}

void CamGestureListener::PanStart()
{
    // A new press catches a camera that is still gliding. With panDelta cleared, a tap without
    // movement starts a glide that ends at once.
    panGlide.Stop();
    panDelta = {0, 0};
    if (engine::render::Camera* camera = targetCamera.Get())
        startPos = camera->Node().Position();
}

// The rectangle's x and y bound the world's x and z, shifted by its centre: bounds of -5 and 5
// around a centre x of 2 allow -3 to 7. The height passes through. std::clamp needs the low bound
// not to exceed the high one.
glm::vec3 CamGestureListener::Clamped(glm::vec3 position) const
{
    const CamZoomLimiter* limiter = _camZoomLimit.Get();
    if (!limiter)
        return position;
    const glm::vec2 low = limiter->rectMin();
    const glm::vec2 high = limiter->rectMax();
    const glm::vec3 at = limiter->rectPos();
    position.x = std::clamp(position.x, low.x + at.x, high.x + at.x);
    position.z = std::clamp(position.z, low.y + at.z, high.y + at.z);
    return position;
}

void CamGestureListener::PanStep(glm::vec2 delta)
{
    // Remembered as the speed of a later glide. A mouse held still keeps sending zero here, so
    // releasing it after a pause gives no glide.
    panDelta = delta;
    engine::render::Camera* camera = targetCamera.Get();
    if (!camera)
        return;
    engine::Node& node = camera->Node();
    glm::vec3 position = node.Position();
    // Vertical screen movement goes to world z and horizontal to world x: a delta of (10, -4) at a
    // sensitivity of 0.01 moves x by 0.1 and z by -0.04.
    position += glm::vec3{0, 0, 1} * delta.y * _sensitivity;
    position += glm::vec3{1, 0, 0} * delta.x * _sensitivity;
    // Records the movement asked for, before the limits cut it.
    panDeltaPos = position - node.Position();
    node.SetPosition(Clamped(position));
}

// Starts the glide from a speed given by the caller in place of the last step's.
void CamGestureListener::OnPanGestureEnd(glm::vec2 delta)
{
    panDelta = delta;
    StartGlide();
}

void CamGestureListener::StartGlide()
{
    panGlide.Restart(this, Glide());
}

engine::Routine CamGestureListener::Glide()
{
    // A glide that no longer moves the camera a visible amount ends.
    constexpr float stop = 0.05f;
    while (glm::length(panDelta) > stop) {
        // The speed loses a share of itself each frame: a drag value of 5 at 0.02 seconds gives
        // 0.1, so 10 falls to 9 and then 8.1. The cap at 1 keeps a long frame from overshooting
        // into the opposite direction.
        const float factor = std::min(1.0f, _dragValue * engine::Time().DeltaTime());
        panDelta += (glm::vec2{0, 0} - panDelta) * factor;
        // PanStep writes the same value back to panDelta, so the loop's state is unchanged.
        // Anything else that zeroes panDelta in between ends the glide.
        PanStep(panDelta);
        co_await engine::NextFrame();
    }
    panDelta = {0, 0};
}

void CamGestureListener::Zoom(glm::vec2 delta)
{
    // A zero vector means no baseline yet: the first call of a pinch only stores the finger gap
    // and zooms nothing.
    if (worldPosLastDelta_Zoom == glm::vec2{0, 0}) {
        worldPosLastDelta_Zoom = delta;
        return;
    }
    const float m = glm::length(delta) - glm::length(worldPosLastDelta_Zoom);
    spdlog::debug("[OnZoomGestureExecuting] {}", m);
    // The baseline stays as it was, so a slow pinch adds up: with a threshold of 5 and 3 pixels a
    // frame, the second frame measures 6 and zooms.
    if (std::abs(m) < _zoomMagnitudeThreshold) {
        spdlog::debug("[UR ZOOM IS 2 WEAK LUL]");
        return;
    }
    worldPosLastDelta_Zoom = delta;
    // Spreading the fingers makes m positive, and the minus sign turns that into a lower zoom
    // value, towards zoomed in.
    ZoomBy(-m * engine::Time().DeltaTime() * _zoomSensitivity);
}

void CamGestureListener::ZoomBy(float change)
{
    _zoomLerpVal = std::clamp(_zoomLerpVal + change, 0.0f, 1.0f);
    // Must precede the PanStep below, whose clamp reads the rectangle for the new zoom.
    if (CamZoomLimiter* limiter = _camZoomLimit.Get())
        limiter->UpdateLimiter(_zoomLerpVal);
    if (engine::render::Camera* camera = targetCamera.Get()) {
        glm::vec3 position = camera->Node().Position();
        position.y = activeZoomVal();
        camera->Node().SetPosition(position);
    }
    // A step of zero length pulls the camera back inside the rectangle for the new zoom. It also
    // zeroes panDelta, which stops a running glide.
    PanStep({0, 0});
}

namespace {

/// Where the ray through a viewport point meets the ground, seen by `lens` from where it stands.
std::optional<glm::vec3> GroundAt(const engine::render::Camera& lens, glm::vec2 viewport)
{
    const glm::vec3 from = lens.Node().Position();
    // Only the direction matters, so the depth of 100 has no effect on where the ray lands.
    const glm::vec3 through = lens.ViewportToWorldPoint({viewport.x, viewport.y, 100});
    const glm::vec3 direction = through - from;
    // A level or rising ray gives no ground point, and the division below would be by almost zero.
    if (direction.y >= -1e-4f)
        return std::nullopt;
    // The ground is the plane y = 0: from a height of 20 with a direction y of -40, the ray is
    // followed for 0.5 of its length.
    return from + direction * (-from.y / direction.y);
}

} // namespace

// Finds the lowest zoom value at which the whole area fits between the top and bottom bars, trying
// each candidate on the real camera.
void CamGestureListener::FrameArea()
{
    engine::render::Camera* lens = targetCamera.Get();
    const glm::vec2 screen = engine::World::Current().Screen().Size();
    // An area without extent in x or z, or a screen without size, leaves the camera and zoom
    // untouched.
    if (lens == nullptr || _frameMax.x <= _frameMin.x || _frameMax.z <= _frameMin.z || screen.x <= 0 || screen.y <= 0)
        return;
    // The bars keep their reference size on the shorter side of the canvas.
    const float scale = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
    // A cover of 192 on a 1080 by 2400 screen has scale 1 and takes 0.08 of the height. The cap of
    // 0.45 for each bar leaves at least a tenth of the screen between them.
    const float bottom = std::clamp(_frameBottomCover * scale / screen.y, 0.0f, 0.45f);
    const float top = 1 - std::clamp(_frameTopCover * scale / screen.y, 0.0f, 0.45f);
    const glm::vec3 middle = (_frameMin + _frameMax) * 0.5f;
    engine::Node& node = lens->Node();
    const glm::vec3 before = node.Position();
    auto placeAt = [&](float zoom) {
        node.SetPosition({before.x, _minYZoom + (_maxYZoom - _minYZoom) * zoom, before.z});
        // Aims through the middle of the free band and not of the screen, so unequal bars do not
        // push the area off centre.
        const auto seen = GroundAt(*lens, {0.5f, (bottom + top) * 0.5f});
        // Shifting the camera sideways shifts the point it sees by the same amount, so one
        // correction centres the area.
        if (seen)
            node.SetPosition(node.Position() + glm::vec3{middle.x - seen->x, 0, middle.z - seen->z});
        return seen.has_value();
    };
    auto fits = [&] {
        constexpr float margin = 0.02f;
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the index pick the maximum or minimum per axis: corner 5 is
            // maximum x, minimum y, maximum z.
            const glm::vec3 point{corner & 1 ? _frameMax.x : _frameMin.x, corner & 2 ? _frameMax.y : _frameMin.y,
                                  corner & 4 ? _frameMax.z : _frameMin.z};
            const glm::vec3 at = lens->WorldToViewportPoint(point);
            // A corner at or behind the camera is refused first, since its x and y on the screen
            // mean nothing.
            if (at.z <= 0 || at.x < margin || at.x > 1 - margin || at.y < bottom || at.y > top)
                return false;
        }
        return true;
    };
    constexpr int steps = 50;
    // Stays at 1, fully zoomed out, when no candidate fits.
    float chosen = 1;
    for (int step = 0; step <= steps; ++step) {
        const float zoom = static_cast<float>(step) / steps;
        if (placeAt(zoom) && fits()) {
            chosen = zoom;
            break;
        }
    }
    // The search has left the camera at its last attempt, so it is placed again. If no ground is
    // seen even there, it returns to where it stood.
    if (!placeAt(chosen))
        node.SetPosition(before);
    _zoomLerpVal = chosen;
    if (CamZoomLimiter* limiter = _camZoomLimit.Get())
        limiter->UpdateLimiter(_zoomLerpVal);
}

// Scaled by frame time, so it suits a call per frame. A positive intensity zooms in: 1 at a
// sensitivity of 0.5 and 0.02 seconds changes the zoom by -0.01.
void CamGestureListener::ForceZoom(float intensity)
{
    ZoomBy(-engine::Time().DeltaTime() * _zoomSensitivity * intensity);
}

void CamGestureListener::AlignWithObject(const engine::Node& object)
{
    engine::render::Camera* camera = targetCamera.Get();
    if (!camera)
        return;
    // The height is the snap's; the zoom follows it, so the next pinch goes on from there.
    if (_maxYZoom != _minYZoom)
        _zoomLerpVal = std::clamp((snapOffset.y - _minYZoom) / (_maxYZoom - _minYZoom), 0.0f, 1.0f);
    // Comes before the clamp below, which would otherwise use the rectangle of the old zoom. A
    // snap height of 15 between limits of 10 and 30 gives a zoom of 0.25.
    if (CamZoomLimiter* limiter = _camZoomLimit.Get())
        limiter->UpdateLimiter(_zoomLerpVal);
    // A glide left running would carry the camera away from the building it has just snapped to.
    panGlide.Stop();
    panDelta = {0, 0};
    const glm::vec3 p = object.Position();
    // The snap offset is relative to the object in x and z, but its y is the camera's absolute
    // height.
    camera->Node().SetPosition(Clamped({p.x + snapOffset.x, snapOffset.y, p.z + snapOffset.z}));
}

void Raycaster_BaseBuilder::Update()
{
    const auto& input = engine::Input();
    const glm::vec2 pointer = input.MousePosition();
    if (input.GetMouseButtonDown(0)) {
        _pressPosition = pointer;
        _pressTravelled = false;
    } else if (input.GetMouseButton(0) || input.GetMouseButtonUp(0)) {
        // Once set, the flag holds until the next press, so a finger that returns to its start
        // still counts as a pan. The limit grows with density: 10 at a density of 2 allows 20
        // pixels.
        _pressTravelled =
            _pressTravelled || glm::length(pointer - _pressPosition) >
                                   _maxTapTravel * std::max(engine::World::Current().Screen().density, 0.1f);
    }
    // Runs last, so a click raised by the base class in this frame meets the updated flag.
    Raycaster::Update();
}

void Raycaster_BaseBuilder::Trigger_OnClick()
{
    // The village moves with the finger, so a quick pan ends over the building it began on.
    if (_pressTravelled)
        return;
    if (const BuildingCanvasManager* canvas = _buildingCanvas.Get(); canvas && canvas->isCanvasObjectActive())
        return;
    engine::Node* tapped = ActiveObject();
    // The object hit may be a part of a building, so the building is looked up through its
    // parents.
    BuildingInstance* building = tapped ? tapped->GetInParent<BuildingInstance>() : nullptr;
    // The callbacks also hear of taps that hit no building, with a null pointer, and can veto the
    // click before the building gets it.
    if (!ExtensionMethods::PassesInvocationList<BuildingInstance*>(*OnPicked, building))
        return;
    if (building)
        building->OnBuildingClicked();
}
