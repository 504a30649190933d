#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/animation/lerp_routine_data.h"

#include <cstdint>
#include <glm/vec3.hpp>

/// A shake that fades out: the shaken object jumps about its rest position by up to
/// `_shakeIntensity`, less each step, and is back at rest when the duration has passed. Its jumps
/// draw from a generator of its own, so a shake never changes the battle that a seed replays.
class LerpedShaker : public engine::Component {
public:
    static LerpedShaker* Instance();

    /// Its duration is the shake's length.
    LerpRoutineData _lerpRoutineData{0.4f};
    float _shakeIntensity = 0.3f;
    /// The object shaken; its own node when unset. Its rest local position is the origin.
    engine::Ref<engine::Node> _toShake;

    /// Stops the running shake and starts a new one.
    void PlayShake();
    bool IsShaking() const { return shakeCoroutine.Running(); }
    void SetSeed(std::uint64_t seed) { random.Seed(seed); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Shake();
    glm::vec3 InsideUnitSphere();

    engine::RoutineSlot shakeCoroutine;
    engine::Random random;
};
