#include "game/battle_view/units/melee_movement.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/rpg_battle_presentation.h"

#include <algorithm>

void MeleeMovement::OnEnable()
{
    origin = Node().LocalPosition();
}

void MeleeMovement::MoveToTarget(float duration)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    const RPGBattlePresentation* stage = RPGBattlePresentation::Instance();
    if (!moving)
        origin = Node().LocalPosition();
    const engine::Node* target =
        battle && stage ? stage->WorldModelOf(battle->AttackManager().targetEntityGroup()) : nullptr;
    if (!target)
        return;
    // The target's place in this model's parent space.
    const engine::Node* parent = Node().Parent();
    const glm::vec3 offset = target->Position() - (parent ? parent->Position() : glm::vec3(0));
    MoveTo(Node().LocalPosition(), origin + (offset - origin) * reach, duration);
}

void MeleeMovement::MoveToOrigin(float duration)
{
    MoveTo(Node().LocalPosition(), origin, duration);
}

void MeleeMovement::MoveTo(glm::vec3 start, glm::vec3 end, float duration)
{
    from = start;
    to = end;
    elapsed = 0;
    length = std::max(duration, 0.0f);
    moving = true;
}

void MeleeMovement::Update()
{
    if (!moving)
        return;
    elapsed += engine::Time().DeltaTime();
    const float t = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
    // Ease out: a dash that lands softly.
    const float eased = 1 - (1 - t) * (1 - t);
    Node().SetLocalPosition(from + (to - from) * eased);
    if (t >= 1)
        moving = false;
}
