/*
 * Turns camera events into a camera position and a look direction for RPGCamera. An event becomes
 * the active one first; its focus is then resolved to a node and position, from the turn, the
 * attack or the whole field, and the event's own offset is applied to that. The desired points are
 * worked out anew on each call, so they can differ later from the target the camera was sent to.
 * Missing managers, containers or figures lead to fallback points.
 */
#include "game/battle_view/stage/rpg_camera_handler.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/melee_travel_manager.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Ref<RPGCameraHandler>> instance;

// Points that coincide give no direction, and dividing by their zero distance would yield NaN;
// forward along +Z stands in.
glm::vec3 Direction(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(0, 0, 1);
}
} // namespace

RPGCameraHandler* RPGCameraHandler::Instance()
{
    return instance->Get();
}

void RPGCameraHandler::Awake()
{
    *instance = this;
}

void RPGCameraHandler::Apply(const CameraEventObject* preset)
{
    if (!preset) {
        spdlog::warn("[RPGCameraHandler] camera preset not set");
        return;
    }
    SetCameraEvent(*preset);
}

void RPGCameraHandler::SetCameraEvent(const CameraEvent& ce)
{
    RPGCamera* camera = RPGCamera::Instance();
    if (camera)
        camera->StopShake();
    // The event must be active before the steps below, which read the offset, the move type and
    // both points from it. This happens even without a camera, so the getters still answer for the
    // new event.
    _activeCameraEvent.InitializeAs(ce);
    // The offset comes from the look point alone, and is set before the move asks the same
    // container for its midpoint.
    if (_allCharContainer)
        _allCharContainer->SetOffset(_activeCameraEvent.relativeLookPosition().focusOffset());
    if (_activeCameraEvent.camMoveType() == CameraMoveType::Gradual)
        UpdateCamera_Gradual();
    else
        UpdateCamera_Snap();
}

void RPGCameraHandler::UpdateCamera_Gradual()
{
    MoveCamera(1.0f);
}

void RPGCameraHandler::UpdateCamera_Snap()
{
    // Reaches its target on the frame after it was applied.
    MoveCamera(0.01f);
}

void RPGCameraHandler::MoveCamera(float duration)
{
    RPGCamera* camera = RPGCamera::Instance();
    if (!camera)
        return;
    // Position and look share one duration, so they end together. The look direction is the one
    // seen from the final camera position, so on the way there the look point need not be centred.
    camera->MoveLerp_Environment(desiredCameraPos(), duration);
    camera->LookLerp(lookDirection(), duration);
}

// The two numberings are crossed: state 0 is the player, whose enumerator is 1, and state 1 is the
// enemy, whose enumerator is 0. A cast would swap the sides. An empty state equals neither number
// and gives `Null`, as does state 2.
RPGCameraHandler::ActiveTurn RPGCameraHandler::ActiveTurnOf(std::optional<int> turnManagerState)
{
    if (turnManagerState == 0)
        return ActiveTurn::Player;
    if (turnManagerState == 1)
        return ActiveTurn::Enemy;
    return ActiveTurn::Null;
}

RPGCameraHandler::ActiveTurn RPGCameraHandler::activeTurn() const
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !battle->_turnManager)
        return ActiveTurn::Null;
    return ActiveTurnOf(battle->currentTurnState());
}

// The attacking side follows from the turn alone, not from the attack manager. Outside a side's
// turn there is none.
EntityContainer* RPGCameraHandler::attackerEntityContainer() const
{
    switch (activeTurn()) {
    case ActiveTurn::Player:
        return _playerCharacterContainer.Get();
    case ActiveTurn::Enemy:
        return _enemyCharacterContainer.Get();
    default:
        return nullptr;
    }
}

// The mirror of attackerEntityContainer: in the player's turn this is the enemy container. The two
// must be changed together.
EntityContainer* RPGCameraHandler::defenderEntityContainer() const
{
    switch (activeTurn()) {
    case ActiveTurn::Player:
        return _enemyCharacterContainer.Get();
    case ActiveTurn::Enemy:
        return _playerCharacterContainer.Get();
    default:
        return nullptr;
    }
}

