#include "game/battle_view/fx/party_attack_illustrator.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

void PartyAttackIllustrator::PlayBeam(glm::vec3 attackStart, glm::vec3 attackEnd, engine::Color color)
{
    DEBUG_LastKnownColor = color;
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
    _attacker = &attacker;
    _target = &target;
    const CharacterObject* object = attacker.characterObject();
    const CharacterElement* element = object ? object->Element() : nullptr;
    PlayBeam(GetCharacterInstance_AttackOrigin_Position(&attacker), GetCharacterInstance_HitOrigin_Position(&target),
             element ? element->baseColor.ToColor() : engine::Color::White());
}

void PartyAttackIllustrator::NewAttackCoroutine()
{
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
        co_await engine::NextFrame{};
    }
    Try_Show_HitFX();
    if (onAttackFinished)
        onAttackFinished(_attacker.Get());
}
