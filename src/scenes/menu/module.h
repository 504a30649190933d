#pragma once

#include "scenes/module.h"

namespace scenes {

/// The menu subsystem: its scenes and templates.
Module MenuModule();

} // namespace scenes
