#pragma once

#include "engine/math/color.h"
#include "engine/render/curves.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec3.hpp>

namespace engine::render {
class LineRenderer;
}

/// A line drawn from a start point toward an end point, reaching `_lerpVal` of the way; it can
/// grow to its full length over a time.
class LineRendererAnimator : public engine::Component {
public:
    engine::Ref<engine::render::LineRenderer> _lineRenderer;

    void Init(glm::vec3 startPos, glm::vec3 endPos, float lerpVal, engine::Color color);
    void SetColor(engine::Color col);
    void ToggleVisible(bool val);
    void UpdateAnimator(float newLerp);
    /// Grows the line from nothing to its end over `duration` seconds.
    void AnimateLerpVal(float duration);

    /// The point the line reaches, clamped to the segment.
    glm::vec3 lerpedPos() const;
    engine::Color color() const;
    float lerpVal() const { return _lerpVal; }

private:
    void UpdateLineRenderer();
    engine::Routine Reveal(float duration);

    glm::vec3 _startPos{0};
    glm::vec3 _endPos{0};
    float _lerpVal = 0;
    engine::RoutineSlot reveal;
};

/// Keeps the first line under it stretched from itself to `laserEnd`, every frame.
class LaserLine : public engine::Component {
public:
    engine::Ref<engine::Node> laserEnd;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::render::LineRenderer> lr;
};

/// A sparkle that homes in on a portrait again and again: it rests `pause` seconds, then for
/// `effectTime` seconds steps toward `endPoint` by `fadeIn(timer) * speed` units a frame, then
/// jumps back to where it started.
class MoveToPortrait : public engine::Component {
public:
    engine::Ref<engine::Node> endPoint;
    float speed = 1;
    engine::render::Curve fadeIn = engine::render::Curve::Linear(0, 1);
    float effectTime = 2;
    float pause = 0.75f;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 startPoint{0};
    float timer = 0;
};
