/*
 * Runs world-object animations as routines that apply a value, wait, and stop once progress
 * reaches 1. Colour and scale take their progress from SumStep, while the shake measures its own
 * against _animDuration. The looping shake replaces the timed routine with an endless one and
 * returns to the timed one to fade out.
 */
#include "game/core/animation/world_animations.h"

#include "engine/math/noise.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

using animation_math::Lerp;

void WorldAnimation_Color::PlayAnim(float /*delay*/)
{
    onStartAnim.Raise();
    PlayAnimCoroutine(Blend());
}

void WorldAnimation_Color::SetColors(engine::Color color)
{
    for (const auto& quad : _meshRenderers)
        if (quad)
            quad->color = color;
    for (const auto& sprite : _skinnedMeshRenderers)
        if (sprite)
            sprite->color = color;
}

engine::Routine WorldAnimation_Color::Blend()
{
    float animTime = 0;
    for (;;) {
        animTime += engine::Time().DeltaTime();
        const float lerpVal = SumStep(animTime);
        SetColors(Lerp(_startColor, _endColor, lerpVal));
        co_await FrameStep();
        // Tested after the wait, so the end colour is applied and held for one step before
        // onEndAnim.
        if (lerpVal >= 1)
            break;
    }
    onEndAnim.Raise();
}

void WorldAnimation_Scale::PlayAnim(float /*delay*/)
{
    onStartAnim.Raise();
    PlayAnimCoroutine(Grow());
}

engine::Routine WorldAnimation_Scale::Grow()
{
    float animTime = 0;
    for (;;) {
        animTime += engine::Time().DeltaTime();
        const float lerpVal = SumStep(animTime);
        if (_targetTransform)
            _targetTransform->SetLocalScale(Lerp(_startScale, _endScale, lerpVal));
        co_await FrameStep();
        if (lerpVal >= 1)
            break;
    }
    onEndAnim.Raise();
}

void WorldAnimation_Shake::PlayAnim(float delay)
{
    // The resting place is taken here, before any delay; the routine adds each offset to it, so
    // the offsets do not pile up.
    if (_targetTransform)
        _basePosition = _targetTransform->LocalPosition();
    onStartAnim.Raise();
    PlayAnimCoroutine(ShakeAnimCoroutine(delay));
}

glm::vec3 WorldAnimation_Shake::Offset(float p) const
{
    // Each axis reads the noise at its own place and rate, so the axes do not move in step.
    // Subtracting 0.5 lets the offset go both ways: noise 0.8, intensity 2 and curve 0.5 give 0.3.
    const float ts = static_cast<float>(engine::Time().Time()) * speed;
    return {(engine::PerlinNoise(ts + 1, ts * 0.2f) - 0.5f) * intensity * _shakeStrengthCurve_x.Evaluate(p),
            (engine::PerlinNoise(ts + 2, ts * 0.4f) - 0.5f) * intensity * _shakeStrengthCurve_y.Evaluate(p),
            (engine::PerlinNoise(ts + 4, ts * 0.8f) - 0.5f) * intensity * _shakeStrengthCurve_z.Evaluate(p)};
}

engine::Routine WorldAnimation_Shake::ShakeAnimCoroutine(float delay)
{
    if (delay > 0)
        co_await engine::Seconds{delay};
    float elapsedTime = 0;
    for (;;) {
        // A duration of zero or less counts as finished: one frame at progress 1, then the object
        // goes back.
        float lerpStep = _animDuration > 0 ? elapsedTime / _animDuration : 1;
        if (lerpStep < 0)
            lerpStep = 0;
        if (_targetTransform)
            _targetTransform->SetLocalPosition(_basePosition + Offset(lerpStep));
        co_await engine::NextFrame{};
        elapsedTime += engine::Time().DeltaTime();
        if (lerpStep >= 1)
            break;
    }
    if (_targetTransform)
        _targetTransform->SetLocalPosition(_basePosition);
    onEndAnim.Raise();
}

void WorldAnimation_ShakeLooping::OnEnable()
{
    PlayAnim(0);
}

void WorldAnimation_ShakeLooping::OnDisable()
{
    StopAnim();
}

engine::Routine WorldAnimation_ShakeLooping::ShakeAnimCoroutine(float delay)
{
    if (delay > 0)
        co_await engine::Seconds{delay};
    for (;;) {
        // Progress stays at 0, so the strength never dies away by itself.
        if (_targetTransform)
            _targetTransform->SetLocalPosition(_basePosition + Offset(0));
        co_await engine::NextFrame{};
    }
}

void WorldAnimation_ShakeLooping::Stop(float fadeDuration)
{
    _animDuration = fadeDuration;
    // The qualified name picks the timed routine over this class's endless one. It starts at
    // progress 0, the strength the loop was using, so the fade begins without a jump.
    PlayAnimCoroutine(WorldAnimation_Shake::ShakeAnimCoroutine(0));
}
