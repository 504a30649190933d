#pragma once

#include "game/battle_view/units/character_instance_renderer.h"

#include <string_view>
#include <vector>

namespace engine::anim {
class Figure;
}
namespace engine::render {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine::render
class ChaaracterInstanceEventLinkage;
class CharacterChildEventLinkage;
class CharacterMultipleAnimation;

/// An enemy on the stage: its cut-out figure, the life bar and element icon above it, and the
/// hit sparks it shows. Hurt and death clips follow the unit's life; an attack plays the figure's
/// attack clip, whose keyed events (through the linkage on the figure) deal and end the attack.
class CharacterInstanceWorld : public CharacterInstanceRenderer_Holdable {
public:
    /// The model's animator and attached parts that play the same states.
    engine::Ref<engine::anim::Figure> figure;
    std::vector<engine::Ref<engine::anim::Figure>> _subAnimators;
    engine::Ref<ChaaracterInstanceEventLinkage> linkage;
    /// A weapon or strike launched at the defender by the attack clip.
    engine::Ref<CharacterChildEventLinkage> _damagingChildAnimator;
    /// Random attack variants, when the model has them.
    engine::Ref<CharacterMultipleAnimation> _multipleAnimation;

    /// Optional points: the camera's view of the unit, where its attacks start, where hits on it
    /// land, where its widgets hang, and where target markers aim. Each falls back to the root.
    engine::Ref<engine::Node> _offsetTransform;
    engine::Ref<engine::Node> _attackOriginTransform;
    engine::Ref<engine::Node> _hitOriginTransform;
    engine::Ref<engine::Node> _worldUIOffset;
    engine::Ref<engine::Node> _targetTransformPosition;
    /// Built at the centre of the unit's collider when no target point is set.
    engine::Ref<engine::Node> tempTarget;
    engine::Ref<engine::render::BoxCollider> myCollider;

    /// The life bar's root and its fill, which is scaled on x from its left end.
    engine::Ref<engine::Node> lifeBar;
    engine::Ref<engine::Node> lifeFill;
    float lifeBarWidth = 1.6f;
    engine::Ref<engine::render::SpriteRenderer> elementIcon;
    /// The enemy's turns until it acts, shown beside the bar.
    engine::Ref<engine::Node> countdown;
    engine::Ref<engine::render::ParticleSystem> hitSpark;

    /// The stage view drawing `ci`, or nullptr.
    static CharacterInstanceWorld* Of(const CharacterInstance* ci);

    /// Loads the unit's figure and shows its element; plays the idle clip.
    void Initialize(CharacterInstance& ci) override;
    /// A burst of sparks where hits land.
    void ShowHit();
    /// Whether an attack of this enemy is still waiting for its end.
    bool isAttacking() const;

    EntityGroup_RPG* entityGroup() const override;
    glm::vec3 offsetPosition() const override;
    glm::quat offsetRotation() const override;
    glm::vec3 attackFXPosition() const override;
    glm::quat attackFXOrientation() const override;
    glm::vec3 hitFXPosition() const override;
    engine::Node& worldUIOffset();
    engine::Node& targetTransformPosition();
    /// The attack variant playing; -1 for a model without variants.
    int CurrentMultipleAnimationIndex() const;

    void Add_SupplementaryTransforms(engine::Node* newOffset, engine::Node* newAttackOrigin,
                                     engine::Node* newHitOrigin);
    void SetAnimator(engine::anim::Figure* animator);
    void AddSubAnimator(engine::anim::Figure* animator);
    /// Plays `stateName` on every attached part that has it.
    void PlaySubAnimators(std::string_view stateName, bool loop = false);
    /// Launches the damaging child; without one the blow lands and the attack ends at once.
    void Play_DamagingChildAnimator();
    void Initialize_DamagingChildAnimator() {}
    /// Turns the unit to face the battle camera, or a point, about the vertical axis only.
    void OrientCharacter();
    void OrientCharacterTowards(glm::vec3 position);
    void Set_DamagingChildAnimator(CharacterChildEventLinkage* child);

    void ForceIdleState() override;
    void OnCharacterUseSkill() override;
    /// Plays the attack clip (or a random variant); its events deal the damage and end the attack.
    void OnCharacterAttack() override;
    void OnCharacterSpawned() override;
    void OnCharacterDamaged() override;
    void OnCharacterDeath() override;
    void OnCharacterRespawned() override;
    /// The lock of the heroes' attacks went to this unit, or away from it.
    void OnTargeted() override;
    void OnUntargeted() override;
    void OnClicked() override;
    void OnHeld() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void ShowLife(float fraction) override;

private:
    /// Plays a state on the figure, then idles; a figure without that state keeps its clip.
    void PlayState(const CharacterAnimationData::CharacterAnimation& state, bool thenIdle, bool withSubs);
    void ShowCountdown();
    /// Fills the model's attack phases with its element's charge, swing and hit effects.
    void ShowElementEffects(CharacterElement::ElementType element);

    float flash = 0;
    float fade = 1;
    int shownCountdown = -1;
};
