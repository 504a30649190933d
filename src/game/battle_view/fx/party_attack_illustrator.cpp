/*
 * Draws an attack as a coloured line between two characters that changes its ends and width over a
 * timed run. The overload taking characters picks the colour and carries both points over the
 * dimmed stage, then goes through PlayBeam to the base class's PlayAttack. Beam, started by
 * NewAttackCoroutine, redraws the line each frame, then shows the hit effect and reports the
 * attacker through onAttackFinished.
 */
#include "game/battle_view/fx/party_attack_illustrator.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

void PartyAttackIllustrator::PlayBeam(glm::vec3 attackStart, glm::vec3 attackEnd, engine::Color color)
{
    DEBUG_LastKnownColor = color;
    // The colour is set before the attack starts, so the beam's first frame already shows it.
    if (_lineRenderer) {
        _lineRenderer->startColor = color;
        _lineRenderer->endColor = color;
    }
    PlayAttack(attackStart, attackEnd);
}

void PartyAttackIllustrator::PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd)
{
    AttackFXInstance::PlayAttack(attackStart, attackEnd);
}

void PartyAttackIllustrator::PlayAttack(CharacterInstance& attacker, CharacterInstance& target)
{
    // Kept for the end of the run, when Beam hands the attacker to onAttackFinished.
    _attacker = &attacker;
    _target = &target;
    const CharacterObject* object = attacker.characterObject();
    // An attacker without a character object or an element gets a white beam.
    const CharacterElement* element = object ? object->Element() : nullptr;
    PlayBeam(OverTheStage(GetCharacterInstance_AttackOrigin_Position(&attacker)),
             OverTheStage(GetCharacterInstance_HitOrigin_Position(&target)),
             element ? element->baseColor.ToColor() : engine::Color::White());
}

glm::vec3 PartyAttackIllustrator::OverTheStage(glm::vec3 stagePoint)
{
    // The stage is dimmed while attacks show; the beam is drawn where the particle camera sees it, over the
    // dimming layer, so it keeps its full colour on every screen. Without the particle world it stays on
    // the stage.
    const ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (!particles || !particles->worldCamera || !particles->particleCamera || !particles->spawnPool)
        return stagePoint;
    const glm::vec3 local =
        particles->GetWorldPositionFromCameraType(stagePoint, ParticleWorldManager::CameraType::World);
    // The manager returns a point relative to the pool's node, while the line needs it in world
    // space.
    return particles->spawnPool->Node().TransformPoint(local);
}

void PartyAttackIllustrator::NewAttackCoroutine()
{
    // A new attack replaces a beam still running, whose hit effect and onAttackFinished are then
    // not reached.
    beam.Restart(this, Beam());
}

engine::Routine PartyAttackIllustrator::Beam()
{
    _attackAnimData.Reinit();
    while (_attackAnimData.lerpStep < 1) {
        if (_attackAnimData.duration <= 0)
            _attackAnimData.Finish();
        else
            _attackAnimData.UpdateValues();
        const float p = _attackAnimData.lerpStep;
        if (_lineRenderer) {
            _lineRenderer->points = {lerpedStartPos(p), lerpedEndPos(p)};
            const float width = _beamWidthCurve.Evaluate(p) * _beamWidth;
            _lineRenderer->startWidth = width;
            _lineRenderer->endWidth = width;
        }
        // Waits after the last step too, so the line at full progress stays for a frame before the
        // hit effect shows.
        co_await engine::NextFrame{};
    }
    Try_Show_HitFX();
    if (onAttackFinished)
        onAttackFinished(_attacker.Get());
}
