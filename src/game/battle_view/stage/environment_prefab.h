#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/definitions/battle_environment_data.h"

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine::anim {
class Animator;
}
class EnvironmentLocations;

/// The root of every battle environment: its mood, its scenery animator and both sides' places.
class EnvironmentPrefab : public engine::Component {
public:
    /// The colour the battle camera clears to behind the farthest layer; none keeps the camera's.
    std::optional<engine::Color> _skyColor;
    /// Fog density and colour: the stage's haze layers take the colour at this strength;
    /// 0 or less means no haze.
    float _fogStrength = 0;
    engine::Color _fogColor = engine::Color::White();
    /// Changes the scenery between waves through its integer "Wave"; optional.
    engine::Ref<engine::anim::Animator> _animator;
    engine::Ref<EnvironmentLocations> _enemyLocations;
    engine::Ref<EnvironmentLocations> _playerLocations;
    engine::Ref<engine::Node> _enemySpawnpointGroup;
    engine::Ref<engine::Node> _playerSpawnpointGroup;
    glm::vec3 _enemySpawnPointOffset{0};
    glm::vec3 _playerSpawnPointOffset{0};
    /// Layers tinted by the fog colour, their alpha the fog strength.
    std::vector<engine::Ref<engine::Node>> _fogLayers;
    /// The far, middle and near picture layers of a layered stage. Each continues past both its
    /// edges in mirrored copies, children named `layerWings`, that show its picture too.
    static constexpr std::array<const char*, 2> layerWings{"WingLeft", "WingRight"};
    engine::Ref<engine::Node> _farLayer;
    engine::Ref<engine::Node> _middleLayer;
    engine::Ref<engine::Node> _nearLayer;

    std::vector<engine::Ref<engine::Node>> playerSpawnpoints() const;
    std::vector<engine::Ref<engine::Node>> enemySpawnpoints() const;
    std::vector<engine::Ref<engine::Node>> playerWaypoints() const;
    std::vector<engine::Ref<engine::Node>> enemyWaypoints() const;
    engine::Node* animatorTransform() const;
    glm::vec3 enemySpawnpointOffset() const { return _enemySpawnPointOffset; }
    glm::vec3 playerSpawnPointOffset() const { return _playerSpawnPointOffset; }

    /// Prepares a freshly placed environment: frees the waypoints and spawn groups from its tree,
    /// turns the two sides to face each other and applies sky and fog.
    void Initialize();
    /// Shows the pictures of a layered stage definition on the three layers, lit by its light, and
    /// places its props.
    void ApplyLayers(const BattleEnvironmentData& layers);
    /// The node a prop of a layered stage hangs from; none on a stage without layers.
    engine::Node* PropParent(BattleEnvironmentData::Prop prop) const;
    void SetWaveIndex(int waveIdx);
    /// Lays out the enemies at the end of this frame, once every unit of the wave is in place.
    void OnEntitiesSpawned();
    void DeparentWaypoints();
    void DeparentSpawnpointGroup();
    void UpdateSpawnPointOffset();

private:
    engine::Routine DelayedArrangeSpawnpoints();
    void ApplyAtmosphere();

    engine::RoutineSlot arrange;
};
