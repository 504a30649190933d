/*
 * Counts enabled instances in one shared number, so blockers can overlap: with two enabled,
 * disabling one leaves 1 and input stays blocked.
 */
#include "game/core/popups/input_blocking.h"

#include "engine/scene/statics.h"

namespace {
engine::Static<int> instanceCount;
}

bool InputBlocking::IsBlocked()
{
    return *instanceCount > 0;
}

int InputBlocking::InstanceCount()
{
    return *instanceCount;
}

void InputBlocking::OnEnable()
{
    ++*instanceCount;
}

void InputBlocking::OnDisable()
{
    --*instanceCount;
}
