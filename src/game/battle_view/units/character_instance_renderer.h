#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/data/definitions/character_animation_data.h"
#include "game/data/definitions/character_element.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

class CharacterInstance;
class EntityGroup_RPG;
namespace engine::anim {
class FigureDefinition;
}

/// What every unit view shares: the unit it draws, the points effects start from and land on,
/// and one hook for each battle event a unit can show. The view watches the life it last showed,
/// so it tells a hit from a heal and a death from a wound without calls from the rules; the
/// presentation calls the other hooks. Each variant overrides the hooks it cares about.
class CharacterInstanceRenderer : public engine::Component {
public:
    /// The unit drawn; the view retires itself once it is gone.
    engine::Ref<CharacterInstance> unit;
    /// Seconds the life bar takes to reach a new value.
    float barSeconds = 0.35f;
    /// The state names this view plays.
    CharacterAnimationData _animationData;

    virtual void Initialize(CharacterInstance& ci);

    /// The group that holds the drawn unit, or nullptr.
    virtual EntityGroup_RPG* entityGroup() const { return nullptr; }
    /// Where the camera looks at this unit from, and how it turns.
    virtual glm::vec3 offsetPosition() const;
    virtual glm::quat offsetRotation() const;
    /// Where this unit's attack effects start, and how they are turned.
    virtual glm::vec3 attackFXPosition() const;
    virtual glm::quat attackFXOrientation() const;
    /// Where hits on this unit are shown.
    virtual glm::vec3 hitFXPosition() const;

    virtual void ForceIdleState() {}
    virtual void OnSkillReady() {}
    virtual void OnSkillDepleted() {}
    virtual void OnSkillDisabled() {}
    virtual void OnCharacterUseSkill() {}
    virtual void OnCharacterDamaged() {}
    virtual void OnCharacterHealed() {}
    virtual void OnCharacterBuffed() {}
    virtual void OnCharacterDebuffed() {}
    virtual void OnCharacterAttack() {}
    virtual void OnCharacterMatch() {}
    virtual void OnMatch() {}
    virtual void OnCharacterReady() {}
    virtual void OnCharacterSpawned() {}
    virtual void OnCharacterDeath() {}
    virtual void OnCharacterRespawned() {}
    virtual void OnTargeted() {}
    virtual void OnUntargeted() {}
    virtual void OnFailUseSkill() {}
    virtual void OnTurnElapsed() {}
    virtual void OnInvalidTarget() {}
    virtual void OnValidTarget() {}
    virtual void OnTargetResolved() {}
    virtual void OnCharacterAttackAnim_Finished() {}
    virtual void OnClicked() {}
    virtual void OnHeld() {}
    /// The life fraction the bar shows now (it glides toward the unit's).
    float shownLife() const { return shownFraction; }
    bool isShownDead() const { return shownDead; }

    /// The colour that stands for an element on bars and frames.
    static engine::Color ElementColor(CharacterElement::ElementType element);
    /// The picture key of an element's icon.
    static std::string ElementIcon(CharacterElement::ElementType element);
    /// Loads a cut-out figure by its content path without extension; nullptr and a fault when
    /// the file is missing or broken.
    static std::shared_ptr<const engine::anim::FigureDefinition> LoadFigure(const std::string& key);

protected:
    void Update() override;
    /// Shows the life fraction; views without a bar leave it alone.
    virtual void ShowLife(float /*fraction*/) {}

private:
    float shownFraction = 1;
    float barFrom = 1;
    float barTarget = 1;
    float barElapsed = 0;
    int lastLife = 0;
    bool shownDead = false;
};

/// A view that tells a tap from a hold: a press held `HOLD_THRESHOLD` seconds is a hold, an
/// earlier release a tap. The scene's pointer events call OnHoldStart and OnHoldEnd.
class CharacterInstanceRenderer_Holdable : public CharacterInstanceRenderer {
public:
    static constexpr float HOLD_THRESHOLD = 0.25f;

    virtual void OnHoldStart();
    /// A release before the threshold is a tap; the release that ends a hold already reported is
    /// not, or a long press on a hero would open its panel and then fire its skill.
    virtual void OnHoldEnd();
    /// Drops the press without a tap or hold (released away from the view).
    void CancelHold();

protected:
    void Update() override;

private:
    float _internalHeldTimer = 0;
    bool _isHeldActive = false;
    bool heldFired = false;
};
