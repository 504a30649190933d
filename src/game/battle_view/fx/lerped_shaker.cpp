/*
 * Shakes a node by giving it a random local offset each frame, within a ball that shrinks as the
 * lerp step nears 1. PlayShake restarts a single routine slot, so shakes replace each other and do
 * not add up.
 */
#include "game/battle_view/fx/lerped_shaker.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace {
engine::Static<engine::Ref<LerpedShaker>> instance;
} // namespace

LerpedShaker* LerpedShaker::Instance()
{
    return instance->Get();
}

void LerpedShaker::Awake()
{
    *instance = this;
    if (!_toShake)
        _toShake = &Node();
}

void LerpedShaker::OnDestroy()
{
    // Only the published shaker clears the reference, so destroying an older one leaves a newer
    // one reachable.
    if (instance->Get() == this)
        *instance = nullptr;
}

glm::vec3 LerpedShaker::InsideUnitSphere()
{
    // Rejection keeps the points uniform inside the ball.
    for (;;) {
        const glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1)
            return p;
    }
}

void LerpedShaker::PlayShake()
{
    shakeCoroutine.Restart(this, Shake());
}

engine::Routine LerpedShaker::Shake()
{
    _lerpRoutineData.Reinit();
    while (_lerpRoutineData.lerpStep < 1) {
        if (_lerpRoutineData.duration <= 0)
            _lerpRoutineData.Finish();
        else
            _lerpRoutineData.UpdateValues();
        const float p = std::clamp(_lerpRoutineData.lerpStep, 0.0f, 1.0f);
        // With intensity 0.3 and p at 0.5 the offset is at most 0.15 long. At p = 1 the origin is
        // written exactly.
        if (_toShake)
            _toShake->SetLocalPosition(p >= 1 ? glm::vec3(0) : InsideUnitSphere() * (_shakeIntensity * (1 - p)));
        co_await engine::NextFrame{};
    }
}
