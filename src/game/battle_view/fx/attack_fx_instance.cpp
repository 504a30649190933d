#include "game/battle_view/fx/attack_fx_instance.h"

#include "engine/scene/node.h"
#include "game/battle_view/fx/damage_fx_instance.h"

#include <algorithm>
#include <glm/common.hpp>
#include <spdlog/spdlog.h>

void AttackFXInstance::PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd)
{
    _attackStart = attackStart;
    _attackEnd = attackEnd;
    NewAttackCoroutine();
}

glm::vec3 AttackFXInstance::lerpedPos(float lerpStep) const
{
    return glm::mix(_attackStart, _attackEnd, std::clamp(lerpStep, 0.0f, 1.0f));
}

void AttackFXInstance::Try_Show_HitFX()
{
    if (!hitFX)
        return;
    hitFX->Node().SetPosition(_attackEnd);
    hitFX->PlayInstance();
}

void AttackFXInstance_Projectile::PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd)
{
    AttackFXInstance::PlayAttack(attackStart, attackEnd);
}

void AttackFXInstance_Projectile::NewAttackCoroutine()
{
    started = true;
    attackCoroutine.Restart(this, Travel());
}

engine::Routine AttackFXInstance_Projectile::Travel()
{
    if (_projectileInstance) {
        _projectileInstance->SetActive(true);
        _projectileInstance->SetPosition(_attackStart);
    }
    _attackAnimData.Reinit();
    while (_attackAnimData.lerpStep < 1) {
        co_await engine::NextFrame{};
        if (_attackAnimData.duration <= 0)
            _attackAnimData.Finish();
        else
            _attackAnimData.UpdateValues();
        if (_projectileInstance)
            _projectileInstance->SetPosition(
                lerpedPos(_travelCurve.Evaluate(std::min(_attackAnimData.lerpStep, 1.0f))));
    }
    Arrive();
}

void AttackFXInstance_Projectile::ForceResolveAttack()
{
    if (!started) {
        spdlog::error("[ForceResolveAttack] Could not ForceResolve, Attack did not start to begin with");
        return;
    }
    if (!attackCoroutine.Running())
        return;
    attackCoroutine.Stop();
    _attackAnimData.Finish();
    if (_projectileInstance)
        _projectileInstance->SetPosition(lerpedPos(_travelCurve.Evaluate(1)));
    Arrive();
}

void AttackFXInstance_Projectile::Arrive()
{
    if (_projectileInstance)
        _projectileInstance->SetActive(false);
    Try_Show_HitFX();
    if (onAttackFinished)
        onAttackFinished();
}
