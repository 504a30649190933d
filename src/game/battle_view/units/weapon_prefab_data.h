#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/battle_view/units/character_instance_world.h"

#include <glm/vec3.hpp>

/// The placement of a weapon model in the hand that holds it: its offset and rotation under the
/// hand bone. A weapon fades with the hand, so it leaves with a dying model.
class WeaponPrefabData : public engine::Component {
public:
    /// Local rotation in degrees and local position under the hand bone.
    glm::vec3 _defaulteulerRotation{0};
    glm::vec3 _defaultOffset{0};
    /// Where the weapon's hit effects start when it is not its own node; carried for the effects.
    engine::Ref<engine::Node> _override_DamageFX_Origin;
    /// The model that holds the weapon.
    engine::Ref<CharacterInstanceWorld> parentWorldInstance;

    glm::vec3 defaulteulerRotation() const { return _defaulteulerRotation; }
    glm::vec3 defaultOffset() const { return _defaultOffset; }
    engine::Node* override_DamageFX_Origin() const { return _override_DamageFX_Origin.Get(); }

    void Set_ParentWorldInstance(CharacterInstanceWorld* parent) { parentWorldInstance = parent; }
    /// Wires the weapon's own animation events, then puts it at its place in the hand.
    void ReinitPosition();
    /// A weapon with a child linkage (a bolt, a thrown blade) becomes its model's damaging child:
    /// it leaves the hand, hidden, until the model's clip launches it at the defender. Without a
    /// linkage or a parent model it warns and stays a plain weapon in the hand.
    void TryInit_ChildEventLinkages();

protected:
    void LateUpdate() override;
};
