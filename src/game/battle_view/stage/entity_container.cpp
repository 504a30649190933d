/*
 * Keeps the models registered for each side and works out the points a camera can focus on: a
 * member, a side, or halfway between the sides. The master passes registering and clearing on to
 * the side's container and does nothing when that container is absent. Side and middle points come
 * from the containers' nodes, so registering models does not shift them.
 */
#include "game/battle_view/stage/entity_container.h"

#include "engine/scene/node.h"

namespace {
engine::Static<engine::Ref<EntityContainerMaster>> masterInstance;
engine::Static<engine::Ref<EntityContainerActiveEntities>> activeInstance;
} // namespace

void EntityContainer::AddObjectToGroup(engine::Node& object)
{
    // Order of adding sets the index, and a node added twice takes two places.
    _objectGroup.emplace_back(&object);
}

engine::Node* EntityContainer::GetGameObjectFromGroup(int index) const
{
    if (index < 0 || index >= static_cast<int>(_objectGroup.size()))
        return nullptr;
    // A node that is gone keeps its slot, so the indexes of later members do not shift.
    return _objectGroup[static_cast<std::size_t>(index)].Get();
}

glm::vec3 EntityContainer::midpointOf(int index) const
{
    if (const engine::Node* member = GetGameObjectFromGroup(index))
        return member->Position();
    return groupMidpoint();
}

glm::vec3 EntityContainer::groupMidpoint() const
{
    return Node().Position();
}

EntityContainerMaster* EntityContainerMaster::Instance()
{
    return masterInstance->Get();
}

void EntityContainerMaster::Awake()
{
    *masterInstance = this;
}

void EntityContainerMaster::TryRegisterEnemy(engine::Node& object)
{
    if (auto* container = EnemyContainer())
        container->AddObjectToGroup(object);
}

void EntityContainerMaster::TryRegisterPlayer(engine::Node& object)
{
    if (auto* container = PlayerContainer())
        container->AddObjectToGroup(object);
}

void EntityContainerMaster::ClearEnemies()
{
    if (auto* container = EnemyContainer())
        container->ClearGroup();
}

void EntityContainerMaster::ClearPlayers()
{
    if (auto* container = PlayerContainer())
        container->ClearGroup();
}

// Half the vector from the player's side to the enemy's, not a unit direction. A missing side is
// replaced by the master's own position.
glm::vec3 EntityContainerMaster::midpointDirection() const
{
    const glm::vec3 enemy = EnemyContainer() ? EnemyContainer()->groupMidpoint() : Node().Position();
    const glm::vec3 player = PlayerContainer() ? PlayerContainer()->groupMidpoint() : Node().Position();
    return (enemy - player) * 0.5f;
}

glm::vec3 EntityContainerMaster::midPoint() const
{
    const glm::vec3 player = PlayerContainer() ? PlayerContainer()->groupMidpoint() : Node().Position();
    // With the player's side at x = -4 and the enemy's at x = 6, the half vector is 5 and the
    // middle lies at x = 1.
    return player + midpointDirection();
}

EntityContainerActiveEntities* EntityContainerActiveEntities::Instance()
{
    return activeInstance->Get();
}

void EntityContainerActiveEntities::Awake()
{
    *activeInstance = this;
}
