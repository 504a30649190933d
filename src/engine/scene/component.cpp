/*
 * Forwards a component's enabling, destruction and routines to the current World, which carries
 * them out.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

bool Component::IsActiveAndEnabled() const
{
    return live && node->ActiveInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    World::Current().Refresh(*this);
}

void Component::Destroy()
{
    if (destroying)
        return;
    // Set before queueing, so a repeated call queues nothing more.
    destroying = true;
    World::Current().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    World::Current().Routines().StopAll(*this);
}

std::string Component::Describe() const
{
    std::string type = Trackable::Describe();
    // The node is null until Node::Attach sets it, so an unattached component gives its type
    // alone.
    return node ? type + " at " + node->Describe() : type;
}

} // namespace engine
