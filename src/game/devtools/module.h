#pragma once

#include "game/module.h"

namespace game {

/// The developer tools: the debug panel, the autopilot and the battle soak.
Module DevtoolsModule();

} // namespace game
