#include "engine/time/frame_rate.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <optional>

namespace engine {

namespace {

// A process-wide choice, emptied with the world, as the clock's own rate is.
std::optional<int>& Chosen()
{
    static Static<std::optional<int>> chosen;
    return *chosen;
}

} // namespace

int TargetFrameRate(World& world)
{
    return Chosen().value_or(world.Clock().TargetFrameRate());
}

void SetTargetFrameRate(World&, int framesPerSecond)
{
    Chosen() = framesPerSecond;
}

} // namespace engine
