/*
 * Gives animations their shared base: one replaceable routine, a per-frame wait and a clamped
 * progress value, along with the blends that turn progress into property values.
 */
#include "game/core/animation/generic_animation.h"

#include "engine/scene/world.h"

void GenericAnimation::PlayAnim(float /*delay*/)
{
    onStartAnim.Raise();
}

void GenericAnimation::StopAnim()
{
    activeCoroutine.Stop();
}

void GenericAnimation::PlayAnimCoroutine(engine::Routine routine)
{
    // Stopped first, so two routines do not drive the same property at once.
    activeCoroutine.Stop();
    activeCoroutine = StartRoutine(std::move(routine));
}

engine::Seconds GenericAnimation::FrameStep()
{
    return engine::Seconds{engine::Time().DeltaTime()};
}

float GenericAnimation::SumStep(float animTime) const
{
    // Also keeps the division below from meeting a zero duration.
    if (_animDuration <= 0)
        return 1;
    return animation_math::Clamp01(animTime / _animDuration);
}

namespace animation_math {

float Clamp01(float t)
{
    // Written as a negation because every comparison with NaN is false, which sends NaN to 1 here.
    if (!(t < 1))
        return 1;
    return t < 0 ? 0 : t;
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t)
{
    return a + (b - a) * Clamp01(t);
}

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t)
{
    return a + (b - a) * Clamp01(t);
}

engine::Color Lerp(engine::Color a, engine::Color b, float t)
{
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace animation_math
