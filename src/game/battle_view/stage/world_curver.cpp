/*
 * Keeps the component that last woke in a static reference, which Instance hands out.
 */
#include "game/battle_view/stage/world_curver.h"

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

namespace {
engine::Static<engine::Ref<WorldCurver>> instance;
} // namespace

WorldCurver* WorldCurver::Instance()
{
    return instance->Get();
}

void WorldCurver::Awake()
{
    *instance = this;
}
