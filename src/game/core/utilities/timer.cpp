/*
 * Steps the countdown; the early return keeps a finished one from firing again.
 */
#include "game/core/utilities/timer.h"

#include "engine/scene/world.h"

void Timer::Update()
{
    if (_currentVal <= 0)
        return;
    _currentVal -= engine::Time().DeltaTime();
    if (_currentVal <= 0 && onTimerFinish)
        onTimerFinish();
}
