/*
 * Finds or builds the canvas in use and remembers it, so the scene search runs only when the
 * remembered one is gone or being destroyed.
 */
#include "game/core/popups/popup_canvas.h"

#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

namespace {
engine::Static<engine::Ref<PopupCanvas>> instance;
}

PopupCanvas& PopupCanvas::Instance()
{
    engine::Ref<PopupCanvas>& stored = *instance;
    if (stored && !stored->Node().Destroying())
        return *stored;
    auto& world = engine::World::Current();
    PopupCanvas* found = world.FindObjectOfType<PopupCanvas>();
    // A canvas being destroyed counts as none, so a new one is built.
    if (found && found->Node().Destroying())
        found = nullptr;
    if (!found)
        found = &world.Instantiate(templateName).Require<PopupCanvas>();
    stored = found;
    return *found;
}

engine::Pool& PopupCanvas::GetSpawnPool() const
{
    return *_spawnPool;
}
