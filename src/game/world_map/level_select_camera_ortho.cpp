#include "game/world_map/level_select_camera_ortho.h"

#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/devtools/debug_panel_options.h"
#include "game/tutorials/extension_methods.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/map_virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

engine::Predicate<std::string_view>& LevelSelectCameraOrtho::OnAnyPicked()
{
    static engine::Static<engine::Predicate<std::string_view>> veto;
    return *veto;
}

void LevelSelectCameraOrtho::Awake()
{
    if (m_VirtualCamera)
        m_VirtualCamera->SetLensSize(WORLD_TARGET_HEIGHT);
}

void LevelSelectCameraOrtho::OnEnable()
{
    auto& options = DebugPanelOptions::Current();
    options.PropertyChanged.Add(this, &LevelSelectCameraOrtho::OnDebugOptionChanged);
    m_WorldPanSpeed = static_cast<float>(options.WorldPanSpeed());
    m_RegionPanSpeed = static_cast<float>(options.RegionPanSpeed());
    // The game takes one finger; the map's pinch needs a second while the map is open.
    m_HadMultiTouch = engine::Input().MultiTouchEnabled();
    engine::Input().SetMultiTouchEnabled(true);
}

void LevelSelectCameraOrtho::OnDisable()
{
    DebugPanelOptions::Current().PropertyChanged.Remove(this, &LevelSelectCameraOrtho::OnDebugOptionChanged);
    engine::Input().SetMultiTouchEnabled(m_HadMultiTouch);
}

void LevelSelectCameraOrtho::OnDebugOptionChanged(const DebugPanelOptions& sender, std::string_view propertyName)
{
    if (propertyName == "WorldPanSpeed")
        m_WorldPanSpeed = static_cast<float>(sender.WorldPanSpeed());
    else if (propertyName == "RegionPanSpeed")
        m_RegionPanSpeed = static_cast<float>(sender.RegionPanSpeed());
}

float LevelSelectCameraOrtho::LensSize() const
{
    return m_VirtualCamera ? m_VirtualCamera->LensSize() : WORLD_TARGET_HEIGHT;
}

void LevelSelectCameraOrtho::SetLensSize(float size)
{
    if (m_VirtualCamera)
        m_VirtualCamera->SetLensSize(size);
    // A wider view may reach past the region's edge.
    ClampToConfiner();
}

void LevelSelectCameraOrtho::PlayCameraZoomIn(float duration)
{
    m_IsZoomedIn = true;
    m_ZoomRoutine.Restart(this, ZoomRoutine(MaxZoomSize(), MinZoomSize(), duration));
}

void LevelSelectCameraOrtho::PlayCameraZoomOut(float duration)
{
    m_IsZoomedIn = false;
    m_ZoomRoutine.Restart(this, ZoomRoutine(MinZoomSize(), MaxZoomSize(), duration));
}

engine::Routine LevelSelectCameraOrtho::ZoomRoutine(float from, float to, float duration)
{
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        SetLensSize(from + (to - from) * (t / duration));
        co_await engine::NextFrame{};
    }
    SetLensSize(to);
}

void LevelSelectCameraOrtho::SetCameraZoomedIn()
{
    m_ZoomRoutine.Stop();
    SetLensSize(MinZoomSize());
}

void LevelSelectCameraOrtho::SetCameraZoomedOut()
{
    m_ZoomRoutine.Stop();
    SetLensSize(MaxZoomSize());
}

void LevelSelectCameraOrtho::ZoomCamera(float offset, float speed)
{
    if (offset == 0)
        return;
    m_ZoomRoutine.Stop();
    const float size = std::clamp(LensSize() - offset * speed, MinZoomSize(), MaxZoomSize());
    m_IsZoomedIn = size < MaxZoomSize();
    SetLensSize(size);
}

glm::vec3 LevelSelectCameraOrtho::GetCameraPosition() const
{
    return m_VirtualCamera ? m_VirtualCamera->Position() : glm::vec3{0};
}

void LevelSelectCameraOrtho::SetCameraPosition(glm::vec3 position)
{
    m_TargetCameraPosition = position;
    if (m_VirtualCamera)
        m_VirtualCamera->SetPosition(position);
}

