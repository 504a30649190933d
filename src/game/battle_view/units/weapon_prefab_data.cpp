/*
 * Places a weapon under its hand, or hands it to its model as a separate damaging child when it
 * has an event linkage. ReinitPosition does the wiring and the placing, and LateUpdate copies the
 * hand's alpha to the weapon's pictures.
 */
#include "game/battle_view/units/weapon_prefab_data.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_instance_world.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

void WeaponPrefabData::ReinitPosition()
{
    TryInit_ChildEventLinkages();
    Node().SetLocalPosition(_defaultOffset);
    // The stored angles are in degrees, while the quaternion is built from Euler angles in
    // radians.
    Node().SetLocalRotation(glm::quat(glm::radians(_defaulteulerRotation)));
}

void WeaponPrefabData::TryInit_ChildEventLinkages()
{
    auto* child = Node().Get<CharacterChildEventLinkage>();
    CharacterInstanceWorld* parent = parentWorldInstance.Get();
    // Both are needed, and nothing has been changed yet when this gives up, so the weapon stays in
    // the hand.
    if (!child || !parent) {
        spdlog::warn(
            "[WeaponPrefab] {} Does not have either a Child Animator, or a parent. If this weapon was intended "
            "to have Events on it's animations, please assign one. ",
            Node().Name());
        return;
    }
    parent->Set_DamagingChildAnimator(child);
    child->SetParentEventLinkage(parent->Node().GetInChildren<ChaaracterInstanceEventLinkage>(true));
    Node().SetActive(false);
    // With no parent left, LateUpdate finds no hand and the weapon's alpha stops following the
    // figure.
    Node().SetParent(nullptr, true);
}

void WeaponPrefabData::LateUpdate()
{
    // The hand is the nearest picture above the weapon; its alpha is the figure's fade.
    const engine::render::SpriteRenderer* hand = nullptr;
    // The search starts at the parent so that the weapon's own picture is not taken for the hand.
    for (engine::Node* up = Node().Parent(); up && !hand; up = up->Parent())
        hand = up->Get<engine::render::SpriteRenderer>();
    if (!hand)
        return;
    const float alpha = hand->color.a;
    for (auto* picture : Node().GetAllInChildren<engine::render::SpriteRenderer>())
        picture->color.a = alpha;
}
