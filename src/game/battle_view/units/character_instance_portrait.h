#pragma once

#include "engine/scene/routine.h"
#include "game/battle_view/units/character_instance_renderer.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class CharacterObject;
class FaceExpressions;

class BackgroundDimmerVFX;
class CharacterAttackPortrait;
class CharacterInstanceRendererUI;
class CharacterInstanceRendererUI_GrayscaleSettings;
class SaveableCharacterData;

/// A hero's portrait in the heads-up row: head shot in a frame of its element's colour, life bar
/// and element icon. It lunges when the hero attacks (its illustration sliding in over the
/// stage), shakes when hit and greys out on death. The anchors are where the other heads-up
/// pieces hang theirs.
class CharacterInstancePortrait : public CharacterInstanceRenderer_Holdable {
public:
    engine::Ref<engine::ui::Image> headShot;
    /// Blinks the head shot, when the hero's head shot has a blinking picture beside it
    /// ("<head shot>_blink"); a fallen hero stops blinking.
    engine::Ref<FaceExpressions> face;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Image> affinityIcon;
    engine::Ref<engine::Node> lifeBar;
    engine::Ref<engine::ui::Text> skillCost;
    /// The glow around the frame while the hero's skill can be fired.
    engine::Ref<engine::ui::Image> readyGlow;
    /// The part that moves: head shot, frame and bar together.
    engine::Ref<engine::Node> body;
    /// Greys the portrait while the hero has fallen; without it the head shot only darkens.
    engine::Ref<CharacterInstanceRendererUI_GrayscaleSettings> _grayscaleSettings;
    /// The hero's illustration that slides in over the stage when the hero attacks.
    engine::Ref<CharacterAttackPortrait> characterAttackPortrait;
    /// The flat view on the same portrait that shows the attack value while the hero acts.
    engine::Ref<CharacterInstanceRendererUI> uiRenderer;
    /// Found in the scene when the portrait wakes.
    engine::Ref<BackgroundDimmerVFX> _bgDimmer;

    /// Where the hero's group hangs its life bar, predicted damage, status icons, numbers, status
    /// messages and ready shine, and the parent of effects over the portrait.
    engine::Ref<engine::Node> hpSliderParent;
    engine::Ref<engine::Node> damageCalcParent;
    engine::Ref<engine::Node> effectGroupParent;
    engine::Ref<engine::Node> damageUINumberParent;
    engine::Ref<engine::Node> healingUINumberParent;
    engine::Ref<engine::Node> statusEventUIParent;
    engine::Ref<engine::Node> skillReadyFXUIParent;
    engine::Ref<engine::Node> particleVfxParent;
    engine::Ref<engine::Node> playerUI;

    void Initialize(CharacterInstance& ci) override;
    /// Fills the portrait outside a battle from an owned hero: head shot, element colour and icon,
    /// and the attack illustration for its rank; no skill cost, no unit.
    void SetDisplayValues(const SaveableCharacterData& characterData);
    /// The moving part's rectangle, which tutorials mask or highlight.
    engine::Node* GetPortraitRect() const;
    /// Plays a pooled effect over the portrait (the ready shine gives way to it); `onFinish`
    /// runs when it ends, before the copy goes back to the pool.
    void ShowParticleVfx(const std::string& uiVfx, std::function<void()> onFinish);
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
    /// A refused target shakes the portrait; an accepted one flashes its frame.
    void OnInvalidTarget() override { OnFailUseSkill(); }
    void OnValidTarget() override { glow = 1; }
    /// The glow comes while the skill can be fired and leaves when it cannot.
    void OnSkillReady() override;
    void OnSkillDepleted() override;
    void OnClicked() override;
    void OnHeld() override;

protected:
    void Awake() override;
    void Update() override;
    void ShowLife(float fraction) override;

private:
    void ShowDead(bool dead);
    /// Head shot, element colour and icon, and the attack illustration of a hero at a rank.
    void ShowHero(const CharacterObject& definition, CharacterElement::ElementType element, int rank);
    engine::Routine SlideUnlessCutScene();

    engine::RoutineSlot slideSlot;

    float hop = 0;
    float shake = 0;
    float glow = 0;
    /// Seconds the ready glow has been pulsing.
    float readyPulse = 0;
};