glm::vec3 LevelSelectCameraOrtho::FramingPosition(float mapY, float z, std::optional<float> keptY) const
{
    const float zoom = m_VirtualCamera ? m_VirtualCamera->Zoom() : 1.0f;
    // The band's middle lies this far above the view's middle, in map units.
    const float bandRise = (m_ViewInsetBottom - m_ViewInsetTop) * 0.5f / zoom;
    float middle = mapY;
    if (keptY) {
        // How far a node reaches from its centre, in map units: the framed one with the pointer above
        // it, the kept one with its stars below.
        constexpr float framedReach = 250;
        constexpr float keptReach = 150;
        const float h = m_VirtualCamera ? m_VirtualCamera->OrthographicSize() : WORLD_TARGET_HEIGHT;
        const float halfBand = h - (m_ViewInsetTop + m_ViewInsetBottom) * 0.5f / zoom;
        const float apart = std::abs(*keptY - mapY);
        // Move toward the kept node just enough to bring it in, never so far that the framed one leaves.
        const float shift = std::clamp(apart - (halfBand - keptReach), 0.0f, std::max(0.0f, halfBand - framedReach));
        middle += *keptY < mapY ? -shift : shift;
    }
    glm::vec3 position{0, middle - bandRise, z};
    Clamp(position);
    return position;
}

void LevelSelectCameraOrtho::SetDampingEnabled(bool enabled)
{
    m_IsDampingEnabled = enabled;
    m_TargetCameraPosition = GetCameraPosition();
}

float LevelSelectCameraOrtho::DampStep(float d, float dampTime, float frameTime)
{
    constexpr float epsilon = 0.0001f;
    if (dampTime < epsilon || std::abs(d) < epsilon)
        return d;
    if (frameTime < epsilon)
        return 0;
    return d * (1 - std::exp(-4.60517f * frameTime / dampTime));
}

void LevelSelectCameraOrtho::Damp(float frameTime)
{
    if (!m_IsDampingEnabled || !m_VirtualCamera)
        return;
    glm::vec3 position = m_VirtualCamera->Position();
    const glm::vec3 d = m_TargetCameraPosition - position;
    position.x += DampStep(d.x, m_Damping, frameTime);
    position.y += DampStep(d.y, m_Damping, frameTime);
    m_VirtualCamera->SetPosition(position);
}

void LevelSelectCameraOrtho::Update()
{
    // Drags reach the map only while nothing covers it.
    if (!m_IsInteractable)
        return;
    if (engine::Input().TouchCount() > 0)
        HandleTouchInput();
    else
        HandleMouseInput();
}

void LevelSelectCameraOrtho::LateUpdate()
{
    Damp(engine::Time().DeltaTime());
}

bool LevelSelectCameraOrtho::PressStartsOnMap(glm::vec2 screenPoint) const
{
    if (!m_Camera || !m_Camera->WorldRect().Contains(screenPoint))
        return false;
    const auto hits = engine::ui::UISystem::Of(engine::World::Current()).Raycast(screenPoint);
    if (hits.empty())
        return true;
    const engine::Node& top = hits.front().graphic->Node();
    return &top == &m_Camera->Node() || top.IsChildOf(m_Camera->Node());
}

void LevelSelectCameraOrtho::HandleMouseInput()
{
    if (!ExtensionMethods::PassesInvocationList<std::string_view>(OnAnyPicked(), ""))
        return;
    auto& input = engine::Input();
    const glm::vec2 pointer = input.MousePosition();
    // The wheel pinches where no list takes it as a scroll, as on every screen that zooms.
    const float pinch = engine::ui::EventSystem::Of(engine::World::Current()).PinchDelta();
    if (pinch != 0 && PressStartsOnMap(pointer))
        ZoomCamera(pinch / engine::ui::EventSystem::pinchPerWheelStep, m_WheelZoomSpeed);
    if (input.GetMouseButtonDown(0)) {
        m_IsPanning = PressStartsOnMap(pointer);
        SetLastPanPosition(pointer);
    } else if (input.GetMouseButton(0) && m_IsPanning) {
        PanCamera({pointer.x, pointer.y, 0});
    } else if (!input.GetMouseButton(0)) {
        m_IsPanning = false;
    }
}

