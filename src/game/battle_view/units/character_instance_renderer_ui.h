#pragma once

#include "game/battle_view/units/character_instance_renderer.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}
class CharacterDamageDisplay;

/// A flat view of a unit on a canvas: its picture, an optional animator whose triggers follow the
/// unit's events, and the attack value it is about to deal (CharacterDamageDisplay). The value
/// goes when the unit is healed, buffed or debuffed, when its turn or attack is over, as soon as
/// the unit no longer acts this turn, and while its predicted damage shows instead.
class CharacterInstanceRendererUI : public CharacterInstanceRenderer {
public:
    engine::Ref<engine::ui::Image> _displaySprite;
    engine::Ref<engine::anim::Animator> _animator;
    engine::Ref<CharacterDamageDisplay> _characterDamageDisplay;
    /// Drawn over the picture by the scene; no code changes it.
    engine::Ref<engine::ui::Image> _overlay;
    /// Where the unit's predicted damage shows, if anywhere: while anything shows there the
    /// plain attack value stays hidden, so one number stands over the unit.
    engine::Ref<engine::Node> predictionParent;

    void Initialize(CharacterInstance& ci) override;

    void OnCharacterUseSkill() override { Trigger(_animationData.animSkill()); }
    void OnCharacterDamaged() override { Trigger(_animationData.animHurt()); }
    void OnCharacterHealed() override;
    void OnCharacterBuffed() override;
    void OnCharacterDebuffed() override;
    void OnCharacterAttack() override { Trigger(_animationData.animAttack()); }
    void OnCharacterSpawned() override { Trigger(_animationData.animSpawn()); }
    void OnCharacterDeath() override { Trigger(_animationData.animDeath()); }
    void OnCharacterRespawned() override;
    void OnTurnElapsed() override;
    void OnInvalidTarget() override { Trigger(_animationData.animInvalidTarget()); }
    void OnValidTarget() override { Trigger(_animationData.animValidTarget()); }
    void OnTargetResolved() override { Trigger(_animationData.animIdle()); }
    void OnCharacterAttackAnim_Finished() override { HideDamageDisplay(); }

protected:
    void LateUpdate() override;

private:
    void Trigger(const CharacterAnimationData::CharacterAnimation& state);
    bool PredictionShown() const;
    void HideDamageDisplay();
};
