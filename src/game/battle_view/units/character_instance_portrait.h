#pragma once

#include "game/battle_view/units/character_instance_renderer.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// A hero's portrait in the heads-up row: head shot in a frame of its element's colour, life bar
/// and element icon. It lunges when the hero attacks, shakes when hit and greys out on death.
/// The anchors below it are where the other heads-up pieces hang theirs.
class CharacterInstancePortrait : public CharacterInstanceRenderer_Holdable {
public:
    engine::Ref<engine::ui::Image> headShot;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Image> affinityIcon;
    engine::Ref<engine::Node> lifeBar;
    engine::Ref<engine::ui::Text> skillCost;
    /// The glow around the frame while the hero's skill can be fired.
    engine::Ref<engine::ui::Image> readyGlow;
    /// The part that moves: head shot, frame and bar together.
    engine::Ref<engine::Node> body;

    void Initialize(CharacterInstance& ci) override;
    /// The portrait's attack: a quick hop toward the stage.
    void PlayAttackAnim();

    EntityGroup_RPG* entityGroup() const override;
    /// The head shot's object, which tutorials mask or highlight.
    engine::Node* SpriteDisplayObject() const;

    void OnCharacterAttack() override { PlayAttackAnim(); }
    void OnCharacterUseSkill() override { PlayAttackAnim(); }
    void OnCharacterDamaged() override;
    void OnCharacterHealed() override;
    void OnCharacterDeath() override;
    /// A revived hero shows as healed.
    void OnCharacterRespawned() override { OnCharacterHealed(); }
    void OnFailUseSkill() override;
    /// The glow comes while the skill can be fired and leaves when it cannot.
    void OnSkillReady() override;
    void OnSkillDepleted() override;
    void OnClicked() override;
    void OnHeld() override;

protected:
    void Update() override;
    void ShowLife(float fraction) override;

private:
    void ShowDead(bool dead);

    float hop = 0;
    float shake = 0;
    float glow = 0;
    /// Seconds the ready glow has been pulsing.
    float readyPulse = 0;
};
