/*
 * Prepares a placed environment and lays out its enemies. For a layered stage the manager calls
 * ApplyLayers first, which fills the layers with pictures and props. Initialize then detaches
 * waypoints and spawn groups from the scenery, hangs any heat shimmer on the camera and applies
 * fog and sky. After each wave has spawned, OnEntitiesSpawned schedules the enemy row for the end
 * of the frame. Nodes that a stage does not have are skipped.
 */
#include "game/battle_view/stage/environment_prefab.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/environment_locations.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/stage_props.h"
#include "game/data/definitions/battle_environment_data.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace {

// Returns a copy, so callers may keep or walk the list independently of the side; a missing side
// gives an empty list.
std::vector<engine::Ref<engine::Node>> Points(const engine::Ref<EnvironmentLocations>& side, bool waypoints)
{
    if (!side)
        return {};
    return waypoints ? side->waypoints() : side->spawnPoints();
}

// Heat shimmer rides in front of the camera instead of standing in the scenery.
constexpr std::array<std::string_view, 2> heatWavePaths{"Primian_Desert/HeatWave", "Desert_Prime/HeatWave"};

} // namespace

std::vector<engine::Ref<engine::Node>> EnvironmentPrefab::playerSpawnpoints() const
{
    return Points(_playerLocations, false);
}

std::vector<engine::Ref<engine::Node>> EnvironmentPrefab::enemySpawnpoints() const
{
    return Points(_enemyLocations, false);
}

std::vector<engine::Ref<engine::Node>> EnvironmentPrefab::playerWaypoints() const
{
    return Points(_playerLocations, true);
}

std::vector<engine::Ref<engine::Node>> EnvironmentPrefab::enemyWaypoints() const
{
    return Points(_enemyLocations, true);
}

engine::Node* EnvironmentPrefab::animatorTransform() const
{
    // The node that carries the animator serves as the root of the scenery, so a stage without an
    // animator has none.
    return _animator ? &_animator->Node() : nullptr;
}

void EnvironmentPrefab::Initialize()
{
    // Waypoints and spawn groups leave the hierarchy first, so that movement of the scenery no
    // longer carries them along.
    DeparentWaypoints();
    DeparentSpawnpointGroup();
    if (engine::Node* scenery = animatorTransform()) {
        if (RPGCamera* camera = RPGCamera::Instance()) {
            for (std::string_view path : heatWavePaths) {
                // Stages without these paths find nothing and are left alone. The search starts at
                // the animator's node, so a stage without one is not searched.
                if (engine::Node* shimmer = scenery->Find(path)) {
                    shimmer->SetParent(&camera->Node(), false);
                    // Set after the change of parent, so these values are measured from the
                    // camera: a little above its centre and 30 units along its z axis.
                    shimmer->SetLocalPosition({0, 1.3f, 30});
                    shimmer->SetLocalScale(2);
                }
            }
        }
    }
    ApplyAtmosphere();
}

void EnvironmentPrefab::ApplyAtmosphere()
{
    // A strength of zero or less switches the fog layers off.
    const bool fog = _fogStrength > 0;
    for (const auto& layer : _fogLayers) {
        if (!layer)
            continue;
        layer->SetActive(fog);
        engine::Color tint = _fogColor;
        // Strength replaces the colour's own alpha and is capped at opaque: 0.4 gives 0.4, while
        // 1.5 gives 1.
        tint.a = std::min(_fogStrength, 1.0f);
        // A layer may be drawn by a sprite or by a quad, so whichever is present takes the tint.
        if (auto* sprite = layer->Get<engine::render::SpriteRenderer>())
            sprite->color = tint;
        if (auto* quad = layer->Get<engine::render::QuadRenderer>())
            quad->color = tint;
    }
    // Without a sky colour the camera keeps its present background settings.
    if (!_skyColor)
        return;
    RPGCamera* camera = RPGCamera::Instance();
    if (auto* lens = camera ? camera->Node().Get<engine::render::Camera>() : nullptr) {
        // The background colour fills the view when clearing to a solid colour, so the mode is set
        // along with it.
        lens->clearFlags = engine::render::ClearFlags::SolidColor;
        lens->backgroundColor = *_skyColor;
    }
}

