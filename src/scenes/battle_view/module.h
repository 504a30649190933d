#pragma once

#include "scenes/module.h"

namespace scenes {

/// The battle view subsystem: its scenes and templates.
Module BattleViewModule();

} // namespace scenes