// Without the container this is a null node at the world origin, so users of the base must expect
// a null transform.
RPGCameraHandler::Base RPGCameraHandler::NullBase() const
{
    if (!_allCharContainer)
        return {};
    return {&_allCharContainer->Node(), _allCharContainer->midPoint()};
}

// An empty result asks DesiredPoint to fall back to the middle of the field, whereas
// `CameraFocus::Null` names that middle directly. The last return is for values outside the
// enumeration, which DesiredPoint filters out beforehand.
std::optional<RPGCameraHandler::Base> RPGCameraHandler::BaseOf(CameraFocus focus) const
{
    switch (focus) {
    case CameraFocus::AttackerParty:
        if (const EntityContainer* side = attackerEntityContainer())
            return Base{&side->Node(), side->groupMidpoint()};
        return std::nullopt;
    case CameraFocus::DefenderParty:
        if (const EntityContainer* side = defenderEntityContainer())
            return Base{&side->Node(), side->groupMidpoint()};
        return std::nullopt;
    case CameraFocus::Attacker:
        return BaseOn(AttackerTransform());
    case CameraFocus::Defender:
        return BaseOn(DefenderTransform());
    case CameraFocus::Null:
        return NullBase();
    }
    return Base{};
}

std::optional<RPGCameraHandler::Base> RPGCameraHandler::BaseOn(const engine::Node* transform)
{
    if (!transform)
        return std::nullopt;
    return Base{transform, transform->Position()};
}

const engine::Node* RPGCameraHandler::AttackerTransform()
{
    // A hero is shown only as a portrait and has no figure to focus on.
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !battle->_attackManager)
        return nullptr;
    const EntityGroup_RPG* attacker = battle->AttackManager().attackerEntityGroup();
    const CharacterInstanceWorld* figure = FigureInstanceOf(attacker);
    return figure ? &figure->Node() : nullptr;
}

const engine::Node* RPGCameraHandler::DefenderTransform()
{
    const MeleeTravelManager* travel = MeleeTravelManager::Instance();
    return travel ? travel->defenderTransform() : nullptr;
}

glm::vec3 RPGCameraHandler::DesiredPoint(const CameraRelativePosition& point) const
{
    const CameraFocus focus = point.entityToFocus();
    // This range test relies on `Attacker` and `Null` being the first and last focus values. A
    // focus added outside them would yield the world origin and never reach BaseOf.
    const bool known = focus >= CameraFocus::Attacker && focus <= CameraFocus::Null;
    if (!known)
        return glm::vec3(0);
    // A focus with nothing to stand on (a party in the system turn, an attacker with no figure, a
    // defender with no attack running)
    // falls back to the middle of the battlefield rather than the world origin.
    const Base base = BaseOf(focus).value_or(NullBase());
    return point.offsetPosition(base.transform, base.position);
}

glm::vec3 RPGCameraHandler::GetDesiredCameraPos(const CameraEvent& ce) const
{
    return DesiredPoint(ce.relativeFollowPosition());
}

glm::vec3 RPGCameraHandler::GetDesiredLookPosition(const CameraEvent& ce) const
{
    return DesiredPoint(ce.relativeLookPosition());
}

glm::vec3 RPGCameraHandler::lookDirection() const
{
    return Direction(desiredCameraPos(), desiredLookPosition());
}

glm::quat RPGCameraHandler::lookRotation() const
{
    return engine::mathf::LookRotation(lookDirection());
}

// Resolved against the focus as it stands now, so the result can change during a battle. Without a
// preset it is the world origin.
glm::vec3 RPGCameraHandler::defaultCameraPos() const
{
    return _preset_Default ? GetDesiredCameraPos(_preset_Default->data()) : glm::vec3(0);
}

// The fallback lies one unit along +Z from defaultCameraPos's fallback, so without a preset the
// default rotation still has a valid direction: (0,0,0) to (0,0,1) faces +Z.
glm::vec3 RPGCameraHandler::defaultLookPosition() const
{
    return _preset_Default ? GetDesiredLookPosition(_preset_Default->data()) : glm::vec3(0, 0, 1);
}

glm::quat RPGCameraHandler::defaultCameraRotation() const
{
    return engine::mathf::LookRotation(Direction(defaultCameraPos(), defaultLookPosition()));
}
