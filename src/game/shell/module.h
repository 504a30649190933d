#pragma once

#include "game/module.h"

namespace game {

/// The game around the battles: start-up, logins, synchronisation, scenes and the side menu.
Module ShellModule();

} // namespace game
