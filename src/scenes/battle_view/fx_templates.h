#pragma once

#include "game/data/definitions/character_element.h"

#include <string>

namespace engine {
class Node;
}
namespace engine::render {
class ParticleSystem;
}

namespace scenes {

/// Registers the battle's effect templates: "SkillCutScene" (the skill cut-scene layer),
/// "SkillCutSceneFX", "CharacterAttackPortrait", "ParticleWorld" (the orb manager and its pool),
/// "SkillOrb", "BackgroundDimmer", "PartyAttackBeam", "HeroStrikeFX" (the stroke a hero's hit draws through an
/// enemy), "SkillCastFX", "SkillProcFX", and per element a hit, a pre-attack
/// and a travelling attack effect (HitEffectTemplate, PreAttackEffectTemplate, AttackEffectTemplate), an
/// enemy's charge ("ChargeFX_Red" and so on), a swing streak ("SwingFX_Red") and a heavy hit ("HeavyHitFX_Red").
void RegisterFxTemplates();

/// The name of an element's hit effect template, "HitFX_Red" and so on.
std::string HitEffectTemplate(CharacterElement::ElementType element);
/// "PreAttackFX_Red" and so on: light gathering around the attacker.
std::string PreAttackEffectTemplate(CharacterElement::ElementType element);
/// "AttackFX_Red" and so on: an AttackFXInstance_Projectile with its own hit effect.
std::string AttackEffectTemplate(CharacterElement::ElementType element);

/// An additive glow of the orb sprite on `node`, not yet playing.
engine::render::ParticleSystem& Glow(engine::Node& node, float size, int order);

} // namespace scenes
