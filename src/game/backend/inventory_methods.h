#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/backend/item_tags.h"

namespace Brelvik::Tavorin {

/// The inventory synchronisation with the backend.
class InventoryMethods {
public:
    /// Raised with consumable at the end of the material sync, once the local stacks have been
    /// rebuilt from the backend and before the sync's completion callback runs.
    inline static engine::Static<engine::Event<ItemTags>> OnSync;
};

} // namespace Brelvik::Tavorin
