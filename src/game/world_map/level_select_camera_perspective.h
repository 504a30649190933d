#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace engine::render {
class Camera;
}
class MapTrackedDolly;

/// The 3D map's camera: a perspective camera riding the dolly track through every region. It
/// takes no drags of its own; the map moves it along the track.
class LevelSelectCameraPerspective : public engine::Component {
public:
    engine::Ref<engine::Node> m_VirtualCamera;
    engine::Ref<engine::Node> m_SmoothPath;
    float m_Sensitivity = 3000;
    float m_IntertiaDampingThreshold = 60;
    std::string m_StencilIdentifier;
    float m_LastRegionOffsetZ = -250;

    /// Class-wide; nothing consults it.
    static engine::Predicate<std::string_view>& OnAnyPicked();

    const std::string& Id() const { return m_StencilIdentifier; }
    void SetId(std::string id) { m_StencilIdentifier = std::move(id); }
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    engine::render::Camera* Camera() const;
    MapTrackedDolly* TrackedDolly() const;

    float GetPathPosition(glm::vec3 /*targetWorldPos*/) const { return 0; }
    void HandleMouseInput() {}
    void HandleTouchInput() {}

private:
    void Awake() override;

    bool m_IsInteractable = true;
    glm::vec3 m_CurrentMousePosition{0};
    glm::vec3 m_LastMousePosition{0};
    engine::Ref<engine::render::Camera> m_Camera;
    engine::Ref<MapTrackedDolly> m_TrackedDolly;
};
