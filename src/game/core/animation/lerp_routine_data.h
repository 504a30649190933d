#pragma once

#include <glm/vec3.hpp>

/// The clock of a frame-driven interpolation: seconds elapsed of a duration, and the step.
struct LerpRoutineData {
    float duration = 0;
    float elapsedTime = 0;
    /// elapsedTime / duration; not capped at 1.
    float lerpStep = 0;

    /// Adds the frame's scaled time.
    void UpdateValues();
    void Finish();
    void Reinit();
};

struct LerpMath {
    /// The fraction of the span from `startVal` to `endVal` that a distance `givenVal` covers.
    static float GetLerp_F(float startVal, float endVal, float givenVal);
};

/// An arc around an offset point, from a start to an end.
struct SlerpData {
    glm::vec3 _startPos{0};
    glm::vec3 _endPos{0};
    glm::vec3 _offsetPos{0};
    float _lerpStep = 0;

    SlerpData() = default;
    SlerpData(glm::vec3 start, glm::vec3 end, glm::vec3 offset) : _startPos(start), _endPos(end), _offsetPos(offset) {}
    void SetNewOrigins(glm::vec3 start, glm::vec3 end)
    {
        _startPos = start;
        _endPos = end;
    }
    void SetNewOffset(glm::vec3 offset) { _offsetPos = offset; }
    /// The point at `f` on the arc; its distance from the offset blends between the two radii.
    glm::vec3 slerp_StartToEnd(float f);
};
