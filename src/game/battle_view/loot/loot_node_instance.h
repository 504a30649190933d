#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/animation/animation_phase_set.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

struct Droppable_Item;
class DroppableItemObject;
class LootDeathEvent;
class RPGCamera;

/// A small loot picture that appears, travels from one point to another while its movement phase
/// plays, and goes. Each phase plays once, in order, after its own delay.
class LootNodeInstance : public engine::Component {
public:
    AnimationPhase _spawnPhase, _movementPhase, _despawnPhase;
    /// Seconds of the move.
    float _animDuration = 0.5f;

    /// Places the node at `start` and hooks its phases; call once.
    void Initialize(const Droppable_Item* item, glm::vec2 start, glm::vec2 end);
    void PlayAnimation();

    int animationPhaseIndex() const { return _animationPhaseIndex; }
    const Droppable_Item* droppableItemData() const { return _droppableItemData; }

private:
    AnimationPhase* ActivePhase();
    engine::Routine PlayPhase();
    engine::Routine Move();
    void OnPhaseFinished();
    void StartMove();

    int _animationPhaseIndex = 0;
    glm::vec2 _startPos{0}, _endPos{0};
    const Droppable_Item* _droppableItemData = nullptr;
    engine::RoutineSlot phaseRoutine, moveRoutine;
};

/// Kept for scenes that still hold one: loot now shows as a marker over the enemy that dropped it.
class LootNodeSpawner : public engine::Component {
public:
    std::vector<engine::Ref<LootNodeInstance>> _instances;
    std::string _nodeTemplate;
    engine::Ref<engine::Node> _parentTransform, _targetDestination;
    float _animDelay = 0;
    engine::Ref<RPGCamera> _RPGCamera;

    /// No longer used: logs an error and does nothing.
    void OnGetLoot(const DroppableItemObject& item);
    /// No longer used: logs an error and does nothing.
    void OnGetLoot(const LootDeathEvent& event);
};
