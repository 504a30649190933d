#include "game/world_map/level_select_camera_ortho.h"

#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/map_virtual_camera.h"

#include <cmath>

engine::Predicate<std::string_view>& LevelSelectCameraOrtho::OnAnyPicked()
{
    static engine::Static<engine::Predicate<std::string_view>> veto;
    return *veto;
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
    if (!OnAnyPicked().AnyOrEmpty(""))
        return;
    auto& input = engine::Input();
    const glm::vec2 pointer = input.MousePosition();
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
    if (!OnAnyPicked().AnyOrEmpty(""))
        return;
    const auto& touches = engine::Input().Touches();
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

void LevelSelectCameraOrtho::PanCamera(glm::vec3 panPosition)
{
    const float speed = m_IsZoomedIn ? m_RegionPanSpeed : m_WorldPanSpeed;
    glm::vec2 pixels{1, 1};
    if (m_Camera) {
        const glm::vec2 size = m_Camera->WorldRect().Size();
        pixels = {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1};
    }
    const glm::vec2 v = glm::vec2(m_LastPanPosition - panPosition) / pixels;
    glm::vec3 delta{m_FreezeX ? 0 : speed * v.x, m_FreezeY ? 0 : speed * v.y, 0};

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
    const MapRect b = m_ConfinerCollider2d ? m_ConfinerCollider2d->Bounds() : MapRect{};
    p.x = ClampOrCentre(p.x, b.center.x - b.extents.x + h * a, b.center.x + b.extents.x - h * a);
    p.y = ClampOrCentre(p.y, b.center.y - b.extents.y + h, b.center.y + b.extents.y - h);
}

void LevelSelectCameraOrtho::ClampToConfiner()
{
    glm::vec3 position = GetCameraPosition();
    Clamp(position);
    Clamp(m_TargetCameraPosition);
    if (m_VirtualCamera)
        m_VirtualCamera->SetPosition(position);
}
