#pragma once

#include "game/module.h"

namespace game {

/// Live features: the codex's items.
Module LiveModule();

} // namespace game
