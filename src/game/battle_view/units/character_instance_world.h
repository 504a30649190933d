#pragma once

#include "game/battle_view/units/character_instance_renderer.h"

#include <string_view>

namespace engine::anim {
class Figure;
}
namespace engine::render {
class ParticleSystem;
class QuadRenderer;
class SpriteRenderer;
} // namespace engine::render
class ChaaracterInstanceEventLinkage;

/// An enemy on the stage: its cut-out figure, the life bar and element icon above it, and the
/// hit sparks it shows. Hurt and death clips follow the unit's life; an attack plays the figure's
/// "Attack" clip, whose keyed events (through the linkage on the figure) deal and end the attack.
class CharacterInstanceWorld : public CharacterInstanceRenderer {
public:
    static constexpr std::string_view animIdle = "Idle";
    static constexpr std::string_view animAttack = "Attack";
    static constexpr std::string_view animHurt = "Hurt";
    static constexpr std::string_view animSkill = "Skill";
    static constexpr std::string_view animDeath = "Death";

    engine::Ref<engine::anim::Figure> figure;
    engine::Ref<ChaaracterInstanceEventLinkage> linkage;
    /// The life bar's root and its fill, which is scaled on x from its left end.
    engine::Ref<engine::Node> lifeBar;
    engine::Ref<engine::Node> lifeFill;
    float lifeBarWidth = 1.6f;
    engine::Ref<engine::render::SpriteRenderer> elementIcon;
    /// The enemy's turns until it acts, shown beside the bar.
    engine::Ref<engine::Node> countdown;
    engine::Ref<engine::render::ParticleSystem> hitSpark;
    /// Where hits land and where the world widgets hang, relative to the root.
    engine::Ref<engine::Node> hitPoint;

    /// Loads the unit's figure and shows its element; plays the idle clip.
    void Initialize(CharacterInstance& ci) override;
    /// Plays the attack clip; its events deal the damage and end the attack.
    void OnCharacterAttack();
    /// A burst of sparks where hits land.
    void ShowHit();
    /// Whether an attack of this enemy is still waiting for its end.
    bool isAttacking() const;

protected:
    void Update() override;
    void OnCharacterDamaged() override;
    void OnCharacterDeath() override;
    void OnCharacterRespawned() override;
    void ShowLife(float fraction) override;

private:
    void ShowCountdown();

    float flash = 0;
    float fade = 1;
    int shownCountdown = -1;
};
