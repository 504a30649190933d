/*
 * Keeps a clock that turns frame time into an interpolation step, and computes points along an arc
 * around an offset.
 */
#include "game/core/animation/lerp_routine_data.h"

#include "engine/math/mathf.h"
#include "engine/scene/world.h"

void LerpRoutineData::UpdateValues()
{
    elapsedTime += engine::Time().DeltaTime();
    lerpStep = elapsedTime / duration;
}

void LerpRoutineData::Finish()
{
    elapsedTime = duration;
    lerpStep = 1;
}

void LerpRoutineData::Reinit()
{
    elapsedTime = 0;
    lerpStep = 0;
}

float LerpMath::GetLerp_F(float startVal, float endVal, float givenVal)
{
    // `givenVal` counts from `startVal`: for 10, 30 and 5 the result is 5 / 20 = 0.25.
    return givenVal / (endVal - startVal);
}

glm::vec3 SlerpData::slerp_StartToEnd(float f)
{
    _lerpStep = f;
    return _offsetPos + engine::mathf::Slerp(_startPos - _offsetPos, _endPos - _offsetPos, f);
}