void LevelSelectCameraOrtho::HandleTouchInput()
{
    if (!ExtensionMethods::PassesInvocationList<std::string_view>(OnAnyPicked(), ""))
        return;
    const auto& touches = engine::Input().Touches();
    if (touches.size() == 2) {
        Pinch(touches[0].position, touches[1].position);
        return;
    }
    m_PinchOnMap.reset();
    if (touches.size() != 1)
        return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) {
        m_IsPanning = PressStartsOnMap(touch.position);
        SetLastPanPosition(touch.position);
        m_PanFingerId = touch.fingerId;
    } else if (touch.phase == engine::TouchPhase::Moved && touch.fingerId == m_PanFingerId && m_IsPanning) {
        PanCamera({touch.position.x, touch.position.y, 0});
    }
}

void LevelSelectCameraOrtho::Pinch(glm::vec2 first, glm::vec2 second)
{
    // A pinch ends the drag; lifting one finger does not pan until the next press.
    m_IsPanning = false;
    if (!m_PinchOnMap) {
        m_PinchOnMap = PressStartsOnMap((first + second) * 0.5f);
    } else if (*m_PinchOnMap) {
        const float height = m_Camera && m_Camera->WorldRect().Size().y > 0 ? m_Camera->WorldRect().Size().y : 1;
        const float was = glm::length(glm::vec2(m_LastTouchZoomPosition2 - m_LastTouchZoomPosition1));
        ZoomCamera((glm::length(second - first) - was) / height, m_PinchZoomSpeed);
    }
    m_LastTouchZoomPosition1 = {first.x, first.y, 0};
    m_LastTouchZoomPosition2 = {second.x, second.y, 0};
}

void LevelSelectCameraOrtho::PanCamera(glm::vec3 panPosition)
{
    const float speed = m_IsZoomedIn ? m_RegionPanSpeed : m_WorldPanSpeed;
    glm::vec2 pixels{1, 1};
    if (m_Camera) {
        const glm::vec2 size = m_Camera->WorldRect().Size();
        pixels = {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1};
    }
    const glm::vec2 v = glm::vec2(m_LastPanPosition - panPosition) / pixels;
    // Zoomed in, the view is narrower than a region, so the drag moves sideways as well.
    const bool freezeX = m_FreezeX && !m_IsZoomedIn;
    glm::vec3 delta{freezeX ? 0 : speed * v.x, m_FreezeY ? 0 : speed * v.y, 0};

    glm::vec3 position = GetCameraPosition() + delta;
    m_TargetCameraPosition = position + delta * m_Sensitivity;

    Clamp(position);
    Clamp(m_TargetCameraPosition);
    if (m_VirtualCamera)
        m_VirtualCamera->SetPosition(position);
    m_LastPanPosition = {panPosition.x, panPosition.y, 0};
}

void LevelSelectCameraOrtho::Clamp(glm::vec3& p) const
{
    const float h = m_VirtualCamera ? m_VirtualCamera->OrthographicSize() : WORLD_TARGET_HEIGHT;
    const float a = m_VirtualCamera ? m_VirtualCamera->Aspect() : 1080.0f / 1920.0f;
    // Without a confiner the camera is held to zero bounds.
    const MapRect b = m_ConfinerCollider2d ? m_ConfinerCollider2d->LocalBounds() : MapRect{};
    p.x = ClampOrCentre(p.x, b.center.x - b.extents.x + h * a, b.center.x + b.extents.x - h * a);
    // Vertically the band between the panels is what must stay on the region: a node by the
    // region's edge can then always be brought out from under the footer or the overlay, on a
    // tall screen too, where the view itself may be taller than the region.
    const float zoom = m_VirtualCamera ? m_VirtualCamera->Zoom() : 1.0f;
    const float top = m_ViewInsetTop / zoom;
    const float bottom = m_ViewInsetBottom / zoom;
    p.y = ClampOrCentre(p.y, b.center.y - b.extents.y + h - bottom, b.center.y + b.extents.y - h + top);
}

void LevelSelectCameraOrtho::ClampToConfiner()
{
    glm::vec3 position = GetCameraPosition();
    Clamp(position);
    Clamp(m_TargetCameraPosition);
    if (m_VirtualCamera)
        m_VirtualCamera->SetPosition(position);
}
