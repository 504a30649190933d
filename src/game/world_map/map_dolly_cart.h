#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/world_map/map_smooth_path.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// A cart at a share of its path, carrying a camera object placed behind and above it.
class MapDollyCart : public engine::Component {
public:
    /// The engine has no physics step: the late method moves the cart after every other update.
    enum class UpdateMethod { Update = 0, LateUpdate = 1 };

    engine::Ref<MapSmoothPath> m_Path;
    UpdateMethod m_UpdateMethod = UpdateMethod::Update;
    MapPathUnits m_PositionUnits = MapPathUnits::Distance;
    engine::Ref<engine::Node> targetCam;
    glm::vec3 targetCamPosOffset{0, 0, -1.2f};
    /// Degrees about x, y and z.
    glm::vec3 targetCamRotOffset{15, 0, 0};

    float Position() const { return m_Position; }
    /// Kept within 0..1.
    void SetPosition(float value);
    glm::vec3 CartPosition() const { return cartPosCache; }
    glm::quat CartRotation() const { return cartRotCache; }

    /// Moves the cart (and its camera) to its share of the path now.
    void UpdateCartPosition();

private:
    void Update() override;
    void LateUpdate() override;

    float m_Position = 0;
    glm::vec3 cartPosCache{0};
    glm::quat cartRotCache{1, 0, 0, 0};
};
