/*
 * Keeps the current attacker and defender models and the line between their positions, and can
 * carry the attacker along that line. UpdateActors takes the pair from the battle's attack
 * manager, and UpdateLerpPositions then turns their positions into the line's ends, so they belong
 * in that order. The travel and position methods read only the stored ends and do not refresh
 * them.
 */
#include "game/battle_view/units/melee_travel_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/melee_movement.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

engine::Static<engine::Ref<MeleeTravelManager>> instance;

} // namespace

MeleeTravelManager* MeleeTravelManager::Instance()
{
    return instance->Get();
}

void MeleeTravelManager::Awake()
{
    *instance = this;
}

void MeleeTravelManager::OnDestroy()
{
    // Cleared only while it still refers to this object, so a manager that has since taken the
    // place stays registered.
    if (instance->Same(this))
        instance->Reset();
}

engine::Node* MeleeTravelManager::attackerTransform() const
{
    auto* attacker = _attackerInstance.Get();
    return attacker ? &attacker->Node() : nullptr;
}

engine::Node* MeleeTravelManager::defenderTransform() const
{
    auto* defender = _defenderInstance.Get();
    return defender ? &defender->Node() : nullptr;
}

bool MeleeTravelManager::areActorsValid() const
{
    return _attackerInstance && _defenderInstance;
}

void MeleeTravelManager::UpdateActors()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    // Without a battle the earlier actors are kept, not cleared.
    if (!battle)
        return;
    const ::AttackManager& attack = battle->AttackManager();
    const EntityGroup_RPG* attacker = attack.attackerEntityGroup();
    const EntityGroup_RPG* defender = attack.targetEntityGroup();
    _attackerInstance = FigureInstanceOf(attacker);
    // A defender without a figure leaves this empty. The line's end is then taken from its strike
    // model here, because UpdateLerpPositions finds no defender and will leave that end alone.
    _defenderInstance = FigureInstanceOf(defender);
    // A hero has no figure on the stage; its hidden model, stood over its portrait, marks where it is struck.
    if (!_defenderInstance && defender)
        if (const engine::Node* model = StrikeTargetOf(defender))
            _lerpEndPosition = model->Position();
}

void MeleeTravelManager::UpdateLerpPositions()
{
    if (const engine::Node* attacker = attackerTransform())
        _lerpStartPosition = attacker->Position();
    if (const engine::Node* defender = defenderTransform())
        _lerpEndPosition = defender->Position();
}

glm::vec3 MeleeTravelManager::LerpedPositionAt(float lerpStep) const
{
    // From x = 2 to x = 6, a step of 0.25 gives x = 3, and a step of 1.5 is clamped and gives x =
    // 6.
    return glm::mix(_lerpStartPosition, _lerpEndPosition, std::clamp(lerpStep, 0.0f, 1.0f));
}

void MeleeTravelManager::SetLerpedPosition(float f)
{
    if (engine::Node* attacker = attackerTransform())
        attacker->SetPosition(LerpedPositionAt(f));
}

void MeleeTravelManager::StartNewMeleeTravel(float lerpStart, float lerpEnd, float duration,
                                             std::function<void()> callback)
{
    // The slot holds one travel, so starting another replaces the one under way.
    _activeMeleeTravel.Restart(this, NewMeleeTravel(lerpStart, lerpEnd, duration, std::move(callback)));
}

void MeleeTravelManager::StartNewMeleeTravel(float lerpStart, float lerpEnd, float duration, glm::vec3& origin,
                                             glm::vec3& targetPos)
{
    // The caller gets the whole line's ends, not the points at lerpStart and lerpEnd; with steps
    // 0.2 to 0.8 the attacker covers only the part between.
    origin = _lerpStartPosition;
    targetPos = _lerpEndPosition;
    StartNewMeleeTravel(lerpStart, lerpEnd, duration);
}

// Both points are worked out once when the glide starts, so later changes to the line do not bend
// a running travel. Without an attacker there is no glide, and the callback still runs.
engine::Routine MeleeTravelManager::NewMeleeTravel(float lerpStart, float lerpEnd, float duration,
                                                   std::function<void()> callback)
{
    // The line is straight, so the attacker glides between the two points it is carried between.
    if (engine::Node* attacker = attackerTransform())
        co_await MeleeMovement::Glide(attacker, LerpedPositionAt(lerpStart), LerpedPositionAt(lerpEnd), duration);
    if (callback)
        callback();
}
