/*
 * Launches a detached attack part and passes its clip events to the linkage of the model it came
 * from. Play frees the node, places it, shows it, starts its state and then calls OnChildSpawned,
 * where the timed variant starts its own clock. Connect and finish both end up in the parent
 * linkage, which ignores them once its attack is over. SetParentEventLinkage must therefore come
 * before the launch if the blow is to count.
 */
#include "game/battle_view/units/character_child_event_linkage.h"

#include "engine/animation/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/melee_travel_manager.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

void CharacterChildEventLinkage::Awake()
{
    // A figure assigned beforehand is kept; otherwise the one on this node is used.
    if (!_animator)
        _animator = Node().Get<engine::anim::Figure>();
    Handle("Set_CameraEvent", &CharacterChildEventLinkage::Set_CameraEvent);
    Handle("Set_CameraEventCollection", &CharacterChildEventLinkage::Set_CameraEventCollection);
    Handle("Event_AnimateTowardTarget", &CharacterChildEventLinkage::Event_AnimateTowardTarget);
    Handle("Event_AnimateTowardOrigin", &CharacterChildEventLinkage::Event_AnimateTowardOrigin);
    Handle("Event_OnAttackConnect", &CharacterChildEventLinkage::Event_OnAttackConnect);
    Handle("Event_OnAttackFinished", &CharacterChildEventLinkage::Event_OnAttackFinished);
}

void CharacterChildEventLinkage::SetParentEventLinkage(ChaaracterInstanceEventLinkage* parent)
{
    if (!parent)
        spdlog::error("[ChaarcterChildEventLinkage] Tried to assign null parent");
    _parentEventLinkage = parent;
}

void CharacterChildEventLinkage::SetPosition(glm::vec3 position)
{
    Node().SetPosition(position);
}

void CharacterChildEventLinkage::Set_CameraEvent(std::string id)
{
    // Sent by event name because the parent's lookup by id is private and reachable only through
    // its handlers.
    if (auto* parent = _parentEventLinkage.Get())
        parent->OnAnimationEvent("Set_CameraEvent", id);
}

void CharacterChildEventLinkage::Set_CameraEventCollection(std::string id)
{
    if (auto* parent = _parentEventLinkage.Get())
        parent->OnAnimationEvent("Set_CameraEventCollection", id);
}

void CharacterChildEventLinkage::Event_AnimateTowardTarget(float duration)
{
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_AnimateTowardTarget(duration);
}

void CharacterChildEventLinkage::Event_AnimateTowardOrigin(float duration)
{
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_AnimateTowardOrigin(duration);
}

void CharacterChildEventLinkage::Event_OnAttackConnect()
{
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_OnAttackConnect();
}

void CharacterChildEventLinkage::Event_OnAttackFinished()
{
    // The part hides itself even when it has no parent to tell.
    if (_disableOnEnd)
        Node().SetActive(false);
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_OnAttackFinished();
}

void CharacterChildEventLinkage::Play()
{
    // Leaves the model before being placed, so the model's later moves and its dash do not carry
    // the part along.
    Node().SetParent(nullptr, true);
    detached = true;
    // Without a travel manager the part plays from where it already stands.
    if (const MeleeTravelManager* travel = MeleeTravelManager::Instance())
        SetPosition(travel->LerpedPositionAt(1));
    Node().SetActive(true);
    // A figure lacking the named state is still shown, and the launch carries on to
    // OnChildSpawned.
    if (auto* figure = _animator.Get(); figure && figure->HasAnimation(_animatorStateName))
        figure->SetAnimation(0, _animatorStateName, false);
    OnChildSpawned();
}

void CharacterChildEventLinkage_Timed::PlayTimedAttackSequence()
{
    // A relaunch drops the old sequence, so its remaining connect or finish cannot land in the new
    // attack.
    activeCoroutine.Restart(this, TimedAttackSequence());
}

engine::Routine CharacterChildEventLinkage_Timed::TimedAttackSequence()
{
    co_await engine::Seconds{_delayBeforeAttackConnect};
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_OnAttackConnect();
    // Counted from the connect, not the launch: with the defaults the blow lands at 0.35 seconds
    // and the attack ends at 0.75.
    co_await engine::Seconds{_delayBeforeAttackFinish};
    // The parent's finish directly: the launched part stays shown until its next launch.
    if (auto* parent = _parentEventLinkage.Get())
        parent->Event_OnAttackFinished();
}

void ChildEventLinkage_Marionette::Start()
{
    // Pi radians about Y is a half turn. Multiplied on the right, it turns about the node's own
    // axis and keeps the rotation it was given.
    Node().SetLocalRotation(Node().LocalRotation() * glm::angleAxis(glm::pi<float>(), glm::vec3{0, 1, 0}));
}
