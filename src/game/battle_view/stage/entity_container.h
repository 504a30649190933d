#pragma once

#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/battle_view/stage/camera_event.h"

#include <glm/vec3.hpp>
#include <vector>

class CharAnimController;

/// One side's place on the stage, and the world models registered with it. The camera focuses on
/// the container's own position; members do not move it.
class EntityContainer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> _objectGroup;
    /// Authored with the container; the camera uses the container's own node.
    engine::Ref<engine::Node> _baseTransform;

    void AddObjectToGroup(engine::Node& object);
    void ClearGroup() { _objectGroup.clear(); }
    /// The member at `index`, or none when out of range or gone.
    engine::Node* GetGameObjectFromGroup(int index) const;
    /// The world position of the member at `index`; the container's own when there is none.
    glm::vec3 midpointOf(int index) const;
    glm::vec3 groupMidpoint() const;
};

/// The two sides' containers together; the camera's `Null` focus is the point halfway between.
class EntityContainerMaster : public engine::Component {
public:
    static EntityContainerMaster* Instance();

    engine::Ref<EntityContainer> _enemyContainer;
    engine::Ref<EntityContainer> _playerContainer;

    EntityContainer* EnemyContainer() const { return _enemyContainer.Get(); }
    EntityContainer* PlayerContainer() const { return _playerContainer.Get(); }

    void TryRegisterEnemy(engine::Node& object);
    void TryRegisterPlayer(engine::Node& object);
    void ClearEnemies();
    void ClearPlayers();
    /// Keeps the focus offset of the last applied camera event.
    void SetOffset(const CameraFocusOffset& offset) { _offset.InitializeAs(offset); }
    const CameraFocusOffset& Offset() const { return _offset; }

    glm::vec3 midpointDirection() const;
    glm::vec3 midPoint() const;

protected:
    void Awake() override;

private:
    CameraFocusOffset _offset;
};

/// The attacker and target that plain-clip events act on, authored with the stage: the gong
/// keeper and the gong it strikes as each wave opens. No code assigns them.
class EntityContainerActiveEntities : public engine::Component {
public:
    static EntityContainerActiveEntities* Instance();

    engine::Ref<engine::Node> activeAttacker;
    engine::Ref<engine::Node> activeTarget;
    /// The target's clip controller; the attacker's blow plays its hurt clip.
    engine::Ref<CharAnimController> activeTargetAnimator;

protected:
    void Awake() override;
};
