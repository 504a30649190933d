/*
 * Notes the time on entry and compares it with the same clock on each update, so the wait ends in
 * the first update at or after the mark.
 */
#include "engine/flow/actions/wait.h"

#include "engine/scene/world.h"

namespace engine::flow {

void Wait::OnEnter()
{
    startedAt = *realTime ? Time().UnscaledTime() : Time().Time();
    if (*seconds <= 0)
        Done();
}

void Wait::OnUpdate()
{
    const double now = *realTime ? Time().UnscaledTime() : Time().Time();
    if (now - startedAt >= static_cast<double>(*seconds))
        Done();
}

void Wait::Done()
{
    Finish();
    SendEvent(*finishEvent);
}

} // namespace engine::flow
