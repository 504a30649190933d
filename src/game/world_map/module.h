#pragma once

#include "game/module.h"

namespace game {

/// The campaign: the map, level select, loadout and dungeons.
Module WorldMapModule();

} // namespace game
