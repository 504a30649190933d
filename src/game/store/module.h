#pragma once

#include "game/module.h"

namespace game {

/// The store: catalog, purchases, gacha and energy.
Module StoreModule();

} // namespace game
