#pragma once

#include "scenes/module.h"

namespace scenes {

/// The world map subsystem: its scenes and templates.
Module WorldMapModule();

} // namespace scenes
