#pragma once

#include "engine/animation/curve.h"
#include "game/core/animation/generic_animation.h"

#include <vector>

namespace engine::render {
class QuadRenderer;
class SpriteRenderer;
} // namespace engine::render

/// Blends the colour of world renderers from a start to an end colour, then raises onEndAnim.
/// Quads and sprites (the parts of cut-out figures among them) take the colour whole.
class WorldAnimation_Color : public WorldAnimation {
public:
    std::vector<engine::Ref<engine::render::QuadRenderer>> _meshRenderers;
    std::vector<engine::Ref<engine::render::SpriteRenderer>> _skinnedMeshRenderers;
    engine::Color _startColor = engine::Color::White();
    engine::Color _endColor = engine::Color::White();

    void PlayAnim(float delay = 0) override;
    void SetColors(engine::Color color);

private:
    engine::Routine Blend();
};

/// Scales a world object between two local scales, then raises onEndAnim.
class WorldAnimation_Scale : public WorldAnimation {
public:
    engine::Ref<engine::Node> _targetTransform;
    glm::vec3 _startScale{1};
    glm::vec3 _endScale{1};

    void PlayAnim(float delay = 0) override;

private:
    engine::Routine Grow();
};

/// Shakes a world object around where it stood, after `delay`, by smooth noise whose strength
/// follows a curve per axis over the run; then puts it back and raises onEndAnim.
class WorldAnimation_Shake : public WorldAnimation {
public:
    engine::Ref<engine::Node> _targetTransform;
    float speed = 1;
    float intensity = 1;
    /// Strength over the run's progress, 0..1.
    engine::anim::Curve _shakeStrengthCurve_x = engine::anim::Curve::Linear(0, 1, 1, 0);
    engine::anim::Curve _shakeStrengthCurve_y = engine::anim::Curve::Linear(0, 1, 1, 0);
    engine::anim::Curve _shakeStrengthCurve_z = engine::anim::Curve::Linear(0, 0, 1, 0);

    void PlayAnim(float delay = 0) override;
    virtual engine::Routine ShakeAnimCoroutine(float delay);

protected:
    /// The offset at progress `p` of the run, at the present game time.
    glm::vec3 Offset(float p) const;

    glm::vec3 _basePosition{0};
};

/// Shakes for as long as it is enabled, at the curves' starting strength. Stop fades the shake
/// out over a given time, puts the object back and raises onEndAnim.
class WorldAnimation_ShakeLooping : public WorldAnimation_Shake {
public:
    engine::Routine ShakeAnimCoroutine(float delay) override;
    void Stop(float fadeDuration);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
