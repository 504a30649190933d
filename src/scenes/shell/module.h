#pragma once

#include "scenes/module.h"

namespace scenes {

/// The shell subsystem: its scenes and templates.
Module ShellModule();

} // namespace scenes
