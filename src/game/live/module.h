#pragma once

#include "game/module.h"

namespace game {

/// Live features: the challenge, prize and container actions of their state machines.
Module LiveModule();

} // namespace game
