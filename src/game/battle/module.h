#pragma once

#include "game/module.h"

namespace game {

/// The battle's rules: skills, status effects and the match damage formula.
Module BattleModule();

} // namespace game
