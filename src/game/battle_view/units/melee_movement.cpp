/*
 * Moves a model toward its strike target and back by running one routine that interpolates its
 * position each frame. Both directions go through MoveTo, whose single routine slot lets a new
 * move replace the running one. The origin recorded on enabling is the point that the way back and
 * isAway measure against.
 */
#include "game/battle_view/units/melee_movement.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

void MeleeMovement::OnEnable()
{
    // Recorded at each enable, so a model enabled again elsewhere takes that place as its origin.
    _originPosition = Node().Position();
}

void MeleeMovement::MoveToTarget(float duration)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    const EntityGroup_RPG* defender = battle ? battle->AttackManager().targetEntityGroup() : nullptr;
    const engine::Node* target = StrikeTargetOf(defender);
    // Without a target the running move is stopped and the model stays where it is.
    if (!target) {
        _activeMovementRoutine.Stop();
        return;
    }
    const glm::vec3 from = Node().Position();
    // With the default reach of 0.55, a model at x = 0 and a target at x = 10 give an end at x =
    // 5.5. The target is read once, so its later movement is not followed.
    MoveTo(from, glm::mix(from, target->Position(), reach), duration);
}

void MeleeMovement::MoveToOrigin(float duration)
{
    MoveTo(Node().Position(), _originPosition, duration);
}

void MeleeMovement::MoveTo(glm::vec3 startPos, glm::vec3 endPos, float duration, std::function<void()> callbackOnEnd)
{
    _activeMovementRoutine.Restart(this, Move(startPos, endPos, duration, std::move(callbackOnEnd)));
}

bool MeleeMovement::isAway() const
{
    return glm::distance(Node().Position(), _originPosition) > 0.001f;
}

engine::Routine MeleeMovement::Move(glm::vec3 startPos, glm::vec3 endPos, float duration,
                                    std::function<void()> callbackOnEnd)
{
    co_await Glide(&Node(), startPos, endPos, duration);
    if (callbackOnEnd)
        callbackOnEnd();
}

engine::Routine MeleeMovement::Glide(engine::Ref<engine::Node> mover, glm::vec3 startPos, glm::vec3 endPos,
                                     float duration)
{
    float elapsed = 0;
    float step = 0;
    do {
        co_await engine::NextFrame{};
        // The node may have been destroyed during the wait, so the reference is tested after each
        // one.
        if (!mover)
            co_return;
        elapsed += engine::Time().DeltaTime();
        // A duration of zero or less finishes in one step without dividing. With 0.5 seconds and
        // 0.6 elapsed the step is 1.2, which is clamped below and ends the loop.
        step = duration > 0 ? elapsed / duration : 1;
        mover->SetPosition(glm::mix(startPos, endPos, std::min(step, 1.0f)));
    } while (step < 1);
    co_await engine::NextFrame{};
    if (mover)
        mover->SetPosition(endPos);
}
