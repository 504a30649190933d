#pragma once

#include "game/module.h"

namespace game {

/// The battle's stage, effects and unit views.
Module BattleViewModule();

} // namespace game
