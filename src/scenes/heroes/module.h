#pragma once

#include "scenes/module.h"

namespace scenes {

/// The heroes subsystem: its scenes and templates.
Module HeroesModule();

} // namespace scenes
