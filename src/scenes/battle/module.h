#pragma once

#include "scenes/module.h"

namespace scenes {

/// The battle subsystem: its scenes and templates.
Module BattleModule();

} // namespace scenes
