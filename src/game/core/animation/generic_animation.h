#pragma once

#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Node;
}

/// One frame-driven animation of one property, played by an animator with its siblings. Members
/// that end by themselves raise onEndAnim; an animator counts those ends. Every animation is a
/// routine of this component, so it stops when the object is deactivated.
class GenericAnimation : public engine::Component {
public:
    /// Raised when a play begins, by the members that announce it.
    engine::Event<> onStartAnim;
    /// Raised when a run has ended, by the members that end by themselves.
    engine::Event<> onEndAnim;
    /// Seconds of one run.
    float _animDuration = 1;

    /// Plays from the start values; `delay` is honoured only by the world shakes.
    virtual void PlayAnim(float delay = 0);
    /// Stops the routine that PlayAnimCoroutine last started.
    virtual void StopAnim();
    /// Replaces the running routine of this animation with `routine`.
    virtual void PlayAnimCoroutine(engine::Routine routine);

    bool IsPlaying() const { return activeCoroutine.Running(); }

protected:
    /// The wait between two steps: the last frame's scaled time.
    static engine::Seconds FrameStep();
    /// The step of a frame-sum clock after `animTime` seconds: 0..1, and 1 for a zero duration.
    float SumStep(float animTime) const;

    engine::RoutineHandle activeCoroutine;
};

/// An animation of a UI element.
class UIAnimation : public GenericAnimation {
public:
    /// The animated element.
    engine::Ref<engine::Node> _baseTransform;
};

/// An animation of a world object.
class WorldAnimation : public GenericAnimation {};

namespace animation_math {
/// A parameter clamped to 0..1; a parameter that is not a number counts as the end.
float Clamp01(float t);
/// Linear blends whose parameter is clamped to 0..1, so a step past the end lands on the end.
float Lerp(float a, float b, float t);
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
engine::Color Lerp(engine::Color a, engine::Color b, float t);
} // namespace animation_math
