#pragma once

#include "engine/scene/node.h"
#include "game/battle_view/units/character_instance_renderer.h"

namespace engine::anim {
class Figure;
}
namespace engine::render {
class BoxCollider;
class SpriteRenderer;
class WorldRenderer;
class MaterialValues;
} // namespace engine::render

/// Turns `model` about the vertical axis only, so that its front faces `target`.
void OrientTowards(engine::Node& model, glm::vec3 target);

/// The part of a unit's model that tells its views where to look from and where its attacks start.
class CharacterInstanceRenderer3D_WorldObject : public CharacterInstanceRenderer {
public:
    engine::Ref<engine::Node> offsetPoint;
    engine::Ref<engine::Node> _rootTransform;
    engine::Ref<engine::Node> _3dAttackOrigin;
    engine::Ref<engine::Node> _3dAttackTarget;
    /// The model's first drawn part, whose bounds and material the views read.
    engine::Ref<engine::render::WorldRenderer> _meshRenderer;

    /// `_rootTransform`, else the own node (which is then remembered).
    engine::Node& RootTransform();
    engine::Node* attackOrigin() const { return _3dAttackOrigin.Get(); }
    /// The drawn part's world box as centre and size; zero without a part.
    std::pair<glm::vec3, glm::vec3> meshBounds() const;
    engine::render::MaterialValues* material() const;

    void OnTargeted() override;
    void OnUntargeted() override;
};

/// A unit shown by a model made from its world asset under `_meshParent`, facing the battle
/// camera; plays the unit's attack, hurt, death, revive and spawn states on it.
class CharacterInstanceRenderer3D : public CharacterInstanceRenderer {
public:
    engine::Ref<engine::Node> _meshParent;
    engine::Ref<engine::Node> _meshInstance;
    engine::Ref<engine::anim::Figure> _animator;
    engine::Ref<CharacterInstanceRenderer3D_WorldObject> _offset;

    void Initialize(CharacterInstance& ci) override;
    glm::vec3 offsetPosition() const override;
    glm::quat offsetRotation() const override;

    void OnCharacterDamaged() override { Play(_animationData.animHurt()); }
    void OnCharacterAttack() override { Play(_animationData.animAttack()); }
    void OnCharacterSpawned() override { Play(_animationData.animSpawn()); }
    void OnCharacterDeath() override { Play(_animationData.animDeath()); }
    /// A model without a revive state stands up into its idle.
    void OnCharacterRespawned() override;

private:
    void Play(const CharacterAnimationData::CharacterAnimation& state);
};

/// A unit shown as a flat sprite of its portrait; the simplest view, with no base set-up.
class CharacterInstanceRenderer2D : public CharacterInstanceRenderer {
public:
    engine::Ref<engine::render::SpriteRenderer> _displaySprite;
    engine::Ref<engine::Node> offsetTransform;

    void Initialize(CharacterInstance& ci) override;
    glm::vec3 offsetPosition() const override;
    glm::quat offsetRotation() const override;
};

/// The collider of a unit's model; resizing it to the model's bounds is left to the model.
class CharcterInstanceCollider : public engine::Component {
public:
    engine::Ref<engine::render::BoxCollider> _collider;

    void ResizeCollider_BoxCollider(glm::vec3 /*center*/, glm::vec3 /*size*/) {}
};
