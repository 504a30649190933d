#include "game/battle_view/units/chaaracter_instance_event_linkage.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/melee_movement.h"

#include <spdlog/spdlog.h>

void ChaaracterInstanceEventLinkage::Awake()
{
    Handle("Event_AnimateNewActors", &ChaaracterInstanceEventLinkage::Event_AnimateNewActors);
    Handle("Event_AnimateTowardTarget", &ChaaracterInstanceEventLinkage::Event_AnimateTowardTarget);
    Handle("Event_OnAttackConnect", &ChaaracterInstanceEventLinkage::Event_OnAttackConnect);
    Handle("Event_AnimateTowardOrigin", &ChaaracterInstanceEventLinkage::Event_AnimateTowardOrigin);
    Handle("Event_OnAttackFinished", &ChaaracterInstanceEventLinkage::Event_OnAttackFinished);
    Handle("Event_OnSkillConnect", &ChaaracterInstanceEventLinkage::Event_OnSkillConnect);
}

void ChaaracterInstanceEventLinkage::Set_Renderer(CharacterInstanceWorld* value)
{
    renderer = value;
}

void ChaaracterInstanceEventLinkage::Set_CharacterInstance(CharacterInstance* value)
{
    unit = value;
}

void ChaaracterInstanceEventLinkage::BeginAttack()
{
    attackPending = true;
    connected = false;
    elapsed = 0;
}

void ChaaracterInstanceEventLinkage::Update()
{
    if (!attackPending)
        return;
    elapsed += engine::Time().DeltaTime();
    if (elapsed >= attackTimeout) {
        spdlog::warn("[ChaaracterInstanceEventLinkage] the attack clip of {} never finished; ending it", Node().Path());
        ForceResolveAttack();
    }
}

void ChaaracterInstanceEventLinkage::ForceResolveAttack()
{
    if (!attackPending)
        return;
    if (!connected)
        Event_OnAttackConnect();
    Event_OnAttackFinished();
}

namespace {

MeleeMovement* MoverOf(const ChaaracterInstanceEventLinkage& linkage)
{
    const CharacterInstanceWorld* world = linkage.renderer.Get();
    return world ? world->Node().Get<MeleeMovement>() : nullptr;
}

} // namespace

void ChaaracterInstanceEventLinkage::Event_AnimateNewActors()
{
    // The attack manager already holds this attack's attacker and target; the travel reads them.
}

void ChaaracterInstanceEventLinkage::Event_AnimateTowardTarget(float seconds)
{
    if (!attackPending)
        return;
    if (MeleeMovement* mover = MoverOf(*this))
        mover->MoveToTarget(seconds);
}

void ChaaracterInstanceEventLinkage::Event_OnAttackConnect()
{
    // One hit an attack, however often the clip keys it.
    if (!attackPending || connected)
        return;
    connected = true;
    if (RPGGameManager* battle = RPGGameManager::Instance()) {
        // The blow's visuals (and its impact sound) first, then its damage.
        battle->CharacterAttack_Connected(unit.Get());
        battle->CharacterAttack_DealDamage(unit.Get());
    }
}

void ChaaracterInstanceEventLinkage::Event_AnimateTowardOrigin(float seconds)
{
    if (MeleeMovement* mover = MoverOf(*this))
        mover->MoveToOrigin(seconds);
}

void ChaaracterInstanceEventLinkage::Event_OnAttackFinished()
{
    if (!attackPending)
        return;
    attackPending = false;
    if (MeleeMovement* mover = MoverOf(*this); mover && mover->isMoving())
        mover->MoveToOrigin(0.2f);
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterAttack_Finished(unit.Get());
}

void ChaaracterInstanceEventLinkage::Event_OnSkillConnect()
{
    // Enemies never use skills in battle; a skill clip's connect has nothing to resolve.
}
