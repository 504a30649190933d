#pragma once

#include "game/module.h"

namespace game {

/// The base: buildings, their tables, training slots and settings.
Module BaseModule();

} // namespace game
