#pragma once

#include "game/module.h"

namespace game {

/// The match board: tiles, chains, timers and the turn cycle's flow actions.
Module BoardModule();

} // namespace game
