#pragma once

#include "scenes/module.h"

namespace scenes {

/// The input subsystem: its scenes and templates.
Module InputModule();

} // namespace scenes