void EnvironmentPrefab::ApplyLayers(const BattleEnvironmentData& layers)
{
    const engine::Color light = layers.light.ToColor();
    const auto show = [&light](const engine::Ref<engine::Node>& layer, const engine::assets::PictureKey& picture) {
        if (!layer)
            return;
        // The layer's own node and each wing found under it get the same picture and light, so the
        // layer reads as one wide strip.
        std::vector<engine::Node*> parts{layer.Get()};
        for (const char* wing : layerWings)
            if (engine::Node* part = layer->Find(wing))
                parts.push_back(part);
        for (engine::Node* part : parts)
            if (auto* sprite = part->Get<engine::render::SpriteRenderer>()) {
                sprite->sprite = engine::render::Textures::Sprite(picture.key);
                part->Add<MaterialBlock>().tint = light;
            }
    };
    show(_farLayer, layers.farLayer);
    show(_middleLayer, layers.middleLayer);
    show(_nearLayer, layers.nearLayer);
    // Each entry makes its own instance, so a prop listed twice is placed twice. One without a
    // parent is left out.
    for (const BattleEnvironmentData::Prop prop : layers.props)
        if (engine::Node* parent = PropParent(prop))
            engine::World::Current().Instantiate(BattleEnvironmentData::PropTemplate(prop), parent);
}

engine::Node* EnvironmentPrefab::PropParent(BattleEnvironmentData::Prop prop) const
{
    using Prop = BattleEnvironmentData::Prop;
    // Pieces that belong to a layer pan with it between waves; weather and birds keep their place.
    switch (prop) {
    case Prop::Sky:
        return _farLayer.Get();
    case Prop::Mist:
        return _middleLayer.Get();
    case Prop::Lanterns:
    case Prop::Braziers:
        return _nearLayer.Get();
    case Prop::Embers:
    case Prop::Snow:
    case Prop::Birds:
        // One level above the far layer, so these pieces do not move when that layer pans.
        return _farLayer ? _farLayer->Parent() : nullptr;
    }
    // A value not handled above has no parent, so ApplyLayers does not place it.
    return nullptr;
}

void EnvironmentPrefab::SetWaveIndex(int waveIdx)
{
    if (_animator)
        _animator->SetInteger("Wave", waveIdx);
}

void EnvironmentPrefab::OnEntitiesSpawned()
{
    // A second call before the layout has run replaces the waiting one, so the row is arranged
    // once.
    arrange.Restart(this, DelayedArrangeSpawnpoints());
}

engine::Routine EnvironmentPrefab::DelayedArrangeSpawnpoints()
{
    // The arrangement counts the children of each spawn point, so it waits until the frame's
    // spawning and parenting are done.
    co_await engine::EndOfFrame{};
    if (_enemyLocations)
        _enemyLocations->AutoArrange_Spawnpoints_X();
}

void EnvironmentPrefab::DeparentWaypoints()
{
    for (const auto& waypoint : enemyWaypoints())
        if (waypoint)
            waypoint->SetParent(nullptr, true);
}

void EnvironmentPrefab::DeparentSpawnpointGroup()
{
    if (_playerSpawnpointGroup) {
        _playerSpawnpointGroup->SetParent(nullptr, true);
        // Set after detaching, so the side's facing does not depend on how the environment is
        // turned.
        _playerSpawnpointGroup->SetRotation(glm::quat(1, 0, 0, 0));
    }
    if (_enemySpawnpointGroup) {
        _enemySpawnpointGroup->SetParent(nullptr, true);
        // A half turn about y, opposite to the player's side. It also reverses x: the first
        // occupied point of a row, at negative local x, stands on the positive world x side of the
        // group.
        _enemySpawnpointGroup->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    }
}

// The offsets are used as whole positions, not added to the present ones, so calling this again
// with the same values changes nothing.
void EnvironmentPrefab::UpdateSpawnPointOffset()
{
    if (_enemySpawnpointGroup)
        _enemySpawnpointGroup->SetPosition(_enemySpawnPointOffset);
    if (_playerSpawnpointGroup)
        _playerSpawnpointGroup->SetPosition(_playerSpawnPointOffset);
}
